/*
 * Decides, without touching a widget, which stock lines a view lists, in what order, and which
 * texts stand for them or in their place. The functions share no state: source and kind come in as
 * arguments, so the same line can be kept in one view and dropped in another.
 */
#include "pages/pos/InventoryViewRules.h"

#include <algorithm>

#include "models/UIProduct.h"
#include "ui/product_card/ProductCellRules.h"

namespace olp {

std::vector<UIInventoryCellItem> inventoryViewItems(const std::vector<UIInventoryCellItem>& items, InventorySource source,
                                                    std::optional<PosType> kind)
{
    std::vector<UIInventoryCellItem> out;
    for (const auto& item : items) {
        const auto& l = item.inventory;
        // For a warehouse or truck the kind is not looked at: a line with par 10 and amount 0 is
        // left out here, while at a point of sale the same line stays because of its par.
        if (source == InventorySource::warehouseOrTruck) {
            if (l.amount() > 0)
                out.push_back(item);
        } else if (kind == PosType::delivery || l.capacity() != 0 || l.par() != 0 || l.amount() != 0) {
            out.push_back(item);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const UIInventoryCellItem& a, const UIInventoryCellItem& b) {
        // A line with a product goes before one without; two lines without one compare as equal,
        // which keeps the ordering strict and, as the sort is stable, leaves them in their
        // incoming order.
        if (!a.product || !b.product)
            return a.product && !b.product;
        return a.product->title.toLower() < b.product->title.toLower();
    });
    return out;
}

QString inventoryViewEmptyText(InventorySource source, std::optional<PosType> kind)
{
    // The kind is tested before the source, so a delivery point gets its own text whatever the
    // source is.
    if (kind == PosType::delivery)
        return QStringLiteral("No Next Order");
    return source == InventorySource::micromarket ? QStringLiteral("This POS Has No Data") : QStringLiteral("Warehouse/Truck Has No Data");
}

QStringList inventoryViewRow(const UIInventoryCellItem& item, std::optional<PosType> kind)
{
    const auto& l = item.inventory;
    // The min cell is the restock level for a micromarket, blank when the line carries none; with
    // any other kind, or no kind at all, it is the par.
    const QString min = kind == PosType::micromarket ? (l.has_restock() ? QString::number(l.restock().value()) : QString())
                                                      : QString::number(l.par());
    return {item.product ? item.product->code : QString(), item.product ? item.product->title : QString(), simpleCurrencyText(l.price()),
            QString::number(l.amount()), min, QString::number(l.capacity()),
            l.ads() == 0 ? QString() : QString::number(l.ads(), 'f', 2)};
}

} // namespace olp
