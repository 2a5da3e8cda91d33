/*
 * Holds the numbers and the row filter of the warehouses grid, with one shared shape behind both
 * the layout and the column count.
 */
#include "pages/warehouses/WarehousesGridRules.h"

#include "models/UIWarehouse.h"

namespace olp {

const FixedHeightGrid& warehouseGridShape()
{
    static constexpr FixedHeightGrid shape{400, 4, 4, 180};
    return shape;
}

int warehouseGridColumns(double width)
{
    return warehouseGridShape().layout(width).columnCount;
}

std::vector<std::shared_ptr<UIWarehouse>> warehouseGridRows(const std::vector<std::shared_ptr<UIWarehouse>>& warehouses)
{
    std::vector<std::shared_ptr<UIWarehouse>> out;
    // Null entries are dropped before active is read; the rows share the warehouses, they are not
    // copies.
    for (const auto& w : warehouses)
        if (w && w->active)
            out.push_back(w);
    return out;
}

} // namespace olp
