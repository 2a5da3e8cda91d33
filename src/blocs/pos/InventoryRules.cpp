/*
 * Computes new stock lists and line values for the inventory editor without touching the caller's
 * data: lists to be changed come in by value and the result is returned. A caller passes the index
 * from one merge into the next, so that repeated edits keep hitting the same line. Typed text goes
 * through the visit item editor's parsers, and whatever they reject becomes 0.
 */
#include "blocs/pos/InventoryRules.h"

#include <algorithm>

#include "blocs/visits/VisitItemEditorRules.h"
#include "models/UIProduct.h"
#include "products.pb.h"

namespace olp {

bool asksForProduct(const std::optional<std::vector<EditingInventoryItemError>>& errors)
{
    return errors && std::find(errors->begin(), errors->end(), EditingInventoryItemError::emptyProduct) != errors->end();
}

InventoryMerge mergeInventoryItem(std::vector<locations::InventoryV2> list, std::optional<int> index,
                                  const locations::InventoryV2& item, bool replaceOld)
{
    InventoryMerge out;
    // A missing index becomes -1 and shares the append path with indexes outside the list: with 3
    // lines, index 3 or 7 appends at 3.
    const int at = index.value_or(-1);
    if (at < 0 || at >= static_cast<int>(list.size())) {
        list.push_back(item);
        out.index = static_cast<int>(list.size()) - 1;
        out.list = std::move(list);
        return out;
    }
    auto& old = list[static_cast<std::size_t>(at)];
    if (old.sku_id() == item.sku_id()) {
        old = item;
        out.index = at;
        out.list = std::move(list);
        return out;
    }
    locations::InventoryV2 added = item;
    if (replaceOld) {
        added.set_previous_sku_id(0);
        added.set_position(std::string());
        // Read and write the old line before the push_back below, which may reallocate the list
        // and leave this reference dangling.
        added.set_price(old.price());
        old.mutable_restock()->set_value(0);
        old.set_capacity(0);
    }
    list.push_back(added);
    out.index = static_cast<int>(list.size()) - 1;
    out.list = std::move(list);
    return out;
}

int inventoryPriceOf(const UIProduct& product, const products::ProductSku& sku, bool kindGiven)
{
    // A SKU price that is set to 0 still wins over the product's; only an unset one falls back.
    if (kindGiven && sku.has_price())
        return sku.price().value();
    return product.price;
}

int inventoryCentsOf(const QString& text)
{
    return parseDollarsToCents(text).value_or(0);
}

int inventoryWholeNumberOf(const QString& text)
{
    return parseWholeNumber(text).value_or(0);
}

std::vector<locations::InventoryV2> withoutLine(std::vector<locations::InventoryV2> list, int index)
{
    if (index >= 0 && index < static_cast<int>(list.size()))
        list.erase(list.begin() + index);
    return list;
}

bool inventoryLinesChanged(const std::optional<std::vector<locations::InventoryV2>>& before,
                           const std::optional<std::vector<locations::InventoryV2>>& now)
{
    static const std::vector<locations::InventoryV2> none;
    const auto& a = before ? *before : none;
    const auto& b = now ? *now : none;
    if (a.size() != b.size())
        return true;
    // Generated messages have no equality operator, so lines are compared pairwise by their
    // serialized bytes.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].SerializeAsString() != b[i].SerializeAsString())
            return true;
    return false;
}

} // namespace olp
