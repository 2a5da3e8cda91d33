#pragma once

// What a stock view shows: the items it lists, its empty text and the cells of a table row.

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "blocs/pos/LocationInfoRules.h"
#include "models/UIEnums.h"

namespace olp {

enum class InventorySource { micromarket, warehouseOrTruck };
enum class InventoryViewType { grid, list };

// The items a view shows: a point of sale other than a delivery one leaves out the lines
// whose capacity, par and amount are all 0; a warehouse or truck shows the lines with an
// amount; a delivery point of sale shows all. Sorted by product title ignoring case
// (lines without a product last).
std::vector<UIInventoryCellItem> inventoryViewItems(const std::vector<UIInventoryCellItem>& items, InventorySource source,
                                                    std::optional<PosType> kind);
// "No Next Order", "This POS Has No Data" or "Warehouse/Truck Has No Data".
QString inventoryViewEmptyText(InventorySource source, std::optional<PosType> kind);
// The table's cells of one item: code, title, price, amount, min, max, ADS.
QStringList inventoryViewRow(const UIInventoryCellItem& item, std::optional<PosType> kind);

} // namespace olp
