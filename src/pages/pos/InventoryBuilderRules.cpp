/*
 * Turns the editing lines into what the builder draws, joining each line with its product by sku.
 * Both functions leave the lines themselves unchanged and accept a null product map, which acts as
 * if no product were known.
 */
#include "pages/pos/InventoryBuilderRules.h"

#include <algorithm>

#include "models/UIProduct.h"

namespace olp {

std::vector<InventoryBuilderCell> inventoryBuilderCells(const std::vector<locations::InventoryV2>& lines, const UIProductsBySkuId& products,
                                                        const QString& search)
{
    std::vector<InventoryBuilderCell> out;
    const QString term = search.trimmed().toLower();
    // The index is taken before filtering and sorting, so it still leads back to the editing list.
    // Lines "Water", "Cola" give the cells Cola (1), Water (0); searching " co " leaves Cola,
    // still with index 1.
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        InventoryBuilderCell cell;
        cell.index = i;
        cell.item.inventory = lines[static_cast<std::size_t>(i)];
        if (products)
            cell.item.product = products->value(cell.item.inventory.sku_id());
        // With a search text, a line without a product is dropped, as it has no title to match.
        if (!term.isEmpty() && (!cell.item.product || !cell.item.product->title.toLower().contains(term)))
            continue;
        out.push_back(std::move(cell));
    }
    // Stable, so lines with equal titles, or without a product, keep their list order.
    std::stable_sort(out.begin(), out.end(), [](const InventoryBuilderCell& a, const InventoryBuilderCell& b) {
        if (!a.item.product || !b.item.product)
            return a.item.product && !b.item.product;
        return a.item.product->title < b.item.product->title;
    });
    return out;
}

int archivedProductsCount(const std::vector<locations::InventoryV2>& lines, const UIProductsBySkuId& products)
{
    int count = 0;
    for (const auto& l : lines)
        if (products)
            if (const auto p = products->value(l.sku_id()); p && !p->active)
                ++count;
    return count;
}

} // namespace olp
