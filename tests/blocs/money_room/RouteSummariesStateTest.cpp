/*
 * Drives a RouteSummariesState from subjects and caches that the test fills by hand. Summaries are
 * built when the refresh signal, both visit lists, the loose count operations, the dates and the
 * route list are all there, and again on each later refresh; the bags to collect also wait for the
 * overrides. Separately, the unassigned range filters the loose count operations, and changing it
 * asks for a download first.
 */
#include <gtest/gtest.h>

#include "blocs/money_room/RouteSummariesState.h"
#include "models/UIRoute.h"
#include "support/MoneyRoomFixtures.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using test::collectVisit;
using test::localSeconds;

namespace {

// What the routes page reads of the bloc, each a subject the test fills, and the downloads
// it asks for (with the range as it was then).
struct FakeSummaries {
    rx::BehaviorSubject<bool> refresh;
    rx::BehaviorSubject<UIVisitList> notCounted;
    rx::BehaviorSubject<UIVisitList> counted;
    rx::BehaviorSubject<SharedCountOperations> abandoned;
    rx::BehaviorSubject<moneyroom::DateList> dates;
    ListCache<routes::OneDayOverride> overrides;
    MapCache<routes::Route> routes;
    std::vector<std::optional<UIDateRange>> rangeWhenDownloaded;
    // Stays null while the state is being constructed, because the backend is handed over before
    // the state has an address; SetUp fills it in afterwards.
    const RouteSummariesState* state = nullptr;
    QDateTime now = QDateTime(QDate(2024, 3, 4), QTime(14, 5), Qt::LocalTime);

    RouteSummariesBackend slice()
    {
        RouteSummariesBackend b;
        b.refreshSignal = refresh;
        b.notCountedUIVisits = notCounted;
        b.countedUIVisits = counted;
        b.abandoned = abandoned;
        b.selectedDates = dates;
        b.overrides = overrides;
        b.routes = routes;
        // This callback and the download one capture the fake's address, so the fake must neither
        // move nor be destroyed while the state can still call them.
        b.now = [this]() { return now; };
        b.triggerDownload = [this]() { rangeWhenDownloaded.push_back(state ? state->unassignedRange().valueOrNull() : std::nullopt); };
        return b;
    }
};

class RouteSummariesStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto map = std::make_shared<IdMap<routes::Route>>();
        map->insert(7, test::routeMessage(7, QStringLiteral("R7")));
        fake.routes.add(map);
        state.emplace(fake.slice());
        fake.state = &*state;
    }

    // Reads the route cache directly, so routes must already hold a value, as SetUp sees to. The
    // visits start at 9:00, before the fake's now of 14:05.
    UIVisitList visitsOfRoute7(std::vector<int> ids) const
    {
        const auto t = localSeconds(2024, 3, 4, 9);
        std::vector<Shared<visits::Visit>> messages;
        for (const int id : ids)
            messages.push_back(collectVisit({.id = id, .started = t, .completed = t}));
        return moneyroom::createUIVisits({}, *fake.routes.value(), messages, {});
    }

    test::TestPlatformScope scope;
    // Declared ahead of state on purpose: members are destroyed in reverse order, so the state
    // goes first, while the subjects and callbacks it was given still exist.
    FakeSummaries fake;
    std::optional<RouteSummariesState> state;
};

} // namespace

TEST_F(RouteSummariesStateTest, SummariesAreBuiltOnceEveryInputIsThereAndAgainOnEachRefresh)
{
    std::vector<RouteSummaryList> shown;
    auto sub = state->allUIRoutesWithUIVisitsOnDateRange().listen([&shown](const RouteSummaryList& l) { shown.push_back(l); });
    fake.refresh.add(true);
    fake.notCounted.add(visitsOfRoute7({1, 2}));
    fake.counted.add({});
    // A null list still counts as a delivered input; the summaries are held back only by the
    // missing route list.
    fake.abandoned.add(nullptr);
    fake.dates.add({QDateTime(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC)});
    EXPECT_TRUE(shown.empty()) << "no route list yet";

    state->inUiRoutes({std::make_shared<UIRoute>(UIRoute::fromGrpc(*fake.routes.value()->value(7)))});
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].size(), 1u);
    EXPECT_EQ(shown[0][0]->uncountedBags, 2);
    // Adding the same value again still triggers a rebuild, as the signal works by its emission
    // and not by a change.
    fake.refresh.add(true);
    EXPECT_EQ(shown.size(), 2u);

    // Starts at -1 because 0 is a real result, so the checks can tell "nothing emitted" from "no
    // bags".
    int bags = -1;
    auto bagsSub = state->outbagsToCollect().listen([&bags](int n) { bags = n; });
    EXPECT_EQ(bags, -1) << "not before the overrides";
    fake.overrides.add(std::make_shared<const std::vector<Shared<routes::OneDayOverride>>>());
    EXPECT_EQ(bags, 0) << "route 7 has no schedule";
}

TEST_F(RouteSummariesStateTest, ANewRangeDownloadsFirstAndTheUnassignedBagsFollowIt)
{
    const UIDateRange initial = state->unassignedRange().value();
    EXPECT_EQ(initial.start, QDateTime(QDate(2024, 3, 3), QTime(0, 0), Qt::LocalTime)) << "from yesterday's local midnight";

    std::vector<std::size_t> shown;
    auto sub = state->abandonedCountOperationsByDate().listen([&shown](const CountMoneyOperationList& l) { shown.push_back(l.size()); });
    const auto at = [](int d, int h) { return test::utcSeconds(2024, 3, d, h); };
    // Under the initial range, which starts at March 3, the bag of the 3rd shows and the one of
    // the 1st doesn't, which gives a size of 1.
    fake.abandoned.add(std::make_shared<const std::vector<visits::CountOperation>>(std::vector<visits::CountOperation>{
        test::countOperation(QStringLiteral("1"), 1, 1, QStringLiteral("a"), 7, at(3, 12)),
        test::countOperation(QStringLiteral("2"), 1, 1, QStringLiteral("b"), 7, at(1, 12))}));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back(), 1u);

    // Both ends are the same midnight, which selects the single day of March 1.
    UIDateRange older;
    older.start = QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC);
    older.end = QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC);
    state->setUnassignedRange(older);
    ASSERT_EQ(fake.rangeWhenDownloaded.size(), 1u);
    // The callback noted the range at the time of the call, so finding the initial one here proves
    // the order.
    EXPECT_EQ(fake.rangeWhenDownloaded[0], std::optional<UIDateRange>(initial)) << "the download is asked for before the range changes";
    EXPECT_EQ(state->unassignedRange().value(), older);
    EXPECT_EQ(shown.back(), 1u) << "the bag of the 1st";

    // A reset goes through a download as well. It gives back exactly the initial range because the
    // fake's now hasn't moved.
    state->resetUnassignedRange();
    EXPECT_EQ(fake.rangeWhenDownloaded.size(), 2u);
    EXPECT_EQ(state->unassignedRange().value(), initial);
}

} // namespace OLP_TEST_FILE
