/*
 * Checks how tax areas, their taxes and the rules inside them are read from protobuf messages,
 * edited and written back. Messages built by the helpers go through fromGrpc together with the
 * cached products and families, and the resulting objects are compared field by field before and
 * after toGrpc. The remaining tests cover the rate text, which is kept as typed and turned into a
 * float on writing, the defaults of new objects, the search categories and the chip for archived
 * objects. Areas hold taxes, and taxes hold rules, by shared pointer, so a change to a rule shows
 * in the next message of its area.
 */
#include <gtest/gtest.h>

#include "models/UITax.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Both ids are set even when they are 0, which is how a rule says that it names no product or no
// family. active is set to true here so that the round trip can show it being dropped on the way
// back.
taxes::TaxItem wireRule(int id, int productId, int familyId, float rate)
{
    taxes::TaxItem m;
    m.set_id(id);
    m.set_sale_type("Delivery");
    m.set_item_type("Product");
    m.set_product_id(productId);
    m.set_product_family_id(familyId);
    m.set_rate(rate);
    m.set_notes("n");
    m.set_tax_type("Fixed");
    m.set_active(true);
    return m;
}

// The three rules cover the three outcomes of the lookup: 700 names cached product 5, 701 names
// cached family 9, and 702 names ids that Caches does not hold. County and city are both filled,
// so the level of the area has to be chosen between them.
taxes::TaxArea wireArea()
{
    taxes::TaxArea a;
    a.set_id(7);
    a.set_name("Austin");
    a.set_description("City of Austin");
    a.set_code("ATX");
    a.set_notes("notes");
    a.set_state("Texas");
    a.set_county("Travis");
    a.set_city("Austin");
    a.set_active(true);
    auto* tax = a.add_taxes();
    tax->set_id(70);
    tax->set_description("Sales tax");
    tax->set_code("ST");
    tax->set_notes("tn");
    tax->set_report_as("State");
    tax->set_price_includes_tax(true);
    tax->set_active(true);
    *tax->add_items() = wireRule(700, 5, 0, 8.25f);
    *tax->add_items() = wireRule(701, 0, 9, 0.07f);
    *tax->add_items() = wireRule(702, 404, 405, 1.0f); // neither is cached
    return a;
}

// The keys must equal the ids used in wireArea, 5 and 9, because rules are matched to products and
// families through them. Adding 404 or 405 here would defeat the case of the unknown ids.
struct Caches {
    TaxProductsById products;
    TaxProductFamiliesById families;
    Caches()
    {
        auto p = std::make_shared<UIProduct>(QStringLiteral("P5"), QStringLiteral("Cola"));
        p->id = 5;
        products.insert(5, p);
        products::ProductFamily f;
        f.set_id(9);
        f.set_name("Snacks");
        families.insert(9, f);
    }
};

} // namespace

// Goes from message to objects and back. The has_active checks look at presence, not at the value:
// a field that was written as false would fail them too.
TEST(TaxModelsTest, AreaRoundTripKeepsEveryFieldAndNeverWritesActive)
{
    test::TestPlatformScope platform;
    Caches caches;
    const auto area = UITaxArea::fromGrpc(wireArea(), caches.products, caches.families);

    EXPECT_EQ(area.taxType, TaxType::city);
    // The size checks are ASSERTs because the lines after them index into the lists; going on with
    // a shorter list would read past its end.
    ASSERT_EQ(area.taxes.size(), 1u);
    const auto& tax = *area.taxes[0];
    ASSERT_EQ(tax.items.size(), 3u);
    EXPECT_EQ(tax.items[0]->product, caches.products.at(5)); // the cached object itself
    EXPECT_FALSE(tax.items[0]->productFamily);
    ASSERT_TRUE(tax.items[1]->productFamily);
    EXPECT_EQ(tax.items[1]->productFamily->name(), "Snacks");
    EXPECT_FALSE(tax.items[2]->product);
    EXPECT_FALSE(tax.items[2]->productFamily);
    // The rate is shown with three decimals, so 8.25 becomes "8.250" and 0.07f, which a float
    // holds only nearly, becomes "0.070".
    EXPECT_EQ(tax.items[0]->rate, "8.250");
    EXPECT_EQ(tax.items[1]->rate, "0.070");
    EXPECT_NE(tax.uuid, tax.items[0]->uuid);
    EXPECT_NE(tax.items[0]->uuid, tax.items[1]->uuid);

    const auto back = area.toGrpc();
    EXPECT_EQ(back.id(), 7);
    EXPECT_EQ(back.name(), "Austin");
    EXPECT_EQ(back.description(), "City of Austin");
    EXPECT_EQ(back.code(), "ATX");
    EXPECT_EQ(back.notes(), "notes");
    EXPECT_EQ(back.state(), "Texas");
    EXPECT_EQ(back.county(), "Travis");
    EXPECT_EQ(back.city(), "Austin");
    EXPECT_FALSE(back.has_active());
    ASSERT_EQ(back.taxes_size(), 1);
    const auto& t = back.taxes(0);
    EXPECT_EQ(t.id(), 70);
    EXPECT_EQ(t.description(), "Sales tax");
    EXPECT_EQ(t.code(), "ST");
    EXPECT_EQ(t.notes(), "tn");
    EXPECT_EQ(t.report_as(), "State");
    EXPECT_TRUE(t.price_includes_tax());
    EXPECT_FALSE(t.has_active());
    ASSERT_EQ(t.items_size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(t.items(i).has_active());
        EXPECT_EQ(t.items(i).sale_type(), "Delivery");
        EXPECT_EQ(t.items(i).item_type(), "Product");
        EXPECT_EQ(t.items(i).tax_type(), "Fixed");
        EXPECT_EQ(t.items(i).notes(), "n");
    }
    EXPECT_EQ(t.items(0).product_id(), 5);
    EXPECT_EQ(t.items(0).product_family_id(), 0);
    EXPECT_FLOAT_EQ(t.items(0).rate(), 8.25f);
    EXPECT_EQ(t.items(1).product_id(), 0);
    EXPECT_EQ(t.items(1).product_family_id(), 9);
    EXPECT_FLOAT_EQ(t.items(1).rate(), 0.07f);
    // Ids the caches do not hold go back as read: the rule is not widened to all products.
    EXPECT_EQ(t.items(2).product_id(), 404);
    EXPECT_EQ(t.items(2).product_family_id(), 405);
    EXPECT_EQ(t.items(2).item_type(), "Product");
}

// Three decimals cannot hold 6.0625, so parsing the shown text again would change a rate that
// nobody edited. An untouched text therefore sends the stored float, while a typed "6.1" or "7" is
// parsed and sent instead.
TEST(TaxModelsTest, AnUnchangedRateIsWrittenBackAsStored)
{
    struct Case {
        float stored;
        const char* typed; // none: left as read
        float sent;
    };
    for (const auto& c : {Case{6.0625f, nullptr, 6.0625f}, Case{8.25f, nullptr, 8.25f}, Case{6.0625f, "6.1", 6.1f},
                          Case{6.0625f, "7", 7.0f}}) {
        auto rule = UITaxItem::fromGrpc(wireRule(1, 0, 0, c.stored), nullptr, std::nullopt);
        if (c.typed)
            rule.rate = QString::fromUtf8(c.typed);
        EXPECT_FLOAT_EQ(rule.toGrpc().rate(), c.sent) << c.stored << " " << (c.typed ? c.typed : "-");
    }
    // A rule that was not read from a message has no stored rate to fall back on, so its text is
    // what counts.
    UITaxItem fresh;
    fresh.rate = QStringLiteral("5");
    EXPECT_FLOAT_EQ(fresh.toGrpc().rate(), 5.0f);
}

TEST(TaxModelsTest, AreaLevelFollowsTheFilledTexts)
{
    struct Case {
        const char* county;
        const char* city;
        TaxType level;
    } cases[] = {
        {"", "Austin", TaxType::city},
        {"Travis", "Austin", TaxType::city},
        {"Travis", "", TaxType::county},
        {"", "", TaxType::state},
    };
    // The narrowest filled text decides: city before county, and state when both are empty. An
    // area with only a city, and no county, is still at city level.
    for (const auto& c : cases) {
        taxes::TaxArea a;
        a.set_state("Texas");
        a.set_county(c.county);
        a.set_city(c.city);
        EXPECT_EQ(UITaxArea::fromGrpc(a, {}, {}).taxType, c.level) << c.county << "/" << c.city;
    }
    EXPECT_EQ(toString(TaxType::county), "TaxType.county");
}

TEST(TaxModelsTest, NewObjectsHaveTheirDefaults)
{
    test::TestPlatformScope platform;
    const UITaxArea area;
    EXPECT_EQ(area.id, 0);
    EXPECT_TRUE(area.active);
    EXPECT_EQ(area.taxType, TaxType::state);
    EXPECT_TRUE(area.taxes.empty());
    const UITax tax;
    EXPECT_FALSE(tax.priceIncludesTax);
    EXPECT_TRUE(tax.active);
    const UITaxItem rule;
    EXPECT_EQ(rule.saleType, "All");
    EXPECT_EQ(rule.itemType, "");
    EXPECT_EQ(rule.taxType, "Percentage");
    EXPECT_EQ(rule.rate, "");
    EXPECT_TRUE(rule.active);
    // Taxes and rules get their own uuid on creation, which tells new objects apart while their
    // ids are still 0. 36 characters is the usual text form with hyphens and without braces: 32
    // hex digits and 4 hyphens.
    EXPECT_NE(tax.uuid, rule.uuid);
    EXPECT_EQ(rule.uuid.size(), 36);
}

// Surrounding spaces, a sign and an exponent are accepted. A decimal comma and a percent sign are
// refused, as are "nan" and "inf", which many parsers would take for numbers. 1e40 is a valid
// double but lies beyond the largest float, about 3.4e38, so it is refused rather than sent as
// infinity.
TEST(TaxModelsTest, RateTextsReadAsFloatsOrAreRefused)
{
    struct Case {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"8.5", 8.5f},   {" 5 ", 5.0f},      {"-1", -1.0f},          {"1e-2", 0.01f},
        {"", std::nullopt},   {"abc", std::nullopt},    {"1,5", std::nullopt},
        {"8.5%", std::nullopt}, {"nan", std::nullopt},    {"inf", std::nullopt}, {"1e40", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto v = UITaxItem::readRate(QString::fromUtf8(c.text));
        // Stopping here on a mismatch makes the dereference of c.value below valid: past this
        // line, both hold a value or neither does.
        ASSERT_EQ(v.has_value(), c.value.has_value()) << c.text;
        if (v) {
            EXPECT_FLOAT_EQ(*v, *c.value) << c.text;
        }
    }
}

// The exception from one rule passes through its tax and area, so no partial message comes out.
TEST(TaxModelsTest, ARateThatIsNoNumberFailsTheWholeSave)
{
    test::TestPlatformScope platform;
    auto rule = std::make_shared<UITaxItem>();
    rule->rate = QStringLiteral("abc");
    EXPECT_THROW(rule->toGrpc(), InvalidTaxRate);

    auto tax = std::make_shared<UITax>();
    tax->items.push_back(rule);
    UITaxArea area;
    area.taxes.push_back(tax);
    EXPECT_THROW(area.toGrpc(), InvalidTaxRate);

    // The area holds this same rule object, so correcting the text here is enough for the next
    // toGrpc to succeed.
    rule->rate = QStringLiteral("8.5");
    const auto m = area.toGrpc();
    EXPECT_FLOAT_EQ(m.taxes(0).items(0).rate(), 8.5f);
    EXPECT_EQ(m.taxes(0).items(0).product_id(), 0);
    EXPECT_EQ(m.taxes(0).items(0).product_family_id(), 0);
}

TEST(TaxModelsTest, SearchCategoriesFollowTheirOrder)
{
    test::TestPlatformScope platform;
    UITaxArea area;
    area.state = QStringLiteral("Texas");
    area.code = QStringLiteral("TX1");
    area.city = QStringLiteral("Dallas");
    area.county = QStringLiteral("Dallas");
    // Matching finds text inside a word and ignores case: "ex" hits Texas only, while "X" hits
    // both Texas and TX1. The result follows the fixed order of the categories, and an empty text
    // matches nothing.
    EXPECT_EQ(area.returnCategories(QStringLiteral("ex"), false), QStringList{"State"});
    EXPECT_EQ(area.returnCategories(QStringLiteral("X"), false), (QStringList{"State", "Code"}));
    EXPECT_EQ(area.returnCategories(QStringLiteral("dal"), false), (QStringList{"City", "County"}));
    EXPECT_TRUE(area.returnCategories(QString(), false).isEmpty());

    UITax tax;
    // The quotes inside the description are ignored, so "city sales" matches across them. "st"
    // then hits only CST, because a space still parts "sales" from "tax".
    tax.description = QStringLiteral("City \"sales\" tax");
    tax.code = QStringLiteral("CST");
    EXPECT_EQ(tax.returnCategories(QStringLiteral("city sales"), false), QStringList{"Description"});
    EXPECT_EQ(tax.returnCategories(QStringLiteral("st"), false), (QStringList{"Code"}));

    // Sale type and tax type keep their defaults here. "a" occurs in All, ProductFamily and
    // Percentage, which gives all three categories.
    UITaxItem rule;
    rule.itemType = QStringLiteral("ProductFamily");
    EXPECT_EQ(rule.returnCategories(QStringLiteral("a"), false), (QStringList{"Sale type", "Tax item type", "Tax rule"}));
    EXPECT_EQ(rule.returnCategories(QStringLiteral("family"), false), QStringList{"Tax item type"});
}

// The chip works as a filter: keeps tells whether an object stays in the list, and showHidden is
// set along with it.
TEST(TaxModelsTest, ArchivedChipShowsOnlyInactiveObjects)
{
    test::TestPlatformScope platform;
    UITax active, archived;
    archived.active = false;
    const auto chips = active.defaultCategories();
    ASSERT_EQ(chips.size(), 1u);
    EXPECT_EQ(chips[0].name, "Archived");
    EXPECT_TRUE(chips[0].showHidden);
    EXPECT_FALSE(chips[0].keeps(active));
    EXPECT_TRUE(chips[0].keeps(archived));
    EXPECT_FALSE(archived.isActive());
}

} // namespace OLP_TEST_FILE
