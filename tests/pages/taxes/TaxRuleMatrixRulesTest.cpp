// The tax editor's matrix without a screen: a product's rules in a row of their own under
// its title, the All row and the added families once each.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "models/UIProduct.h"
#include "models/UITax.h"
#include "pages/taxes/TaxRuleMatrixRules.h"
#include "support/TaxesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Rules are put into a UITax by hand and passed to the taxmatrix functions, with no bloc or widget
// in between. rows() derives the row list from the tax, cellRule() finds the rule for a row and a
// sale type, and cellText() formats that rule.
TEST(TaxRuleMatrixRulesTest, ProductRulesHaveRowsOfTheirOwnLabelledWithTheProduct)
{
    auto cola = std::make_shared<UIProduct>(QStringLiteral("C-1"), QStringLiteral("Cola Can"));
    cola->id = 1;
    UITax tax;
    auto product = makeRule("Delivery", "Product", "9.000");
    product->product = cola;
    product->productId = 1;
    // This rule carries a product id but no product object, so its row label falls back to the id:
    // "Product 7".
    auto unloaded = makeRule("Vending", "Product", "2.000");
    unloaded->productId = 7;
    auto sameProduct = makeRule("Vending", "Product", "3.000");
    sameProduct->product = cola;
    sameProduct->productId = 1;
    // Four rules give three rows: the first and the last share product 1, and so one row. The rows
    // follow the order in which the rules first mention them, which puts Cola Can ahead of All.
    tax.items = {product, makeRule("Delivery", "All", "1.000"), unloaded, sameProduct};
    const auto rows = taxmatrix::rows(tax);
    ASSERT_EQ(rows.size(), 3u) << "Cola Can, All, the product not loaded";
    EXPECT_EQ(rows[0].label, "Cola Can");
    EXPECT_TRUE(rows[0].isProduct());
    EXPECT_EQ(taxmatrix::cellText(*taxmatrix::cellRule(tax, rows[0], "Delivery")), "9.000%");
    EXPECT_EQ(taxmatrix::cellText(*taxmatrix::cellRule(tax, rows[0], "Vending")), "3.000%");
    EXPECT_EQ(rows[1].label, "All");
    EXPECT_EQ(taxmatrix::cellText(*taxmatrix::cellRule(tax, rows[1], "Delivery")), "1.000%") << "a product rule is not the All row's";
    // Both Vending rules belong to products, so the All row has an empty Vending cell.
    EXPECT_FALSE(taxmatrix::cellRule(tax, rows[1], "Vending"));
    EXPECT_EQ(rows[2].label, "Product 7");
    EXPECT_EQ(taxmatrix::editorTitle(rows[0], "Micromarket"), "Cola Can - Market");

    UITax onlyProduct;
    onlyProduct.items = {product};
    ASSERT_EQ(taxmatrix::rows(onlyProduct).size(), 1u);
    // The tax has one product rule and no All rule. Adding All and Snacks twice gives 1 + 1 + 1 =
    // 3 rows, because the repeated family id 3 is merged.
    const std::vector<products::ProductFamily> added{makeFamily(-1, "All"), makeFamily(3, "Snacks"), makeFamily(3, "Snacks")};
    EXPECT_EQ(taxmatrix::rows(onlyProduct, &added).size(), 3u) << "the product, All once, Snacks once";
}

} // namespace OLP_TEST_FILE
