// The stock list builder's rules without a screen: which editing lines it shows for a search,
// in which order, and how many of them hold an archived product.
#include <gtest/gtest.h>

#include "core/OrderedMap.h"
#include "models/UIProduct.h"
#include "pages/pos/InventoryBuilderRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

locations::InventoryV2 line(int skuId)
{
    locations::InventoryV2 l;
    l.set_sku_id(skuId);
    return l;
}

UIProductsBySkuId products()
{
    auto map = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
    const auto add = [&map](int skuId, const char* title, bool active) {
        auto p = std::make_shared<UIProduct>(QString(), QString::fromLatin1(title));
        p->active = active;
        map->insert(skuId, p);
    };
    add(1, "Water", true);
    add(2, "Cola", true);
    add(3, "cola zero", false);
    add(4, "Apple", false);
    return map;
}

} // namespace

TEST(InventoryBuilderRules, TheSearchKeepsTitlesHoldingTheTrimmedTextInTitleOrderWithTheirLinesPlace)
{
    // Sku 9 has no product: it shows only without a search, after the titled lines.
    const std::vector<locations::InventoryV2> lines{line(1), line(9), line(2), line(3), line(4)};
    struct Case {
        const char* search;
        std::vector<int> indexes;
    };
    const Case cases[] = {
        {"", {4, 2, 0, 3, 1}},     // Apple, Cola, Water, cola zero (characters compare), no product
        {"  COLA ", {2, 3}},       // any case, trimmed
        {"zero", {3}},
        {"tea", {}},
    };
    for (const auto& c : cases) {
        std::vector<int> shown;
        for (const auto& cell : inventoryBuilderCells(lines, products(), QString::fromLatin1(c.search)))
            shown.push_back(cell.index);
        EXPECT_EQ(shown, c.indexes) << "search '" << c.search << "'";
    }
    const auto cells = inventoryBuilderCells(lines, products(), QStringLiteral("water"));
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].item.inventory.sku_id(), 1);
    ASSERT_TRUE(cells[0].item.product);
    EXPECT_EQ(cells[0].item.product->title, QStringLiteral("Water"));
}

TEST(InventoryBuilderRules, WithoutProductsEveryLineShowsInItsOrderAndNoneCountsAsArchived)
{
    const std::vector<locations::InventoryV2> lines{line(3), line(1)};
    const auto cells = inventoryBuilderCells(lines, nullptr, QString());
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].index, 0);
    EXPECT_EQ(cells[1].index, 1);
    EXPECT_TRUE(inventoryBuilderCells(lines, nullptr, QStringLiteral("a")).empty()) << "a search needs a title";
    EXPECT_EQ(archivedProductsCount(lines, nullptr), 0);
}

TEST(InventoryBuilderRules, ArchivedProductsCountEveryLineOfAnInactiveProduct)
{
    EXPECT_EQ(archivedProductsCount({line(1), line(2)}, products()), 0);
    EXPECT_EQ(archivedProductsCount({line(3), line(4), line(9), line(1)}, products()), 2) << "a line without a product is not archived";
    EXPECT_EQ(archivedProductsCount({line(3), line(3)}, products()), 2) << "each line counts";
}

} // namespace OLP_TEST_FILE
