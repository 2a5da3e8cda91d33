/*
 * Turns one stock item into the texts, states and shares that its table row shows, and checks the
 * sequence number a user types. The functions keep no state and touch no widget. The last purchase
 * and auto par cells share formattedQuantity(), so their quantities read alike.
 */
#include "pages/warehouses/StockBalancesRules.h"

#include <algorithm>

#include "models/Money.h"
#include "models/UIProduct.h"
#include "utils/TextUtils.h"

namespace olp::stockbalances {

QString formattedQuantity(const UIWarehouseStockItem& item, int quantity)
{
    std::optional<SkuUnit> unit;
    if (item.product && item.product->defaultStorageSku)
        unit = SkuUnit::of(*item.product->defaultStorageSku);
    return showFormattedQuantityAccordingToDefault(quantity, unit);
}

TwoLines lastPurchaseCell(const UIWarehouseStockItem& item)
{
    if (!item.lastPurchase)
        return {QStringLiteral("N/A"), QStringLiteral("N/A")};
    return {formattedQuantity(item, item.lastPurchase->quantity), item.lastPurchase->date};
}

TwoLines autoParCell(const UIWarehouseStockItem& item)
{
    return {formattedQuantity(item, item.autoPar), item.daysOfStock > 0 ? QString::number(item.daysOfStock) + QStringLiteral(" days") : QString()};
}

QString volumeText(const UIWarehouseStockItem& item)
{
    return QString::number(item.pickOrderTotalAmount) + QStringLiteral(" pcs");
}

double volumeShare(const UIWarehouseStockItem& item)
{
    // This also keeps the division below from dividing by zero.
    if (item.pickOrderTotalAmount < 1)
        return 0.0;
    // The cast avoids integer division: 3 picked of 12 gives 0.25. Picking more than ordered, say
    // 15 of 12, is held at 1.0 so the bar cannot overrun.
    return std::clamp(static_cast<double>(item.pickOrderPickedAmount) / item.pickOrderTotalAmount, 0.0, 1.0);
}

// The order of the checks is the priority: a replacement hides a suggestion, and a suggestion
// hides an existing reduction rate.
RationingCell rationingCell(const UIWarehouseStockItem& item)
{
    if (item.replacementProduct)
        return {RationingState::replaced, item.replacementProduct->title, QStringLiteral(":/assets/replaced_product.png")};
    if (item.suggestedRationing)
        return {RationingState::needsRationing, QStringLiteral("Set Rationing"), QStringLiteral(":/assets/needs_rationing.png")};
    if (item.reductionRate)
        return {RationingState::rationed, QString::number(*item.reductionRate), QStringLiteral(":/assets/rationing.png")};
    return {};
}

TwoLines cogCell(const UIWarehouseStockItem& item)
{
    return {currencyText(item.currentAmount * item.cost), currencyText(item.cost)};
}

NextPurchaseCell nextPurchaseCell(const UIWarehouseStockItem& item)
{
    if (item.purchaseSoon)
        return {QStringLiteral("Purchase Soon"), QString(), true};
    // A purchase with a blank date is treated as none. One with a date but quantity 0 shows "0"
    // and is not green.
    if (item.nextPurchase && !item.nextPurchase->date.trimmed().isEmpty())
        return {QString::number(item.nextPurchase->quantity), item.nextPurchase->date, item.nextPurchase->quantity >= 1};
    return {};
}

std::optional<int> sequenceNumberOf(const QString& text, int max)
{
    const QString trimmed = text.trimmed();
    // Signs, points and inner blanks are refused here, so "+5" and "1.5" give nullopt.
    for (const QChar c : trimmed)
        if (!c.isDigit())
            return std::nullopt;
    // ok turns false for empty text, which passes the loop above, and for numbers too large for
    // int. With max 20, " 7 " gives 7 and "21" gives nullopt.
    bool ok = false;
    const int number = trimmed.toInt(&ok);
    if (!ok || number < 0 || number > max)
        return std::nullopt;
    return number;
}

QString sequenceNumberError(int max)
{
    return QStringLiteral("Type a whole number from 0 to %1").arg(std::max(0, max));
}

} // namespace olp::stockbalances
