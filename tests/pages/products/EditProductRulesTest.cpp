// The product editor's SKU rows: the active SKUs by conversion factor and their barcodes.
#include <gtest/gtest.h>

#include "models/UIProduct.h"
#include "pages/products/EditProductRules.h"
#include "support/ProductsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Checks the plain functions behind the SKU rows without a window or a bloc: which SKUs are shown
// and in what order, and how barcodes become text. The order is compared by SKU ids, so a case can
// tell apart two SKUs with the same factor.
TEST(EditProductRules, ActiveSkusBySmallestFactorFirst)
{
    // With factors 24, 1 and 6 on ids 1, 2 and 3 the rows come out as 2, 3, 1. Ids 4 and 3 share
    // factor 6 and stay as 4, 3, so the sort has to be stable and must not fall back to the id.
    struct Case {
        const char* name;
        std::vector<products::ProductSku> skus;
        std::vector<int> ids;
    } cases[] = {
        {"none", {}, {}},
        {"by factor", {skuMessage(1, "Case", 24), skuMessage(2, "Each", 1), skuMessage(3, "Box", 6)}, {2, 3, 1}},
        {"an archived SKU is left out", {skuMessage(1, "Case", 24, {}, false), skuMessage(2, "Each", 1)}, {2}},
        {"equal factors keep their order", {skuMessage(4, "Pack", 6), skuMessage(2, "Each", 1), skuMessage(3, "Box", 6)}, {2, 4, 3}},
    };
    for (const auto& c : cases) {
        UIProduct product;
        for (const auto& s : c.skus)
            product.skus.push_back(std::make_shared<products::ProductSku>(s));
        std::vector<int> ids;
        for (const auto& sku : producteditor::shownSkus(product))
            ids.push_back(sku->id());
        EXPECT_EQ(ids, c.ids) << c.name;
    }
}

// An empty barcode list gives a placeholder text; several barcodes are joined by a line break with
// none after the last.
TEST(EditProductRules, BarcodesOneALineOrNoBarcode)
{
    EXPECT_EQ(producteditor::barcodesText(skuMessage(1, "Each", 1)), QStringLiteral("No Barcode"));
    EXPECT_EQ(producteditor::barcodesText(skuMessage(1, "Each", 1, {"0123"})), QStringLiteral("0123"));
    EXPECT_EQ(producteditor::barcodesText(skuMessage(1, "Case", 24, {"111", "222"})), QStringLiteral("111\n222"));
}

} // namespace OLP_TEST_FILE
