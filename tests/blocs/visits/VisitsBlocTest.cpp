/*
 * Checks the day list of a VisitsBloc: which days are downloaded, how planned stops merge with
 * recorded visits, how a date from any zone is reduced to its calendar day, and how route tags are
 * kept per account. The fixture plans one stop for every day, so a list of one visit often is the
 * plan alone. Tests feed the cache streams and resolve visit downloads by hand, while pick orders
 * and override requests are answered at once. The bloc loads today only after the default visits
 * arrive, so the day-list tests add an empty default list right after building it.
 */
#include <gtest/gtest.h>

#include "blocs/visits/VisitsBloc.h"
#include "clients/StorageClient.h"
#include "models/UIPos.h"
#include "support/ScopedTimeZone.h"
#include "support/TestPlatform.h"
#include "support/VisitsFixtures.h"
#include "utils/DatePicking.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

using VisitsPromise = rx::Promise<SharedList<visits::Visit>>;

// A start of 0 leaves started_at unset, which differs from a start at the epoch.
Shared<visits::Visit> visit(int id, int routeId, int sku, const std::string& status, qint64 started = 0)
{
    auto v = std::make_shared<visits::Visit>();
    v->set_id(id);
    v->set_route_id(routeId);
    v->set_sku_location_id(sku);
    v->set_status(status);
    if (started)
        v->mutable_started_at()->set_seconds(started);
    return v;
}

// A braced list gives the compiler nothing to deduce M from, so the default makes listOf({}) a
// list of visits; other message types have to be named.
template <class M = visits::Visit>
SharedList<M> listOf(std::vector<Shared<M>> items)
{
    return std::make_shared<const std::vector<Shared<M>>>(std::move(items));
}

// A backend whose caches the test fills and whose visit downloads it answers by hand.
struct FakeVisitsBackend : test::FakeVisitCaches {
    // Grows together with visitAnswers: request i is answered through promise i, in whatever order
    // the test likes.
    std::vector<std::vector<std::optional<QDateTime>>> visitRequests;
    std::vector<VisitsPromise> visitAnswers;
    std::vector<std::pair<QDateTime, QDateTime>> overrideRequests;
    // Read when pick orders are loaded, not when the backend is built.
    bool failPickOrders = false;
    int pickOrderLoads = 0;

    VisitsBackend backend()
    {
        VisitsBackend b = FakeVisitCaches::backend();
        b.loadVisitsOnDate = [this](const std::vector<std::optional<QDateTime>>& dates) {
            visitRequests.push_back(dates);
            visitAnswers.emplace_back();
            return visitAnswers.back().future();
        };
        b.loadPickOrders = [this](const QDateTime&) {
            ++pickOrderLoads;
            using Orders = std::optional<std::vector<pick_orders::PickOrder>>;
            // No value means that the load failed, as opposed to an empty vector, which would mean
            // a day without orders.
            if (failPickOrders)
                return rx::Future<Orders>::ready(std::nullopt);
            pick_orders::PickOrder order;
            order.set_id(31);
            // Point of sale 50 is the stop of the daily route, so by default there is an order for
            // the planned visit on whichever day is asked.
            order.set_point_of_sale_id(50);
            return rx::Future<Orders>::ready(Orders(std::vector<pick_orders::PickOrder>{order}));
        };
        // Only the asked range is recorded. The overrides themselves reach the bloc through the
        // overrides stream, which the tests fill separately.
        b.loadOneDayOverrides = [this](const QDateTime& from, const QDateTime& to) {
            overrideRequests.emplace_back(from, to);
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        return b;
    }
};

// Route 7 visits point of sale 50 (SKU location 900) every day of the week.
std::shared_ptr<IdMap<routes::Route>> dailyRoute()
{
    auto route = std::make_shared<routes::Route>();
    route->set_id(7);
    // Seven schedules with a rotation of one week, one per day index, so a stop is planned
    // whatever day the test clock shows and however the index maps to weekdays.
    for (int d = 0; d < 7; ++d) {
        auto* s = route->add_schedule();
        s->set_id(100 + d);
        s->set_route_id(7);
        s->set_point_of_sale_id(50);
        s->set_day_in_cycle(d);
        s->set_weeks_in_rotation(1);
        s->set_type_of_work("service");
        s->mutable_start_date()->set_seconds(QDateTime(QDate(2023, 1, 2), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
        // A range from 2000 to 2100 keeps the validity dates from hiding any day used here.
        s->mutable_range_start()->set_year(2000);
        s->mutable_range_start()->set_month(1);
        s->mutable_range_start()->set_day(1);
        s->mutable_range_end()->set_year(2100);
        s->mutable_range_end()->set_month(1);
        s->mutable_range_end()->set_day(1);
    }
    auto map = std::make_shared<IdMap<routes::Route>>();
    map->insert(7, route);
    return map;
}

// Ties the two ids together: schedules name point of sale 50 while recorded visits name SKU
// location 900. Without this entry a visit could not be matched to its planned stop.
std::shared_ptr<IdMap<locations::Location>> oneLocation()
{
    auto l = std::make_shared<locations::Location>();
    l->set_sku_location_id(900);
    l->mutable_point_of_sale()->set_id(50);
    auto map = std::make_shared<IdMap<locations::Location>>();
    map->insert(900, l);
    return map;
}

// A null list and an empty one both give no ids, so tests that care about the difference look at
// the list itself.
std::vector<int> idsOf(const SharedUIVisits& list)
{
    std::vector<int> ids;
    if (list)
        for (const auto& v : *list)
            ids.push_back(v->id);
    return ids;
}

class VisitsBlocTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        // The log is shared by the whole process, so entries from earlier tests are dropped first.
        logger().resetForTests();
        // Set before any bloc is built, because the storage key of the route tags starts with the
        // account code.
        storage->setKey(StorageClient::accountCodeKey(), QStringLiteral("ACME"));
        fake.routes.add(dailyRoute());
        fake.locations.add(oneLocation());
        fake.overrides.add(listOf<routes::OneDayOverride>({}));
    }
    void TearDown() override { setConsoleEnabled(true); }

    // Blocs built in one test share the fake and the storage, so a later one sees what an earlier
    // one saved.
    std::unique_ptr<VisitsBloc> makeBloc() { return std::make_unique<VisitsBloc>(fake.backend(), storage); }

    test::TestPlatformScope scope;
    std::shared_ptr<StorageClient> storage = std::make_shared<StorageClient>();
    FakeVisitsBackend fake;
};

} // namespace

TEST_F(VisitsBlocTest, TodayLoadsOnceTheDefaultVisitsArriveAndMergesPlannedWithRecorded)
{
    auto bloc = makeBloc();
    // Building the bloc asks for nothing yet, though it already counts as loading and its list has
    // no value at all.
    EXPECT_TRUE(fake.visitRequests.empty());
    EXPECT_TRUE(bloc->days().loading().value());
    EXPECT_FALSE(bloc->days().visitsOnDateRangeResult().hasValue());

    fake.defaultVisits.add(listOf({}));
    ASSERT_EQ(fake.visitRequests.size(), 1u);
    EXPECT_EQ(fake.visitRequests[0].front(), dates::today());
    EXPECT_EQ(bloc->days().outSelectedDate().value(), std::vector<QDateTime>{dates::today()});
    // The stream now has a value, and that value is null: a selection is set but its list is not
    // there yet. Before the default visits it had none.
    EXPECT_EQ(bloc->days().visitsOnDateRangeResult().value(), nullptr) << "absent while loading";

    const qint64 now = scope.clock->now().toSecsSinceEpoch();
    fake.visitAnswers[0].resolve(listOf({visit(1, 7, 900, "In Progress", now), visit(2, 8, 901, "Completed", now - 60)}));
    EXPECT_FALSE(bloc->days().loading().value());
    // Without the merge there would be three entries: the planned stop and both recorded visits.
    // Visit 1 shares route 7 and location 900 with the plan and takes its place, while visit 2, on
    // route 8, was never planned and is simply listed.
    const auto listed = bloc->days().visitsOnDateRangeResult().value();
    EXPECT_EQ(idsOf(listed), (std::vector<int>{1, 2})) << "the plan of route 7 at 900 replaced by its visit";
    EXPECT_EQ(fake.pickOrderLoads, 1);
}

TEST_F(VisitsBlocTest, PlannedPartFollowsOverridesThatArriveLater)
{
    auto bloc = makeBloc();
    fake.defaultVisits.add(listOf({}));
    fake.visitAnswers[0].resolve(listOf({}));
    ASSERT_EQ(bloc->days().visitsOnDateRangeResult().value()->size(), 1u) << "the planned visit";

    // The override names the stop by route, point of sale and day, with today's midnight in
    // seconds as the planned date.
    auto cancel = std::make_shared<routes::OneDayOverride>();
    cancel->set_route_id(7);
    cancel->set_point_of_sale_id(50);
    cancel->set_canceled(true);
    cancel->mutable_planned_date()->set_seconds(dates::today().toSecsSinceEpoch());
    // Only the overrides stream changes here, with no new selection, and the list goes from one
    // visit to none.
    fake.overrides.add(listOf<routes::OneDayOverride>({cancel}));
    EXPECT_TRUE(bloc->days().visitsOnDateRangeResult().value()->empty()) << "the cancelled stop is gone";
}

TEST_F(VisitsBlocTest, TheNewestSelectionWinsOverALateAnswer)
{
    auto bloc = makeBloc();
    fake.defaultVisits.add(listOf({}));
    const QDateTime yesterday = dates::today().addDays(-1);
    const QDateTime lastWeek = dates::today().addDays(-7);
    // Replaced by the next selection before it is answered, which leaves three downloads open:
    // today, the range and yesterday.
    bloc->days().selectDates({lastWeek, yesterday});
    bloc->days().selectDates({yesterday});
    ASSERT_EQ(fake.visitRequests.size(), 3u);
    // Answered newest first, so the two stale answers arrive last and would overwrite the list if
    // they were not ignored. The three visits share route and location, so only the id tells whose
    // answer is shown.
    fake.visitAnswers[2].resolve(listOf({visit(3, 7, 900, "Completed", 100)}));
    fake.visitAnswers[1].resolve(listOf({visit(2, 7, 900, "Completed", 100)}));
    fake.visitAnswers[0].resolve(listOf({visit(1, 7, 900, "Completed", 100)}));
    EXPECT_EQ(idsOf(bloc->days().visitsOnDateRangeResult().value()), (std::vector<int>{3}));
    // The range asked for overrides ends at the midnight after the last selected day, so that day
    // is covered in full. The first recorded range is that of the first explicit selection.
    EXPECT_EQ(fake.overrideRequests.back(), std::make_pair(yesterday, yesterday.addDays(1)));
    EXPECT_EQ(fake.overrideRequests.front(), std::make_pair(lastWeek, yesterday.addDays(1)));
}

TEST_F(VisitsBlocTest, AFutureDayIsPlannedWithoutDownloadAndFailedPickOrdersCountAsNone)
{
    // Failing pick orders must not hold up the list: the planned visit still appears, only without
    // an order.
    fake.failPickOrders = true;
    auto bloc = makeBloc();
    fake.defaultVisits.add(listOf({}));
    const std::size_t before = fake.visitRequests.size();
    bloc->days().selectDates({dates::today().addDays(3)});
    // Three days ahead there is nothing recorded to fetch, so the list is there at once, with no
    // promise to resolve.
    EXPECT_EQ(fake.visitRequests.size(), before);
    const auto listed = bloc->days().visitsOnDateRangeResult().value();
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 1u);
    EXPECT_EQ(listed->front()->status, QStringLiteral("Scheduled"));
    // 0 stands for no pick order; a successful load would have offered order 31 for this stop.
    EXPECT_EQ(listed->front()->pickOrderId, 0);
    EXPECT_FALSE(bloc->days().loading().value());
}

TEST_F(VisitsBlocTest, ADayFromAnyZoneCountsByItsCalendarDate)
{
    // West of UTC a local midnight lies after the UTC midnight of its date (once taken for a
    // day to come); east of it, before (once taken for the day before).
    for (const char* zone : {"America/Chicago", "Asia/Tokyo"}) {
        SCOPED_TRACE(zone);
        // Declared before the bloc, so the zone stays in force until the bloc of this turn is
        // destroyed.
        test::ScopedTimeZone inZone(zone);
        auto bloc = makeBloc();
        // The fake is shared by both zones and keeps the requests of the first, which is why the
        // checks below compare with a size taken just before.
        fake.defaultVisits.add(listOf({}));
        const QDate localToday = scope.clock->now().toLocalTime().date();
        const QDateTime today = dates::today();
        // Fixes the convention the rest builds on: a day is the UTC midnight that carries the
        // local calendar date, not the instant of local midnight.
        ASSERT_EQ(today, QDateTime(localToday, QTime(0, 0), Qt::UTC));
        struct Given {
            const char* what;
            QDateTime day;
        };
        // The same date as four different instants. Midnight nine hours east is 15:00 UTC of the
        // day before, midnight six hours west is 06:00 UTC of the same day, and 23:59 in Chicago
        // already falls on the next UTC date. Going by the UTC date of the instant would get some
        // of them wrong.
        const Given todays[] = {{"local midnight", QDateTime(localToday, QTime(0, 0), Qt::LocalTime)},
                                {"midnight nine hours east", QDateTime(localToday, QTime(0, 0), Qt::OffsetFromUTC, 9 * 3600)},
                                {"midnight six hours west", QDateTime(localToday, QTime(0, 0), Qt::OffsetFromUTC, -6 * 3600)},
                                {"late in the local day", QDateTime(localToday, QTime(23, 59), Qt::LocalTime)}};
        for (const Given& g : todays) {
            SCOPED_TRACE(g.what);
            const std::size_t asked = fake.visitRequests.size();
            bloc->days().selectDates({g.day});
            EXPECT_EQ(bloc->days().outSelectedDate().value(), std::vector<QDateTime>{today});
            // Today is downloaded (a day to come is not) and merged with its plan (a past day is not).
            ASSERT_EQ(fake.visitRequests.size(), asked + 1);
            EXPECT_EQ(fake.visitRequests.back(), (std::vector<std::optional<QDateTime>>{today}));
            EXPECT_EQ(fake.overrideRequests.back(), std::make_pair(today, today.addDays(1)));
            // Answered inside the loop so that the planned visit can appear and no download is
            // left open for the next case.
            fake.visitAnswers.back().resolve(listOf({}));
            ASSERT_TRUE(bloc->days().visitsOnDateRangeResult().value());
            EXPECT_EQ(bloc->days().visitsOnDateRangeResult().value()->size(), 1u) << "the planned visit of today";
        }

        // A quick span starts at the local midnight of its first day: a past range from that day.
        const std::vector<QDateTime> week = dates::fastDateRange(FastDateFilter::last7Days, today);
        // The span begins seven days before today, written in the bloc's own form, as UTC
        // midnight.
        const QDateTime first(localToday.addDays(-7), QTime(0, 0), Qt::UTC);
        const std::size_t asked = fake.visitRequests.size();
        bloc->days().selectDates(week);
        EXPECT_EQ(bloc->days().outSelectedDate().value(), (std::vector<QDateTime>{first, today}));
        ASSERT_EQ(fake.visitRequests.size(), asked + 1);
        // A range is passed as its two ends, not as one entry for each day in it.
        EXPECT_EQ(fake.visitRequests.back(), (std::vector<std::optional<QDateTime>>{first, today}));
        fake.visitAnswers.back().resolve(listOf({visit(5, 7, 900, "Completed", 100)}));
        EXPECT_EQ(idsOf(bloc->days().visitsOnDateRangeResult().value()), (std::vector<int>{5})) << "recorded visits only";

        // The local midnight of tomorrow is a day to come: planned, not downloaded.
        const std::size_t before = fake.visitRequests.size();
        // In Tokyo this instant is 15:00 UTC of today's date, yet it must still count as tomorrow.
        bloc->days().selectDates({QDateTime(localToday.addDays(1), QTime(0, 0), Qt::LocalTime)});
        EXPECT_EQ(bloc->days().outSelectedDate().value(), std::vector<QDateTime>{today.addDays(1)});
        EXPECT_EQ(fake.visitRequests.size(), before);
        ASSERT_TRUE(bloc->days().visitsOnDateRangeResult().value());
        EXPECT_EQ(bloc->days().visitsOnDateRangeResult().value()->size(), 1u);
    }
}

TEST_F(VisitsBlocTest, InactivePointsOfSaleAreFilteredAgainWhenThePosesChange)
{
    auto bloc = makeBloc();
    fake.defaultVisits.add(listOf({}));
    fake.visitAnswers[0].resolve(listOf({visit(1, 7, 900, "Completed", 100), visit(2, 7, 901, "Completed", 90)}));
    // Only location 901 is listed, as inactive. Location 900 has no entry at all and its visit
    // stays, so an unknown point of sale is not filtered out.
    auto pos = std::make_shared<UIPos>();
    pos->skuLocationId = 901;
    pos->active = false;
    // Arrives after the download was answered: the bloc filters the visits it already holds, so 2
    // disappears without another request.
    bloc->caches().inPoses(std::make_shared<const UIPosList>(UIPosList{pos}));
    EXPECT_EQ(idsOf(bloc->days().visitsOnDateRangeResult().value()), (std::vector<int>{1}));
    EXPECT_EQ(fake.visitRequests.size(), 1u) << "no new download";
}

TEST_F(VisitsBlocTest, RoutesTagsAreStoredPerAccount)
{
    auto bloc = makeBloc();
    EXPECT_TRUE(bloc->filters().routesTags().isEmpty());
    // Without an account code the key starts with the word null, so it still is a valid key of its
    // own.
    EXPECT_EQ(VisitFiltersState::routesTagsKey(std::nullopt), QStringLiteral("null_routes_tags"));

    auto saved = bloc->filters().saveRoutesTags({QStringLiteral("North")});
    // The new tags are readable at once; the future reports whether they were stored, as a JSON
    // array under the account's key.
    EXPECT_EQ(bloc->filters().routesTags(), QStringList{QStringLiteral("North")});
    EXPECT_TRUE(saved.isReady() && saved.value());
    EXPECT_EQ(storage->getKey(QStringLiteral("ACME_routes_tags")).value(), QStringLiteral("[\"North\"]"));

    // The account is switched in storage and a new bloc is built for each, so the tags are seen to
    // follow the account code: none for the second, North again for the first.
    storage->setKey(StorageClient::accountCodeKey(), QStringLiteral("OTHER"));
    auto other = makeBloc();
    EXPECT_TRUE(other->filters().routesTags().isEmpty());
    storage->setKey(StorageClient::accountCodeKey(), QStringLiteral("ACME"));
    auto again = makeBloc();
    EXPECT_EQ(again->filters().routesTags(), QStringList{QStringLiteral("North")});
    // The tags are also held statically on UIVisit, outside any bloc, and must match those of the
    // account loaded last.
    EXPECT_EQ(UIVisit::routesTags(), QStringList{QStringLiteral("North")});

    struct Case {
        const char* stored;
        std::optional<QStringList> expected;
        bool logged;
    };
    // An empty array is a proper stored value and gives an empty list without a log entry. An
    // object, an array of numbers and text that is not JSON give no value and are logged.
    const std::vector<Case> cases = {
        {"[]", QStringList(), false},
        {"{\"a\":1}", std::nullopt, true},
        {"[1,2]", std::nullopt, true},
        {"not json", std::nullopt, true},
    };
    for (const auto& c : cases) {
        // Cleared for each case, or the entry of an earlier one would satisfy the check.
        logger().resetForTests();
        // Written straight to storage behind the bloc's back, so the result shows that
        // loadRoutesTags() reads the store again instead of repeating what the bloc holds.
        storage->setKey(QStringLiteral("ACME_routes_tags"), QString::fromLatin1(c.stored));
        auto loaded = again->filters().loadRoutesTags();
        ASSERT_TRUE(loaded.isReady());
        EXPECT_EQ(loaded.value(), c.expected) << c.stored;
        EXPECT_EQ(logger().getLog().contains(QStringLiteral("loadRoutesTags ")), c.logged) << c.stored;
    }
}

} // namespace OLP_TEST_FILE
