// The visit pick-order table's texts, layouts and sort orders.
#include <gtest/gtest.h>

#include "models/UIProduct.h"
#include "pages/visits/VisitPickOrderRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Builds a row whose product always carries the same three packages, so skuId alone picks the
// package: 1 is Case 24, 2 is Box 6, 3 is Case 12, and an id outside these finds none.
UIPickOrderItemPtr item(const QString& position, const QString& title, int amount, double price, int skuId = 0)
{
    auto i = std::make_shared<UIPickOrderItem>();
    i->position = position;
    i->amount = amount;
    i->price = price;
    i->productsSkuId = skuId;
    auto p = std::make_shared<UIProduct>(QStringLiteral("C"), title);
    // Two packages share the unit and differ only in the factor, so ordering them by text has to
    // get past "Case".
    for (auto [id, unit, factor] : {std::tuple{1, "Case", 24}, std::tuple{2, "Box", 6}, std::tuple{3, "Case", 12}}) {
        auto sku = std::make_shared<products::ProductSku>();
        sku->set_id(id);
        sku->set_unit_of_measure(unit);
        sku->set_conversion_factor(factor);
        p->skus.push_back(sku);
    }
    i->product = p;
    return i;
}

// Reduces rows to their positions so that a whole order compares at once; this works because the
// positions in a test's rows are unique.
QStringList positions(const std::vector<UIPickOrderItemPtr>& items)
{
    QStringList out;
    for (const auto& i : items)
        out << i->position;
    return out;
}

} // namespace

TEST(VisitPickOrderRulesTest, Texts)
{
    // Halves round away from zero on both sides: 12.5 gives 13 and -12.5 gives -13, where rounding
    // half to even would give 12. Both values are exact in binary, so no representation error
    // decides the result.
    const std::pair<double, QString> adjustments[] = {{12.5, "13%"}, {12.4, "12%"}, {-12.5, "-13%"}, {0.0, "0%"}};
    for (const auto& [value, text] : adjustments)
        EXPECT_EQ(visitPickOrderAdjustmentText(value), text) << value;
    EXPECT_EQ(visitPickOrderAdsText(0.333), QStringLiteral("0.33"));
    EXPECT_EQ(visitPickOrderAdsText(2.0), QStringLiteral("2.00"));
    // A whole price keeps one decimal, unlike the ads text above with its fixed two.
    EXPECT_EQ(visitPickOrderPriceText(1.5), QStringLiteral("1.5"));
    EXPECT_EQ(visitPickOrderPriceText(2.0), QStringLiteral("2.0"));
    EXPECT_EQ(visitPickOrderPackageText(*item("A1", "x", 0, 0, 2)), QStringLiteral("Box - 6"));
    EXPECT_EQ(visitPickOrderPackageText(*item("A1", "x", 0, 0, 2), false), QStringLiteral("Box6"));
    // Id 9 is not among the product's packages, which gives an empty text rather than the first
    // package.
    EXPECT_EQ(visitPickOrderPackageText(*item("A1", "x", 0, 0, 9)), QString());
    UIPickOrderItem bare;
    EXPECT_EQ(visitPickOrderPackageText(bare), QString());

    EXPECT_EQ(visitPickOrderRowsPerPage(7), 7);
    EXPECT_EQ(visitPickOrderRowsPerPage(250), 100);
    EXPECT_EQ(visitPickOrderHeadings(false).size(), 10);
    EXPECT_EQ(visitPickOrderHeadings(true),
              (QStringList{"Code", "Product", "Package", "Final Amount", "Price"}));
    EXPECT_FALSE(visitPickOrderColumnSorts(7, false)); // Package
    EXPECT_TRUE(visitPickOrderColumnSorts(2, true));   // the delivery layout's Package sorts by its text
    // Index 5 is one past the delivery layout's last column, as its five headings run from 0 to 4.
    EXPECT_FALSE(visitPickOrderColumnSorts(5, true));
}

TEST(VisitPickOrderRulesTest, SortOrdersOfBothLayouts)
{
    // The starting order matches none of the expected ones, so a sort that does nothing fails each
    // case.
    std::vector<UIPickOrderItemPtr> items = {item("A10", "banana", 5, 2.0, 1), item("A2", "Apple", 1, 0.5, 2),
                                             item("B1", "cherry", 3, 1.5, 3), item("7", "apple", 9, 1.0, 2)};
    struct Case {
        int column;
        bool ascending;
        bool delivery;
        QStringList order;
    };
    const Case cases[] = {
        {0, true, false, {"7", "A2", "A10", "B1"}},    // natural order of the padded positions
        {0, false, false, {"B1", "A10", "A2", "7"}},
        {1, true, false, {"A2", "7", "A10", "B1"}},    // plain character order: upper case first
        {8, true, false, {"A2", "B1", "A10", "7"}},    // final amount
        {8, false, false, {"7", "A10", "B1", "A2"}},
        {9, true, false, {"A2", "7", "B1", "A10"}},    // price
        {3, true, true, {"A2", "B1", "A10", "7"}},     // delivery: final amount
        {2, true, true, {"A2", "7", "A10", "B1"}},     // delivery: "Box6" < "Case12" < "Case24"
        {4, false, true, {"A10", "B1", "7", "A2"}},    // delivery: price descending
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << (c.ascending ? " asc" : " desc") << (c.delivery ? " delivery" : ""));
        // The sort works in place; a fresh copy keeps one case's order from leaking into the next.
        auto sorted = items;
        sortVisitPickOrderItems(sorted, c.column, c.ascending, c.delivery);
        // A2 and 7 tie on "Box6" and their mutual order is left open, so only the last two places
        // are compared.
        if (c.column == 2 && c.delivery) {
            // Box6 for A2 and 7; then Case12 (B1), Case24 (A10).
            EXPECT_EQ(positions(sorted).mid(2), (QStringList{"B1", "A10"}));
            continue;
        }
        EXPECT_EQ(positions(sorted), c.order);
    }
    auto unsorted = items;
    sortVisitPickOrderItems(unsorted, 7, true, false); // Package does not sort
    EXPECT_EQ(positions(unsorted), positions(items));
}

} // namespace OLP_TEST_FILE
