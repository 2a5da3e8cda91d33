#pragma once

// The warehouses grid's shape and rows, free of widgets.

#include <memory>
#include <vector>

#include "ui/pickers/FixedHeightGrid.h"

namespace olp {

class UIWarehouse;

// Cards at most 400 wide and 180 high, 4 apart.
const FixedHeightGrid& warehouseGridShape();
// The card columns of the grid at a width.
int warehouseGridColumns(double width);
// The active warehouses in their order.
std::vector<std::shared_ptr<UIWarehouse>> warehouseGridRows(const std::vector<std::shared_ptr<UIWarehouse>>& warehouses);

} // namespace olp
