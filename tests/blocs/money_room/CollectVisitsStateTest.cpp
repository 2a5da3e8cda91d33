/*
 * Drives a CollectVisitsState whose downloads return futures that the test resolves itself, so the
 * test decides when, in which order and whether an answer comes. Creating the state or choosing
 * other days asks for two visit lists, first the not completed and then the completed visits, and
 * for the abandoned count operations, called bags here. The lists for the screen wait for a
 * refresh signal, which the arrival of the first bags gives. The clock is a field of the fixture
 * and the timers are fired by hand, so no test waits for real time.
 */
#include <gtest/gtest.h>

#include <map>

#include "blocs/money_room/CollectVisitsState.h"
#include "support/MoneyRoomFixtures.h"
#include "support/TestPlatform.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using test::collectVisit;
using test::localSeconds;

namespace {

// The caches of a fake money-room backend, and its visit and bag downloads answered by hand,
// each kept by its work-completed filter.
struct FakeCollect : test::FakeMoneyRoomBackend {
    // The vectors keep the order of the calls: index 0 is the first download with that filter,
    // index 1 the one after it. A promise left unresolved stands for a download still under way.
    std::map<visits::WorkCompleted, std::vector<rx::Promise<SharedList<visits::Visit>>>> visitAnswers;
    std::vector<rx::Promise<std::vector<visits::CountOperation>>> bagAnswers;

    // The callbacks hold a pointer to this fake, so it must outlive the state that receives the
    // slice. The tests keep to that by making the state a local, which is destroyed before the
    // fixture's members.
    CollectVisitsBackend slice(test::ManualTimers& timers, std::function<QDateTime()> now)
    {
        CollectVisitsBackend b;
        b.loadVisits = [this](const visits::ListVisitsRequest& r) {
            requests.push_back(r);
            auto& answers = visitAnswers[r.work_completed()];
            answers.emplace_back();
            return answers.back().future();
        };
        b.loadAbandonedCountOperations = [this]() {
            bagAnswers.emplace_back();
            return bagAnswers.back().future();
        };
        b.users = users;
        b.locations = locations;
        b.routes = routes;
        b.customers = customers;
        b.products = products;
        b.images = images;
        b.now = std::move(now);
        b.timers = timers.sources();
        return b;
    }
};

SharedList<visits::Visit> listOfVisits(std::vector<Shared<visits::Visit>> visits)
{
    return std::make_shared<const std::vector<Shared<visits::Visit>>>(std::move(visits));
}

class CollectVisitsStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        fake.fillEmpty();
        // Added after fillEmpty, so that the map with route 7 is the later value of the routes
        // cache.
        auto routes = std::make_shared<IdMap<routes::Route>>();
        routes->insert(7, test::routeMessage(7, QStringLiteral("R7")));
        fake.routes.add(routes);
    }
    void TearDown() override { setConsoleEnabled(true); }

    std::unique_ptr<CollectVisitsState> make()
    {
        // The clock callback reads the field at each call and keeps no copy of it.
        return std::make_unique<CollectVisitsState>(fake.slice(timers, [this]() { return now; }));
    }

    test::TestPlatformScope scope;
    FakeCollect fake;
    test::ManualTimers timers;
    QDateTime now = QDateTime(QDate(2024, 3, 4), QTime(14, 5), Qt::LocalTime);
};

} // namespace

TEST_F(CollectVisitsStateTest, TodayDownloadsAtOnceAndTheVisitsAreBuiltWithTheCaches)
{
    auto state = make();
    // The clock stands at 14:05 local time, yet the chosen day is the bare date, held as midnight
    // UTC. The request turns that date into local time again: its since is the local start of 4
    // March.
    EXPECT_EQ(state->outSelectedRoutesDate().value(), (moneyroom::DateList{QDateTime(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC)}));
    EXPECT_TRUE(state->isLoading().value());
    ASSERT_EQ(fake.requests.size(), 2u);
    EXPECT_EQ(fake.requests[0].work_completed(), visits::NotCompleted);
    EXPECT_EQ(fake.requests[1].work_completed(), visits::Completed);
    EXPECT_EQ(fake.requests[0].since(), localSeconds(2024, 3, 4));
    ASSERT_EQ(fake.bagAnswers.size(), 1u);
    EXPECT_FALSE(state->countedUIVisits().hasValue()) << "nothing before the refresh signal";

    const auto t = localSeconds(2024, 3, 4, 9);
    fake.visitAnswers[visits::NotCompleted][0].resolve(listOfVisits({collectVisit({.id = 1, .started = t})}));
    // One of the two visit answers is enough to end the loading; the completed visits are still
    // open at this point.
    EXPECT_FALSE(state->isLoading().value());
    fake.visitAnswers[visits::Completed][0].resolve(
        listOfVisits({collectVisit({.id = 2, .started = t}), collectVisit({.id = 3, .started = t})}));
    // Both visit answers are in, but without a refresh signal there is still no list, not even an
    // empty one.
    EXPECT_FALSE(state->countedUIVisits().hasValue());
    fake.bagAnswers[0].resolve({test::countOperation(QStringLiteral("11"), 1, 2, QStringLiteral("op-1"))});
    ASSERT_TRUE(state->outAbandonedCountOperations().value());
    EXPECT_EQ(state->outAbandonedCountOperations().value()->size(), 1u);
    EXPECT_TRUE(state->refreshSignal().hasValue()) << "the bags' arrival builds the lists";
    ASSERT_EQ(state->notCountedUIVisits().value().size(), 1u);
    // The three visits differ in nothing but their id, so it is the download they came from that
    // sorts them: 1 answered NotCompleted, 2 and 3 answered Completed.
    EXPECT_EQ(state->notCountedUIVisits().value()[0]->id, 1);
    EXPECT_EQ(state->countedUIVisits().value().size(), 2u);
}

// A refresh of days already answered that fails keeps their lists; days never answered say
// they could not be loaded, rather than reading as days without visits.
TEST_F(CollectVisitsStateTest, AFailedDownloadKeepsTheDaysAnsweredAndTellsOfDaysNeverAnswered)
{
    std::vector<rx::Promise<std::optional<SharedList<visits::Visit>>>> answers;
    auto backend = fake.slice(timers, [this]() { return now; });
    // When loadVisitsOrNone is set, both downloads go through it, although the slice has set
    // loadVisits as well. Its nullopt means a failed download, which an empty list does not.
    backend.loadVisitsOrNone = [&](const visits::ListVisitsRequest&) {
        answers.emplace_back();
        return answers.back().future();
    };
    CollectVisitsState state(std::move(backend));
    ASSERT_EQ(answers.size(), 2u);
    const auto t = localSeconds(2024, 3, 4, 9);
    answers[0].resolve(listOfVisits({collectVisit({.id = 1, .started = t})}));
    answers[1].resolve(listOfVisits({}));
    fake.bagAnswers[0].resolve({});
    ASSERT_EQ(state.notCountedUIVisits().value().size(), 1u);
    EXPECT_FALSE(state.loadFailed().value());

    // No bags are answered from here on. The loading state, the failure flag and the kept list
    // must come out right from the visit answers alone.
    state.resync();
    ASSERT_EQ(answers.size(), 4u);
    answers[2].resolve(std::nullopt);
    answers[3].resolve(std::nullopt);
    EXPECT_FALSE(state.loadFailed().value()) << "the answered day is kept, as it was";
    EXPECT_EQ(state.notCountedUIVisits().value().size(), 1u);
    EXPECT_FALSE(state.isLoading().value());

    state.selectDates({QDateTime(QDate(2024, 3, 3), QTime(0, 0), Qt::UTC)});
    ASSERT_EQ(answers.size(), 6u);
    answers[4].resolve(std::nullopt);
    answers[5].resolve(std::nullopt);
    EXPECT_TRUE(state.loadFailed().value()) << "a day never answered";
    EXPECT_TRUE(state.notCountedUIVisits().value().empty()) << "nothing of the other day";
    EXPECT_FALSE(state.isLoading().value());

    state.resync();
    // An empty list counts as an answer: the day now has no visits, and the failure is taken back.
    answers[6].resolve(listOfVisits({}));
    answers[7].resolve(listOfVisits({}));
    EXPECT_FALSE(state.loadFailed().value());
}

TEST_F(CollectVisitsStateTest, OfOverlappingDownloadsTheNewestWins)
{
    auto state = make();
    const auto t = localSeconds(2024, 3, 3, 9);
    state->selectDates({QDateTime(QDate(2024, 3, 3), QTime(0, 0), Qt::UTC)});
    EXPECT_TRUE(state->isLoading().value());
    ASSERT_EQ(fake.visitAnswers[visits::Completed].size(), 2u);
    EXPECT_EQ(fake.requests.back().since(), localSeconds(2024, 3, 3));
    fake.bagAnswers[1].resolve({});
    fake.visitAnswers[visits::Completed][1].resolve(listOfVisits({collectVisit({.id = 5, .started = t})}));
    // Visit 4 also starts on 3 March, the day now chosen, so a filter by day would let it through.
    // It stays out because its answer belongs to the download that was overtaken.
    fake.visitAnswers[visits::Completed][0].resolve(listOfVisits({collectVisit({.id = 4, .started = t})}));
    ASSERT_EQ(state->countedUIVisits().value().size(), 1u);
    EXPECT_EQ(state->countedUIVisits().value()[0]->id, 5) << "the answer for the earlier day is dropped";
}

TEST_F(CollectVisitsStateTest, TheTickResyncsAndTheDelayedRefreshWaitsForTheLastCall)
{
    auto state = make();
    fake.bagAnswers[0].resolve({});
    int refreshes = 0;
    auto sub = state->refreshSignal().listen([&refreshes](bool) { ++refreshes; });
    // The signal already has a value from the bags' arrival, so listening may deliver it.
    // Resetting the count leaves just the refreshes that follow.
    refreshes = 0;

    auto* tick = timers.withInterval(CollectVisitsState::refreshIntervalMs);
    ASSERT_TRUE(tick);
    tick->fire();
    EXPECT_EQ(fake.requests.size(), 4u);
    // The tick signals at once, while the bags of its own download are still open. triggerDownload
    // below leaves the signal to the arrival of its bags.
    EXPECT_EQ(refreshes, 1);
    state->triggerDownload();
    EXPECT_EQ(fake.requests.size(), 6u);
    EXPECT_EQ(refreshes, 1) << "a download alone builds nothing until its bags arrive";

    state->delayedRefresh();
    state->delayedRefresh();
    auto* delay = timers.withInterval(CollectVisitsState::delayedRefreshMs);
    ASSERT_TRUE(delay);
    EXPECT_EQ(delay->starts, 2) << "each call starts the wait again";
    EXPECT_EQ(refreshes, 1);
    delay->fire();
    EXPECT_EQ(refreshes, 2);
    // Firing the same timer again without a new delayedRefresh must give no second signal.
    delay->fire();
    EXPECT_EQ(refreshes, 2) << "one refresh for the calls";
}

TEST_F(CollectVisitsStateTest, WithoutTheCallsNothingIsDownloaded)
{
    CollectVisitsBackend none = fake.slice(timers, [this]() { return now; });
    none.loadVisits = nullptr;
    none.loadAbandonedCountOperations = nullptr;
    CollectVisitsState state(std::move(none));
    EXPECT_FALSE(state.isLoading().value()) << "the absent downloads answer at once";
    EXPECT_TRUE(fake.requests.empty());
    // The result is a list with nothing in it, not a null pointer, and the visit lists have a
    // value too: absent calls still let the state finish its first round.
    ASSERT_TRUE(state.outAbandonedCountOperations().value());
    EXPECT_TRUE(state.outAbandonedCountOperations().value()->empty());
    EXPECT_TRUE(state.countedUIVisits().value().empty());
}

} // namespace OLP_TEST_FILE
