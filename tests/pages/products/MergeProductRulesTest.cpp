// The texts of the merge tool's group page: the main product's facts and a duplicate's SKU
// lines.
#include <gtest/gtest.h>

#include "models/UIProduct.h"
#include "pages/products/merge/MergeProductRules.h"
#include "support/ProductsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Checks the merge page's text functions on products built in memory, with no page or bloc. This
// helper makes a product with a fixed code and name and copies the given SKUs into shared
// pointers, so a case can list plain messages. One test compares a product without family, kind or
// price with one that has them, the other runs SKU lists of growing length through the line texts.
UIProduct productWith(std::vector<products::ProductSku> skus)
{
    UIProduct p(QStringLiteral("C-1"), QStringLiteral("Cola"));
    for (auto& s : skus)
        p.skus.push_back(std::make_shared<products::ProductSku>(s));
    return p;
}

TEST(MergeProductRules, TheMainProductsFacts)
{
    UIProduct bare = productWith({});
    EXPECT_EQ(mergetexts::familyText(bare), QStringLiteral("Undefined Family"));
    EXPECT_EQ(mergetexts::prekitZoneText(bare), QStringLiteral("No Prekit Zone"));
    EXPECT_EQ(mergetexts::priceText(bare), QStringLiteral("$0.00"));

    // The copy starts from the bare product and fills in the three missing facts, so the changed
    // texts come from these fields. The price is in cents: 125 reads "$1.25".
    UIProduct known = bare;
    known.family = familyMessage(5, "Drinks", "DR");
    known.kind = QStringLiteral("Dry");
    known.price = 125;
    EXPECT_EQ(mergetexts::familyText(known), QStringLiteral("Drinks (DR)"));
    EXPECT_EQ(mergetexts::prekitZoneText(known), QStringLiteral("Dry"));
    EXPECT_EQ(mergetexts::priceText(known), QStringLiteral("$1.25"));
}

TEST(MergeProductRules, SkuLinesShowTwoOfMoreThanThree)
{
    // The cut is not a plain limit: three SKUs give three lines, while a fourth brings the list
    // down to two. A SKU with barcodes 77 and 78 shows 77, and one without still gets a line.
    struct Case {
        const char* name;
        std::vector<products::ProductSku> skus;
        QStringList lines;
    } cases[] = {
        {"none", {}, {}},
        {"the first barcode or none", {skuMessage(1, "Each", 1, {"77", "78"}), skuMessage(2, "Pack", 6)}, {"Each  77", "Pack  No barcode"}},
        {"three show all", {skuMessage(1, "Each", 1), skuMessage(2, "Pack", 6), skuMessage(3, "Case", 24)},
         {"Each  No barcode", "Pack  No barcode", "Case  No barcode"}},
        {"four show two", {skuMessage(1, "Each", 1), skuMessage(2, "Pack", 6), skuMessage(3, "Case", 24), skuMessage(4, "Tray", 12)},
         {"Each  No barcode", "Pack  No barcode"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mergetexts::skuLines(productWith(c.skus)), c.lines) << c.name;
    // The barcode stays text, so its leading zero is kept.
    EXPECT_EQ(mergetexts::firstBarcode(skuMessage(1, "Each", 1, {"0123"})), QStringLiteral("0123"));
}

} // namespace OLP_TEST_FILE
