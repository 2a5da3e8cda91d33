/*
 * Turns a stock line into an editable rationing, keeps its day count and reduction rate in step
 * with the picked date, and builds the request from the result. The functions hold no state:
 * today's date is passed in, and the edited values live in the caller's UIRationProduct. The day
 * count has to be set before the rate, which is computed from it.
 */
#include "blocs/warehouses/RationingRules.h"

#include <cmath>
#include <cstdlib>

#include <QDateTime>

#include "models/UIProduct.h"
#include "models/UIWarehouse.h"

namespace olp::rationing {

std::optional<int> daysTillRestock(const std::optional<QString>& dateText, const QDate& today)
{
    if (!dateText || dateText->trimmed().isEmpty())
        return std::nullopt;
    // Only the first ten characters are read, so "2024-03-05T22:00:00Z" gives 5 March whatever the
    // local time zone. The full ISO parse below, with its change to local time, runs only if this
    // fails.
    QDate date = QDate::fromString(dateText->trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid()) {
        const QDateTime at = QDateTime::fromString(dateText->trimmed(), Qt::ISODate);
        if (!at.isValid())
            return std::nullopt;
        date = at.toLocalTime().date();
    }
    // With today 10 March, both 7 March and 13 March give 3.
    return static_cast<int>(std::llabs(today.daysTo(date)));
}

UIRationProduct fromStockItem(int warehouseId, const UIWarehouseStockItem& item, const QDate& today)
{
    UIRationProduct r;
    r.warehouseId = warehouseId;
    r.needsRationing = item.suggestedRationing;
    r.product = item.product;
    if (r.needsRationing)
        r.reductionRate = 0;
    // An empty date leaves rationingDate unset, and the day count is then none as well.
    if (!item.estimatedNextPurchaseDate.isEmpty())
        r.rationingDate = item.estimatedNextPurchaseDate;
    r.daysTillRestock = daysTillRestock(r.rationingDate, today);
    return r;
}

double estimatedReductionRate(const UIRationProduct& ration)
{
    // Guards the division. A date of today gives 0 days and so a rate of 0.
    if (ration.baseQuantity <= 0 || !ration.daysTillRestock || *ration.daysTillRestock < 1)
        return 0.0;
    return static_cast<double>(ration.rationAmount) / (static_cast<double>(ration.baseQuantity) * *ration.daysTillRestock);
}

void setRationingDate(UIRationProduct& ration, const QDate& picked, const QDate& today)
{
    ration.rationingDate = picked.toString(QStringLiteral("yyyy-MM-dd"));
    ration.daysTillRestock = daysTillRestock(ration.rationingDate, today);
    if (ration.needsRationing)
        ration.reductionRate = static_cast<int>(std::lround(estimatedReductionRate(ration)));
}

std::optional<products::ProductSku> replacementSkuOf(const UIProduct& product)
{
    const products::ProductSku* best = nullptr;
    // Null entries are skipped, and <= lets a later equal factor win: factors 12, 1, 1 pick the
    // third SKU.
    for (const auto& sku : product.skus)
        if (sku && (!best || sku->conversion_factor() <= best->conversion_factor()))
            best = sku.get();
    if (!best)
        return std::nullopt;
    return *best;
}

pick_orders::RationProductRequest request(const UIRationProduct& ration)
{
    pick_orders::RationProductRequest r;
    r.set_warehouse_id(ration.warehouseId);
    r.set_product_id(ration.product ? ration.product->id : 0);
    r.set_preview_mode(false);
    // The case follows from the filled fields and the switch, not from ration.type. A replacement
    // lacking its SKU or amount falls through to the other two cases.
    if (ration.replacementProduct && ration.replacementSku && ration.replacementAmount) {
        auto* replace = r.mutable_replace();
        replace->set_sku_id(ration.replacementSku->id());
        replace->set_ration_amount(*ration.replacementAmount);
    } else if (ration.needsRationing) {
        r.mutable_reduce_par()->set_reduction_rate(ration.reductionRate.value_or(0));
    } else {
        r.mutable_ration_amount_proportionaly()->set_ration_amount(ration.rationAmount);
    }
    return r;
}

} // namespace olp::rationing
