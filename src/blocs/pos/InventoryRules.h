#pragma once

// The rules of a location's stock list as the inventory bloc edits it: the merge of an
// edited line into the list and the reading of the typed numbers.

#include <optional>
#include <vector>

#include <QString>

#include "locations.pb.h"

namespace products {
class ProductSku;
}

namespace olp {

class UIProduct;

enum class EditingInventoryItemError { emptyProduct };

// Whether the editor asks for a product: the only error a line editor shows. "No errors" and
// "not checked yet" both read as no.
bool asksForProduct(const std::optional<std::vector<EditingInventoryItemError>>& errors);

// The list after the merge and where the edited line now stands.
struct InventoryMerge {
    std::vector<locations::InventoryV2> list;
    int index = -1;
};

// Merges the edited line into the list. Without an index (or -1) it is appended. At an index
// whose line has the same SKU it replaces that line. With another SKU (the product was
// changed) it is appended; with replaceOld the old line stays listed with capacity 0 and a
// restock of 0, and the new line takes the old line's price, an empty position and no
// previous SKU. The index of the result is the edited line's, so that merging the same edit
// again replaces it instead of adding it twice.
InventoryMerge mergeInventoryItem(std::vector<locations::InventoryV2> list, std::optional<int> index,
                                  const locations::InventoryV2& item, bool replaceOld);

// The line's price for a product and SKU: the SKU's own price when a kind is given and the
// SKU has one, else the product's.
int inventoryPriceOf(const UIProduct& product, const products::ProductSku& sku, bool kindGiven);
// A typed price in whole cents (halves away from zero), 0 for a text that is not a number.
int inventoryCentsOf(const QString& text);
// A typed whole number (an optional sign, blanks around), 0 for anything else.
int inventoryWholeNumberOf(const QString& text);

// Whether the list differs from the one before: other lines, another order, or a list
// where there was none (no list and an empty list are the same).
bool inventoryLinesChanged(const std::optional<std::vector<locations::InventoryV2>>& before,
                           const std::optional<std::vector<locations::InventoryV2>>& now);

// The lines without the one at the index (nothing removed for an index out of range).
std::vector<locations::InventoryV2> withoutLine(std::vector<locations::InventoryV2> list, int index);

} // namespace olp
