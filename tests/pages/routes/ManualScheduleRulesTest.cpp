// The manual schedule page's rules: the day label, the summary figures, the segments and
// search, the column sort and the column titles.
#include <gtest/gtest.h>

#include "models/Money.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "pages/routes/ManualScheduleRules.h"
#include "support/ScopedTimeZone.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::manualpage;

namespace {

// Runs the manual schedule page's rules on one small route of four points of sale and compares
// plain values, so no widget is built. The rows come from a table of specs, and each call of
// sample() builds new objects, which lets a test sort or edit its rows without touching another
// test. Days enter as midnight UTC, while the last visit and telemetry moments are local times.
// The filter, sort and cell tests therefore repeat under one zone west and one east of UTC and
// expect the same results in both.
QDateTime utc(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC);
}

// One line of the sample table. The fields are filled by position, and sales and cash stand side
// by side as plain ints in cents, so swapping them compiles and shows only in the sums. An empty
// customerId or units leaves the row without a customer or without totals.
struct RowSpec {
    int id;
    const char* title;
    std::optional<int> customerId;
    const char* customerTitle;
    int sales;
    int cash;
    bool scheduled;
    std::optional<int> units;
    std::vector<QDateTime> visits;
};

std::shared_ptr<SchedulePos1> makeRow(const RowSpec& s)
{
    auto p = std::make_shared<UIPos>();
    p->id = s.id;
    p->title = QString::fromUtf8(s.title);
    p->code = QStringLiteral("P%1").arg(s.id);
    p->estimatedSales = s.sales;
    p->estimatedCashToCollect = s.cash;
    // Without an id the customer stays unset and customerTitle is ignored. Break room and Annex
    // rely on this to fall together into the one account without a customer.
    if (s.customerId) {
        customers::Customer c;
        c.set_id(*s.customerId);
        c.set_title(s.customerTitle);
        p->customer = c;
    }
    // Only id 3 gets a location, so the search for "harbor" and the location cell have exactly one
    // row to find.
    if (s.id == 3) {
        customers::Location l;
        l.set_title("Harbor Plaza");
        p->customerLocation = l;
    }
    auto row = std::make_shared<SchedulePos1>(p);
    row->isScheduledForDate = s.scheduled;
    // Break room has no totals at all. That is the case behind its missing share in the piece sum,
    // its first place in the ascending sort by key 8 and its "0 pcs" cell.
    if (s.units) {
        pick_orders::EstimatedOrderTotals t;
        t.set_point_of_sale_id(s.id);
        t.set_total_units(*s.units);
        row->estimatedOrderTotals = t;
    }
    for (const auto& d : s.visits) {
        UIScheduledVisit v;
        v.date = d;
        row->scheduledVisits.push_back(v);
    }
    return row;
}

// Canteen is the one unscheduled row and carries 40 units, so a scheduled figure that took it in
// would stand out. Lobby is the one row with two visits, May 14 and a week later.
ScheduleRowList sample()
{
    return {
        makeRow({1, "Lobby", 7, "Acme", 10050, 4000, true, 12, {utc(2024, 5, 14), utc(2024, 5, 21)}}),
        makeRow({2, "Break room", std::nullopt, "", 2000, 1000, true, std::nullopt, {utc(2024, 5, 14)}}),
        makeRow({3, "Annex", std::nullopt, "", 0, 500, true, 3, {utc(2024, 5, 14)}}),
        makeRow({4, "Canteen", 8, "Zenith", 700, 300, false, 40, {utc(2024, 5, 16)}}),
    };
}

QStringList titles(const ScheduleRowList& rows)
{
    QStringList out;
    for (const auto& r : rows)
        out << r->pos->title;
    return out;
}

} // namespace

// The label takes today as an argument, so the result does not depend on the day of the run. The
// day number is padded to two digits, as in May 01.
TEST(ManualSchedulePageRules, DayLabel)
{
    const QDateTime today = utc(2024, 5, 14);
    EXPECT_EQ(dayLabel(today, today), QStringLiteral("Today"));
    EXPECT_EQ(dayLabel(utc(2024, 5, 15), today), QStringLiteral("May 15, 2024"));
    EXPECT_EQ(dayLabel(utc(2024, 5, 1), today), QStringLiteral("May 01, 2024"));
}

TEST(ManualSchedulePageRules, SummaryCountsTheWholeRoute)
{
    // Sales add up over all four rows, 10050 + 2000 + 0 + 700 = 12750, and cash likewise to 5800.
    // The scheduled figures leave out Canteen: cash is 4000 + 1000 + 500 = 5500 and pieces are 12
    // + 3 = 15.
    const Summary s = summaryOf(sample());
    EXPECT_EQ(s.totalPos, 4);
    EXPECT_EQ(s.totalSalesCents, 12750);
    EXPECT_EQ(s.totalCashCents, 5800);
    EXPECT_EQ(s.scheduledPos, 3);
    EXPECT_EQ(s.scheduledAccounts, 2) << "two points of sale without a customer count as one account";
    EXPECT_EQ(s.scheduledCashCents, 5500);
    EXPECT_EQ(s.scheduledPieces, 15) << "a row without totals adds nothing";
    const auto figures = summaryFigures(s);
    // Ends the test before the indexing below if the list has another length; the order of the
    // figures is part of what is checked.
    ASSERT_EQ(figures.size(), 7u);
    EXPECT_EQ(figures[0].first, QStringLiteral("Total POS on Route"));
    EXPECT_EQ(figures[4], std::make_pair(QStringLiteral("Scheduled Accounts"), QStringLiteral("2")));
    EXPECT_EQ(figures[6], std::make_pair(QStringLiteral("Scheduled Pieces"), QStringLiteral("15")));
}

TEST(ManualSchedulePageRules, SegmentsAndSearch)
{
    const QDateTime today = utc(2024, 5, 14);
    const auto rows = sample();
    struct Case {
        Segment segment;
        const char* search;
        QStringList expected;
    };
    // The next-visit segment wants a visit after today: Lobby passes by May 21 and Canteen by May
    // 16, while a visit on the 14th itself does not count. The search ignores case and finds text
    // in the customer's title, the code and the location's title. It narrows the segment, so "zen"
    // finds nothing among the scheduled rows although Canteen's customer is Zenith.
    const std::vector<Case> cases = {
        {Segment::all, "", {"Lobby", "Break room", "Annex", "Canteen"}},
        {Segment::scheduled, "", {"Lobby", "Break room", "Annex"}},
        {Segment::notScheduled, "", {"Canteen"}},
        {Segment::nextVisit, "", {"Lobby", "Canteen"}},
        {Segment::all, "acme", {"Lobby"}},
        {Segment::all, "p3", {"Annex"}},
        {Segment::scheduled, "zen", {}},
        {Segment::all, "harbor", {"Annex"}},
    };
    // Midnight UTC of May 14 is 17:00 on May 13 in Los Angeles and 9:00 on May 14 in Tokyo, so a
    // filter that slipped into local days could go wrong in one zone only.
    for (const char* zone : {"America/Los_Angeles", "Asia/Tokyo"}) {
        test::ScopedTimeZone tz(zone);
        for (const auto& c : cases)
            EXPECT_EQ(titles(filterRows(rows, c.segment, QString::fromUtf8(c.search), today)), c.expected) << zone << " " << c.search;
    }
    // The filter leaves the shared rows as they are.
    EXPECT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->scheduledVisits.size(), 2u);
}

TEST(ManualSchedulePageRules, SortByColumn)
{
    const QDateTime today = utc(2024, 5, 14);
    const QDateTime now = today.addSecs(10 * 3600);
    struct Case {
        int key;
        bool ascending;
        QStringList expected;
    };
    // Rows that tie keep the sample's order in both directions. For key 1 neither Break room nor
    // Annex has a later visit, and Break room stays ahead of Annex whether the flag is on or off,
    // so one direction is not the other read backwards.
    const std::vector<Case> cases = {
        {2, true, {"Annex", "Break room", "Canteen", "Lobby"}},
        {2, false, {"Lobby", "Canteen", "Break room", "Annex"}},
        {3, true, {"Break room", "Annex", "Lobby", "Canteen"}},
        {4, false, {"Lobby", "Break room", "Canteen", "Annex"}},
        {8, true, {"Break room", "Annex", "Lobby", "Canteen"}}, // no totals first when ascending
        {8, false, {"Canteen", "Lobby", "Annex", "Break room"}},
        // Nearest next visit first with the flag off; none is 0 hours away.
        {1, false, {"Break room", "Annex", "Canteen", "Lobby"}},
        {1, true, {"Lobby", "Canteen", "Break room", "Annex"}},
        {7, true, {"Lobby", "Break room", "Annex", "Canteen"}},  // no sort of its own
    };
    for (const char* zone : {"America/Los_Angeles", "Asia/Tokyo"}) {
        test::ScopedTimeZone tz(zone);
        for (const auto& c : cases) {
            // The sort works in place, so each case takes a new sample. On rows left by the case
            // before, the ties and the unsorted key 7 would come out in another order.
            auto rows = sample();
            sortRows(rows, c.key, c.ascending, now, today);
            EXPECT_EQ(titles(rows), c.expected) << zone << " " << c.key << " " << c.ascending;
        }
    }
}

TEST(ManualSchedulePageRules, CellTextsWestAndEastOfUtc)
{
    for (const char* zone : {"America/Los_Angeles", "Asia/Tokyo"}) {
        test::ScopedTimeZone tz(zone);
        const QDateTime today = utc(2024, 5, 14);
        // Made without a zone, this is ten o'clock local time, so it has to be built after the
        // zone is set. today stays midnight UTC and stands for the calendar day.
        const QDateTime now(QDate(2024, 5, 14), QTime(10, 0));
        auto rows = sample();
        // A last visit late in the local evening stays on its local day.
        rows[0]->pos->lastVisitDate = QDateTime(QDate(2024, 5, 7), QTime(23, 30));
        rows[0]->pos->lastRemoteDexAt = now.addSecs(-125 * 60);
        rows[0]->pos->productLevel = 0.826;
        rows[0]->pos->stockouts = 3;
        const CellTexts lobby = cellTexts(*rows[0], today, now);
        // In Los Angeles the last visit is already 06:30 UTC on May 8, so reading its day in UTC
        // would give May 08 there and May 07 in Tokyo.
        EXPECT_EQ(lobby.lastVisit, QStringLiteral("May 07, 24")) << zone;
        EXPECT_EQ(lobby.lastVisitAgo, QStringLiteral("7 day(s) ago")) << zone;
        EXPECT_EQ(lobby.telemetryAgo, QStringLiteral("Telemetry 2 h ago"));
        EXPECT_EQ(lobby.nextVisit, QStringLiteral("May 21, 24")) << zone << ": the visit of today is not the next";
        EXPECT_EQ(lobby.nextVisitAway, QStringLiteral("7 day(s) away")) << zone;
        EXPECT_EQ(lobby.posTitle, QStringLiteral("Lobby"));
        EXPECT_EQ(lobby.posLocation, QString());
        EXPECT_EQ(lobby.posCode, QStringLiteral("P1"));
        EXPECT_EQ(lobby.account, QStringLiteral("Acme"));
        EXPECT_EQ(lobby.sales, currencyTextFromCents(10050));
        EXPECT_EQ(lobby.cash, currencyTextFromCents(4000));
        EXPECT_EQ(lobby.fillLevel, QStringLiteral("82")) << "the level is cut, not rounded";
        EXPECT_DOUBLE_EQ(lobby.fillFraction, 0.826);
        EXPECT_EQ(lobby.stockouts, QStringLiteral("3"));
        EXPECT_EQ(lobby.estimatedOrder, QStringLiteral("12 pcs"));

        // Visited this morning, audited 20 minutes ago, nothing planned after today.
        rows[1]->pos->lastVisitDate = now.addSecs(-3600);
        rows[1]->pos->lastRemoteDexAt = now.addSecs(-20 * 60);
        const CellTexts breakRoom = cellTexts(*rows[1], today, now);
        EXPECT_EQ(breakRoom.lastVisit, QStringLiteral("May 14, 24"));
        EXPECT_EQ(breakRoom.lastVisitAgo, QString()) << "visited today: no days ago";
        EXPECT_EQ(breakRoom.telemetryAgo, QString()) << "under half an hour is 0 h";
        EXPECT_EQ(breakRoom.nextVisit, QStringLiteral("Unscheduled")) << zone << ": no visit after today";
        EXPECT_EQ(breakRoom.nextVisitAway, QString());
        EXPECT_EQ(breakRoom.account, QString());
        EXPECT_EQ(breakRoom.fillLevel, QStringLiteral("0"));
        EXPECT_EQ(breakRoom.stockouts, QStringLiteral("0"));
        EXPECT_EQ(breakRoom.estimatedOrder, QStringLiteral("0 pcs")) << "no estimate: 0 pieces";

        // Annex keeps just what makeRow gave it, so it covers the absent last visit together with
        // the only location.
        const CellTexts annex = cellTexts(*rows[2], today, now);
        EXPECT_EQ(annex.posLocation, QStringLiteral("Harbor Plaza"));
        EXPECT_EQ(annex.lastVisit, QString()) << "never visited: empty";
        EXPECT_EQ(annex.lastVisitAgo, QString());
    }
}

TEST(ManualSchedulePageRules, ColumnTitles)
{
    std::vector<int> keys;
    // Each column that sorts gets a tap handler bound to its own key. The others have an empty
    // handler, hence the test before the call in the loop below.
    const auto columns = columnTitles([&](int key) { keys.push_back(key); });
    ASSERT_EQ(columns.size(), 11u);
    EXPECT_EQ(columns[2].text, QStringLiteral("Point Of Sale"));
    EXPECT_EQ(columns[2].flex, 22);
    EXPECT_EQ(columns[9].subtext, QStringLiteral("Tap to Change"));
    EXPECT_EQ(columns[10].text, QString());
    for (const auto& c : columns)
        if (c.onTap)
            c.onTap();
    EXPECT_EQ(keys, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 9})) << "\"Pick Order Status\" and the last column sort nothing";
}

} // namespace OLP_TEST_FILE
