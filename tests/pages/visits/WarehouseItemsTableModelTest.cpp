/*
 * Checks how visit stock lines are ordered and turned into table rows, without showing a widget.
 * One helper makes a line with fixed quantities and prices, the other reduces a list to its codes
 * so that an order can be compared at once. Sorting rearranges the caller's vector in place and
 * leaves the column and direction in the model, while building returns the rows as texts and
 * colours.
 */
#include <gtest/gtest.h>

#include "pages/visits/WarehouseItemsTableModel.h"
#include "pages/visits/WarehouseItemsTableRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

UIVisitItem stockLine(const std::string& code, int cataloguePrice = 199)
{
    UIVisitItem item;
    auto product = std::make_shared<products::Product>();
    product->set_code(code);
    product->set_title("Item " + code);
    product->set_price(cataloguePrice);
    item.product = product;
    item.prev = 2;
    item.current = 4;
    item.price = 250;
    item.dexPrice = 275;
    return item;
}

QStringList codes(const std::vector<UIVisitItem>& items)
{
    QStringList out;
    for (const auto& i : items)
        out << QString::fromStdString(i.product->code());
    return out;
}

} // namespace

TEST(WarehouseItemsTableModel, CodesSortByTheirPaddedTexts)
{
    std::vector<UIVisitItem> items{stockLine("A1"), stockLine("99"), stockLine("7"), stockLine("100"), stockLine("12")};
    WarehouseItemsTableModel table;
    // Neither numeric order (7, 12, 99, 100) nor plain text order (100, 12, 7, 99) gives this
    // result: 7 leads, yet 100 stays before 12.
    table.sortInitially(items);
    EXPECT_EQ(codes(items), (QStringList{QStringLiteral("7"), QStringLiteral("100"), QStringLiteral("12"), QStringLiteral("99"),
                                         QStringLiteral("A1")}));
    // Sorting has to accept a line that has no product.
    items[0].product = nullptr;
    table.sort(items, 3, false);
    EXPECT_EQ(table.sortColumnIndex(), 3);
    EXPECT_FALSE(table.sortAscending());
}

TEST(WarehouseItemsTableModel, CellsShowCataloguePriceUnlessTheDexPriceDiffers)
{
    UIVisitItem mismatch = stockLine("A1");
    mismatch.dexPriceMismatch = true;
    // The row shows this 0 in place of current, which is 4, so a zero counts as a value here.
    mismatch.currentActual = 0;
    // Without a mismatch the row shows the catalogue's 310, not the line's own 250.
    UIVisitItem plain = stockLine("A2", 310);
    auto product = std::make_shared<products::Product>(*plain.product);
    product->mutable_cost()->set_scale(2);
    // 12345 as unsigned big-endian bytes.
    product->mutable_cost()->mutable_int_val()->set_value(std::string("\x30\x39", 2));
    plain.product = product;

    const auto data = WarehouseItemsTableModel().build({mismatch, plain});
    ASSERT_EQ(data.rowCount(), 2);
    const auto rows = data.getRows();
    EXPECT_EQ(rows[0].cells[3].text, QStringLiteral("$2.50 \u2192 $2.75"));
    EXPECT_EQ(rows[0].cells[2].text, QStringLiteral("2 \u2192 0 (M)"));
    EXPECT_EQ(rows[0].color, std::optional<Argb>(0xFFFFECB3));
    EXPECT_EQ(rows[1].cells[3].text, QStringLiteral("$3.10"));
    EXPECT_EQ(rows[1].cells[4].text, QStringLiteral("$123.45")) << "unscaled 12345 at scale 2 is the cost itself";
    EXPECT_EQ(rows[0].cells[4].text, QStringLiteral("$0.00"));
    EXPECT_DOUBLE_EQ(warehouseItemCost(plain), 123.45);
    EXPECT_EQ(WarehouseItemsTableModel().build({}).rowCount(), 0);
    EXPECT_EQ(WarehouseItemsTableModel().build({}).getColumns().size(), 5u);
}

} // namespace OLP_TEST_FILE
