/*
 * Checks the rules behind the visits pages: grouping visits into stops, chip and label texts,
 * table cells and sort orders, figure colours, and highlighting rules. Small helpers build visits
 * and routes in memory, and the results go straight from the rule functions into text, colour or
 * id comparisons, without any widget. Reducing a list to its ids lets one assertion check both
 * which visits came back and in what order. Amounts come in two units, dollars in the double
 * fields and whole cents in the collect and tax fields, so many expected texts depend on a
 * division by 100. There is no shared fixture; two tests read the platform clock, and the rest
 * work on fixed dates.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "core/MergeSort.h"
#include "models/UICustomer.h"
#include "utils/platform/Platform.h"
#include "pages/visits/VisitExceptionsRowRules.h"
#include "pages/visits/VisitHighlightingRules.h"
#include "pages/visits/VisitStopTileRules.h"
#include "pages/visits/VisitsTableRules.h"
#include "pages/visits/VisitsTotalsRules.h"
#include "pages/visits/VisitsViewRules.h"
#include "support/ScopedTimeZone.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Seconds since the epoch for a wall-clock time on one fixed day. The conversion uses the zone in
// force at the moment of the call, so a test that switches zones has to call this after its
// ScopedTimeZone exists, or the value belongs to the previous zone.
qint64 at(int h, int m = 0)
{
    return QDateTime(QDate(2024, 3, 5), QTime(h, m), Qt::LocalTime).toSecsSinceEpoch();
}

// An omitted time is stored as 0, not as an empty optional, so these visits exercise the "0 means
// not started or not completed" path. A test that needs a truly unset time builds a UIVisit
// directly.
std::shared_ptr<UIVisit> visit(int id, int location, int route, std::optional<qint64> started = std::nullopt,
                               std::optional<qint64> completed = std::nullopt)
{
    auto v = std::make_shared<UIVisit>();
    v->id = id;
    v->customerLocationId = location;
    v->routeId = route;
    v->startedAt = started.value_or(0);
    v->completedAt = completed.value_or(0);
    v->title = QStringLiteral("Loc ") + QString::number(location);
    return v;
}

// Without divisions the route gets no Division tag at all. A negative id is the switch for the
// other case, a tag that is present but holds an empty list: route(-5, "E") has the tag, route(4,
// "R4") does not.
std::shared_ptr<UIRoute> route(int id, const QString& code, const QStringList& divisions = {})
{
    auto r = std::make_shared<UIRoute>();
    r->id = id;
    r->code = code;
    if (!divisions.isEmpty() || id < 0)
        r->tags.insert(QStringLiteral("Division"), divisions);
    return r;
}

// Dereferences every entry, so the list must not hold null pointers.
std::vector<int> idsOf(const UIVisitList& list)
{
    std::vector<int> ids;
    for (const auto& v : list)
        ids.push_back(v->id);
    return ids;
}

} // namespace

TEST(VisitStops, StopsGroupOneRouteAtOneLocationNewestFirst)
{
    // One zone behind UTC and one ahead of it, so a rule that confuses local time with UTC has to
    // fail in at least one direction.
    for (const char* zone : {"America/Chicago", "Asia/Tokyo"}) {
        test::ScopedTimeZone tz(zone);
        // Location 1 on route 7: one visit 10:00-10:30, one 09:00-09:20. Location 1 on route
        // 8: not started. Location 2 on route 7: started 11:00.
        auto a = visit(1, 1, 7, at(10), at(10, 30));
        auto b = visit(2, 1, 7, at(9), at(9, 20));
        auto c = visit(3, 1, 8);
        auto d = visit(4, 2, 7, at(11));
        a->posType = PosType::delivery;
        a->totalProductSales = 100;
        a->totalSalTaxes = 825;
        b->posType = PosType::vending;
        b->totalProductSales = 5;
        // Route 7's stops share its title, as the stops of one customer share theirs; a stop
        // without a route or a customer reads "Unknown".
        auto r7 = std::make_shared<routes::Route>();
        r7->set_code("R-7");
        auto acme = std::make_shared<customers::Customer>();
        acme->set_title("Acme");
        // Visit 3 is left without a route, and below visits 3 and 4 are left without a customer,
        // which is what the "Unknown" checks rely on.
        for (const auto& v : {a, b, d})
            v->route = r7;
        for (const auto& v : {a, b})
            v->customer = acme;
        // The stops sort by their latest known time: 11:00 (visit 4, started only), then 10:30
        // (visits 1 and 2), then the epoch (visit 3). Visit 3 shares location 1 with visits 1 and
        // 2 but forms its own stop because its route differs.
        const auto stops = buildVisitStops({a, b, c, d});
        ASSERT_EQ(stops.size(), 3u) << zone;
        EXPECT_EQ(idsOf(stops[0].visits), (std::vector<int>{4})) << zone;
        EXPECT_EQ(idsOf(stops[1].visits), (std::vector<int>{1, 2})) << zone;
        EXPECT_EQ(stops[1].date, QDateTime::fromSecsSinceEpoch(at(10, 30)));
        // The duration runs from the earliest start to the latest completion, 09:00 to 10:30,
        // which is 5400 seconds. Adding up the two visits (30 and 20 minutes) would give 3000.
        EXPECT_EQ(stops[1].duration, at(10, 30) - at(9)) << zone;
        // Delivery sales 100 plus 825 cents of tax, 8.25, plus vending sales 5 make 113.25.
        EXPECT_DOUBLE_EQ(stops[1].amount, 113.25);
        EXPECT_EQ(stops[1].customerTitle, QStringLiteral("Acme"));
        EXPECT_EQ(stops[1].routeTitle, QStringLiteral("R-7"));
        EXPECT_EQ(stops[0].routeTitle, QStringLiteral("R-7"));
        EXPECT_EQ(stops[0].customerTitle, QStringLiteral("Unknown"));
        EXPECT_EQ(stops[2].routeTitle, QStringLiteral("Unknown"));
        EXPECT_EQ(stops[1].title, QStringLiteral("Loc 1"));
        EXPECT_EQ(idsOf(stops[2].visits), (std::vector<int>{3})) << "not started: the epoch, last";
        EXPECT_EQ(stops[2].date.toSecsSinceEpoch(), 0);
        EXPECT_EQ(stops[2].duration, 0);
    }
}

TEST(VisitStops, TodayAndTheDateControlLabel)
{
    // A selected day is a midnight in UTC while the current time is local, so the two are
    // different instants even on the same date. The label has to match them by calendar date.
    const QDateTime today(QDate(2024, 3, 5), QTime(0, 0), Qt::UTC);
    const QDateTime now(QDate(2024, 3, 5), QTime(22, 30), Qt::LocalTime);
    EXPECT_TRUE(isTodaySelection({}, today));
    EXPECT_TRUE(isTodaySelection({today}, today));
    // Today must be the only date chosen; a selection that merely includes it does not count.
    EXPECT_FALSE(isTodaySelection({today.addDays(-1), today}, today));
    // An empty selection and today alone share a label, any other single day shows its date, and
    // two dates show as a range joined by a hyphen without blanks.
    struct Case {
        std::vector<QDateTime> dates;
        const char* label;
    };
    const std::vector<Case> cases = {
        {{}, "Today"},
        {{today}, "Today"},
        {{QDateTime(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC)}, "Mar 04, 2024"},
        {{QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC), QDateTime(QDate(2024, 3, 7), QTime(0, 0), Qt::UTC)},
         "Mar 01, 2024-Mar 07, 2024"},
    };
    for (const char* zone : {"America/Chicago", "Asia/Tokyo"}) {
        test::ScopedTimeZone tz(zone);
        for (const auto& c : cases)
            EXPECT_EQ(dateControlLabel(c.dates, now), QString::fromLatin1(c.label)) << zone;
    }
}

TEST(VisitStops, RoutesChipNamesDivisionsOnlyWhenTheyAccountForEveryRoute)
{
    const auto r1 = route(1, QStringLiteral("R1"), {QStringLiteral("North")});
    const auto r2 = route(2, QStringLiteral("R2"), {QStringLiteral("North")});
    const auto r3 = route(3, QStringLiteral("R3"), {QStringLiteral("South")});
    const auto r4 = route(4, QStringLiteral("R4"));
    // R4 has no Division tag, so it adds no key; R1 and R2 share North, which appears once.
    const auto divisions = divisionRoutesOf({r1, r2, r3, r4});
    ASSERT_EQ(divisions.keys(), (std::vector<QString>{QStringLiteral("North"), QStringLiteral("South")}));
    const QStringList north = {QStringLiteral("North")};
    EXPECT_EQ(selectedDivisions({r1, r2}, divisions, north), north);
    EXPECT_EQ(selectedDivisions({r1}, divisions, north), north) << "a partly chosen Division is still named";
    // R3 belongs to South, which is not among the chosen divisions, so North cannot account for
    // the whole selection. The result is empty, and the chip text below falls back to route codes.
    EXPECT_TRUE(selectedDivisions({r1, r2, r3}, divisions, north).isEmpty());
    EXPECT_EQ(routesChipText({}, divisions, north), QStringLiteral("Routes"));
    EXPECT_EQ(routesChipText({r1, r2}, divisions, north), QStringLiteral("North"));
    EXPECT_EQ(routesChipText({r1, r2, r3}, divisions, north), QStringLiteral("R1, R2, R3"));
    UIRouteList seven;
    for (int i = 1; i <= 7; ++i)
        seven.push_back(route(10 + i, QStringLiteral("C") + QString::number(i)));
    // The chip spells out five codes and counts the rest: seven routes give C1 to C5 and "+2".
    EXPECT_EQ(routesChipText(seven, divisions, {}), QStringLiteral("C1, C2, C3, C4, C5 +2"));

    // The negative id gives this route an empty Division list. It is restored along with North's
    // routes, while R4, which has no tag at all, is left out.
    const auto emptyTag = route(-5, QStringLiteral("E"));
    const auto restored = routesOfDivisions({r1, r2, r3, r4, emptyTag}, north);
    ASSERT_EQ(restored.size(), 3u) << "North's routes and the route with an empty Division tag";
    EXPECT_EQ(restored[2]->code, QStringLiteral("E"));
}

TEST(VisitStops, PosTypeChipTexts)
{
    EXPECT_EQ(posTypesChipText({}), QStringLiteral("POS Type"));
    EXPECT_EQ(posTypesChipText({PosType::nonRevenue, PosType::micromarket}), QStringLiteral("Non Revenue, Micromarket"));
    // The repeated food is dropped and appears once, ahead of vending.
    EXPECT_EQ(uniquePosTypes({PosType::food, PosType::vending, PosType::food}), (std::vector<PosType>{PosType::food, PosType::vending}));
}

TEST(VisitStops, CollectVisitsKeepTheirRoutesAndDays)
{
    // Visit 1 counts as a collect through its actual type of work although service was planned.
    // Visit 2 has no actual type, so its planned one decides.
    auto collect = visit(1, 1, 7);
    collect->typeOfWork = QStringLiteral("service");
    collect->typeOfWorkActual = QStringLiteral("collect");
    auto planned = visit(2, 1, 7);
    planned->typeOfWork = QStringLiteral("collect");
    auto service = visit(3, 1, 8);
    service->typeOfWork = QStringLiteral("service");
    const DriverDayMap map = {{QStringLiteral("03/05/2024"), {{route(7, QStringLiteral("R7")), {collect, planned}},
                                                               {route(8, QStringLiteral("R8")), {service}}}}};
    const auto only = collectVisitsOnly(map);
    ASSERT_EQ(only.size(), 1u);
    // Both routes must survive the filter before they are indexed below; the pairing of day, route
    // and visits keeps its shape even where no visit is left.
    ASSERT_EQ(only[0].second.size(), 2u);
    EXPECT_EQ(idsOf(only[0].second[0].second), (std::vector<int>{1, 2}));
    EXPECT_TRUE(only[0].second[1].second.empty()) << "a route without collect visits stays, empty";
}

TEST(VisitStops, TableCellsAndOrders)
{
    auto noCollect = visit(1, 1, 7, at(9));
    auto counted = visit(2, 1, 7, at(8), at(8, 30));
    // The figures are cents: counted bills 10.00 and coins 2.50, expected bills 12.00, cashless
    // 5.00. The optional expected coins stay unset, so their cell is empty instead of zero.
    counted->collect = Collect{1000, 250, std::nullopt, 1200, 500};
    // Deliberately at odds with the collect's 500 cents, so that a cell or sort reading the
    // visit's own figure gives a different result.
    counted->totalCashlessSales = 1.0;
    auto other = visit(3, 1, 7, at(10), at(10, 15));
    other->collect = Collect{0, 0, std::nullopt, std::nullopt, 100};
    other->totalCashlessSales = 9.0;

    const auto col = [](VisitColumn c) { return static_cast<int>(c); };
    EXPECT_EQ(visitCellText(*noCollect, col(VisitColumn::date)), QString()) << "not completed: empty";
    EXPECT_EQ(visitCellText(*noCollect, col(VisitColumn::countedBills)), QString());
    EXPECT_EQ(visitCellText(*noCollect, col(VisitColumn::cashless)), QString());
    // Without a collect, a cell for a single figure is empty, but the cells that add figures up
    // still read $0.00.
    EXPECT_EQ(visitCellText(*noCollect, col(VisitColumn::countedCash)), QStringLiteral("$0.00"));
    EXPECT_EQ(visitCellText(*noCollect, col(VisitColumn::cashPlusCashless)), QStringLiteral("$0.00"));
    EXPECT_EQ(visitCellText(*counted, col(VisitColumn::countedCash)), QStringLiteral("$12.50"));
    EXPECT_EQ(visitCellText(*counted, col(VisitColumn::expectedBills)), QStringLiteral("$12.00"));
    EXPECT_EQ(visitCellText(*counted, col(VisitColumn::expectedCoins)), QString());
    // 10.00 bills + 2.50 coins + 5.00 cashless from the collect. With the visit's own cashless 1.0
    // the cell would read $13.50.
    EXPECT_EQ(visitCellText(*counted, col(VisitColumn::cashPlusCashless)), QStringLiteral("$17.50"));
    EXPECT_EQ(visitCellAmount(*counted, col(VisitColumn::countedBills)), 10.0);
    EXPECT_EQ(visitCellAmount(*noCollect, col(VisitColumn::countedBills)), std::nullopt);

    // Visit 1 was started at 09:00 and never completed, so each comparison with it falls back to
    // the starts, 08:00 and 10:00. Visits 2 and 3 compare by completion, 08:30 and 10:15, which
    // gives 2, 1, 3.
    const UIVisitList all = {noCollect, counted, other};
    // Date: completion when both have one, else the start.
    EXPECT_EQ(idsOf(sortVisitsByColumn(all, col(VisitColumn::date), true)), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(idsOf(sortVisitsByColumn(all, col(VisitColumn::date), false)), (std::vector<int>{3, 1, 2}));
    // Cashless follows the figure its cells show (the collect's), not the visit's own.
    EXPECT_EQ(idsOf(sortVisitsByColumn(all, col(VisitColumn::cashless), true)), (std::vector<int>{1, 3, 2}));
    // A column number outside the enum leaves the list in its given order.
    EXPECT_EQ(idsOf(sortVisitsByColumn(all, 99, true)), (std::vector<int>{1, 2, 3}));
}

// The table reads each visit's value once before it sorts: the order must be the one the
// columns' comparisons of two visits give, ties in list order, in both directions.
TEST(VisitStops, TableSortsAsTheColumnsCompareTwoVisits)
{
    const auto now = platform().clock().now().toSecsSinceEpoch();
    UIVisitList all;
    const char* statuses[] = {"completed", "Skipped", "scheduled", "COMPLETED", "in_progress"};
    // The remainders differ per field, so missing starts, missing completions and ties fall on
    // different visits. Every fourth visit has no start and every third no completion; visit 12
    // has neither.
    for (int i = 0; i < 40; ++i) {
        // Some not started, some not completed, many equal values.
        auto v = visit(i, i % 5, 7, i % 4 == 0 ? std::nullopt : std::optional<qint64>(now - 3600 * (i % 7)),
                       i % 3 == 0 ? std::nullopt : std::optional<qint64>(now - 3600 * (i % 6) + 60));
        v->status = QString::fromLatin1(statuses[i % 5]);
        v->cashBagNumber = QString::number(i % 4);
        // Each visit gets a collect because the cash comparisons below dereference it without a
        // check.
        v->collect = Collect{100 * (i % 6), 25 * (i % 3), std::nullopt, 50 * (i % 5), 10 * (i % 2)};
        all.push_back(v);
    }
    using Less = std::function<bool(const UIVisit&, const UIVisit&)>;
    // Reference comparisons, written out per column. Each must express the same ordering as the
    // table's column, so a change to how a column sorts needs the matching change here.
    const std::vector<std::pair<VisitColumn, Less>> columns = {
        {VisitColumn::date,
         [](const UIVisit& a, const UIVisit& b) {
             // Completion decides only when both visits have one. This makes the order depend on
             // the pair: with starts 9, 10, 11 and completions 12, none, 11:30, the first precedes
             // the second and the second the third, yet the third precedes the first. Another
             // sorting algorithm may settle such lists differently, so the use of mergeSort below
             // matters.
             if (a.completedAt.value_or(0) != 0 && b.completedAt.value_or(0) != 0)
                 return *a.completedAt < *b.completedAt;
             return a.startedAt.value_or(0) < b.startedAt.value_or(0);
         }},
        {VisitColumn::status, [](const UIVisit& a, const UIVisit& b) { return a.uiStatus().toLower() < b.uiStatus().toLower(); }},
        {VisitColumn::bagNumber, [](const UIVisit& a, const UIVisit& b) { return a.cashBagNumber < b.cashBagNumber; }},
        {VisitColumn::countedCash,
         [](const UIVisit& a, const UIVisit& b) {
             return a.collect->actualSalesBills + a.collect->actualSalesCoins < b.collect->actualSalesBills + b.collect->actualSalesCoins;
         }},
        {VisitColumn::expectedBills,
         [](const UIVisit& a, const UIVisit& b) { return a.collect->expectedBills.value_or(0) < b.collect->expectedBills.value_or(0); }},
    };
    for (const auto& entry : columns)
        for (const bool ascending : {true, false}) {
            const auto column = entry.first;
            const auto& less = entry.second;
            // A fresh copy per column and direction, so that the starting order, which decides
            // ties, is the list order each time.
            UIVisitList expected = all;
            mergeSort(expected, [&](const std::shared_ptr<UIVisit>& a, const std::shared_ptr<UIVisit>& b) {
                // Descending swaps the arguments instead of reversing the ascending result. Equal
                // visits therefore stay in list order, where a reversal would turn them round.
                return ascending ? less(*a, *b) : less(*b, *a);
            });
            EXPECT_EQ(idsOf(sortVisitsByColumn(all, static_cast<int>(column), ascending)), idsOf(expected))
                << "column " << static_cast<int>(column) << (ascending ? " ascending" : " descending");
        }
}

// Judging many visits against one reading of the clock says what each asks of it alone.
TEST(VisitStops, StatusAgainstOneDayIsTheStatusOfEach)
{
    const auto now = platform().clock().now().toSecsSinceEpoch();
    // Taken once and reused for every combination below, while the call without an argument works
    // out the current day by itself. Starts of none, now and three days ago cover visits on and
    // off that day.
    const auto day = UIVisit::StatusDay::current();
    for (const auto* status : {"completed", "Skipped", "scheduled", "other"})
        for (const PosType type : {PosType::vending, PosType::delivery})
            for (const std::optional<qint64> started : {std::optional<qint64>(), std::optional<qint64>(now), std::optional<qint64>(now - 86400 * 3)}) {
                auto v = visit(1, 1, 1, started);
                v->status = QString::fromLatin1(status);
                v->posType = type;
                EXPECT_EQ(v->uiStatus(day), v->uiStatus()) << status;
            }
}

TEST(VisitStops, TheTableCardLeavesOutMissingNames)
{
    UIVisit v;
    // The separator belongs to the pair: it appears only when both customer and location are
    // present, so neither name is left with a dangling " - ".
    EXPECT_EQ(visitPosCardSubtitle(v), QString());
    auto customer = std::make_shared<customers::Customer>();
    customer->set_title("ACME");
    v.customer = customer;
    EXPECT_EQ(visitPosCardSubtitle(v), QStringLiteral("ACME"));
    v.location = std::make_shared<UILocation>();
    v.location->title = QStringLiteral("Lobby");
    EXPECT_EQ(visitPosCardSubtitle(v), QStringLiteral("ACME - Lobby"));
    v.customer.reset();
    EXPECT_EQ(visitPosCardSubtitle(v), QStringLiteral("Lobby"));
}

TEST(VisitStops, ExceptionRowLabelsAndCardOrder)
{
    UIVisit v;
    v.posType = PosType::micromarket;
    v.status = QStringLiteral("Completed");
    v.stockout = true;
    v.exceptionTexts = {QStringLiteral("Low Sales $2.00")};
    // Ready-made exception texts come first and derived labels follow. A micromarket has just the
    // stockout flag to go by and gets a plain "Stockouts", while the vending case below shows the
    // count.
    EXPECT_EQ(exceptionRowLabels(v), (QStringList{QStringLiteral("Low Sales $2.00"), QStringLiteral("Stockouts")}));
    v.posType = PosType::vending;
    v.numberOfStockoutExceptions = 3;
    v.dexPriceMismatch = true;
    EXPECT_EQ(exceptionRowLabels(v), (QStringList{QStringLiteral("Low Sales $2.00"), QStringLiteral("3 Stockouts"),
                                                  QStringLiteral("Missing DEX"), QStringLiteral("DEX Price Mismatch")}));
    // An empty refId is what produced "Missing DEX" for the vending visit; giving it a value
    // removes that label.
    v.refId = QStringLiteral("R");
    EXPECT_FALSE(exceptionRowLabels(v).contains(QStringLiteral("Missing DEX")));
    // Without a POS type no label is derived, although the stockout flag, the count and the price
    // mismatch are all still set. The ready-made texts remain.
    v.posType.reset();
    EXPECT_EQ(exceptionRowLabels(v), QStringList{QStringLiteral("Low Sales $2.00")});

    auto named = [](int id, const char* title) {
        auto x = std::make_shared<UIVisit>();
        x->id = id;
        x->posTitle = QString::fromLatin1(title);
        return x;
    };
    const UIVisitList cards = {named(1, "beta"), named(2, "Alpha"), named(3, "Gamma")};
    // The titles compare case-sensitively, so capitals sort before small letters: Alpha, Gamma,
    // beta. With the flag true the cards keep the order they came in.
    EXPECT_EQ(idsOf(stopCardOrder(cards, false)), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(idsOf(stopCardOrder(cards, true)), (std::vector<int>{1, 2, 3}));
    // 754 = 12 * 60 + 34. Seconds are padded to two digits, minutes are not, as 65 shows with "1
    // min 05 sec".
    EXPECT_EQ(stopDurationText(754), QStringLiteral("12 min 34 sec"));
    EXPECT_EQ(stopDurationText(65), QStringLiteral("1 min 05 sec"));
}

TEST(VisitStops, TheExceptionRowStartsOnATwelveHourClock)
{
    // The cases cover both ends of the twelve-hour clock: hour 0 and hour 12 both show as 12, and
    // 22 shows as 10. No AM or PM follows, so the text alone does not tell morning from evening.
    const struct {
        int hour;
        int minute;
        const char* shown;
    } cases[] = {{22, 15, "March 05, 2024 10:15"}, {0, 30, "March 05, 2024 12:30"}, {12, 5, "March 05, 2024 12:05"},
                 {9, 7, "March 05, 2024 09:07"}};
    for (const auto& c : cases) {
        UIVisit v;
        v.startedAt = at(c.hour, c.minute);
        EXPECT_EQ(exceptionRowStartText(v), QString::fromLatin1(c.shown));
    }
    UIVisit planned;
    EXPECT_TRUE(exceptionRowStartText(planned).isEmpty());
}

TEST(VisitStops, AListRowShowsEveryFigureUnderItsTitle)
{
    EXPECT_EQ(visitRowTitles(), (QStringList{QStringLiteral("Date"), QStringLiteral("Cash Bag #"), QStringLiteral("Start %"),
                                             QStringLiteral("End %"), QStringLiteral("Stockouts"), QStringLiteral("Service Type"),
                                             QStringLiteral("Est. Gross Sales"), QStringLiteral("Counted"), QStringLiteral("O/S"),
                                             QStringLiteral("Cashless Sales"), QStringLiteral("Bring Backs"),
                                             QStringLiteral("Visit Status")}));
    UIVisit v;
    v.posId = 4;
    v.posType = PosType::delivery;
    v.status = QStringLiteral("completed");
    v.startedAt = at(9);
    v.completedAt = at(9, 40);
    v.cashBagNumber = QStringLiteral("B-17");
    // Fill levels are fractions shown as rounded whole percentages without a sign: 0.456 becomes
    // "46", 1.0 becomes "100".
    v.filledToParStart = 0.456;
    v.filledToParEnd = 1.0;
    v.numberOfStockoutExceptions = 3;
    v.typeOfWorkActual = QStringLiteral("collect");
    // Gross sales add the tax in cents to the product sales, 0 + 250 / 100, and read $2.50. The
    // colour looks at the product sales alone, so a positive text can still be red.
    v.totalProductSales = 0;
    v.totalSalTaxes = 250;
    v.totalActualSales = 0;
    v.meterOverShort = -1.25;
    v.totalCashlessSales = 12.5;
    v.estimatedBringbacks = 6;
    const std::vector<VisitRowCell> cells = visitRowCells(v);
    // Cells and titles pair up by position, so adding a column means changing both in the same
    // place. This stops the test before the indexed checks below when the counts differ.
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(visitRowTitles().size()));
    QStringList texts;
    for (const auto& c : cells)
        texts << c.text;
    // The date cell shows the completion at 09:40, not the start at 09:00.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Mar 05 09:40"), QStringLiteral("B-17"), QStringLiteral("46"), QStringLiteral("100"),
                                  QStringLiteral("3"), QStringLiteral("Collect"), QStringLiteral("$2.50"), QStringLiteral("$0.00"),
                                  QStringLiteral("-$1.25"), QStringLiteral("$12.50"), QStringLiteral("6"),
                                  QStringLiteral("Completed")}));
    EXPECT_TRUE(cells[4].outlined);
    EXPECT_TRUE(cells[5].typeLabel);
    // Gross sales follow the product sales, not the taxes; nothing counted is red.
    EXPECT_EQ(cells[6].tone, VisitFigureTone::red);
    EXPECT_EQ(cells[7].tone, VisitFigureTone::red);
    EXPECT_EQ(cells[8].tone, VisitFigureTone::overShort);
    EXPECT_TRUE(cells[8].oneLine);
    EXPECT_EQ(cells[9].tone, VisitFigureTone::green);
    EXPECT_EQ(cells[10].tone, VisitFigureTone::plain);

    // Started, not finished, no stock-outs, no over/short, no cashless money.
    UIVisit running;
    running.startedAt = at(11, 5);
    running.status = QStringLiteral("in_progress");
    const std::vector<VisitRowCell> open = visitRowCells(running);
    // With no completion the row falls back to the start time. The table's date cell behaves
    // differently and stays empty for such a visit.
    EXPECT_EQ(open[0].text, QStringLiteral("Mar 05 11:05"));
    // A stock-out count of zero gives an empty, unoutlined cell instead of "0".
    EXPECT_TRUE(open[4].text.isEmpty());
    EXPECT_FALSE(open[4].outlined);
    EXPECT_TRUE(open[8].text.isEmpty());
    EXPECT_EQ(open[9].tone, VisitFigureTone::red);
}

TEST(VisitStops, ACompletedMachineCardShowsItsOverShort)
{
    UIVisit v;
    v.posType = PosType::vending;
    v.status = QStringLiteral("Completed");
    v.totalProductSales = 100;
    v.typeOfWorkActual = QStringLiteral("collect");
    v.cashBagNumber = QStringLiteral("77");
    v.meterOverShort = 3.5;
    const auto figures = visitCardFigures(v);
    ASSERT_EQ(figures.size(), 3u);
    EXPECT_EQ(figures[0].text, QStringLiteral("$100.00"));
    EXPECT_EQ(figures[1].title, QStringLiteral("Bag"));
    EXPECT_EQ(figures[2].title, QStringLiteral("O/S"));
    EXPECT_EQ(figures[2].text, QStringLiteral("$3.50"));
    EXPECT_EQ(figures[2].tone, VisitFigureTone::overShort);

    v.meterOverShort.reset();
    v.cashBagNumber.clear();
    // Bag and over/short are left out when they have no value, so the figures have no fixed
    // positions and only the sales amount remains. A delivery gets no figures at all.
    EXPECT_EQ(visitCardFigures(v).size(), 1u);
    v.posType = PosType::delivery;
    EXPECT_TRUE(visitCardFigures(v).empty());
}

TEST(VisitStops, MoneyDrawnGreenTurnsRedWhenItReadsNegative)
{
    struct Case {
        double amount;
        VisitFigureTone tone;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The colour follows the amount as rounded to cents. -0.004 rounds to zero and stays green, as
    // does negative zero, while -0.005 rounds to -0.01 and turns red. Not-a-number needs its own
    // case because every ordered comparison with it is false, so a plain "less than zero" check
    // would leave it green.
    for (const Case& c : {Case{125.5, VisitFigureTone::green}, Case{0, VisitFigureTone::green}, Case{-0.0, VisitFigureTone::green},
                          Case{-0.004, VisitFigureTone::green}, Case{-0.005, VisitFigureTone::red}, Case{-0.01, VisitFigureTone::red},
                          Case{-21474836.48, VisitFigureTone::red}, Case{-inf, VisitFigureTone::red}, Case{nan, VisitFigureTone::red}}) {
        SCOPED_TRACE(c.amount);
        UIVisit v;
        v.posType = PosType::vending;
        v.status = QStringLiteral("Completed");
        v.totalProductSales = c.amount;
        const auto figures = visitCardFigures(v);
        // No bag number or over/short is set, so the sales amount is the one figure and index 0 is
        // certain to be it.
        ASSERT_EQ(figures.size(), 1u);
        EXPECT_EQ(figures[0].tone, c.tone) << figures[0].text.toStdString();

        // The same amount goes into all three totals, so the tiles are held to the same rounding
        // rule as the card.
        VisitsTotal totals;
        totals.totalSales = c.amount;
        totals.countedMoney = c.amount;
        totals.cashlessSales = c.amount;
        for (const char* caption : {"Est. Gross Sales", "Counted Cash", "Non-Cash Sales"})
            EXPECT_EQ(visitsTotalsTileTone(totals, QString::fromLatin1(caption)), c.tone) << caption;
    }
    const VisitsTotal zero;
    // This tile is red even at zero: its colour comes from the caption, not from the count.
    EXPECT_EQ(visitsTotalsTileTone(zero, QStringLiteral("Total Exceptions")), VisitFigureTone::red);
    EXPECT_EQ(visitsTotalsTileTone(zero, QStringLiteral("Collect Visits")), VisitFigureTone::plain);
}

TEST(VisitStops, StopTitlesUseTheSharedTitleCase)
{
    UIVisitStop stop;
    stop.customerTitle = QStringLiteral("MAIN ST MARKET");
    stop.title = QStringLiteral("MAIN ST MARKET");
    stop.routeTitle = QStringLiteral("ROUTE 7");
    // The customer and the stop have the same title, so the location is left empty instead of
    // showing the name twice. With the flag false the route title keeps its capitals; with true,
    // below, it is title-cased too.
    StopTitleTexts grid = stopTitleTexts(stop, false);
    EXPECT_EQ(grid.customer, QStringLiteral("Main St Market"));
    EXPECT_TRUE(grid.location.isEmpty());
    EXPECT_EQ(grid.route, QStringLiteral("ROUTE 7"));
    // Capitals inside mixed-case text start words; repeated blanks collapse.
    stop.title = QStringLiteral("northPlant  lobby");
    const StopTitleTexts list = stopTitleTexts(stop, true);
    EXPECT_EQ(list.location, QStringLiteral("North Plant Lobby"));
    EXPECT_EQ(list.route, QStringLiteral("Route 7"));
}

} // namespace OLP_TEST_FILE

namespace OLP_TEST_FILE {

// Each rule is tested as a copy of a catalogue entry against a visit carrying only the figures the
// rule reads. Amount rules compare dollars with a collect stored in cents, flag rules ask whether
// something is present, and the chip text and column lookup are checked on the same models.
TEST(VisitHighlighting, RulesColourTheirColumnsCells)
{
    // Without bills the visit keeps no collect at all, which is different from a collect of 0
    // cents: only the latter has an amount to judge.
    auto visitWith = [](std::optional<int> bills, const QString& bag, int dex) {
        UIVisit v;
        if (bills)
            v.collect = Collect{*bills, 0, std::nullopt, std::nullopt, 0};
        v.cashBagNumber = bag;
        v.dexFileId = dex;
        return v;
    };
    const auto catalogue = highlightingCatalogue();
    // The entries are picked by index below, so a change in the catalogue's size or order affects
    // which rule each check gets.
    ASSERT_EQ(catalogue.size(), 13u);
    // Copies the entry, so setting values or the range direction in one case does not carry over
    // to the next or into the catalogue.
    const auto countedBills = [&]() { return std::make_shared<TagModel>(*catalogue[1]); };
    struct Case {
        const char* what;
        std::vector<RuleNumber> values;
        bool inside;
        std::optional<int> bills;
        bool highlighted;
    };
    // 500 cents is 5 dollars. Inside means strictly between the bounds and outside is its exact
    // opposite: with 5 to 10, 5 > 5 fails, so the amount is outside. The same logic explains 0 to
    // 0 and 10 to 1, where nothing can be inside and every amount is outside. A missing amount is
    // decided before either.
    const std::vector<Case> cases = {
        {"unchanged: every amount", {{0, true}, {0, true}}, false, 500, true},
        {"unchanged, inside: none", {{0, true}, {0, true}}, true, 500, false},
        {"no amount: never", {{0, true}, {0, true}}, false, std::nullopt, false},
        {"inside", {{1, true}, {10, true}}, true, 500, true},
        {"on the bound counts as outside", {{5, true}, {10, true}}, true, 500, false},
        {"on the bound, outside", {{5, true}, {10, true}}, false, 500, true},
        {"min above max, inside: none", {{10, true}, {1, true}}, true, 500, false},
        {"min above max, outside: all", {{10, true}, {1, true}}, false, 500, true},
    };
    for (const auto& c : cases) {
        auto rule = countedBills();
        rule->values = c.values;
        rule->insideRange = c.inside;
        EXPECT_EQ(tagHighlights(*rule, visitWith(c.bills, QString(), 0)), c.highlighted) << c.what;
    }
    auto bag = std::make_shared<TagModel>(*catalogue[5]);
    EXPECT_EQ(tagChipText(*bag), QStringLiteral("Bag# [F]"));
    EXPECT_TRUE(tagHighlights(*bag, visitWith(0, QString(), 0))) << "flag 0: rows without a bag";
    EXPECT_FALSE(tagHighlights(*bag, visitWith(0, QStringLiteral("B1"), 0)));
    auto dex = std::make_shared<TagModel>(*catalogue[8]);
    dex->values = {{1, true}};
    EXPECT_TRUE(tagHighlights(*dex, visitWith(0, QString(), 4)));
    EXPECT_FALSE(tagHighlights(*dex, visitWith(0, QString(), -1)));
    // Flag 0 asks for visits without a DEX file, yet -1 does not match it, nor did it match flag 1
    // above.
    dex->values = {{0, true}};
    EXPECT_FALSE(tagHighlights(*dex, visitWith(0, QString(), -1))) << "a negative id is never highlighted";

    auto rule = countedBills();
    // Parsing an empty text gives a number that shows as "0.0", while the untouched upper bound
    // shows as "0". The chip text therefore tells a cleared field from one never edited.
    rule->values[0] = parseRuleNumber(QString());
    EXPECT_EQ(tagChipText(*rule), QStringLiteral("Counted Bills [0.0 - 0]"));
    rule->values[1] = parseRuleNumber(QStringLiteral("12.5"));
    EXPECT_EQ(tagChipText(*rule), QStringLiteral("Counted Bills [0.0 - 12.5]"));
    // The second rule has the same content but is a separate object, so comparing pointers shows
    // which of the two was returned. A column without a rule gives a null pointer, which callers
    // have to expect.
    const TagModels two = {rule, std::make_shared<TagModel>(*rule)};
    EXPECT_EQ(ruleForColumn(two, 1), rule) << "the first rule of a column decides";
    EXPECT_EQ(ruleForColumn(two, 2), nullptr);
}

} // namespace OLP_TEST_FILE
