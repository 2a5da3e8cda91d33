/*
 * Checks how the days state selects days, asks for their visits, and shows them joined with
 * today's plan and a visit made by hand. The fixture's fake backend records each request and
 * leaves the visit answers to the test, so the states before, during and after a load can be
 * looked at one by one. The caches are subjects: adding to one makes the state rebuild its list or
 * its plan. Counters of the state tell a rebuild from a list that merely looks the same. Long
 * lists are built apart and need the event loop to run before they show.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "blocs/visits/VisitDaysState.h"
#include "models/UIPos.h"
#include "support/TestPlatform.h"
#include "utils/DatePicking.h"
#include "utils/Logger.h"
#include "support/EventWaits.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// All recorded visits are on route 7. The start time matters, as the lists are ordered by it,
// newest first.
Shared<visits::Visit> recordedVisit(int id, const std::string& status, qint64 started, int sku = 900)
{
    auto v = std::make_shared<visits::Visit>();
    v->set_id(id);
    v->set_route_id(7);
    v->set_sku_location_id(sku);
    v->set_status(status);
    v->mutable_started_at()->set_seconds(started);
    return v;
}

SharedList<visits::Visit> visitList(std::vector<Shared<visits::Visit>> items)
{
    return std::make_shared<const std::vector<Shared<visits::Visit>>>(std::move(items));
}

// A null list and an empty one both give no ids, so tests that care about the difference check the
// pointer themselves.
std::vector<int> listedIds(const SharedUIVisits& list)
{
    std::vector<int> ids;
    if (list)
        for (const auto& v : *list)
            ids.push_back(v->id);
    return ids;
}

// The caches a days state reads, each a subject the test fills, and its calls answered by
// hand (the pick orders at once).
struct FakeDays {
    MapCache<users::User> users;
    MapCache<locations::Location> locations;
    MapCache<routes::Route> routes;
    MapCache<customers::Customer> customers;
    ListCache<routes::OneDayOverride> overrides;
    ListCache<visits::Visit> defaultVisits;
    rx::BehaviorSubject<bool> recentVisitsFailed;
    rx::BehaviorSubject<SharedUILocationsById> uiLocations;
    rx::BehaviorSubject<SharedUIPoses> poses;
    // One entry for each request, with the promise that answers it at the same position in
    // visitAnswers.
    std::vector<std::vector<std::optional<QDateTime>>> visitRequests;
    std::vector<rx::Promise<SharedList<visits::Visit>>> visitAnswers;
    std::vector<std::pair<QDateTime, QDateTime>> overrideRequests;
    int pickOrderLoads = 0;
    // What the state had shown when it told of changed lookups.
    std::vector<int> shownWhenLookupsChanged;
    // Set only once the state is built. A lookup change told during the first construction finds
    // null here and is noted as -1.
    const VisitDaysState* state = nullptr;

    // The callbacks capture this, so the fake has to stay where it is and outlive any state made
    // from it. The fixture holds it as a member, while the tests hold their states as locals,
    // which go first.
    VisitDaysBackend backend()
    {
        VisitDaysBackend b;
        // The promise is stored before its future is handed out, so the test can resolve or reject
        // it whenever it likes.
        b.loadVisitsOnDate = [this](const std::vector<std::optional<QDateTime>>& dates) {
            visitRequests.push_back(dates);
            visitAnswers.emplace_back();
            return visitAnswers.back().future();
        };
        b.loadPickOrders = [this](const QDateTime&) {
            ++pickOrderLoads;
            return rx::Future<std::optional<std::vector<pick_orders::PickOrder>>>::ready(std::nullopt);
        };
        // The answer says only that the load is done; the overrides themselves come through their
        // own subject.
        b.loadOneDayOverrides = [this](const QDateTime& from, const QDateTime& to) {
            overrideRequests.emplace_back(from, to);
            return rx::Future<rx::Unit>::ready(rx::Unit{});
        };
        b.users = users;
        b.locationsBySkuLocationId = locations;
        b.routes = routes;
        b.customers = customers;
        b.oneDayOverrides = overrides;
        b.defaultVisits = defaultVisits;
        b.recentVisitsFailed = recentVisitsFailed;
        b.uiLocationsById = uiLocations;
        b.poses = poses;
        b.lookups = []() { return VisitLookups(); };
        // Notes how many lists had been shown at the moment of the call, which is what reveals the
        // order of rebuilding and telling.
        b.lookupsChanged = [this]() { shownWhenLookupsChanged.push_back(state ? state->dateRangeLoadsShown() : -1); };
        return b;
    }
};

class VisitDaysStateTest : public ::testing::Test {
protected:
    // Tests here make downloads fail on purpose, so the console is silenced and the logger starts
    // afresh; TearDown turns the console on again for the tests that follow.
    void SetUp() override
    {
        setConsoleEnabled(false);
        logger().resetForTests();
    }
    void TearDown() override { setConsoleEnabled(true); }

    std::unique_ptr<VisitDaysState> makeState()
    {
        auto state = std::make_unique<VisitDaysState>(fake.backend());
        fake.state = state.get();
        return state;
    }

    test::TestPlatformScope scope;
    FakeDays fake;
};

} // namespace

TEST_F(VisitDaysStateTest, TheFirstRecentVisitsSelectTodayOnce)
{
    auto state = makeState();
    EXPECT_TRUE(state->loading().value());
    EXPECT_FALSE(state->outSelectedDate().hasValue());
    // The fallback is a real visit, so getting null back proves that the subject already holds a
    // null value. With null as the fallback, an empty subject would pass too.
    EXPECT_EQ(state->pushedVisit().valueOr(std::make_shared<visits::Visit>()), nullptr);
    EXPECT_EQ(state->showSkippedVisits().valueOrNull(), std::optional<bool>(false));

    const qint64 now = scope.clock->now().toSecsSinceEpoch();
    // The first list of recent visits is what triggers the selection of today, and with it one
    // request for visits and one for pick orders.
    fake.defaultVisits.add(visitList({recordedVisit(3, "Completed", now - 86400)}));
    ASSERT_TRUE(state->defaultUIVisits().valueOr(nullptr));
    EXPECT_EQ(listedIds(state->defaultUIVisits().value()), std::vector<int>{3});
    EXPECT_EQ(state->outSelectedDate().value(), std::vector<QDateTime>{dates::today()});
    ASSERT_EQ(fake.visitRequests.size(), 1u);
    EXPECT_EQ(fake.pickOrderLoads, 1);

    fake.defaultVisits.add(visitList({}));
    EXPECT_EQ(fake.visitRequests.size(), 1u) << "a later refresh of the recent visits selects nothing";
    EXPECT_TRUE(state->defaultUIVisits().value()->empty());
}

// Null and empty mean different things here: the list is null while the download runs and empty
// once it has failed. The failure itself is told by loadFailed(), and loading() has to end as
// well.
TEST_F(VisitDaysStateTest, AFailedDownloadListsNoRecordedVisits)
{
    auto state = makeState();
    const QDateTime lastWeek = dates::today().addDays(-7);
    state->selectDates({lastWeek});
    // The overrides are asked for with an end one day after the selected day.
    EXPECT_EQ(fake.overrideRequests.back(), std::make_pair(lastWeek, lastWeek.addDays(1)));
    EXPECT_EQ(state->visitsOnDateRangeResult().valueOr(std::make_shared<UIVisitList>()), nullptr) << "absent while loading";
    EXPECT_FALSE(state->loadFailed().value());
    fake.visitAnswers[0].reject(rx::makeError(std::runtime_error("UNAVAILABLE")));
    ASSERT_TRUE(state->visitsOnDateRangeResult().value());
    EXPECT_TRUE(state->visitsOnDateRangeResult().value()->empty());
    EXPECT_FALSE(state->loading().value());
    EXPECT_EQ(state->dateRangeLoadsShown(), 1);
    EXPECT_TRUE(state->loadFailed().value()) << "told as a failure, not as a day without visits";

    // Loading the days again clears it while it runs and for good once answered.
    state->reloadSelectedDays();
    EXPECT_FALSE(state->loadFailed().value());
    // The reload sent a second request, and its promise has to exist before it is answered below.
    ASSERT_EQ(fake.visitAnswers.size(), 2u);
    fake.visitAnswers[1].resolve(visitList({}));
    EXPECT_FALSE(state->loadFailed().value());
    EXPECT_FALSE(state->loading().value());
}

// Today is normally selected when the recent visits arrive. If they fail, that signal never comes,
// so the failure flag has to select today in its place; otherwise the page would load forever.
TEST_F(VisitDaysStateTest, RecentVisitsThatCannotBeLoadedDoNotHoldTodayBack)
{
    auto state = makeState();
    EXPECT_FALSE(state->outSelectedDate().hasValue());
    fake.recentVisitsFailed.add(true);
    ASSERT_TRUE(state->outSelectedDate().hasValue()) << "today is selected and asked for by itself";
    EXPECT_EQ(state->outSelectedDate().value(), std::vector<QDateTime>{dates::today()});
    ASSERT_EQ(fake.visitRequests.size(), 1u);
    fake.visitAnswers[0].reject(rx::makeError(std::runtime_error("UNAVAILABLE")));
    EXPECT_FALSE(state->loading().value()) << "no endless loading";
    EXPECT_TRUE(state->loadFailed().value());

    // The recent visits that come later select nothing more.
    fake.recentVisitsFailed.add(false);
    fake.defaultVisits.add(visitList({}));
    EXPECT_EQ(fake.visitRequests.size(), 1u);
}

// The download holds both visits and the skipped one is filtered out when the list is built.
// Turning the switch therefore rebuilds from the answer already there, and visit 2 comes second
// because it started earlier.
TEST_F(VisitDaysStateTest, SkippedVisitsAreListedOnlyWhenAskedFor)
{
    auto state = makeState();
    state->selectDates({dates::today().addDays(-2)});
    fake.visitAnswers[0].resolve(visitList({recordedVisit(1, "Completed", 2000), recordedVisit(2, "Skipped", 1000, 901)}));
    EXPECT_EQ(listedIds(state->visitsOnDateRangeResult().value()), std::vector<int>{1});
    state->setShowSkippedVisits(true);
    EXPECT_EQ(listedIds(state->visitsOnDateRangeResult().value()), (std::vector<int>{1, 2}));
    EXPECT_EQ(fake.visitRequests.size(), 1u) << "no new download";
}

TEST_F(VisitDaysStateTest, AVisitMadeByHandIsListedUntilTheNextLoadOfToday)
{
    auto state = makeState();
    // There are no selected days yet, so this has to do nothing rather than ask for an empty list
    // of dates.
    state->reloadSelectedDays();
    EXPECT_TRUE(fake.visitRequests.empty()) << "nothing to reload before a first selection";

    fake.defaultVisits.add(visitList({}));
    fake.visitAnswers[0].resolve(visitList({}));
    EXPECT_TRUE(state->visitsOnDateRangeResult().value()->empty());

    const qint64 now = scope.clock->now().toSecsSinceEpoch();
    // The visit is shown at once without a request, next to the empty answer for today.
    state->showPushedVisit(recordedVisit(5, "Completed", now));
    EXPECT_EQ(listedIds(state->visitsOnDateRangeResult().value()), std::vector<int>{5});

    state->reloadSelectedDays();
    ASSERT_EQ(fake.visitRequests.size(), 2u);
    EXPECT_EQ(fake.visitRequests[1], fake.visitRequests[0]);
    EXPECT_TRUE(state->loading().value());
    // The answer of the reload takes over: the visit made by hand is cleared to null and only what
    // the server gave is listed. Visit 5 is not in that answer, so it disappears.
    fake.visitAnswers[1].resolve(visitList({recordedVisit(6, "In Progress", now)}));
    EXPECT_EQ(state->pushedVisit().valueOr(std::make_shared<visits::Visit>()), nullptr);
    EXPECT_EQ(listedIds(state->visitsOnDateRangeResult().value()), std::vector<int>{6});
}

TEST_F(VisitDaysStateTest, ChangedLookupsBuildTheListsFirstThenTellTheBloc)
{
    auto state = makeState();
    state->selectDates({dates::today().addDays(-1)});
    fake.visitAnswers[0].resolve(visitList({recordedVisit(1, "Completed", 100)}));
    ASSERT_EQ(state->dateRangeLoadsShown(), 1);
    // Calls made up to here are dropped, so that only those caused by the four caches are
    // compared.
    fake.shownWhenLookupsChanged.clear();

    fake.users.add(std::make_shared<IdMap<users::User>>());
    fake.customers.add(std::make_shared<IdMap<customers::Customer>>());
    fake.routes.add(std::make_shared<IdMap<routes::Route>>());
    fake.locations.add(std::make_shared<IdMap<locations::Location>>());
    // One list was shown before, and each cache adds one. The numbers 2 to 5 mean the new list was
    // already out when the bloc was told; telling first would give 1 to 4.
    EXPECT_EQ(fake.shownWhenLookupsChanged, (std::vector<int>{2, 3, 4, 5}));

    fake.overrides.add(std::make_shared<const std::vector<Shared<routes::OneDayOverride>>>());
    EXPECT_EQ(fake.shownWhenLookupsChanged.size(), 4u) << "the overrides change only the plan";
    EXPECT_EQ(state->dateRangeLoadsShown(), 5) << "a past day has no plan to follow them";
}

TEST_F(VisitDaysStateTest, InactivePointsOfSaleAreLeftOutAndTheLoadingFlagIsSetByHand)
{
    auto state = makeState();
    state->selectDates({dates::today().addDays(-1)});
    fake.visitAnswers[0].resolve(visitList({recordedVisit(1, "Completed", 100), recordedVisit(2, "Completed", 90, 901)}));
    auto pos = std::make_shared<UIPos>();
    pos->skuLocationId = 901;
    pos->active = false;
    // The points of sale arrive after the answer, so the list already shown has to be filtered
    // again. Visit 2 is at SKU location 901 and goes.
    fake.poses.add(std::make_shared<const std::vector<std::shared_ptr<UIPos>>>(std::vector<std::shared_ptr<UIPos>>{pos}));
    EXPECT_EQ(listedIds(state->visitsOnDateRangeResult().value()), std::vector<int>{1});

    state->setLoading(true);
    EXPECT_TRUE(state->loading().value());
    state->setLoading(false);
    EXPECT_FALSE(state->loading().value());
}

TEST_F(VisitDaysStateTest, ALongListIsBuiltOffTheScreensThreadTheSameAndOnlyTheLatestIsShown)
{
    // Of the four visits, 2 is skipped and 4 is voided, so neither is listed. The other two are
    // ordered by start, 3000 before 2000, which gives 3 and then 1.
    const auto answer = visitList({recordedVisit(1, "Completed", 2000), recordedVisit(2, "Skipped", 1000, 901),
                                   recordedVisit(3, "Completed", 3000, 902), recordedVisit(4, "Voided", 4000, 903)});
    // At once, as a short list is.
    std::vector<int> expected;
    {
        auto shortList = makeState();
        shortList->selectDates({dates::today().addDays(-2)});
        // Both states of this test share one fake and its list of answers, so the newest promise
        // is taken instead of a fixed position.
        fake.visitAnswers.back().resolve(answer);
        expected = listedIds(shortList->visitsOnDateRangeResult().value());
        ASSERT_EQ(expected, (std::vector<int>{3, 1}));
    }

    auto state = makeState();
    state->setBuiltApartFrom(1); // every list, as a long one would be
    int lists = 0;
    // Only lists that are not null are counted, so the null sent when days are selected does not
    // add to the number of builds shown.
    auto counted = state->visitsOnDateRangeResult().listen([&lists](const SharedUIVisits& l) { lists += l ? 1 : 0; });
    state->selectDates({dates::today().addDays(-2)});
    fake.visitAnswers.back().resolve(answer);
    EXPECT_TRUE(state->isBuilding());
    EXPECT_EQ(state->visitsOnDateRangeResult().value(), nullptr);
    EXPECT_TRUE(state->loading().value()) << "the page shows it is loading until the list is in";
    // The finished list is taken over while the event loop runs, so the checks above still see the
    // build as running.
    ASSERT_TRUE(olp::test::waitUntil([&]() { return !state->isBuilding(); }, 3000));
    EXPECT_EQ(listedIds(state->visitsOnDateRangeResult().value()), expected);
    EXPECT_FALSE(state->loading().value());
    EXPECT_EQ(lists, 1);

    // Two rebuilds asked for in a row: the answer of the first is dropped, the list shown
    // before stays meanwhile and loading() stays false.
    state->setShowSkippedVisits(true);
    state->setShowSkippedVisits(false);
    EXPECT_EQ(listedIds(state->visitsOnDateRangeResult().value()), expected);
    EXPECT_FALSE(state->loading().value());
    ASSERT_TRUE(olp::test::waitUntil([&]() { return !state->isBuilding(); }, 3000));
    // Leaves time for the dropped first build to report. Without this, a stale list arriving late
    // would go unnoticed.
    olp::test::drainPast(50);
    EXPECT_EQ(lists, 2) << "only the latest build is shown";
    EXPECT_EQ(listedIds(state->visitsOnDateRangeResult().value()), expected);

    // A new selection drops a build still running for the one before.
    state->setShowSkippedVisits(true);
    state->selectDates({dates::today().addDays(-3)});
    // The running build is given up at once, not when it ends. Nothing is being built until the
    // new days are answered, which never happens here.
    EXPECT_FALSE(state->isBuilding());
    olp::test::drainPast(50);
    EXPECT_EQ(state->visitsOnDateRangeResult().value(), nullptr) << "the new days are not answered yet";
    EXPECT_TRUE(state->loading().value());
}

TEST_F(VisitDaysStateTest, TodaysPlanIsMadeAgainOnlyWhenWhatItIsMadeOfChanges)
{
    // Each call makes a new message, so equal overrides can be recognised only by their content.
    // The planned time is one hour into the day, so it belongs to that day without being its first
    // instant.
    const auto overrideOn = [](int id, const QDateTime& day, const std::string& work) {
        auto o = std::make_shared<routes::OneDayOverride>();
        o->set_id(id);
        o->set_route_id(7);
        o->set_point_of_sale_id(40);
        o->set_type_of_work(work);
        o->mutable_planned_date()->set_seconds(day.toSecsSinceEpoch() + 3600);
        return Shared<routes::OneDayOverride>(o);
    };
    const auto overrides = [](std::vector<Shared<routes::OneDayOverride>> list) {
        return std::make_shared<const std::vector<Shared<routes::OneDayOverride>>>(std::move(list));
    };
    const QDateTime today = dates::today();
    auto state = makeState();
    fake.overrides.add(overrides({overrideOn(1, today, "Service")}));
    fake.defaultVisits.add(visitList({}));
    fake.visitAnswers[0].resolve(visitList({recordedVisit(1, "Completed", scope.clock->now().toSecsSinceEpoch())}));
    // The counts are taken after the setup and compared by their growth, as the number of plans
    // the setup itself needs is not part of the rule.
    const int plans = state->plansMade();
    const int shown = state->dateRangeLoadsShown();
    ASSERT_GE(plans, 1);
    const auto listed = listedIds(state->visitsOnDateRangeResult().value());

    // The overrides loaded again for a longer span: the same ones for today (new messages),
    // others for other days. Today's plan stands, and the list is not built again.
    fake.overrides.add(overrides(
        {overrideOn(2, today.addDays(-3), "Service"), overrideOn(1, today, "Service"), overrideOn(3, today.addDays(2), "Fill")}));
    EXPECT_EQ(state->plansMade(), plans);
    EXPECT_EQ(state->dateRangeLoadsShown(), shown);
    EXPECT_EQ(listedIds(state->visitsOnDateRangeResult().value()), listed);

    // An override of today that changed, or one more, plans again.
    fake.overrides.add(overrides({overrideOn(1, today, "Fill")}));
    EXPECT_EQ(state->plansMade(), plans + 1);
    EXPECT_EQ(state->dateRangeLoadsShown(), shown + 1);
    fake.overrides.add(overrides({overrideOn(1, today, "Fill"), overrideOn(4, today, "Service")}));
    EXPECT_EQ(state->plansMade(), plans + 2);

    // New routes plan again; so does the same day chosen again.
    fake.routes.add(std::make_shared<IdMap<routes::Route>>());
    EXPECT_EQ(state->plansMade(), plans + 3);
    // Choosing today again makes a new plan even though neither the routes nor the overrides
    // changed, unlike a refresh of the overrides.
    state->selectDates({today});
    fake.visitAnswers.back().resolve(visitList({}));
    EXPECT_EQ(state->plansMade(), plans + 4);
}

// Making a plan and reading the schedules are counted apart. Coming back to today may plan again,
// but what was read from the schedules is kept through the visit to another day and given up only
// when new routes arrive.
TEST_F(VisitDaysStateTest, TodayChosenAgainAfterOtherDaysReusesItsPlanOfTheSchedules)
{
    const QDateTime today = dates::today();
    auto state = makeState();
    fake.defaultVisits.add(visitList({}));
    fake.visitAnswers[0].resolve(visitList({recordedVisit(1, "Completed", scope.clock->now().toSecsSinceEpoch())}));
    // The starting number is kept, so the checks below hold however often the setup had to read
    // the schedules.
    const int read = state->schedulesRead();
    ASSERT_GE(read, 1);
    const auto listed = listedIds(state->visitsOnDateRangeResult().value());

    // A past day, then today again: the same list, the schedules not read again.
    state->selectDates({today.addDays(-2)});
    fake.visitAnswers.back().resolve(visitList({}));
    state->selectDates({today});
    fake.visitAnswers.back().resolve(visitList({recordedVisit(1, "Completed", scope.clock->now().toSecsSinceEpoch())}));
    // Waits in case the list is built apart, so that the finished list is compared and not the
    // null shown while loading.
    ASSERT_TRUE(olp::test::waitUntil([&]() { return !state->isBuilding(); }, 3000));
    EXPECT_EQ(state->schedulesRead(), read);
    EXPECT_EQ(listedIds(state->visitsOnDateRangeResult().value()), listed);

    // New routes are read.
    fake.routes.add(std::make_shared<IdMap<routes::Route>>());
    EXPECT_EQ(state->schedulesRead(), read + 1);
}

} // namespace OLP_TEST_FILE
