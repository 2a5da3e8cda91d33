/*
 * Turns pick-order lines into headings and cell texts and sorts the lines by a chosen column.
 * Everything hangs on the column index: a position in the headings list of a layout must mean the
 * same column where the comparator is chosen, so the two change together. One function picks the
 * comparator, and both the test for a sortable column and the sort itself ask it.
 */
#include "pages/visits/VisitPickOrderRules.h"

#include <algorithm>
#include <functional>

#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/UIProduct.h"
#include "utils/TextUtils.h"

namespace olp {

namespace {

using PickOrderLess = std::function<bool(const UIPickOrderItem&, const UIPickOrderItem&)>;

// A line without a product gets an empty title, which comes before the real titles in ascending
// order.
QString pickOrderTitleOf(const UIPickOrderItem& item)
{
    return item.product ? item.product->title : QString();
}

// The key is computed afresh for both lines at each comparison and compared with a strict
// less-than, so lines with equal keys count as ties.
template <class Key>
PickOrderLess pickOrderBy(Key key)
{
    return [key](const UIPickOrderItem& a, const UIPickOrderItem& b) { return key(a) < key(b); };
}

// Delivery reuses the numbers from 2 up for other fields: 3 is the final amount there but the
// original amount in the full layout. nullopt marks a column that has no order.
std::optional<PickOrderLess> pickOrderLessFor(int column, bool isDelivery)
{
    if (column == 0)
        return [](const UIPickOrderItem& a, const UIPickOrderItem& b) {
            return naturalCompare(formattedPositionForWarehouse(a.position), formattedPositionForWarehouse(b.position)) < 0;
        };
    if (column == 1)
        return pickOrderBy([](const UIPickOrderItem& i) { return pickOrderTitleOf(i); });
    if (isDelivery) {
        switch (column) {
        case 2:
            // The package sorts as text, not by factor: "Case12" comes before "Case6" because "1"
            // precedes "6".
            return pickOrderBy([](const UIPickOrderItem& i) { return visitPickOrderPackageText(i, false); });
        case 3:
            return pickOrderBy([](const UIPickOrderItem& i) { return i.amount; });
        case 4:
            return pickOrderBy([](const UIPickOrderItem& i) { return i.price; });
        default:
            return std::nullopt;
        }
    }
    switch (column) {
    case 2:
        return pickOrderBy([](const UIPickOrderItem& i) { return i.estimatedBalance; });
    case 3:
        return pickOrderBy([](const UIPickOrderItem& i) { return i.originalAmount; });
    case 4:
        return pickOrderBy([](const UIPickOrderItem& i) { return i.telemetrySales; });
    case 5:
        return pickOrderBy([](const UIPickOrderItem& i) { return i.ads; });
    case 6:
        return pickOrderBy([](const UIPickOrderItem& i) { return i.adjustment; });
    case 8:
        return pickOrderBy([](const UIPickOrderItem& i) { return i.amount; });
    case 9:
        return pickOrderBy([](const UIPickOrderItem& i) { return i.price; });
    // Column 7, the package of the full layout, ends here, as does an index outside the table.
    default:
        return std::nullopt;
    }
}

} // namespace

QStringList visitPickOrderHeadings(bool isDelivery)
{
    if (isDelivery)
        return {QStringLiteral("Code"), QStringLiteral("Product"), QStringLiteral("Package"), QStringLiteral("Final Amount"),
                QStringLiteral("Price")};
    return {QStringLiteral("Code"),          QStringLiteral("Product"),         QStringLiteral("Estimated Balance"),
            QStringLiteral("Original Amount"), QStringLiteral("Telemetry Sales"), QStringLiteral("ADS"),
            QStringLiteral("Adjustment"),    QStringLiteral("Package"),         QStringLiteral("Final Amount"),
            QStringLiteral("Price")};
}

QString visitPickOrderAdjustmentText(double adjustment)
{
    return QString::number(roundToInt64(adjustment)) + QStringLiteral("%");
}

QString visitPickOrderAdsText(double ads)
{
    return fixedText(ads, 2);
}

QString visitPickOrderPriceText(double price)
{
    return numberText(price);
}

QString visitPickOrderPackageText(const UIPickOrderItem& item, bool separator)
{
    if (!item.product)
        return QString();
    // The first SKU whose id matches wins, and null entries are skipped.
    for (const auto& sku : item.product->skus)
        if (sku && sku->id() == item.productsSkuId)
            return qs(sku->unit_of_measure()) + (separator ? QStringLiteral(" - ") : QString()) +
                   QString::number(sku->conversion_factor());
    return QString();
}

int visitPickOrderRowsPerPage(int rows)
{
    return rows < 100 ? rows : 100;
}

bool visitPickOrderColumnSorts(int column, bool isDelivery)
{
    return pickOrderLessFor(column, isDelivery).has_value();
}

void sortVisitPickOrderItems(std::vector<UIPickOrderItemPtr>& items, int column, bool ascending, bool isDelivery)
{
    const auto less = pickOrderLessFor(column, isDelivery);
    if (!less)
        return;
    // The stable sort keeps tied lines in their present order. Descending swaps the two arguments
    // instead of reversing the result, so ties keep that order there too.
    std::stable_sort(items.begin(), items.end(), [&](const UIPickOrderItemPtr& a, const UIPickOrderItemPtr& b) {
        if (!a || !b)
            return false;
        return ascending ? (*less)(*a, *b) : (*less)(*b, *a);
    });
}

} // namespace olp
