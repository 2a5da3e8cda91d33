// The rules of editing the catalogue: money, products, SKUs, families, vendor lines and the
// backend's message.
#include <gtest/gtest.h>

#include "blocs/products/ProductEditingRules.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"
#include "support/ProductsFixtures.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;
using namespace olp::producteditrules;

// Checks the editing rules as free functions over values built in memory, mostly with tables of
// cases whose name or text is printed on failure. Typed texts are checked by the validators, which
// return lists of errors, and applySku writes such texts into a SKU message; skuEditorTexts goes
// the other way and fills the editor from a message. Prices are texts at the editor and whole
// cents in the message. The error lists are compared whole, so the order of errors is part of the
// rule as much as their presence.
TEST(ProductMoneyReading, TypedDecimalsBecomeCentsAndAThirdDecimalIsRefused)
{
    struct Case {
        const char* text;
        // No value means the text was refused, which differs from a price of zero cents.
        std::optional<int> cents;
    };
    // Both point and comma separate decimals, outer blanks are dropped, and ".5" needs no leading
    // zero. A third decimal is refused rather than rounded, so 12.344 fails just like 12.345. 0.29
    // guards the conversion: as a double, 0.29 * 100 falls just below 29, and cutting it off would
    // give 28. "1e3" and "inf" are refused although common number parsers take them, and
    // 99999999999 does not fit an int.
    const std::vector<Case> cases = {
        {"12.345", std::nullopt}, {"12.344", std::nullopt}, {"1.005", std::nullopt}, {"1.5", 150}, {"1,5", 150}, {"0.29", 29},
        {"12", 1200}, {".5", 50}, {"-1.115", std::nullopt}, {" 3.10 ", 310}, {"", std::nullopt},         {"abc", std::nullopt},
        {"1e3", std::nullopt}, {"1.2.3", std::nullopt}, {"inf", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readCents(QString::fromUtf8(c.text)), c.cents) << c.text;
}

TEST(ProductValidation, ErrorsInOrderAndTheOwnCodeNeverCounts)
{
    // Validation gets a plain pointer to this map, so it has to stay alive for the whole loop.
    auto others = idMapOf<products::Product>({productMessage(1, "A-1", "Cola"), productMessage(2, "b-2", "Chips")});
    struct Case {
        const char* name;
        int id;
        QString title;
        QString code;
        bool family;
        bool sku;
        ProductErrorList expected;
    };
    // A code is taken when another id holds exactly the same text. Product 1 may keep A-1, while
    // id 0 may not use it; B-2 passes beside b-2 because case counts. An empty code is no error,
    // so the first row reports title, family and SKU but not the code.
    const std::vector<Case> cases = {
        {"all missing", 0, "", "", false, false, {ProductErrors::wrongTitle, ProductErrors::noFamily, ProductErrors::noSku}},
        {"a taken code after the title", 0, "", "A-1", true, true, {ProductErrors::wrongTitle, ProductErrors::wrongCode}},
        {"its own code", 1, "Cola", "A-1", true, true, {}},
        {"case differs", 0, "X", "B-2", true, true, {}},
        {"an empty code passes", 0, "X", "", true, true, {}},
        {"blanks compare like any code", 0, "X", "  ", true, true, {}},
    };
    for (const auto& c : cases) {
        UIProduct p;
        p.id = c.id;
        p.title = c.title;
        p.code = c.code;
        if (c.family)
            p.family = familyMessage(5, "Snacks", "SN");
        if (c.sku)
            p.skus.push_back(std::make_shared<products::ProductSku>(skuMessage(1, "Each", 1)));
        EXPECT_EQ(validateProduct(p, others.get()), c.expected) << c.name;
    }
}

TEST(ProductSkuSave, FactorsPricesAndUnitsAreChecked)
{
    auto each = std::make_shared<products::ProductSku>(skuMessage(1, "Each", 1));
    // The last flag makes this SKU inactive. Its factor 6 therefore does not block a new SKU,
    // while factor 1 of the active Each SKU does.
    auto oldCase = std::make_shared<products::ProductSku>(skuMessage(3, "Old", 6, {}, false));
    const std::vector<ProductSkuPtr> skus{each, oldCase};
    const products::ProductSku fresh;
    struct Case {
        const char* name;
        const products::ProductSku* sku;
        QString unit, factor, price;
        ProductSkuErrorList expected;
    };
    // A factor must be a whole readable number, so "1x" fails, and it is required; a price is
    // optional, and blanks count as none. When all three are wrong, the unit comes first, then the
    // price, then the factor.
    const std::vector<Case> cases = {
        {"a new SKU cannot take the Each factor", &fresh, "Case", "1", "", {ProductSkuErrors::wrongConversionFactor}},
        {"the Each SKU keeps its own factor", each.get(), "Each", "1", "", {}},
        {"an archived SKU's factor is free", &fresh, "Case", "6", "", {}},
        {"an empty factor", &fresh, "Case", "", "", {ProductSkuErrors::wrongConversionFactor}},
        {"a factor of letters", &fresh, "Case", "1x", "", {ProductSkuErrors::wrongConversionFactor}},
        {"price of letters", &fresh, "Case", "12", "abc", {ProductSkuErrors::wrongPrice}},
        {"a blank price passes", &fresh, "Case", "12", "   ", {}},
        {"no unit", &fresh, "", "12", "", {ProductSkuErrors::wrongUnitOfMeasure}},
        {"everything wrong", &fresh, "", "", "x",
         {ProductSkuErrors::wrongUnitOfMeasure, ProductSkuErrors::wrongPrice, ProductSkuErrors::wrongConversionFactor}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(validateSku(*c.sku, skus, c.unit, c.factor, c.price), c.expected) << c.name;
}

TEST(ProductSkuSave, WritesFlagsBarcodesAndPrice)
{
    struct Case {
        const char* name;
        QString barcodes;
        QString price;
        QStringList expectedCodes;
        std::optional<int> expectedPrice;
    };
    // Barcodes are split at commas and trimmed, and empty parts are kept: "12," gives "12" and "".
    // Blanks alone still count as typed and replace the old codes with one empty code, whereas a
    // truly empty text leaves them as they were. The price differs: empty and blank texts both
    // keep 700.
    const std::vector<Case> cases = {
        {"blanks around commas", "123, 456 ,789", "1.25", {"123", "456", "789"}, 125},
        {"a trailing comma keeps an empty code", "12,", "", {"12", ""}, 700},
        {"blanks only give one empty code", "   ", "", {""}, 700},
        {"empty keeps the codes", "", "  ", {"old"}, 700},
    };
    for (const auto& c : cases) {
        // The SKU is made anew for each row and starts inactive with factor 12, so the later
        // checks for active and 24 prove that applySku set both.
        auto sku = skuMessage(4, "Case", 12, {"old"}, false, 700);
        sku.set_default_for_picking(true);
        applySku(sku, QStringLiteral("Case"), QStringLiteral("24"), c.barcodes, c.price, {QStringLiteral("vending"), QStringLiteral("storage")});
        QStringList codes;
        for (const auto& b : sku.barcodes())
            codes << QString::fromStdString(b);
        EXPECT_EQ(codes, c.expectedCodes) << c.name;
        // The price is a wrapper message, so has_price tells a missing price from a price of zero.
        EXPECT_EQ(sku.has_price() ? std::optional<int>(sku.price().value()) : std::nullopt, c.expectedPrice) << c.name;
        EXPECT_TRUE(sku.active());
        EXPECT_EQ(sku.conversion_factor(), 24);
        EXPECT_TRUE(sku.default_for_vending() && sku.default_for_storage());
        EXPECT_FALSE(sku.default_for_delivery() || sku.default_for_micromarket() || sku.default_for_ordering() || sku.default_for_food());
        // The picking flag was set beforehand and is not among the keys passed in, yet it must
        // survive the save.
        EXPECT_TRUE(sku.default_for_picking()) << "the loading flag is not the editor's";
    }
}

TEST(ProductSkuEditor, OpeningTexts)
{
    auto priced = skuMessage(1, "Case", 12, {"0123 456", "789"}, true, 150);
    priced.set_default_for_delivery(true);
    priced.set_default_for_picking(true);
    const auto t = skuEditorTexts(priced);
    EXPECT_EQ(t.unitOfMeasure, QStringLiteral("Case"));
    EXPECT_EQ(t.conversionFactor, QStringLiteral("12"));
    // Blanks inside a stored code are removed, and the codes are joined with a comma and a blank,
    // a form applySku can split again.
    EXPECT_EQ(t.barcodes, QStringLiteral("0123456, 789"));
    EXPECT_EQ(t.price, QStringLiteral("1.5"));
    EXPECT_EQ(t.defaultFor, QStringList{QStringLiteral("delivery")}) << "loading is not offered";
    // This list does include the picking flag, under the key "loading", which the editor's own
    // list leaves out.
    EXPECT_EQ(skuDefaultForKeysSet(priced), (QStringList{QStringLiteral("delivery"), QStringLiteral("loading")}));

    struct PriceCase {
        std::optional<int> cents;
        const char* text;
    };
    // The editor drops a trailing zero but keeps one decimal: 100 cents read "1.0" and 1234 read
    // "12.34". productPriceText below keeps two decimals, so 150 is "1.50" there and "1.5" in the
    // editor.
    for (const auto& c : std::vector<PriceCase>{{100, "1.0"}, {1234, "12.34"}, {std::nullopt, ""}}) {
        const auto sku = skuMessage(2, "Each", 1, {}, true, c.cents);
        EXPECT_EQ(skuEditorTexts(sku).price, QString::fromUtf8(c.text));
    }
    products::ProductSku unset;
    EXPECT_EQ(skuEditorTexts(unset).conversionFactor, QStringLiteral("0"));
    // The unit is compared without regard to case but as a whole, so a longer name starting with
    // Each does not match.
    EXPECT_TRUE(isEachUnit(QStringLiteral("EACH")));
    EXPECT_FALSE(isEachUnit(QStringLiteral("Each pack")));
    EXPECT_EQ(productPriceText(150), QStringLiteral("1.50"));
    EXPECT_EQ(productPriceText(1200), QStringLiteral("12.00"));
}

TEST(ProductVendorLines, OnlyChangedAssignmentsAreSentWithTheirIds)
{
    auto line = [](int id, std::optional<int> productId) {
        auto v = std::make_shared<VendorProduct>();
        v->id = id;
        v->title = QStringLiteral("line %1").arg(id);
        v->uuid = QStringLiteral("u%1").arg(id);
        v->productId = productId;
        return v;
    };
    // A and B were on product 7; B is removed, C (on product 9) is added; D is elsewhere.
    const std::vector<std::shared_ptr<VendorProduct>> known{line(1, 7), line(2, 7), line(3, 9), line(4, 8), line(5, std::nullopt)};
    UIProduct product;
    product.id = 7;
    product.vendorProducts = {*known[0], *known[2]};
    const auto sent = changedVendorLines(product, known);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].id, 2);
    EXPECT_EQ(sent[0].productId, std::nullopt) << "B leaves the product";
    EXPECT_EQ(sent[1].id, 3);
    EXPECT_EQ(sent[1].productId, 7) << "C joins it";
    product.vendorProducts = {*known[0], *known[1]};
    EXPECT_TRUE(changedVendorLines(product, known).empty()) << "nothing changed, nothing sent";
}

TEST(ProductBackendMessage, WordsBetweenMessageAndDetails)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // The text is cut after "message:" and before "details:", and the comma and blank before the
    // closing word stay in the result. Without the opening word the cut starts at the beginning;
    // the bare word "message" in the second row has no colon and does not count. Without the
    // closing word the result is empty.
    const std::vector<Case> cases = {
        {"gRPC Error (code: 3, codeName: INVALID_ARGUMENT, message: factor below 1, details: [], rawResponse: null)",
         "factor below 1, "},
        {"no message word at all details: x", "no message word at all "},
        {"message: but no closing word", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(backendMessage(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

TEST(ProductFamilyRules, RoundAmountAndValidation)
{
    EXPECT_EQ(readRoundAmount(QStringLiteral("12")), 12);
    // Round amounts are whole numbers; a fraction is refused instead of being cut to 1.
    EXPECT_EQ(readRoundAmount(QStringLiteral("1.5")), std::nullopt);
    EXPECT_EQ(readRoundAmount(QStringLiteral("")), std::nullopt);
    EXPECT_EQ(readRoundAmount(QStringLiteral("ab")), std::nullopt);
    EXPECT_EQ(readRoundAmount(std::nullopt), std::nullopt);
    UIProductFamily f;
    EXPECT_EQ(validateFamily(f), (ProductFamilyErrorList{ProductFamilyErrors::wrongTitle, ProductFamilyErrors::wrongCode}));
    f.name = QStringLiteral("Snacks");
    f.code = QStringLiteral("SN");
    EXPECT_TRUE(validateFamily(f).empty());
}

TEST(ProductVendorLineForm, BlankAndTakenTitlesAndCodes)
{
    auto existing = std::make_shared<VendorProduct>();
    existing->title = QStringLiteral("Cola 12oz");
    existing->vendorCode = QStringLiteral("C-12");
    // A blank field reports just its blank error, and a text of spaces counts as blank like a null
    // one.
    EXPECT_EQ(validateVendorProduct(QStringLiteral("  "), QString(), {existing}),
              (VendorProductErrorList{VendorProductErrors::blankTitle, VendorProductErrors::blankCode}));
    // Titles and codes are compared without regard to case here, unlike product codes, where B-2
    // and b-2 may stand side by side.
    EXPECT_EQ(validateVendorProduct(QStringLiteral("COLA 12OZ"), QStringLiteral("c-12"), {existing}),
              (VendorProductErrorList{VendorProductErrors::existingTitle, VendorProductErrors::existingCode}));
    // Only the lines passed in are searched, so the caller decides whose titles and codes count as
    // taken.
    EXPECT_TRUE(validateVendorProduct(QStringLiteral("Cola 12oz"), QStringLiteral("C-12"), {}).empty()) << "another vendor's lines";
}

} // namespace OLP_TEST_FILE
