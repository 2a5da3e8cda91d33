/*
 * Checks the functions that turn a visit into the texts of its header, pills, small tables and
 * spreadsheet. They are plain calls on a UIVisit or a single value, without a widget or backend,
 * so a test fills in the fields a rule reads and compares the returned text, label list or number.
 * Instants are epoch seconds, and their expected texts are local times in Chicago. Only the last
 * test sets time zones itself, since a planned day must read the same in each of them.
 */
#include <gtest/gtest.h>

#include "models/Receivables.h"
#include "pages/visits/VisitHeaderRules.h"
#include "support/ScopedTimeZone.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// A finished visit with sales in dollars and taxes in cents. The two units differ, so a gross that
// includes tax is 100 + 825 / 100 = 108.25.
UIVisit headerVisit(std::optional<PosType> type)
{
    UIVisit v;
    v.posType = type;
    v.status = QStringLiteral("completed");
    v.startedAt = 1'709'496'300; // 2024-03-03 14:05 in Chicago
    v.completedAt = 1'709'497'000;
    v.totalProductSales = 100;
    v.totalSalTaxes = 825;
    return v;
}

} // namespace

TEST(VisitHeaderRules, GrossSalesAndFiguresByPointOfSaleType)
{
    struct Case {
        std::optional<PosType> type;
        double gross;
        QStringList labels;
    };
    // Delivery and micromarket add the tax to the gross, vending shows the bare 100 and a
    // non-revenue point of sale shows 0. The labels are compared as whole lists, so their order
    // counts too.
    const Case cases[] = {
        {PosType::delivery, 108.25,
         {QStringLiteral("Est. Gross Sales"), QStringLiteral("Last Visit"), QStringLiteral("Next Visit"), QStringLiteral("Visit Timestamps")}},
        {PosType::micromarket, 108.25,
         {QStringLiteral("Est. Gross Sales"), QStringLiteral("Non-Cash Sales"), QStringLiteral("Counted Cash"), QStringLiteral("Product O/S"),
          QStringLiteral("Last Visit"), QStringLiteral("Next Visit"), QStringLiteral("Visit Timestamps")}},
        {PosType::vending, 100,
         {QStringLiteral("Est. Gross Sales"), QStringLiteral("Cashless DEX Sales"), QStringLiteral("Cash from DEX"), QStringLiteral("Counted Cash"),
          QStringLiteral("Product O/S"), QStringLiteral("Change"), QStringLiteral("Last Visit"), QStringLiteral("Next Visit"),
          QStringLiteral("Visit Timestamps")}},
        {PosType::nonRevenue, 0, {}},
    };
    for (const auto& c : cases) {
        UIVisit v = headerVisit(c.type);
        // A zero over/short is still a value: micromarket and vending are expected to list Product
        // O/S with it.
        v.productOverShort = 0.0;
        EXPECT_DOUBLE_EQ(visitEstGrossSales(v), c.gross);
        // The non-revenue case has an empty label list, which here means its labels are not
        // compared, not that none are expected.
        if (!c.labels.isEmpty()) {
            EXPECT_EQ(visitFigureLabels(v, true, true), c.labels) << (c.type ? static_cast<int>(*c.type) : -1);
        }
    }
    // Breaking even does not count as good; the amount has to be above zero.
    EXPECT_FALSE(visitOverShortIsGood(0));
    EXPECT_TRUE(visitOverShortIsGood(0.01));
    UIVisit noted = headerVisit(PosType::food);
    noted.notes = QStringLiteral("  back door ");
    noted.refunds = 1.0;
    // With both flags off the Last Visit figure goes, while refunds and notes still show because
    // the visit has them.
    const auto labels = visitFigureLabels(noted, false, false);
    EXPECT_TRUE(labels.contains(QStringLiteral("Refunds")));
    EXPECT_TRUE(labels.contains(QStringLiteral("Notes")));
    EXPECT_FALSE(labels.contains(QStringLiteral("Last Visit")));
}

TEST(VisitHeaderRules, ExceptionLabels)
{
    UIVisit v = headerVisit(PosType::vending);
    v.stockout = true;
    // A stockout without a count keeps the space that would follow the number, hence the leading
    // blank in " Stockout". With a count of 3 the label becomes "3 Stockout".
    v.numberOfStockoutExceptions = 0;
    v.exceptionTexts = {QStringLiteral("High End Balance")};
    EXPECT_EQ(visitExceptionLabels(v), (QStringList{QStringLiteral(" Stockout"), QStringLiteral("NO DEX"), QStringLiteral("High End Balance")}));
    v.refId = QStringLiteral("R1");
    v.numberOfStockoutExceptions = 3;
    v.aiCounted = true;
    EXPECT_EQ(visitExceptionLabels(v), (QStringList{QStringLiteral("AutoDrive"), QStringLiteral("3 Stockout"), QStringLiteral("High End Balance")}));
    // This visit has no refId either, yet a delivery gets no NO DEX label.
    EXPECT_TRUE(visitExceptionLabels(headerVisit(PosType::delivery)).isEmpty());
}

TEST(VisitHeaderRules, DatesAndTimestamps)
{
    UIVisit previous;
    previous.startedAt = 1'709'496'300;
    EXPECT_EQ(visitLastVisitText(previous), QStringLiteral("2024-03-03"));
    // 100,000 seconds after the start, which is the next day. Once a completion is set, its date
    // wins over the start's.
    previous.completedAt = 1'709'596'300;
    EXPECT_EQ(visitLastVisitText(previous), QStringLiteral("2024-03-04"));

    // At 23:00 on the 3rd, that day's midnight has already passed, so an entry for the 3rd is no
    // longer a next visit. Of the 9th and the 4th the nearer is taken, although the 9th comes
    // first in the list.
    const QDateTime now(QDate(2024, 3, 3), QTime(23, 0), Qt::UTC);
    auto day = [](int d) { return QDateTime(QDate(2024, 3, d), QTime(0, 0), Qt::UTC); };
    const std::vector<ScheduledVisitDay> scheduled{{7, 50, day(3)}, {7, 50, day(9)}, {7, 50, day(4)}, {8, 50, day(4)}, {7, 51, day(4)}};
    EXPECT_EQ(visitNextVisitText(scheduled, 7, 50, now), QStringLiteral("2024-03-04"));
    EXPECT_EQ(visitNextVisitText({{7, 50, day(3)}}, 7, 50, now), QStringLiteral("Unscheduled"));

    // A completion of 0 reads as not set and gives the same dots as a missing value. 1'709'496'300
    // is 20:05 UTC, six hours ahead of the expected 14:05.
    EXPECT_EQ(visitTimestampsText(1'709'496'300, 0), QStringLiteral("2024-03-03 14:05:00 ->  ... "));
    EXPECT_EQ(visitTimestampsText(std::nullopt, std::nullopt), QStringLiteral(" ...  ->  ... "));
    EXPECT_EQ(visitXlsDateText(1'709'496'300), QStringLiteral("March 03, 2024 14 05"));
}

TEST(VisitHeaderRules, SmallTextsPerTable)
{
    // Twenty characters is the limit: this note has 22, so its first 20 are kept and dots added.
    // The next one has exactly 20 and stays whole.
    EXPECT_EQ(visitNoteCut(QStringLiteral("Leave by the dock door")), QStringLiteral("Leave by the dock do..."));
    EXPECT_EQ(visitNoteCut(QStringLiteral("twenty characters!!!")), QStringLiteral("twenty characters!!!"));
    // The bar never shrinks below 0.05 nor grows past 1, but the text beside it still gives the
    // true 0.00 %.
    EXPECT_DOUBLE_EQ(visitFilledBarFraction(0), 0.05);
    EXPECT_DOUBLE_EQ(visitFilledBarFraction(1.4), 1);
    EXPECT_EQ(visitFilledText(0), QStringLiteral("0.00 %"));
    EXPECT_EQ(visitFilledText(0.1234), QStringLiteral("12.34 %"));
    // Cents become dollars with trailing zeros dropped down to one decimal: 1250 gives 12.5, 0
    // gives 0.0 and 1234 keeps both digits.
    EXPECT_EQ(visitMeterInfoText(1250), QStringLiteral("$12.5"));
    EXPECT_EQ(visitMeterInfoText(0), QStringLiteral("$0.0"));
    EXPECT_EQ(visitMeterInfoText(1234), QStringLiteral("$12.34"));
    EXPECT_EQ(visitRecipientsText(std::nullopt), QStringLiteral("-"));
    EXPECT_EQ(visitRecipientsText(QStringList{}), QStringLiteral("-"));
    // The first recipient is named and the others are counted, so three give "+2".
    EXPECT_EQ(visitRecipientsText(QStringList{QStringLiteral("a@x.com"), QStringLiteral("b@x.com"), QStringLiteral("c@x.com")}),
              QStringLiteral("a@x.com +2"));
    EXPECT_EQ(visitTypeText(QStringLiteral("pog_verify")), QStringLiteral("Pog Verify"));
    EXPECT_EQ(visitStatusText(QStringLiteral("completed")), QStringLiteral("Completed"));
    EXPECT_EQ(visitStatusText(QStringLiteral("  ")), QString());

    // Two fields are set and two rows come back, so meters left unset get no row. A meter set to 0
    // does get one.
    Meters meters;
    meters.tubeCash = 3500;
    meters.cashOut = 0;
    const auto info = visitMetersInfo(meters);
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[0], std::make_pair(QStringLiteral("Tube Cash"), QStringLiteral("$35.0")));
    EXPECT_EQ(info[1].first, QStringLiteral("Cash Out"));
}

TEST(VisitHeaderRules, ActionsAndTitlesByKindOfVisit)
{
    // A visit with nothing filled in counts as a pick order that has yet to start, and offers no
    // actions.
    UIVisit planned;
    EXPECT_EQ(visitDetailsTitle(planned), QStringLiteral("Pick Order Details"));
    EXPECT_TRUE(visitDetailsActions(planned).isEmpty());

    UIVisit running = headerVisit(PosType::delivery);
    running.status = QStringLiteral("in_progress");
    running.completedAt = 0;
    // The invoice is there already, but a running visit does not offer to resend it.
    running.invoice = std::make_shared<UIInvoice>();
    EXPECT_EQ(visitDetailsTitle(running), QStringLiteral("Visit Details"));
    EXPECT_EQ(visitDetailsActions(running), QStringList{QStringLiteral("Complete Visit")});

    UIVisit done = running;
    // The status is in upper case here, unlike in the other visits, and must not change the
    // actions offered.
    done.status = QStringLiteral("COMPLETED");
    done.completedAt = 1'709'497'000;
    EXPECT_EQ(visitDetailsActions(done), (QStringList{QStringLiteral("Resend Invoice"), QStringLiteral("Change Route")}));
    // Only the type changes. The invoice is still attached, yet a vending visit offers no resend.
    done.posType = PosType::vending;
    EXPECT_EQ(visitDetailsActions(done), QStringList{QStringLiteral("Change Route")});
}

TEST(VisitHeaderRules, XlsTextsWithAndWithoutCustomer)
{
    UIVisit v = headerVisit(PosType::vending);
    v.title = QStringLiteral("North Plant");
    v.posCode = QStringLiteral("VM-31");
    // The lines are parted by a carriage return alone, and the customer line stays, with nothing
    // after its label, when the visit has no customer.
    EXPECT_EQ(visitXlsHeaderText(v), QStringLiteral("Date: March 03, 2024 14 05\rLocation: North Plant\rCustomer: \rPOS: VM-31"));
    auto customer = std::make_shared<customers::Customer>();
    customer->set_title(std::string("Acme"));
    v.customer = customer;
    EXPECT_TRUE(visitXlsHeaderText(v).contains(QStringLiteral("Customer: Acme")));
    EXPECT_EQ(visitXlsFileTitle(v), QStringLiteral("POS VM-31 - March 03, 2024 14 05"));
}

TEST(VisitHeaderRules, PillDatesPreferCompletionThenPlannedDay)
{
    UIVisit v;
    v.startedAt = 1'709'496'300;
    EXPECT_EQ(visitMiddlePillText(v), QStringLiteral("Mar 03, 2024"));
    v.plannedDate = 1'709'596'300;
    EXPECT_EQ(visitSidePillText(v), QStringLiteral("Mar 04, 24"));
    // This is 03:38 UTC on March 6 but 21:38 on March 5 in Chicago. The expected March 5 therefore
    // proves that a completion is shown by its local date.
    v.completedAt = 1'709'696'300;
    EXPECT_EQ(visitSidePillText(v), QStringLiteral("Mar 05, 24"));

    // Not started and listed without a planned day: the day it was made, never 1970.
    UIVisit listed;
    listed.startedAt = 0;
    listed.createdAt = 1'709'496'300;
    EXPECT_EQ(visitSidePillText(listed), QStringLiteral("Mar 03, 24"));
}

TEST(VisitHeaderRules, APlannedDayShowsTheDateItLabelsInEveryZone)
{
    // Dec 30, 2026 as the operations page plans it: the UTC midnight of that date.
    const std::int64_t dec30 = QDateTime(QDate(2026, 12, 30), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    // One zone behind UTC, UTC itself and one ahead. Read as a local time, UTC midnight of
    // December 30 would be 18:00 on December 29 in Chicago and the pill would be a day early.
    for (const char* zone : {"America/Chicago", "UTC", "Asia/Tokyo"}) {
        SCOPED_TRACE(zone);
        // Has to be in place before the texts are made and before local noon is worked out below,
        // as both depend on the zone.
        test::ScopedTimeZone inZone(zone);
        UIVisit planned;
        planned.startedAt = 0;
        planned.plannedDate = dec30;
        EXPECT_EQ(visitMiddlePillText(planned), QStringLiteral("Dec 30, 2026"));
        EXPECT_EQ(visitSidePillText(planned), QStringLiteral("Dec 30, 26"));

        // A completion is an instant: it keeps its local date.
        UIVisit done = planned;
        done.completedAt = QDateTime(QDate(2026, 12, 30), QTime(12, 0), Qt::LocalTime).toSecsSinceEpoch();
        EXPECT_EQ(visitMiddlePillText(done), QStringLiteral("Dec 30, 2026"));
    }
}

} // namespace OLP_TEST_FILE
