#pragma once

// What the stock list builder shows of its editing lines: the searched, sorted cells and
// the count of archived products.

#include <vector>

#include <QString>

#include "blocs/pos/LocationInfoRules.h"
#include "locations.pb.h"

namespace olp {

// One shown cell of the builder: its line's place in the editing list and the line with
// its product.
struct InventoryBuilderCell {
    int index = 0;
    UIInventoryCellItem item;
};

// The cells the builder shows: those whose product title contains the trimmed search text
// (ignoring case), by title as the characters compare (lines without a product last).
std::vector<InventoryBuilderCell> inventoryBuilderCells(const std::vector<locations::InventoryV2>& lines,
                                                        const UIProductsBySkuId& products, const QString& search);
// How many lines have a product that is archived.
int archivedProductsCount(const std::vector<locations::InventoryV2>& lines, const UIProductsBySkuId& products);

} // namespace olp
