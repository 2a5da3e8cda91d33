// What the pay-to pages show: the list's filter, search and order, the period text and the
// statement table's rows with their adjustment and total.
#include <gtest/gtest.h>

#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "pages/commissions/PayToPageRules.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::paytopages;

namespace {

// These tests call the functions behind the pay-to pages directly and compare the texts and rows
// they return, so no bloc or widget is needed. Customers for the list test come from payTo and are
// compared by title, while the statement test fills an AggregatedCommissions field by field.
// Totals are given and not computed here, so they have to be kept in step with the entries by
// hand.
UIPayToCustomer payTo(const char* title, const char* period = "")
{
    UIPayToCustomer c;
    c.title = QString::fromUtf8(title);
    c.commissionPeriod = QString::fromUtf8(period);
    return c;
}

QStringList titles(const std::vector<UIPayToCustomer>& list)
{
    QStringList out;
    for (const auto& c : list)
        out << c.title;
    return out;
}

} // namespace

TEST(PayToPageRules, TheListFiltersByPeriodSearchesTrimmedAndSortsByCharacter)
{
    // The periods differ in case and one has a leading blank: "MONTHLY" and "monthly" both pass
    // the monthly filter, " Monthly" does not.
    const std::vector<UIPayToCustomer> list = {payTo("beta", "MONTHLY"), payTo("Alpha", "monthly"), payTo("alpha", " Monthly"),
                                               payTo("ACME Vending", "Quarterly"), payTo("Big Acme"), payTo("Acne")};
    EXPECT_EQ(titles(visiblePayToCustomers(list, PeriodFilter::monthly, "")), (QStringList{"Alpha", "beta"}))
        << "a leading blank is another period";
    // The search matches anywhere in the title and ignores case, so "acme" finds "Big Acme" as
    // well as "ACME Vending", but not "Acne".
    EXPECT_EQ(titles(visiblePayToCustomers(list, PeriodFilter::all, "  acme ")), (QStringList{"ACME Vending", "Big Acme"}));
    EXPECT_EQ(titles(visiblePayToCustomers(list, PeriodFilter::all, "alpha")), (QStringList{"Alpha", "alpha"}));
    EXPECT_TRUE(anyInPeriod(list, PeriodFilter::quarterly));
    EXPECT_FALSE(anyInPeriod({payTo("x", "monthly")}, PeriodFilter::quarterly));
}

TEST(PayToPageRules, ThePeriodReadsAsTwoLongDates)
{
    EXPECT_EQ(periodText({QDateTime(QDate(2024, 3, 2), QTime(0, 0)), QDateTime(QDate(2024, 6, 1), QTime(0, 0))}),
              QStringLiteral("March 2, 2024 - June 1, 2024"));
    // A period without dates gives an empty text, not a lone dash between two blanks.
    EXPECT_EQ(periodText({}), QString());
}

TEST(PayToPageRules, APaymentMethodNamingAPaymentTypeReadsAsThatTypesText)
{
    // Case and outer blanks are ignored when a method is matched. "write_off" shows that the text
    // belongs to the type, since turning underscores into blanks would give "Write Off" and not
    // "Write-Off". Free text such as "monthly check" has each word capitalised, and an empty
    // method stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"bank_transfer", "Bank Transfer"}, {"BANK_TRANSFER", "Bank Transfer"}, {"Credit_Card", "Credit Card"},
        {"write_off", "Write-Off"},         {"check", "Check"},                 {" cash ", "Cash"},
        {"monthly check", "Monthly Check"}, {"wire", "Wire"},                   {"", ""},
    };
    for (const auto& [method, shown] : cases)
        EXPECT_EQ(paymentMethodText(QString::fromUtf8(method)), QString::fromUtf8(shown)) << method;
}

TEST(PayToPageRules, TheTableGroupsPointsOfSaleUnderTheirLocationsAndEndsWithAdjustmentAndTotal)
{
    AggregatedCommissions statement;
    // Without groups there are no rows at all, not even those for adjustment and total.
    EXPECT_TRUE(statementRows(statement).empty()) << "\"No Data\"";

    auto withLocation = std::make_shared<UIPos>();
    withLocation->title = QStringLiteral("Lobby");
    withLocation->code = QStringLiteral("P1");
    customers::Location location;
    location.set_title("North Plant");
    withLocation->customerLocation = location;
    // Neither a location nor a code is set here, which is why its rows later read "-" and "Dock -
    // " with a trailing blank.
    auto noLocation = std::make_shared<UIPos>();
    noLocation->title = QStringLiteral("Dock");
    CustomerCommissionGroup group;
    AggregatedCommissionsByPos a;
    a.pos = withLocation;
    // The numbers fit together: 12.5 percent of 240 is 30, and 30 with the adjustment of -25 gives
    // the statement total of 5.
    a.rate = 12.5;
    a.ruleName = QStringLiteral("Standard");
    a.amountOwed = 30;
    a.unitsSold = 3;
    a.revenueBasis = 240;
    AggregatedCommissionsByPos b;
    b.pos = noLocation;
    // Two entries under one rule share a single commission row, and each then gets its own
    // location row.
    group.byRule.insert(3, {a, b});
    // With no point of sale and no rule name, the headings fall back to "Commission", "-" and " -
    // ", so the line is still shown.
    AggregatedCommissionsByPos unknown; // a line missing from the cached rules
    group.byRule.insert(4, {unknown});
    statement.groups.push_back(group);
    statement.statement.adjustment = -25;
    statement.statement.adjustmentNote = QStringLiteral("Fuel");
    statement.amountOwed = 30;
    statement.statementTotal = 5;
    statement.revenueBasisTotal = 240;
    statement.unitsTotal = 3;

    const auto rows = statementRows(statement);
    using K = StatementRow::Kind;
    std::vector<std::pair<K, QString>> firsts;
    for (const auto& r : rows)
        firsts.emplace_back(r.kind, r.cells[0]);
    // The kind is compared along with the first cell, because "-" or an empty text alone would not
    // tell the levels apart. The numbered checks below rely on this order: 3 is Lobby, 8 the
    // unknown line, 9 the adjustment and 10 the total.
    const std::vector<std::pair<K, QString>> expected = {
        {K::customer, ""},        {K::commission, "Standard"}, {K::location, "North Plant"}, {K::pointOfSale, "Lobby - P1"},
        {K::location, "-"},       {K::pointOfSale, "Dock - "}, {K::commission, "Commission"}, {K::location, "-"},
        {K::pointOfSale, " - "},  {K::adjustment, "Adjustment"}, {K::total, "Total"},
    };
    EXPECT_EQ(firsts, expected);
    EXPECT_EQ(rows[3].cells[2], QStringLiteral("12.50 %"));
    EXPECT_EQ(rows[3].cells[3], QStringLiteral("$30.00"));
    EXPECT_EQ(rows[8].cells[2], QString()) << "no rate for a line missing from the rules";
    EXPECT_EQ(rows[9].note, QStringLiteral("Note: Fuel"));
    // The minus sign stands before the dollar sign.
    EXPECT_EQ(rows[9].cells[3], QStringLiteral("-$25.00"));
    EXPECT_EQ(rows[10].cells[3], QStringLiteral("$5.00"));
    EXPECT_EQ(rows[10].cells[4], QStringLiteral("3"));
}

} // namespace OLP_TEST_FILE
