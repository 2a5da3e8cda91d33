// The taxes bloc's rules: the level, the filtered areas, every tax once, the three
// validations in their order, and the editing copies.
#include <gtest/gtest.h>

#include "blocs/taxes/TaxRules.h"
#include "support/TaxesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

QStringList codesOf(const UITaxAreaList& areas)
{
    QStringList out;
    for (const auto& a : areas)
        out << a->code;
    return out;
}

QStringList codesOf(const UITaxList& taxes)
{
    QStringList out;
    for (const auto& t : taxes)
        out << t->code + QLatin1Char('/') + t->description;
    return out;
}

} // namespace

TEST(TaxRules, TheLevelFollowsTheFilledPlaceNames)
{
    struct Case {
        const char* county;
        const char* city;
        TaxType level;
    };
    for (const auto& c : {Case{"", "", TaxType::state}, Case{"King", "", TaxType::county}, Case{"King", "Seattle", TaxType::city},
                          Case{"", "Seattle", TaxType::city}, Case{" ", "", TaxType::county}})
        EXPECT_EQ(taxrules::levelOf(QString::fromUtf8(c.county), QString::fromUtf8(c.city)), c.level) << c.county << "|" << c.city;
}

TEST(TaxRules, OnlyActiveAreasAreBuiltInTheMapsOrder)
{
    IdMap<taxes::TaxArea> map;
    map.insert(5, std::make_shared<const taxes::TaxArea>(areaMessage(5, "B", "TX")));
    map.insert(2, std::make_shared<const taxes::TaxArea>(areaMessage(2, "Gone", "TX", false)));
    map.insert(1, std::make_shared<const taxes::TaxArea>(areaMessage(1, "A", "TX")));
    EXPECT_EQ(codesOf(taxrules::buildTaxAreas(map, {}, {})), (QStringList{"B", "A"}));
}

TEST(TaxRules, FilteredAreasMatchEachPickedNameExactly)
{
    const UITaxAreaList areas{makeArea(1, "WA", "WA"), makeArea(2, "KING", "WA", "King"), makeArea(3, "SEA", "WA", "King", "Seattle"),
                              makeArea(4, "CA", "CA"), makeArea(5, "ca-king", "CA", "King"), makeArea(6, "lower", "wa")};
    struct Case {
        std::optional<QString> state, county, city;
        QStringList codes;
    };
    const std::vector<Case> cases{
        {QStringLiteral("CA"), QString(), std::nullopt, {"CA", "ca-king"}},
        {std::nullopt, QStringLiteral("King"), std::nullopt, {"KING", "SEA", "ca-king"}},
        {QStringLiteral("WA"), std::nullopt, QStringLiteral("Seattle"), {"SEA"}},
        {QStringLiteral("wa"), std::nullopt, std::nullopt, {"lower"}},
        {QStringLiteral("NY"), std::nullopt, std::nullopt, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codesOf(taxrules::filterTaxAreas(areas, c.state, c.county, c.city)), c.codes) << c.codes.join(',').toStdString();

    // Nothing picked: the very list, not copies.
    const auto all = taxrules::filterTaxAreas(areas, std::nullopt, QString(), std::nullopt);
    ASSERT_EQ(all.size(), areas.size());
    EXPECT_EQ(all.front(), areas.front());
    // Picked: copies sharing the taxes.
    const auto some = taxrules::filterTaxAreas(areas, QStringLiteral("CA"), std::nullopt, std::nullopt);
    EXPECT_NE(some.front(), areas[3]);
    EXPECT_EQ(some.front()->code, areas[3]->code);
}

TEST(TaxRules, EveryTaxOnceUnassignedFirstSortedByCodeAndSearched)
{
    const UITaxList unassigned{makeTax(1, "b", "Unassigned")};
    const UITaxAreaList areas{makeArea(1, "X", "TX", {}, {}, {makeTax(2, "A", "Texas"), makeTax(1, "b", "Again")}),
                              makeArea(2, "Y", "TX", {}, {}, {makeTax(3, "a", "Harris"), makeTax(2, "A", "Twice")})};
    EXPECT_EQ(codesOf(taxrules::allTaxes(unassigned, areas, "")), (QStringList{"A/Texas", "a/Harris", "b/Unassigned"}));
    EXPECT_EQ(codesOf(taxrules::allTaxes(unassigned, areas, "TEX")), (QStringList{"A/Texas"}));

    const UITaxList searched{makeTax(4, "XAB1", "One"), makeTax(5, "Z", "Tabs"), makeTax(6, "Q", "None")};
    EXPECT_EQ(codesOf(taxrules::allTaxes(searched, {}, "ab")), (QStringList{"XAB1/One", "Z/Tabs"}));
}

TEST(TaxRules, TheAreaOfATaxIsTheFirstHoldingIt)
{
    const UITaxAreaList areas{makeArea(1, "X", "TX", {}, {}, {makeTax(2, "A")}), makeArea(2, "Y", "TX", {}, {}, {makeTax(2, "A")})};
    ASSERT_TRUE(taxrules::areaOfTax(areas, 2));
    EXPECT_EQ(taxrules::areaOfTax(areas, 2)->id, 1);
    EXPECT_FALSE(taxrules::areaOfTax(areas, 9));
    EXPECT_FALSE(taxrules::areaOfTax(areas, 1)) << "an area id is not a tax id";
}

TEST(TaxRules, AreaValidationAddsItsErrorsInOrder)
{
    using E = TaxAreaErrors;
    const UITaxList oneTax{makeTax(1, "T")};
    struct Case {
        UITaxAreaPtr area;
        TaxAreaErrorList errors;
    };
    const std::vector<Case> cases{
        {makeArea(0, "", ""), {E::wrongCode, E::wrongState, E::noTaxes}},
        {makeArea(0, "C", "", {}, {}, oneTax), {E::wrongState}},
        {makeArea(0, "C", " ", {}, {}, oneTax), {}},
        {makeArea(0, "C", "WA", {}, "Seattle", oneTax), {}},
        {[&] {
             auto a = makeArea(0, "C", "WA", "King", {}, oneTax);
             a->taxType = TaxType::city;
             return a;
         }(),
         {E::wrongCity}},
        {[&] {
             auto a = makeArea(0, "", "WA", {}, {}, {});
             a->taxType = TaxType::county;
             return a;
         }(),
         {E::wrongCode, E::wrongCounty, E::noTaxes}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(taxrules::validateTaxArea(*cases[i].area), cases[i].errors) << "case " << i;
}

TEST(TaxRules, TaxAndRuleValidationsAddTheirErrorsInOrder)
{
    EXPECT_EQ(taxrules::validateTax(*makeTax(0, "", "")), (TaxErrorList{TaxErrors::wrongDescription, TaxErrors::wrongCode}));
    EXPECT_EQ(taxrules::validateTax(*makeTax(0, "C", "")), (TaxErrorList{TaxErrors::wrongDescription}));
    EXPECT_TRUE(taxrules::validateTax(*makeTax(0, "C", "D")).empty());

    using E = TaxItemErrors;
    struct Case {
        const char* rate;
        const char* itemType;
        const char* saleType;
        TaxItemErrorList errors;
    };
    for (const auto& c : {Case{"abc", "All", "Delivery", {E::wrongTaxRate}}, Case{"", "All", "Delivery", {E::wrongTaxRate}},
                          Case{",", "", "", {E::wrongTaxRate, E::noItemType, E::noSaleType}}, Case{"5", "All", "Delivery", {}},
                          Case{" 6.0625 ", "ProductFamily", "Vending", {}}, Case{"inf", "All", "All", {E::wrongTaxRate}},
                          Case{"5", "All", "", {E::noSaleType}}}) {
        const auto rule = makeRule(QString::fromUtf8(c.saleType), QString::fromUtf8(c.itemType), QString::fromUtf8(c.rate));
        EXPECT_EQ(taxrules::validateTaxItem(*rule), c.errors) << c.rate << "|" << c.itemType << "|" << c.saleType;
    }
}

TEST(TaxRules, ChangingTheLevelEmptiesTheNamesBelowIt)
{
    auto a = makeArea(1, "C", "WA", "King", "Seattle");
    taxrules::changeLevel(*a, TaxType::county);
    EXPECT_EQ(a->county, "King");
    EXPECT_EQ(a->city, "");
    a->city = QStringLiteral("Seattle");
    taxrules::changeLevel(*a, TaxType::state);
    EXPECT_EQ(a->county, "");
    EXPECT_EQ(a->city, "");
    EXPECT_EQ(a->taxType, TaxType::state);
}

TEST(TaxRules, ATaxCopyKeepsItsUuidAndReplacesTheOriginal)
{
    auto original = makeTax(7, "T", "D");
    original->items.push_back(makeRule("Delivery", "All", "8.250"));
    original->active = false;
    auto area = makeArea(1, "A", "TX", {}, {}, {makeTax(1, "first"), original});

    const auto copy = taxrules::editingCopyOf(*original);
    EXPECT_EQ(copy->uuid, original->uuid);
    EXPECT_TRUE(copy->active);
    ASSERT_EQ(copy->items.size(), 1u);
    EXPECT_NE(copy->items[0]->uuid, original->items[0]->uuid);
    EXPECT_EQ(copy->items[0]->rate, "8.250");
    copy->code = QStringLiteral("T2");
    taxrules::putTax(*area, copy);
    ASSERT_EQ(area->taxes.size(), 2u);
    EXPECT_EQ(area->taxes[1]->code, "T2");

    taxrules::putTax(*area, makeTax(0, "new"));
    EXPECT_EQ(area->taxes.size(), 3u);
}

} // namespace OLP_TEST_FILE
