// The product and family cards' texts: the SKU lines, the family line, the thumbnail address
// and the family card's rows.
#include <gtest/gtest.h>

#include "models/UIProduct.h"
#include "models/UIProductFamily.h"
#include "pages/products/ProductCardRules.h"
#include "support/ProductsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Calls the productcard functions directly, with no page or widget built. A table of SKU lists
// goes through skuLines first, then a bare product and an image feed the family line and the
// thumbnail address. After that a single UIProductFamily is changed step by step, so each height
// and chip check depends on the fields set above it.
TEST(ProductCardRules, SkuLinesFamilyAndFamilyRows)
{
    auto product = [](std::vector<products::ProductSku> skus) {
        UIProduct p;
        for (auto& s : skus)
            p.skus.push_back(std::make_shared<products::ProductSku>(s));
        return p;
    };
    struct Case {
        const char* name;
        std::vector<products::ProductSku> skus;
        std::vector<std::pair<QString, QStringList>> lines;
    };
    // Three SKUs give three lines but four give only A and B, so the cut is not a plain maximum of
    // two. An empty list still gives one line, with an empty unit.
    const std::vector<Case> cases = {
        {"none gives one empty line", {}, {{QString(), {}}}},
        {"two barcodes, one, none", {skuMessage(1, "A", 1, {"1", "2"}), skuMessage(2, "B", 2, {"3"}), skuMessage(3, "C", 3)},
         {{"A", {"1", "2"}}, {"B", {"3"}}, {"C", {"No Barcode"}}}},
        {"four show two", {skuMessage(1, "A", 1), skuMessage(2, "B", 2), skuMessage(3, "C", 3), skuMessage(4, "D", 4)},
         {{"A", {"No Barcode"}}, {"B", {"No Barcode"}}}},
        {"an inactive SKU is not listed", {skuMessage(1, "A", 1), skuMessage(2, "Old", 2, {}, false)}, {{"A", {"No Barcode"}}}},
    };
    for (const auto& c : cases) {
        const auto lines = productcard::skuLines(product(c.skus));
        // This must stop the test: the loop below indexes the expected lines by the size of the
        // result.
        ASSERT_EQ(lines.size(), c.lines.size()) << c.name;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].unit, c.lines[i].first) << c.name;
            EXPECT_EQ(lines[i].barcodes, c.lines[i].second) << c.name;
        }
    }
    UIProduct bare;
    EXPECT_EQ(productcard::familyLine(bare), QStringLiteral("Undefined Family"));
    products::ProductImage image;
    // The folder has no slash at its end; the slash and the "small-" prefix are both expected from
    // thumbnailAddress.
    image.set_url("https://img.example/folder");
    image.set_path("cola.jpg");
    EXPECT_EQ(productcard::thumbnailAddress(image), QStringLiteral("https://img.example/folder/small-cola.jpg"));

    UIProductFamily family;
    family.roundAmount = 0;
    EXPECT_EQ(productcard::roundAmountText(family), QStringLiteral("N/A"));
    family.roundAmount = 5;
    EXPECT_EQ(productcard::roundAmountText(family), QStringLiteral("5"));
    family.tags[QStringLiteral("Brand")] = QStringList{QStringLiteral("Acme"), QStringLiteral("Zeta")};
    family.tags[QStringLiteral("Kind")] = QStringList{QStringLiteral("Dry")};
    EXPECT_EQ(productcard::familyCardHeight(family), 110);
    // Brand holds two values but gives one chip with the first of them.
    EXPECT_EQ(productcard::familyTagChips(family), (QStringList{"Brand:Acme", "Kind:Dry"}));
    family.tags[QStringLiteral("Size")] = QStringList{QStringLiteral("L")};
    // A third tag key takes the expected height from 110 down to 40, so it does not grow with the
    // tags.
    EXPECT_EQ(productcard::familyCardHeight(family), 40);
    family.active = false;
    EXPECT_EQ(productcard::familyCardHeight(family), 35);
}

} // namespace OLP_TEST_FILE
