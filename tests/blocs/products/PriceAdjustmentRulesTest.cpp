// The price adjustment tool's rules: typed numbers, the new price in each mode, the
// placement keys and the validation order.
#include <gtest/gtest.h>

#include <map>

#include "blocs/products/PriceAdjustmentRules.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::pricerules;

// The text is read as a decimal number and turned into whole hundredths, so 1.25 becomes 125. It
// is refused, not rounded, when a third decimal would be lost.
TEST(PriceAdjustmentRules, TypedNumbersAreHundredthsAndAThirdDecimalIsRefused)
{
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // A comma works as the decimal point and outer blanks are ignored. The third decimal is tested
    // with both signs, as a check made for positive numbers only could let the negative one
    // through. 1e400 is beyond the range of a double, and inf is no price although number parsers
    // may accept it.
    const Case cases[] = {{"1.25", 125}, {"0.125", std::nullopt}, {"-0.125", std::nullopt}, {"1,25", 125}, {"5", 500}, {" 2.5 ", 250}, {"", std::nullopt},
                          {"abc", std::nullopt}, {"1e400", std::nullopt}, {"inf", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(typedHundredths(QString::fromUtf8(c.text)), c.value) << c.text;
}

// One value has three meanings, chosen by the flags: hundredths of a percent, an amount in cents
// to add, or the new price itself. Without an adjustment or without a value the current price
// stays.
TEST(PriceAdjustmentRules, NewPriceInThePriceAdjustmentAndPercentModes)
{
    // The members are the value, isAdjustment and isPercentage, in that order, so 500 here is 5
    // percent.
    auto percent = [](int v) { return PriceAdjustment{v, false, true}; };
    auto adjust = [](int v) { return PriceAdjustment{v, true, false}; };
    struct Case {
        const char* name;
        int current;
        std::optional<PriceAdjustment> adjustment;
        int expected;
    };
    // The fraction is dropped from the finished price, not from the change: 199 less 3 percent is
    // 193.03 and gives 193, while cutting the change of -5.97 down to -5 first would give 194. For
    // 125 plus 2.5 percent, 128.125 gives 128. With both flags set, 500 means 5 percent and gives
    // 210, not 700.
    const Case cases[] = {
        {"none", 200, std::nullopt, 200},
        {"no value", 200, PriceAdjustment{}, 200},
        {"5 %", 200, percent(500), 210},
        {"1 %", 200, percent(100), 202},
        {"-5 %", 200, percent(-500), 190},
        {"0.5 %", 200, percent(50), 201},
        {"2.5 % truncated", 125, percent(250), 128},
        {"-3 % truncated toward zero", 199, percent(-300), 193},
        {"percent wins over adjustment", 200, PriceAdjustment{500, true, true}, 210},
        {"-0.10", 200, adjust(-10), 190},
        {"+0.50", 200, adjust(50), 250},
        {"the price itself", 999, PriceAdjustment{125, false, false}, 125},
        {"below zero is computed, validation refuses it", 50, adjust(-100), -50},
    };
    for (const auto& c : cases)
        EXPECT_EQ(newPrice(c.current, c.adjustment), c.expected) << c.name;
    // A missing value is printed as null, which keeps it apart from a value of 0.
    EXPECT_EQ(PriceAdjustment{}.toString(), QStringLiteral("PriceAdjustment(value: null, isAdjustment: false, isPercentage: false)"));
    EXPECT_EQ(percent(125).toString(), QStringLiteral("PriceAdjustment(value: 125, isAdjustment: false, isPercentage: true)"));
}

// The first two keys share their first three parts and differ only in the last number. If the
// ordering of the key left that number out, the second would overwrite the first and the map would
// hold two entries.
TEST(PriceAdjustmentRules, EqualPlacementsKeepTheirOwnKeys)
{
    std::map<PlacementKey, int> byKey;
    byKey[{40, 10, QStringLiteral("A1"), 0}] = 1;
    byKey[{40, 10, QStringLiteral("A1"), 1}] = 2;
    byKey[{40, 10, QStringLiteral("A2"), 2}] = 3;
    EXPECT_EQ(byKey.size(), 3u) << "no placement is dropped";
}

// The validation appends to the list it is given and returns the result, so a caller who wants
// only the current errors has to pass an empty list.
TEST(PriceAdjustmentRules, ValidationListsEveryMissingLevelInOrderAgainOnEveryRun)
{
    using E = ProductPriceErrors;
    PriceAdjustmentChoice nothing;
    const auto once = validated({}, nothing);
    EXPECT_EQ(once, (std::vector<E>{E::noProductFamily, E::noProducts, E::noCustomer, E::noPos, E::wrongPriceAdjustment}));
    const auto twice = validated(once, nothing);
    EXPECT_EQ(twice.size(), 10u) << "a repeated run repeats the entries";

    // Everything is chosen, and the adjustment exists but has no value yet. That counts as wrong,
    // the same as having no adjustment.
    PriceAdjustmentChoice all{true, true, true, true, true, PriceAdjustment{}, false};
    EXPECT_EQ(validated({}, all), (std::vector<E>{E::wrongPriceAdjustment})) << "the fresh adjustment has no value";
    all.adjustment->value = 125;
    EXPECT_TRUE(validated({}, all).empty());
    // Two flags lead to the same error, so each is switched off alone and restored before the next
    // check; otherwise one could hide that the other is ignored.
    all.placements = false;
    EXPECT_EQ(validated({}, all), (std::vector<E>{E::noPos})) << "placements still loading";
    all.placements = true;
    all.poses = false;
    EXPECT_EQ(validated({}, all), (std::vector<E>{E::noPos})) << "no point of sale chosen";
    all.poses = true;
    // The only thing wrong now is a negative new price, which has its own error although the typed
    // adjustment is valid.
    all.anyNegative = true;
    EXPECT_EQ(validated({}, all), (std::vector<E>{E::negativePrice}));
}

} // namespace OLP_TEST_FILE
