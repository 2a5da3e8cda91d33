// The warehouses grid's columns and rows.
#include <gtest/gtest.h>

#include "models/UIWarehouse.h"
#include "pages/warehouses/WarehousesGridRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

TEST(WarehousesGridColumns, CardsAtMost400WideFourApart)
{
    // The expected counts fit the width divided by 404 (400 plus the gap of 4), rounded up: 404
    // gives 1, 405 gives 2, and 984 / 404, about 2.4, gives 3. Width 0 still gives one column.
    for (const auto& [width, columns] : std::vector<std::pair<double, int>>{{380, 1}, {984, 3}, {0, 1}, {404, 1}, {405, 2}})
        EXPECT_EQ(warehouseGridColumns(width), columns) << width;
}

TEST(WarehousesGridRulesTest, OnlyTheActiveWarehousesShowInTheirOrder)
{
    std::vector<std::shared_ptr<UIWarehouse>> warehouses;
    // Id 3 comes before 2, so a result sorted by id would fail.
    for (const auto& [id, active] : {std::pair{3, true}, std::pair{1, false}, std::pair{2, true}}) {
        auto w = std::make_shared<UIWarehouse>();
        w->id = id;
        w->active = active;
        warehouses.push_back(w);
    }
    // A null entry must be skipped like an inactive warehouse.
    warehouses.push_back(nullptr);
    std::vector<int> ids;
    for (const auto& w : warehouseGridRows(warehouses))
        ids.push_back(w->id);
    EXPECT_EQ(ids, (std::vector<int>{3, 2}));
    EXPECT_EQ(warehouseGridShape().mainAxisExtent, 180);
}

} // namespace OLP_TEST_FILE
