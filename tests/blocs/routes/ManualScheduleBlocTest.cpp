// The manual schedule: how it steers the calendar (route, day, window, filters), the rows it
// takes back with the day's pick orders and estimated totals, the day steps and the
// one-day override a status tap saves.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "blocs/routes/CalendarScheduleBloc.h"
#include "blocs/routes/ManualScheduleBloc.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "support/ScopedTimeZone.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Selected days are compared as midnights in UTC, so equal calendar dates are equal instants
// whatever zone the test runs in.
QDateTime utc(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC);
}

std::shared_ptr<UIRoute> route(int id)
{
    auto r = std::make_shared<UIRoute>();
    r->id = id;
    r->code = QStringLiteral("R%1").arg(id);
    return r;
}

// Each call makes a new UIPos and a new row. Two rows with the same posId share only the id, so
// comparing pointers tells which of them was kept.
std::shared_ptr<SchedulePos1> row(int posId, std::shared_ptr<UIRoute> r, bool scheduled = false)
{
    auto p = std::make_shared<UIPos>();
    p->id = posId;
    auto out = std::make_shared<SchedulePos1>(p);
    out->route = std::move(r);
    out->isScheduledForDate = scheduled;
    return out;
}

// The stop belongs to route 5 and has no schedule ranges; the tests vary only its location id and
// its rows.
std::shared_ptr<UIScheduleItemStop> stop(int locationId, std::vector<std::shared_ptr<SchedulePos1>> rows)
{
    return std::make_shared<UIScheduleItemStop>(locationId, customers::Customer(), customers::Location(), 5, QStringLiteral("R5"),
                                                std::move(rows), std::vector<routes::ScheduleRange>{});
}

pick_orders::PickOrder pickOrder(int posId, const char* status)
{
    pick_orders::PickOrder o;
    o.set_point_of_sale_id(posId);
    o.set_status(status);
    return o;
}

pick_orders::EstimatedOrderTotals totals(int posId, int units)
{
    pick_orders::EstimatedOrderTotals t;
    t.set_point_of_sale_id(posId);
    t.set_total_units(units);
    return t;
}

// Joins a real CalendarScheduleBloc to a ManualScheduleBloc and replaces their backends with
// lambdas that record each call. The lambdas capture this, so a Fixture has to stay where it was
// built: a copy or a move would leave them pointing at the old object.
struct Fixture {
    test::TestPlatformScope platform;
    // The last day of a year, so one step forward and the default window both cross into 2025.
    QDate today = QDate(2024, 12, 31);
    std::shared_ptr<CalendarScheduleBloc> calendar;
    std::unique_ptr<ManualScheduleBloc> bloc;
    std::vector<QDateTime> pickOrderDays;
    std::vector<std::vector<int>> totalsIds;
    // An empty vector is a load that succeeded and found nothing; nullopt is a load that failed.
    // The lambdas read these fields when a load starts, so a test may change the answer between
    // two lists.
    std::optional<std::vector<pick_orders::PickOrder>> orders = std::vector<pick_orders::PickOrder>{};
    std::optional<std::vector<pick_orders::EstimatedOrderTotals>> estimates = std::vector<pick_orders::EstimatedOrderTotals>{};
    std::vector<routes::OneDayOverride> saved;
    std::vector<std::pair<QDateTime, QDateTime>> reloads;
    bool saveSucceeds = true;
    // While this is set, pick order loads get its future instead of a ready one, and the test
    // decides when the answer arrives by resolving it.
    std::optional<rx::Promise<std::optional<std::vector<pick_orders::PickOrder>>>> heldOrders;

    Fixture()
    {
        CalendarScheduleBackend c;
        c.today = [this]() { return today; };
        calendar = std::make_shared<CalendarScheduleBloc>(c);
        ManualScheduleBackend m;
        m.today = [this]() { return today; };
        m.loadPickOrders = [this](const QDateTime& day) {
            pickOrderDays.push_back(day);
            if (heldOrders)
                return heldOrders->future();
            return rx::Future<std::optional<std::vector<pick_orders::PickOrder>>>::ready(orders);
        };
        m.loadEstimatedTotals = [this](const QDateTime&, const std::vector<int>& ids) {
            totalsIds.push_back(ids);
            return rx::Future<std::optional<std::vector<pick_orders::EstimatedOrderTotals>>>::ready(estimates);
        };
        m.setOneDayOverrides = [this](const std::vector<routes::OneDayOverride>& list) {
            // The overrides are recorded before the answer is given, so a save that is told to
            // fail still adds to the list.
            saved.insert(saved.end(), list.begin(), list.end());
            return rx::Future<bool>::ready(saveSucceeds);
        };
        m.loadOneDayOverrides = [this](const QDateTime& from, const QDateTime& to) {
            reloads.emplace_back(from, to);
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        bloc = std::make_unique<ManualScheduleBloc>(m, calendar);
        // Routes 5 and 6 are the ones selectRouteById can find. The page is then marked as shown,
        // because no pick orders or totals are loaded while it is hidden.
        bloc->inRouteList({route(5), route(6)});
        bloc->setShown(true);
    }
};

} // namespace

TEST(ManualSchedule, SetDefaultResetsTheCalendarToTodayAndTheNext150Days)
{
    Fixture f;
    // Filters, route and day are all moved off their defaults first; otherwise the checks below
    // would pass even if setDefault did nothing.
    f.calendar->filters().selectFilterRoutes({route(6)});
    f.calendar->filters().selectFilterPosTypes({PosType::vending});
    f.bloc->selectRoute(route(5));
    f.bloc->selectNextDate();
    f.bloc->setDefault();

    EXPECT_FALSE(f.bloc->selectedRoute().value());
    EXPECT_EQ(f.bloc->selectedDate().value(), utc(2024, 12, 31));
    EXPECT_EQ(f.calendar->selectedDate().value(), std::optional<QDateTime>(utc(2024, 12, 31)));
    EXPECT_EQ(f.calendar->currentMonthStart().value(), utc(2024, 12, 31));
    EXPECT_EQ(f.calendar->currentMonthEnd().value(), utc(2025, 5, 30)) << "150 days on, both included";
    EXPECT_TRUE(f.calendar->filters().filterRoutes().value().empty());
    EXPECT_TRUE(f.calendar->filters().filterPosTypes().value().empty());
}

TEST(ManualSchedule, NoRowsWhileNoRouteIsChosen)
{
    Fixture f;
    f.bloc->setDefault();
    // Counts emissions on both row streams. With no route chosen, the stops that come in must
    // produce neither rows nor a load, not even an empty list.
    int emitted = 0;
    rx::SubscriptionBag subs;
    subs += f.bloc->schedulesList().listen([&](const ScheduleRowList&) { ++emitted; });
    subs += f.bloc->schedulesWithoutPickOrdersList().listen([&](const ScheduleRowList&) { ++emitted; });
    f.bloc->inScheduleStops({stop(1, {row(10, route(5))})});
    EXPECT_EQ(emitted, 0);
    EXPECT_TRUE(f.pickOrderDays.empty());
}

TEST(ManualSchedule, RowsOnePerPointOfSaleWithTheDaysPickOrdersAndTotals)
{
    Fixture f;
    f.bloc->setDefault();
    f.bloc->selectRoute(route(5));
    EXPECT_EQ(f.calendar->filters().filterRoutes().value().size(), 1u) << "the calendar filters on the chosen route";
    // The answers have to be in place before inScheduleStops, since the loads run and finish
    // inside that call.
    f.orders = std::vector{pickOrder(10, "planned")};
    f.estimates = std::vector{totals(10, 12), totals(11, 4), totals(11, 7)};
    // Point of sale 10 stands in two stops.
    auto a = row(10, route(5), true);
    auto b = row(11, route(5));
    auto c = row(10, route(5), true);
    f.bloc->inScheduleStops({stop(1, {a, b}), stop(2, {c})});

    ASSERT_EQ(f.bloc->schedulesWithoutPickOrdersList().value().size(), 3u) << "as the calendar gives them";
    // Rows are keyed by point of sale: a takes the first place, b the second, then c replaces a
    // without moving to the end, which gives {c, b}.
    const auto rows = f.bloc->schedulesList().value();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], c) << "the later row takes the earlier one's place";
    EXPECT_EQ(rows[1], b);
    ASSERT_TRUE(rows[0]->pickOrder);
    EXPECT_EQ(rows[0]->pickOrder->status(), "planned");
    EXPECT_FALSE(rows[1]->pickOrder);
    EXPECT_EQ(rows[1]->estimatedOrderTotals->total_units(), 7) << "a later entry for the same point of sale wins";
    EXPECT_EQ(f.pickOrderDays, std::vector<QDateTime>{utc(2024, 12, 31)});
    // Three rows, but two ids: a repeated point of sale is asked for once, and one request covers
    // the whole list.
    EXPECT_EQ(f.totalsIds, (std::vector<std::vector<int>>{{10, 11}}));

    // Failed loads count as empty: the rows still come.
    f.orders.reset();
    f.estimates.reset();
    // Row b goes in again still carrying the total of 7 from the first list, so the check below
    // also shows that a failed load leaves no old totals behind.
    f.bloc->inScheduleStops({stop(1, {b})});
    ASSERT_EQ(f.bloc->schedulesList().value().size(), 1u);
    EXPECT_FALSE(f.bloc->schedulesList().value()[0]->estimatedOrderTotals);
}

TEST(ManualSchedule, AListWaitsForTheLoadsOfTheOneBefore)
{
    Fixture f;
    f.bloc->selectRoute(route(5));
    // Keeps the first list's load open, so that the second list arrives while it is still running.
    f.heldOrders.emplace();
    std::vector<std::size_t> sizes;
    rx::SubscriptionBag subs;
    subs += f.bloc->schedulesList().listen([&](const ScheduleRowList& rows) { sizes.push_back(rows.size()); });
    f.bloc->inScheduleStops({stop(1, {row(10, route(5))})});
    f.bloc->inScheduleStops({stop(1, {row(10, route(5)), row(11, route(5))})});
    EXPECT_EQ(f.pickOrderDays.size(), 1u) << "the second list waits";
    EXPECT_TRUE(f.bloc->loading().value());
    // The promise is copied out and the slot cleared before resolving. Resolving starts the
    // waiting list's load within the same call, and that load then finds no held promise and gets
    // a ready answer; hence both sizes, 1 and 2, are there on the next line.
    auto first = *f.heldOrders;
    f.heldOrders.reset();
    first.resolve(std::vector<pick_orders::PickOrder>{});
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 2}));
    EXPECT_FALSE(f.bloc->loading().value());
}

// Pick orders and totals are loaded only while the page is shown: lists that arrive while it
// is away wait, a load answered after it went is dropped, and coming back loads the newest.
TEST(ManualSchedule, LoadsRunOnlyWhileThePageIsShown)
{
    Fixture f;
    f.bloc->selectRoute(route(5));
    // The fixture starts out shown, so the page has to be hidden before the first list arrives.
    f.bloc->setShown(false);
    std::vector<std::size_t> sizes;
    rx::SubscriptionBag subs;
    subs += f.bloc->schedulesList().listen([&](const ScheduleRowList& rows) { sizes.push_back(rows.size()); });
    f.bloc->inScheduleStops({stop(1, {row(10, route(5))})});
    f.bloc->inScheduleStops({stop(1, {row(10, route(5)), row(11, route(5))})});
    EXPECT_TRUE(f.pickOrderDays.empty()) << "a save, a count or a product change elsewhere loads nothing";
    EXPECT_TRUE(f.totalsIds.empty());
    // Hiding the page stops only the loads; the list without pick orders still follows the
    // calendar.
    EXPECT_EQ(f.bloc->schedulesWithoutPickOrdersList().value().size(), 2u);

    // Set before the page is shown, so the load that showing it starts stays open while the next
    // list arrives and the page goes away again.
    f.heldOrders.emplace();
    f.bloc->setShown(true);
    EXPECT_EQ(f.pickOrderDays.size(), 1u) << "the newest list, once";
    f.bloc->inScheduleStops({stop(1, {row(12, route(5))})});
    f.bloc->setShown(false);
    EXPECT_FALSE(f.bloc->loading().value() && f.pickOrderDays.size() > 1);
    auto held = *f.heldOrders;
    f.heldOrders.reset();
    held.resolve(std::vector<pick_orders::PickOrder>{});
    EXPECT_TRUE(sizes.empty()) << "the answer after the page went is dropped";
    EXPECT_EQ(f.pickOrderDays.size(), 1u) << "the list waiting is not loaded";
    EXPECT_FALSE(f.bloc->loading().value());

    // The second load is for the list with point of sale 12, which was waiting when the page went.
    // It is the only one to emit rows: the first load's answer was dropped.
    f.bloc->setShown(true);
    EXPECT_EQ(f.pickOrderDays.size(), 2u);
    EXPECT_EQ(f.totalsIds.back(), std::vector<int>{12});
    EXPECT_EQ(sizes, std::vector<std::size_t>{1});
}

TEST(ManualSchedule, DaySteps)
{
    struct Case {
        const char* zone;
        QDateTime from;
        int steps;
        QDateTime to;
    };
    // A step moves one calendar date, not a span of local hours. The cases cross a year's end, the
    // spring and autumn clock changes, and the leap day when going back from 1 March 2024.
    const std::vector<Case> cases = {
        {"America/Chicago", utc(2024, 12, 31), 1, utc(2025, 1, 1)},
        {"America/Chicago", utc(2024, 3, 9), 2, utc(2024, 3, 11)}, // over the spring change
        {"Europe/Berlin", utc(2024, 10, 26), 3, utc(2024, 10, 29)},
        {"Asia/Tokyo", utc(2024, 3, 1), -1, utc(2024, 2, 29)},
    };
    for (const auto& c : cases) {
        // The zone is set before the Fixture, so both blocs are built and used in it.
        test::ScopedTimeZone zone(c.zone);
        Fixture f;
        f.bloc->selectDate(c.from);
        // The sign of steps picks the direction and its absolute value the number of calls, so -1
        // is a single step back.
        for (int i = 0; i < std::abs(c.steps); ++i)
            c.steps > 0 ? f.bloc->selectNextDate() : f.bloc->selectPreviousDate();
        EXPECT_EQ(f.bloc->selectedDate().value(), c.to) << c.zone;
        EXPECT_EQ(f.calendar->selectedDate().value(), std::optional<QDateTime>(c.to)) << c.zone;
    }
}

TEST(ManualSchedule, TodayIsTheLocalDateAtUtcMidnight)
{
    // The date is taken as it stands and labelled midnight UTC; it is not converted from local
    // midnight, which would move it to another instant in most zones.
    EXPECT_EQ(manualschedule::midnightOf(QDate(2024, 5, 14)), utc(2024, 5, 14));
}

TEST(ManualSchedule, SelectRouteByIdTakesTheRouteListsRoute)
{
    Fixture f;
    f.bloc->selectRouteById(99);
    EXPECT_FALSE(f.bloc->selectedRoute().valueOr(nullptr)) << "an unknown id changes nothing";
    f.bloc->selectRouteById(6);
    ASSERT_TRUE(f.bloc->selectedRoute().value());
    EXPECT_EQ(*f.bloc->selectedRoute().value()->id, 6);
    // Choosing by id has to reach the calendar's filter as well, just as choosing the route object
    // does.
    ASSERT_EQ(f.calendar->filters().filterRoutes().value().size(), 1u);
    EXPECT_EQ(*f.calendar->filters().filterRoutes().value()[0]->id, 6);
}

TEST(ManualSchedule, AStatusTapSavesOneOverrideAndReloadsTheMonthAroundTheDay)
{
    Fixture f;
    f.bloc->selectRoute(route(5));
    f.bloc->selectDate(utc(2025, 2, 10));
    bool done = false;
    // The row is scheduled for the day, so the tap cancels it. The fixture's futures are ready, so
    // the callback has run by the time done is checked.
    f.bloc->toggleSchedule(row(10, route(5), true)).then([&](bool ok) { done = ok; });
    EXPECT_TRUE(done);
    ASSERT_EQ(f.saved.size(), 1u);
    const auto& cancel = f.saved[0];
    EXPECT_TRUE(cancel.canceled());
    EXPECT_FALSE(cancel.has_number_of_visits());
    EXPECT_EQ(cancel.route_id(), 5);
    EXPECT_EQ(cancel.point_of_sale_id(), 10);
    EXPECT_EQ(cancel.type_of_work(), "collect");
    EXPECT_EQ(cancel.planned_date().seconds(), utc(2025, 2, 10).toSecsSinceEpoch());
    ASSERT_EQ(f.reloads.size(), 1u);
    // The reload spans 30 days either side of the chosen day: 10 February 2025 gives 11 January to
    // 12 March.
    EXPECT_EQ(f.reloads[0].first, utc(2025, 1, 11));
    EXPECT_EQ(f.reloads[0].second, utc(2025, 3, 12));

    // A row that is not scheduled goes the other way: the override is not canceled and asks for
    // one visit.
    f.bloc->toggleSchedule(row(11, route(5), false));
    ASSERT_EQ(f.saved.size(), 2u);
    EXPECT_FALSE(f.saved[1].canceled());
    EXPECT_EQ(f.saved[1].number_of_visits().value(), 1);

    // A failed save reaches the caller as false in the resolved future. The reload still runs,
    // over the same window as after a successful save.
    f.saveSucceeds = false;
    bool failed = false;
    f.bloc->toggleSchedule(row(12, route(5))).then([&](bool ok) { failed = !ok; });
    EXPECT_TRUE(failed);
    ASSERT_EQ(f.reloads.size(), 3u) << "a failed save reloads the overrides too";
    EXPECT_EQ(f.reloads[2].first, utc(2025, 1, 11));
    EXPECT_EQ(f.reloads[2].second, utc(2025, 3, 12));
}

} // namespace OLP_TEST_FILE
