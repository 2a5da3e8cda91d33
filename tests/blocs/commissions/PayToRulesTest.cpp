// The pay-to rules: the typed adjustment, the default period across both summer-time
// changes, and a statement aggregated by customer, rule line and point of sale.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "blocs/commissions/PayToRules.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "support/ScopedTimeZone.h"

namespace OLP_TEST_FILE {

using namespace olp;

TEST(PayToRules, TheAdjustmentParserAcceptsOnlyPlainDecimals)
{
    // An empty value means the text must be refused, which is different from a parsed 0: "0" gives
    // 0.0 while "" gives nothing.
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Parentheses negate what they hold, so "(12.50)" is -12.5 and "(-2)" comes out as +2. An
    // exponent is accepted, but "1e999" is refused because it overflows a double. Group
    // separators, hex and the words inf and nan are refused as well, although common number
    // parsers take some of them.
    const std::vector<Case> cases{
        {"12.5", 12.5},      {" -3 ", -3.0},     {"+4.", 4.0},        {".5", 0.5},       {"1e2", 100.0},   {"2E-1", 0.2},
        {"(12.50)", -12.5},  {"( 3 )", -3.0},    {"(-2)", 2.0},       {"0", 0.0},        {"", std::nullopt}, {"()", std::nullopt},
        {"(", std::nullopt}, {"(5", std::nullopt}, {"abc", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
        {"0x10", std::nullopt}, {"1,000", std::nullopt}, {".", std::nullopt}, {"1e", std::nullopt}, {"--1", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = paytorules::parseAdjustment(QString::fromUtf8(c.text));
        // Asserted, not just expected, because a mismatch would let the comparison below
        // dereference an empty optional.
        ASSERT_EQ(got.has_value(), c.value.has_value()) << c.text;
        if (got) {
            EXPECT_DOUBLE_EQ(*got, *c.value) << c.text;
        }
    }
}

TEST(PayToRules, TheDefaultPeriodCountsCalendarDaysAcrossSummerTime)
{
    // The zone has to be in place before any QDateTime is built below, since those are made in
    // local time. A zone without summer time would let the test pass for the wrong reason.
    test::ScopedTimeZone zone("America/New_York");
    struct Case {
        QDate today;
        QDate start;
    };
    // Across the change to summer time (March 8, 2026) and back (November 1, 2026).
    for (const auto& c : {Case{QDate(2026, 4, 15), QDate(2026, 1, 14)}, Case{QDate(2026, 12, 1), QDate(2026, 9, 1)},
                          Case{QDate(2026, 7, 1), QDate(2026, 4, 1)}}) {
        // Each start lies 91 calendar days before today. Subtracting 91 times 24 hours would miss
        // midnight in the first two cases: from April 15 it lands on January 13 at 23:00, and from
        // December 1 on September 1 at 01:00. The third case has no clock change in its period.
        const auto [from, to] = paytorules::defaultPeriod(QDateTime(c.today, QTime(15, 30)));
        // The period ends at the midnight that begins today, so the 15:30 of the input is dropped.
        EXPECT_EQ(to, QDateTime(c.today, QTime(0, 0))) << c.today.toString().toStdString();
        EXPECT_EQ(from.date(), c.start) << c.today.toString().toStdString();
        EXPECT_EQ(from.time(), QTime(0, 0)) << "local midnight, not 23:00 or 01:00";
    }
}

TEST(PayToRules, AStatementIsGroupedByCustomerLineAndPointOfSaleAndSummed)
{
    paytorules::Lookups lookups;
    auto customerOf = [](int id) {
        customers::Customer c;
        c.set_id(id);
        return c;
    };
    // Points of sale 1 and 2 belong to customer 10 and point of sale 3 to customer 20, which is
    // what splits the statement into two groups.
    for (int id : {1, 2, 3}) {
        auto pos = std::make_shared<UIPos>();
        pos->id = id;
        pos->customer = customerOf(id == 3 ? 20 : 10);
        lookups.posById[id] = pos;
    }
    auto cached = std::make_shared<UICommissionSubsidyItem>();
    cached->id = 50;
    cached->commissionSubsidyId = 5;
    cached->rate = 10;
    lookups.cachedItemsById[50] = cached;
    auto payTo = std::make_shared<UICustomer>();
    lookups.customersById[7] = payTo;

    commissions_subsidies::PayToDetailsResponse answer;
    // The name "Lobby" exists only in the answer; an entry reaches it from its line id 50 through
    // the cached line's rule id 5.
    auto* rule = answer.add_commissions();
    rule->set_id(5);
    rule->set_name("Lobby");
    auto* st = answer.add_statements();
    st->set_pay_to_customer_id(7);
    st->set_adjustment(-2.5);
    // The lambda keeps a plain pointer to the statement, which the answer owns, so the answer has
    // to stay alive while lines are added.
    auto add = [st](int posId, int itemId, double owed, int units) {
        auto* line = st->add_items();
        line->set_point_of_sale_id(posId);
        line->set_commission_item_id(itemId);
        line->set_amount_owned(owed);
        line->set_units_sold(units);
        line->set_revenue_basis(owed * 10);
    };
    add(1, 50, 0.1, 1);
    add(3, 50, 0.2, 2);
    add(2, 60, 0.3, 3);
    add(1, 50, 0.7, 4);

    const auto result = paytorules::aggregate(lookups, answer);
    ASSERT_EQ(result.size(), 1u);
    const auto& agg = result[0];
    // Pointer equality: the result refers to the very customer object from the lookups.
    EXPECT_EQ(agg.payToCustomer, payTo);
    ASSERT_EQ(agg.groups.size(), 2u) << "customer 10, then customer 20";
    const auto& first = agg.groups[0].byRule;
    ASSERT_EQ(first.keys(), (std::vector<int>{50, 60}));
    const auto& line50 = *first.find(50);
    ASSERT_EQ(line50.size(), 1u);
    // 0.1 + 0.7 owed and 1 + 4 units. The sums are compared with a tolerance because these
    // decimals have no exact binary form.
    EXPECT_NEAR(line50[0].amountOwed, 0.8, 1e-9);
    EXPECT_EQ(line50[0].unitsSold, 5);
    EXPECT_EQ(line50[0].ruleName, QStringLiteral("Lobby"));
    EXPECT_EQ(line50[0].rate, 10.0);
    EXPECT_FALSE(first.find(60)->front().rate) << "a line of no cached rule";
    // All four lines count in the totals: 0.1 + 0.2 + 0.3 + 0.7 = 1.3 owed and 1 + 2 + 3 + 4 = 10
    // units. The adjustment of -2.5 enters only the statement total, 1.3 - 2.5 = -1.2, which may
    // go below zero.
    EXPECT_NEAR(agg.amountOwed, 1.3, 1e-9);
    EXPECT_EQ(agg.unitsTotal, 10);
    EXPECT_NEAR(agg.statementTotal, -1.2, 1e-9);
    EXPECT_NEAR(agg.revenueBasisTotal, 13.0, 1e-9);
}

TEST(PayToRules, SumsAtTheLimitsOfTheLinesNeitherWrapNorPassForFigures)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Units are a 32-bit int for each line, while the expected sum below is a long long, so the
    // widening has to happen before the addition.
    struct Line {
        int units;
        double revenue;
        double owed;
    };
    struct Case {
        const char* name;
        std::vector<Line> lines; // all at one point of sale under one rule line
        long long units;
        double revenue;
        // The amount owed is compared as printed text because NaN is not equal to itself and
        // because an amount that can't be shown has to read "Out of range" instead of a figure.
        const char* owedText;
    };
    // Each row crosses one limit. Two lines of 2,147,483,647 units sum to 4,294,967,294. Revenue
    // of 21,474,836.47 is 2,147,483,647 cents, the largest 32-bit int, so doubling it would wrap a
    // sum kept in int cents. At 1e17 neighbouring doubles are 16 apart, so cents can no longer be
    // represented.
    const std::vector<Case> cases = {
        {"units past 32 bits", {{kMax, 1.0, 1.0}, {kMax, 1.0, 1.0}}, 2LL * kMax, 2.0, "$2.00"},
        {"the total of many large lines", {{1'000'000'000, 0, 0}, {1'000'000'000, 0, 0}, {1'000'000'000, 0, 0}}, 3'000'000'000LL, 0, "$0.00"},
        {"revenue past 2^31 cents", {{1, 21'474'836.47, 0}, {1, 21'474'836.47, 0}}, 2, 42'949'672.94, "$0.00"},
        {"negative units and owed", {{-kMax, -1.5, -2.25}, {-kMax, -1.5, -2.25}}, -2LL * kMax, -3.0, "-$4.50"},
        {"an infinite amount owed", {{1, 1.0, kInf}}, 1, 1.0, "Out of range"},
        {"an amount past the cent", {{1, 1.0, 1e17}}, 1, 1.0, "Out of range"},
        {"not a number", {{1, 1.0, std::nan("")}}, 1, 1.0, "Out of range"},
    };
    for (const auto& c : cases) {
        commissions_subsidies::PayToDetailsResponse answer;
        auto* st = answer.add_statements();
        st->set_pay_to_customer_id(7);
        for (const auto& l : c.lines) {
            auto* line = st->add_items();
            line->set_point_of_sale_id(1);
            line->set_commission_item_id(50);
            line->set_units_sold(l.units);
            line->set_revenue_basis(l.revenue);
            line->set_amount_owned(l.owed);
        }
        // With empty lookups neither the point of sale nor its customer is known, yet the lines
        // must still form one group and keep their amounts.
        const auto result = paytorules::aggregate(paytorules::Lookups{}, answer);
        ASSERT_EQ(result.size(), 1u) << c.name;
        const auto& agg = result[0];
        ASSERT_EQ(agg.groups.size(), 1u) << c.name;
        const auto& entry = agg.groups[0].byRule.find(50)->front();
        EXPECT_EQ(entry.unitsSold, c.units) << c.name;
        EXPECT_EQ(agg.unitsTotal, c.units) << c.name;
        EXPECT_DOUBLE_EQ(entry.revenueBasis, c.revenue) << c.name;
        EXPECT_DOUBLE_EQ(agg.revenueBasisTotal, c.revenue) << c.name;
        // No adjustment is set, so the entry and the statement total must print the same text.
        EXPECT_EQ(commissionMoneyText(entry.amountOwed), QString::fromUtf8(c.owedText)) << c.name;
        EXPECT_EQ(commissionMoneyText(agg.statementTotal), QString::fromUtf8(c.owedText)) << c.name;
    }
}

TEST(PayToRules, TheTotalIsTheSumOfTheLinesRoundedToTheCent)
{
    commissions_subsidies::PayToDetailsResponse answer;
    auto* st = answer.add_statements();
    st->set_pay_to_customer_id(7);
    // Fractional cents from a backend: $49.044 and $41.864 print as $49.04 and $41.86.
    int pos = 0;
    // The raw sum is 90.908, which would print as $90.91. Rounding each line first gives 49.04 +
    // 41.86 = 90.90, the sum a reader gets by adding the printed lines.
    for (double owed : {49.044, 41.864}) {
        auto* line = st->add_items();
        // A new point of sale for each line keeps the two as separate entries; with the same one
        // they would merge.
        line->set_point_of_sale_id(++pos);
        line->set_commission_item_id(50);
        line->set_amount_owned(owed);
    }
    const auto result = paytorules::aggregate(paytorules::Lookups{}, answer);
    ASSERT_EQ(result.size(), 1u);
    const auto& entries = *result[0].groups.at(0).byRule.find(50);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(commissionMoneyText(entries[0].amountOwed), QStringLiteral("$49.04"));
    EXPECT_EQ(commissionMoneyText(entries[1].amountOwed), QStringLiteral("$41.86"));
    EXPECT_EQ(commissionMoneyText(result[0].amountOwed), QStringLiteral("$90.90")) << "never $90.91 over lines of $90.90";
    EXPECT_EQ(commissionMoneyText(result[0].statementTotal), QStringLiteral("$90.90"));
}

TEST(PayToRules, EachRateShowsItsOwnUnit)
{
    EXPECT_EQ(commissionRateText(0.5, CommissionSubsidyItemRateType::perUnitAmount), QStringLiteral("$0.50 / unit"));
    EXPECT_EQ(commissionRateText(10, CommissionSubsidyItemRateType::percentage), QStringLiteral("10.00 %"));
    // A missing rate type reads as a percentage. A missing rate, below, gives an empty string
    // whatever its type, so no unit appears without a number.
    EXPECT_EQ(commissionRateText(10, std::nullopt), QStringLiteral("10.00 %"));
    EXPECT_EQ(commissionRateText(std::nullopt, CommissionSubsidyItemRateType::perUnitAmount), QString());
}

} // namespace OLP_TEST_FILE
