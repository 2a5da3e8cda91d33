/*
 * Runs the whole MoneyRoomBloc on one fake backend, to check that its parts work together:
 * collectVisits downloads and gives the refresh, bags and routeSummaries react to it, and counted
 * bags leave through the upload sink. The fake answers its downloads immediately, so results can
 * be read right after a call. Timers are fired by hand and the clock stands still at 14:05 on 4
 * March 2024.
 */
#include <gtest/gtest.h>

#include "blocs/money_room/MoneyRoomBloc.h"
#include "clients/Ridozudo.h"
#include "models/UIRoute.h"
#include "support/MoneyRoomFixtures.h"
#include "support/TestPlatform.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using test::collectVisit;
using test::localSeconds;

class MoneyRoomBlocTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake.fillEmpty();
        auto routes = std::make_shared<IdMap<routes::Route>>();
        routes->insert(7, test::routeMessage(7, QStringLiteral("R7")));
        fake.routes.add(routes);
    }
    std::unique_ptr<MoneyRoomBloc> make()
    {
        MoneyRoomClock clock;
        clock.timers = timers.sources();
        clock.now = [this]() { return now; };
        // The ids run uuid-1, uuid-2 and so on, so that they are the same in each run.
        clock.newUuid = [this]() { return QStringLiteral("uuid-%1").arg(++uuids); };
        auto bloc = std::make_unique<MoneyRoomBloc>(fake.backend(), clock);
        // The sink takes the place of the upload queue and keeps a copy of each report, so later
        // changes to a bag do not alter what was recorded.
        bloc->bags().setUploadSink([this](const UIDiruvurReport& r) { uploaded.push_back(r); });
        return bloc;
    }

    void TearDown() override { setConsoleEnabled(true); }
    // Members are initialised in the order of their declaration, so the comma expression turns the
    // console off before the platform scope and the fake are built, which is earlier than SetUp
    // could do it. Keep it above them.
    bool quiet = (setConsoleEnabled(false), true);
    test::TestPlatformScope scope;
    test::FakeMoneyRoomBackend fake;
    test::ManualTimers timers;
    QDateTime now = QDateTime(QDate(2024, 3, 4), QTime(14, 5), Qt::LocalTime);
    int uuids = 0;
    std::vector<UIDiruvurReport> uploaded;
};

TEST_F(MoneyRoomBlocTest, AFreshBlocDownloadsTodayAndRefreshesOnItsTick)
{
    auto bloc = make();
    ASSERT_EQ(bloc->collectVisits().outSelectedRoutesDate().value(),
              (moneyroom::DateList{QDateTime(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC)}));
    // One request for the visits not completed and one for the completed; apart from that filter
    // they cover the same day, from midnight to 23:59:59, for all routes.
    ASSERT_EQ(fake.requests.size(), 2u);
    for (const auto& r : fake.requests) {
        EXPECT_EQ(r.since(), localSeconds(2024, 3, 4, 0, 0));
        EXPECT_EQ(r.till(), localSeconds(2024, 3, 4, 23, 59) + 59);
        EXPECT_EQ(r.type_of_work(), "collect");
        EXPECT_EQ(r.page_size(), 5000);
        EXPECT_FALSE(r.has_route_id());
    }
    EXPECT_FALSE(bloc->collectVisits().isLoading().value());
    auto* tick = timers.withInterval(CollectVisitsState::refreshIntervalMs);
    ASSERT_TRUE(tick);
    tick->fire();
    EXPECT_EQ(fake.requests.size(), 4u);

    // The delayed refresh waits 3 s after the last request.
    int refreshes = 0;
    auto sub = bloc->routeSummaries().allUIRoutesWithUIVisitsOnDateRange().listen([&](const RouteSummaryList&) { ++refreshes; });
    bloc->routeSummaries().inUiRoutes({});
    // Taken after listening and after setting the routes, as both may already have caused an
    // emission.
    const int before = refreshes;
    bloc->collectVisits().delayedRefresh();
    bloc->collectVisits().delayedRefresh();
    auto* delay = timers.withInterval(CollectVisitsState::delayedRefreshMs);
    ASSERT_TRUE(delay);
    EXPECT_EQ(refreshes, before);
    delay->fire();
    // Compared with greater than, because one refresh may lead to more than one emission of the
    // summaries.
    EXPECT_GT(refreshes, before);
}

TEST_F(MoneyRoomBlocTest, ACounterReportCountsTheRoutesBagAndGoesToTheQueue)
{
    const auto t = localSeconds(2024, 3, 4, 9);
    // This is what the fake returns for the bags' download by route, which asks for visits
    // completed or not.
    fake.any = {collectVisit({.id = 1, .bag = QStringLiteral("11"), .started = t, .completed = t})};
    auto bloc = make();
    std::vector<moneyroom::ReportList> lists;
    // The listener has to be there before openRouteBags, because this stream does not repeat its
    // last list for those who come later.
    auto sub = bloc->bags().allUIReportsForUIRouteCache().listen([&](const moneyroom::ReportList& l) { lists.push_back(l); });
    std::vector<moneyroom::ReportPtr> popups;
    auto popupSub = bloc->bags().lastCounterReport().listen([&](const moneyroom::ReportPtr& r) { popups.push_back(r); });
    bloc->bags().openRouteBags(7);
    ASSERT_FALSE(lists.empty());
    ASSERT_EQ(lists.back().size(), 1u);
    EXPECT_EQ(lists.back()[0]->state, UIDiruvurReportState::notCounted);
    EXPECT_EQ(fake.requests.back().route_id(), 7);

    bloc->bags().intReportFromBLE(DiruvurReport{QStringLiteral("11"), 150, 2600, QStringLiteral("log")});
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->state, UIDiruvurReportState::counted);
    ASSERT_EQ(uploaded.size(), 1u);
    EXPECT_EQ(uploaded[0].coins, 150);
    EXPECT_EQ(uploaded[0].visitId, 1);

    // Unknown bag: a new unassigned report of the route, kept across refreshes.
    bloc->bags().intReportFromBLE(DiruvurReport{QStringLiteral("99"), 1, 2, QString()});
    ASSERT_EQ(uploaded.size(), 2u);
    EXPECT_EQ(uploaded[1].state, UIDiruvurReportState::notAssigned);
    // No visit carries bag 99, so the report takes its route from the selection.
    EXPECT_EQ(uploaded[1].routeId, 7);
    bloc->resyncData();
    const auto& last = lists.back();
    // The fake's visits still know nothing of bag 99 after the resync, so its presence shows that
    // the new download was merged with the local report and did not replace it.
    EXPECT_TRUE(std::any_of(last.begin(), last.end(), [](const auto& r) { return r->bagNumber == QStringLiteral("99"); }));

    // The cache does not replay.
    int replayed = 0;
    auto late = bloc->bags().allUIReportsForUIRouteCache().listen([&](const moneyroom::ReportList&) { ++replayed; });
    EXPECT_EQ(replayed, 0);
}

TEST_F(MoneyRoomBlocTest, AssigningAndDeletingWorkOnTheSelectedBag)
{
    auto bloc = make();
    auto visit = std::make_shared<UIVisit>();
    visit->id = 5;
    visit->routeId = 7;
    bloc->bags().assignCurrentUIReportToUIVisitAndUpload(visit);
    EXPECT_TRUE(uploaded.empty()) << "nothing selected, nothing sent";
    auto bag = std::make_shared<UIDiruvurReport>();
    bag->uuid = QStringLiteral("bag-1");
    bag->bagNumber = QStringLiteral("42");
    bag->routeId = 3;
    bloc->bags().selectUIReport(bag);
    bloc->bags().assignCurrentUIReportToUIVisitAndUpload(visit);
    ASSERT_EQ(uploaded.size(), 1u);
    EXPECT_EQ(uploaded[0].visitId, 5);
    EXPECT_EQ(uploaded[0].coins, 0) << "absent amounts are sent as 0";
    // The selection follows the bag's own route 3 and not route 7 of the visit it was assigned to.
    EXPECT_EQ(bloc->bags().selectedRouteId().value(), 3);

    auto noUuid = std::make_shared<UIDiruvurReport>();
    // Without a uuid the deletion answers false and does not reach the backend, as the empty list
    // of deletions shows.
    EXPECT_FALSE(bloc->bags().deleteCurrentUIReportToUIVisitAndUpload(noUuid).value());
    EXPECT_TRUE(fake.deleted.empty());
    EXPECT_TRUE(bloc->bags().deleteCurrentUIReportToUIVisitAndUpload(bag).value());
    EXPECT_EQ(fake.deleted, (std::vector<QString>{QStringLiteral("bag-1")}));
}

TEST_F(MoneyRoomBlocTest, LoadingVisitsNeverTouchesTheUploadFlag)
{
    auto bloc = make();
    int flagWrites = 0;
    auto sub = Ridozudo::instance().isUploading().listen([&](bool) { ++flagWrites; });
    // Listening may deliver the current value of this shared instance, so writes are compared with
    // the count after it.
    const int before = flagWrites;
    (void)bloc->bags().loadVisits(std::nullopt, 7);
    EXPECT_EQ(flagWrites, before);
    // With no range given, the request starts 15 days before today's midnight, on 18 February, and
    // has no end.
    EXPECT_EQ(fake.requests.back().since(), localSeconds(2024, 3, 4) - 15LL * 24 * 3600);
    EXPECT_FALSE(fake.requests.back().has_till());
}

} // namespace OLP_TEST_FILE
