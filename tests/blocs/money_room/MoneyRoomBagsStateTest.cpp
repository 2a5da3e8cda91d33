/*
 * Tests MoneyRoomBagsState by itself, with subjects and counters in the place of the bloc around
 * it. The state loads the visits of the selected route when the refresh signal comes and joins
 * them with that route's unassigned bags; counter reports, deletions and the picker then work on
 * top of that. Asking for a resync merely raises a number here, so no new download follows from it
 * and a test that wants one must add to the refresh subject itself.
 */
#include <gtest/gtest.h>

#include "blocs/money_room/MoneyRoomBagsState.h"
#include "support/MoneyRoomFixtures.h"
#include "support/TestPlatform.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using test::collectVisit;
using test::localSeconds;

namespace {

// The bags' view of the bloc: the caches and the visit lists of a fake money-room backend,
// the refresh signal, the chosen days, the unassigned bags and their range as subjects the
// test fills; what the bags tell the bloc is counted.
struct FakeBags : test::FakeMoneyRoomBackend {
    rx::BehaviorSubject<bool> refresh;
    rx::BehaviorSubject<moneyroom::DateList> dates;
    rx::BehaviorSubject<SharedCountOperations> abandonedOps;
    rx::BehaviorSubject<UIDateRange> range;
    int resyncs = 0;
    int uuids = 0;
    // Read at each call, so a test can let downloads fail after the state has been built.
    bool failLoads = false;
    QDateTime now = QDateTime(QDate(2024, 3, 4), QTime(14, 5), Qt::LocalTime);

    MoneyRoomBagsBackend slice()
    {
        // The slice takes over the caches and the calls of the full backend. The visit download is
        // wrapped so that it can fail; the wrapper records the request itself on that path, since
        // the wrapped call is then not reached.
        const MoneyRoomBackend b = backend();
        MoneyRoomBagsBackend s;
        s.loadVisits = [this, load = b.loadVisits](const visits::ListVisitsRequest& r) {
            if (!failLoads)
                return load(r);
            requests.push_back(r);
            return rx::Future<SharedList<visits::Visit>>::failed(rx::makeError(std::runtime_error("UNAVAILABLE")));
        };
        s.deleteBag = b.deleteBag;
        s.users = users;
        s.locations = locations;
        s.routes = routes;
        s.customers = customers;
        // The state gets the same subjects that the test holds, so a value added to the fake after
        // this point still reaches it.
        s.refreshSignal = refresh;
        s.selectedDates = dates;
        s.abandoned = abandonedOps;
        s.unassignedRange = range;
        s.now = [this]() { return now; };
        s.newUuid = [this]() { return QStringLiteral("uuid-%1").arg(++uuids); };
        // Every slice of one fake raises the same counter, also when two states are built from it.
        s.resync = [this]() { ++resyncs; };
        return s;
    }
};

class MoneyRoomBagsStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        fake.fillEmpty();
        auto map = std::make_shared<IdMap<routes::Route>>();
        map->insert(7, test::routeMessage(7, QStringLiteral("R7")));
        fake.routes.add(map);
        fake.dates.add({QDateTime(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC)});
        // Built here and not as a plain member, because the caches and the chosen day are to have
        // their values before the state first reads them.
        state.emplace(fake.slice());
        state->setUploadSink([this](const UIDiruvurReport& r) { uploaded.push_back(r); });
        subs += state->allUIReportsForUIRouteCache().listen([this](const moneyroom::ReportList& l) { merged.push_back(l); });
    }
    void TearDown() override { setConsoleEnabled(true); }

    test::TestPlatformScope scope;
    FakeBags fake;
    std::optional<MoneyRoomBagsState> state;
    std::vector<UIDiruvurReport> uploaded;
    std::vector<moneyroom::ReportList> merged;
    // Declared last and so destroyed first, before the state and the list that its listener writes
    // to.
    rx::SubscriptionBag subs;
};

} // namespace

TEST_F(MoneyRoomBagsStateTest, TheSelectedRoutesBagsLoadOnTheRefreshSignalWithItsUnassignedBags)
{
    const auto t = localSeconds(2024, 3, 4, 9);
    // Visit 2 has no bag number and must not show up as a bag.
    fake.any = {collectVisit({.id = 1, .bag = QStringLiteral("11"), .started = t, .completed = t}),
                collectVisit({.id = 2, .bag = QString(), .started = t, .completed = t})};
    // The last argument is the route: bag 90 belongs to route 7, bag 91 to route 8. With route 7
    // selected, the expected list is visit 1 and bag 90.
    fake.abandonedOps.add(std::make_shared<const std::vector<visits::CountOperation>>(
        std::vector<visits::CountOperation>{test::countOperation(QStringLiteral("90"), 1, 1, QStringLiteral("op-7"), 7),
                                            test::countOperation(QStringLiteral("91"), 1, 1, QStringLiteral("op-8"), 8)}));
    state->selectRouteId(7);
    EXPECT_EQ(fake.resyncs, 1) << "a new route resyncs";
    EXPECT_TRUE(fake.requests.empty()) << "nothing before the refresh signal";

    fake.refresh.add(true);
    ASSERT_EQ(fake.requests.size(), 1u);
    EXPECT_EQ(fake.requests[0].route_id(), 7);
    EXPECT_EQ(fake.requests[0].work_completed(), visits::Any);
    EXPECT_EQ(fake.requests[0].since(), localSeconds(2024, 3, 4));
    const auto reports = state->routeReports().value();
    ASSERT_EQ(reports.size(), 2u) << "the visit with a bag and the route's own unassigned bag";
    ASSERT_FALSE(merged.empty());
    EXPECT_EQ(merged.back().size(), 2u);

    // A failed download shows no visits.
    fake.failLoads = true;
    // Adding true a second time loads again; the signal counts as an event, even when its value
    // has not changed.
    fake.refresh.add(true);
    // The bag that remains is 90, which comes from the unassigned bags and not from the failed
    // download.
    EXPECT_EQ(state->routeReports().value().size(), 1u);
}

TEST_F(MoneyRoomBagsStateTest, ACounterReportIsShownUploadedAndResyncs)
{
    const auto t = localSeconds(2024, 3, 4, 9);
    fake.any = {collectVisit({.id = 1, .bag = QStringLiteral("11"), .started = t, .completed = t})};
    fake.abandonedOps.add(nullptr);
    // The signal has its value before the route is opened, so openRouteBags can load straight
    // away.
    fake.refresh.add(true);
    state->openRouteBags(7);
    // The fallback is deliberately not null: a stream without a value would fail here, so this
    // proves that a null selection was really sent.
    EXPECT_EQ(state->userSelectedUIReport().valueOr(std::make_shared<UIDiruvurReport>()), nullptr) << "no bag selected";
    std::vector<moneyroom::ReportPtr> popups;
    auto sub = state->lastCounterReport().listen([&popups](const moneyroom::ReportPtr& r) { popups.push_back(r); });
    // Taken after the route was opened, so that the resync of the report is counted alone.
    const int resyncs = fake.resyncs;

    state->intReportFromBLE(DiruvurReport{QStringLiteral("11"), 150, 2600, QStringLiteral("log")});
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->state, UIDiruvurReportState::counted);
    ASSERT_EQ(uploaded.size(), 1u);
    // Bag number 11 is matched to the visit that carries it, and the upload names that visit.
    EXPECT_EQ(uploaded[0].visitId, 1);
    EXPECT_EQ(state->counterReports().value().size(), 1u);
    EXPECT_EQ(fake.resyncs, resyncs + 1);

    state->inBleStatusFromBLE(BleStatus::connected);
    EXPECT_EQ(state->bleStatus().value(), BleStatus::connected);
    state->inBleLog(QStringLiteral("connected"));
    EXPECT_EQ(state->bleLog().value(), QStringLiteral("connected"));
}

TEST_F(MoneyRoomBagsStateTest, DeletingABagSelectsItsRouteAndResyncsWhateverTheAnswer)
{
    auto bag = std::make_shared<UIDiruvurReport>();
    bag->uuid = QStringLiteral("bag-1");
    bag->routeId = 3;
    auto deleted = state->deleteCurrentUIReportToUIVisitAndUpload(bag);
    // The fake answers at once, so the result can be read without running the event loop.
    ASSERT_TRUE(deleted.isReady());
    EXPECT_TRUE(deleted.value());
    EXPECT_EQ(fake.deleted, (std::vector<QString>{QStringLiteral("bag-1")}));
    EXPECT_EQ(state->selectedRouteId().value(), 3);
    EXPECT_EQ(fake.resyncs, 2) << "the route's own resync, then one more";

    MoneyRoomBagsBackend failing = fake.slice();
    failing.deleteBag = [](const visits::DeleteAbandonedCountOperationsRequest&) {
        return rx::Future<bool>::failed(rx::makeError(std::runtime_error("UNAVAILABLE")));
    };
    MoneyRoomBagsState other(std::move(failing));
    auto refused = other.deleteCurrentUIReportToUIVisitAndUpload(bag);
    ASSERT_TRUE(refused.isReady());
    // The failed call turns into a plain false; the caller gets a value and no error.
    EXPECT_FALSE(refused.value());
    // The second state shares the counter. It had no route yet, so it adds the same two resyncs, 2
    // + 2 = 4, although its deletion was refused.
    EXPECT_EQ(fake.resyncs, 4);
}

TEST_F(MoneyRoomBagsStateTest, ThePickerLoadsTheUnassignedRangeWidenedToTheChosenDays)
{
    UIDateRange range;
    range.start = QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::LocalTime);
    range.end = QDateTime(QDate(2024, 3, 2), QTime(12, 0), Qt::LocalTime);
    fake.range.add(range);
    const auto t = localSeconds(2024, 3, 2, 9);
    // Both visits have a bag and lie in the range, but visit 5 is started and not completed, so
    // the picker leaves it out.
    fake.any = {collectVisit({.id = 4, .bag = QStringLiteral("44"), .started = t, .completed = t}),
                collectVisit({.id = 5, .bag = QStringLiteral("55"), .started = t, .completed = 0, .status = QStringLiteral("Started")})};
    std::vector<UIDiruvurReportList> shown;
    auto sub = state->uiReportsForPicker().listen([&shown](const UIDiruvurReportList& l) { shown.push_back(l); });
    EXPECT_TRUE(fake.requests.empty()) << "nothing before the picker opens";
    state->openPicker();
    ASSERT_EQ(fake.requests.size(), 1u);
    EXPECT_FALSE(fake.requests[0].has_route_id());
    // The start comes from the unassigned range, as 1 March is before the chosen 4 March; the end
    // comes from the chosen day, which is later than 2 March.
    EXPECT_EQ(fake.requests[0].since(), localSeconds(2024, 3, 1));
    // The chosen day's window ends at its last second, local, which is held in UTC: west of UTC
    // that lies on the next date, and the picker's range runs to that date's end.
    EXPECT_EQ(fake.requests[0].till(), localSeconds(2024, 3, 5, 23, 59) + 59);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].size(), 1u) << "only the completed visit with a bag";
    EXPECT_EQ(shown[0][0]->visitId, 4);

    (void)state->loadVisits(std::nullopt, 7);
    // Without a start date, loadVisits falls back to this limit.
    EXPECT_EQ(fake.requests.back().since(), state->getLast15DaysDate());
    // Counted from the start of today and not from 14:05: 15 days of 24 hours are 1,296,000
    // seconds, which leads from 4 March 2024 back to 18 February.
    EXPECT_EQ(state->getLast15DaysDate(), localSeconds(2024, 3, 4) - 15LL * 24 * 3600);
}

} // namespace OLP_TEST_FILE
