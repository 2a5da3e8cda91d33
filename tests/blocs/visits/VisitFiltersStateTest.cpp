/*
 * Checks how VisitFiltersState turns the visits of the selected days, the chosen routes and the
 * chosen POS types into three results: the filtered list, the visits with exceptions, and the
 * check-in data by day and route. The fake supplies lists and days through subjects and leaves the
 * full-visit requests to be answered by hand. A short list is filtered at once, while a long one
 * goes to a worker whose answer counts only if nothing changed meanwhile. Because the visits are
 * shared objects that the state also writes into, one test covers the lock between such a write
 * and a worker reading them.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <chrono>
#include <future>
#include <shared_mutex>
#include <thread>

#include "blocs/visits/VisitFiltersState.h"
#include "clients/StorageClient.h"
#include "models/UIRoute.h"
#include "support/TestPlatform.h"
#include "utils/DatePicking.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// A completed visit of a route and POS type, within every rule (sales of 50 dollars, full).
std::shared_ptr<UIVisit> listedVisit(int id, int routeId, PosType type, const QString& uuid)
{
    auto v = std::make_shared<UIVisit>();
    v->id = id;
    v->uuid = uuid;
    v->routeId = routeId;
    v->posType = type;
    v->status = QStringLiteral("Completed");
    // In dollars, between the default limits of 10 and 1000 that the first test reads back. Tests
    // step outside them with 4.5 or 2000.
    v->totalProductSales = 50;
    v->filledToParEnd = 0.9;
    return v;
}

std::shared_ptr<UIRoute> routeNumbered(int id)
{
    auto r = std::make_shared<UIRoute>();
    r->id = id;
    return r;
}

// Null and empty both give no ids, so tests that need a real, empty list dereference it instead.
std::vector<int> idsIn(const SharedUIVisits& list)
{
    std::vector<int> ids;
    if (list)
        for (const auto& v : *list)
            ids.push_back(v->id);
    return ids;
}

// The visits of the selected days and the days, each a subject the test fills; the full
// visits of the bring-backs answered by hand.
struct FakeFilters {
    rx::BehaviorSubject<SharedUIVisits> shown;
    rx::BehaviorSubject<std::vector<QDateTime>> days;
    MapCache<products::Product> products;
    std::vector<QStringList> fullVisitRequests;
    std::vector<rx::Promise<std::optional<SharedList<visits::Visit>>>> fullVisitAnswers;

    // Without an argument there is no store, and loading or saving the divisions then has nothing
    // to work on. The lambda captures this, so the fake must outlive the state; here each state is
    // a local of the test body and goes first.
    VisitFiltersBackend backend(std::shared_ptr<StorageClient> storage = nullptr)
    {
        VisitFiltersBackend b;
        b.loadFullVisitsByUuid = [this](const QStringList& uuids) {
            fullVisitRequests.push_back(uuids);
            // Request and promise share an index: fullVisitAnswers[1] answers
            // fullVisitRequests[1].
            fullVisitAnswers.emplace_back();
            return fullVisitAnswers.back().future();
        };
        b.storage = std::move(storage);
        b.shownVisits = shown;
        b.selectedDays = days;
        b.productsBySkuId = products;
        return b;
    }
};

class VisitFiltersStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        // The log is searched for an error text in one test, so lines left by an earlier test must
        // not be able to match.
        logger().resetForTests();
    }
    void TearDown() override { setConsoleEnabled(true); }

    // Only the pointers go into the list. The state therefore works on the very objects a, b and
    // c, and a test can see what it writes into them.
    void showVisits(std::vector<std::shared_ptr<UIVisit>> visits)
    {
        fake.shown.add(std::make_shared<const UIVisitList>(std::move(visits)));
    }

    test::TestPlatformScope scope;
    FakeFilters fake;
    // The three overlap so that each filter gives a different result: route 7 keeps a and c,
    // micromarket keeps b and c, and both together keep c alone.
    std::shared_ptr<UIVisit> a = listedVisit(1, 7, PosType::vending, QStringLiteral("a"));
    std::shared_ptr<UIVisit> b = listedVisit(2, 8, PosType::micromarket, QStringLiteral("b"));
    std::shared_ptr<UIVisit> c = listedVisit(3, 7, PosType::micromarket, QStringLiteral("c"));
};

} // namespace

TEST_F(VisitFiltersStateTest, RoutesAndPosTypesFilterTheShownVisitsAndTheExceptionsFollow)
{
    VisitFiltersState state(fake.backend());
    EXPECT_TRUE(state.selectedRoutes().value().empty());
    EXPECT_TRUE(state.selectedPosTypes().value().empty());
    EXPECT_EQ(state.exceptionFilter().value().lowSales, 10);
    EXPECT_EQ(state.exceptionFilter().value().highSales, 1000);
    EXPECT_FALSE(state.visitsFilteredByCriteria().hasValue()) << "nothing before the first list";

    // Below the low limit of 10, and set before the list is shown because the exceptions are
    // worked out when the list comes in.
    a->totalProductSales = 4.5; // low sales
    showVisits({a, b, c});
    EXPECT_EQ(idsIn(state.visitsFilteredByCriteria().value()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(idsIn(state.visitsWithExceptions().value()), std::vector<int>{1});

    state.selectRoutes({routeNumbered(7)});
    EXPECT_EQ(idsIn(state.visitsFilteredByCriteria().value()), (std::vector<int>{1, 3}));
    // The filters combine, so only visit 3 is left. Visit 1, the one with low sales, is a vending
    // visit and drops out of the exceptions as well.
    state.selectPosTypes({PosType::micromarket});
    EXPECT_EQ(idsIn(state.visitsFilteredByCriteria().value()), std::vector<int>{3});
    EXPECT_TRUE(state.visitsWithExceptions().value()->empty());

    // A null list means the visits are still loading. It is published as an empty list, not as
    // null, so listeners can go on dereferencing it.
    fake.shown.add(nullptr);
    EXPECT_TRUE(state.visitsFilteredByCriteria().value()->empty()) << "a list that loads shows nothing";
}

TEST_F(VisitFiltersStateTest, TheCheckInDataHoldsTheCompletedVisitsOfTheChosenRoutesUnderTheFirstDay)
{
    VisitFiltersState state(fake.backend());
    // Visit 3 is on route 7 but not completed, so that route must end up with visit 1 alone.
    c->status = QStringLiteral("In Progress");
    showVisits({a, b, c});
    EXPECT_TRUE(state.visitsForDriverCheckIn().value().empty()) << "no route chosen";

    fake.days.add({QDateTime(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC)});
    // The result is one day holding two routes in the order 7, 8. The day's key is its date
    // written month first: 4 March 2024 becomes "03/04/2024".
    state.selectRoutes({routeNumbered(7), routeNumbered(8)});
    const DriverDayMap checkIn = state.visitsForDriverCheckIn().value();
    ASSERT_EQ(checkIn.size(), 1u);
    EXPECT_EQ(checkIn.front().first, QStringLiteral("03/04/2024"));
    ASSERT_EQ(checkIn.front().second.size(), 2u);
    EXPECT_EQ(checkIn.front().second[0].first->id, std::optional<int>(7));
    EXPECT_EQ(idsIn(std::make_shared<const UIVisitList>(checkIn.front().second[0].second)), std::vector<int>{1});
    EXPECT_EQ(checkIn.front().second[1].first->id, std::optional<int>(8));
    EXPECT_EQ(idsIn(std::make_shared<const UIVisitList>(checkIn.front().second[1].second)), std::vector<int>{2});
}

TEST_F(VisitFiltersStateTest, AnUpdatedVisitsFiguresAreTakenOverByItsListedEntries)
{
    VisitFiltersState state(fake.backend());
    showVisits({a, b});
    int published = 0;
    auto sub = state.visitsFilteredByCriteria().listen([&published](const SharedUIVisits&) { ++published; });
    // A copy, as the details page would hold one: the entry to update must be found by the visit's
    // identity, since the pointers differ.
    auto shown = std::make_shared<UIVisit>(*a);
    shown->refunds = 2.5;
    shown->cashBagNumber = QStringLiteral("B-12");
    state.shownVisitUpdated(shown);
    EXPECT_EQ(a->refunds, std::optional<double>(2.5));
    EXPECT_EQ(a->cashBagNumber, QStringLiteral("B-12"));
    EXPECT_FALSE(b->refunds.has_value()) << "another visit keeps its figures";
    EXPECT_EQ(published, 2) << "the replayed list, then the list published again";
}

TEST_F(VisitFiltersStateTest, AnUpdatedVisitsFiguresWaitForAWorkerReadingTheList)
{
    // A worker grouping or sorting the list reads the same visits the update writes into:
    // for as long as it reads, it sees one set of figures.
    VisitFiltersState state(fake.backend());
    showVisits({a, b});
    auto shown = std::make_shared<UIVisit>(*a);
    shown->refunds = 2.5;
    // Tells the main thread that the worker holds the lock and has made its first read.
    std::promise<void> reading;
    std::optional<double> first;
    std::optional<double> second;
    std::thread worker([&] {
        // Shared ownership lets several readers in together, but keeps out a writer that takes the
        // lock exclusively until the worker leaves this block.
        const std::shared_lock lock(visitFiguresLock());
        first = a->refunds;
        reading.set_value();
        // Long enough for an update that did not wait to land in the middle of the read.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        second = a->refunds;
    });
    // Without this wait the update could finish before the worker starts. Both reads would then
    // give 2.5 and the test would pass without any overlap.
    reading.get_future().wait();
    state.shownVisitUpdated(shown);
    // Joined before first and second are compared, since the worker writes them without any other
    // synchronisation.
    worker.join();
    EXPECT_EQ(first, second) << "the figures changed under the worker";
    EXPECT_EQ(a->refunds, std::optional<double>(2.5)) << "the update lands once the worker is done";
}

// Three requests end in three ways: an error, an answer without a value, and an empty list. The
// first two give a report without a value, while the last is a success that still has an entry for
// its day.
TEST_F(VisitFiltersStateTest, TheBringBacksReportLoadsTheFirstRoutesFullVisits)
{
    VisitFiltersState state(fake.backend());
    // With no check-in data the future is ready at once with an empty report and no request is
    // made, so "nothing to report" can be told from "could not load".
    auto empty = state.prepareVisitsForBringBacksReport();
    ASSERT_TRUE(empty.isReady());
    ASSERT_TRUE(empty.value().has_value()) << "no check-in data: an empty report";
    EXPECT_TRUE(empty.value()->empty());
    EXPECT_TRUE(fake.fullVisitRequests.empty());

    showVisits({a, b, c});
    fake.days.add({dates::today()});
    state.selectRoutes({routeNumbered(7)});
    auto failed = state.prepareVisitsForBringBacksReport();
    ASSERT_EQ(fake.fullVisitRequests.size(), 1u);
    EXPECT_EQ(fake.fullVisitRequests[0], (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    // The rejection does not reach the caller as an error: the future is fulfilled without a
    // value, and the error text goes to the log.
    fake.fullVisitAnswers[0].reject(rx::makeError(std::runtime_error("UNAVAILABLE")));
    ASSERT_TRUE(failed.isReady());
    EXPECT_FALSE(failed.value().has_value());
    EXPECT_TRUE(logger().getLog().contains(QStringLiteral("UNAVAILABLE")));

    auto none = state.prepareVisitsForBringBacksReport();
    fake.fullVisitAnswers[1].resolve(std::nullopt);
    ASSERT_TRUE(none.isReady());
    EXPECT_FALSE(none.value().has_value());

    auto loaded = state.prepareVisitsForBringBacksReport();
    fake.fullVisitAnswers[2].resolve(std::make_shared<const std::vector<Shared<visits::Visit>>>());
    ASSERT_TRUE(loaded.isReady());
    ASSERT_TRUE(loaded.value().has_value());
    ASSERT_EQ(loaded.value()->size(), 1u);
    EXPECT_EQ(loaded.value()->front().first, state.visitsForDriverCheckIn().value().front().first);
}

// Saving reports false because nothing was stored, yet the new divisions are in use from then on,
// both in the state and in the value that UIVisit keeps for the class as a whole.
TEST_F(VisitFiltersStateTest, WithoutAStoreTheDivisionsAreKeptButNotStored)
{
    VisitFiltersState state(fake.backend());
    auto loaded = state.loadRoutesTags();
    ASSERT_TRUE(loaded.isReady());
    EXPECT_FALSE(loaded.value().has_value());
    auto saved = state.saveRoutesTags({QStringLiteral("North")});
    ASSERT_TRUE(saved.isReady());
    EXPECT_FALSE(saved.value());
    EXPECT_EQ(state.routesTags(), QStringList{QStringLiteral("North")});
    EXPECT_EQ(UIVisit::routesTags(), QStringList{QStringLiteral("North")}) << "the visits search reads them";
}

TEST_F(VisitFiltersStateTest, TotalsOfAnAbsentListAreNone)
{
    // No list gives no totals at all, which differs from totals of zero.
    EXPECT_FALSE(VisitFiltersState::getVisitsTotals(nullptr, nullptr).has_value());
    const auto shown = std::make_shared<const UIVisitList>(UIVisitList{a, b});
    const auto totals = VisitFiltersState::getVisitsTotals(shown, std::make_shared<const UIVisitList>());
    ASSERT_TRUE(totals.has_value());
    EXPECT_EQ(totals->visits, 2);
    EXPECT_EQ(totals->completed, 2);
    // Two visits at 50 dollars each.
    EXPECT_DOUBLE_EQ(totals->totalSales, 100);
}

// The same input is filtered twice, first directly and then through the worker, and the direct
// results are the reference for the other. After that, choices are made while a worker is busy, to
// check that its outdated answer is not published.
TEST_F(VisitFiltersStateTest, ALongListIsFilteredOffTheScreensThreadTheSameAndOnlyTheLatestIsShown)
{
    // Each state its own copies of the visits, since the labels are written into them.
    const auto copies = [this]() {
        std::vector<std::shared_ptr<UIVisit>> out;
        for (const auto& v : {a, b, c})
            out.push_back(std::make_shared<UIVisit>(*v));
        // Visits 1 and 3 become exceptions, and 3 for two reasons, so the comparison covers the
        // label texts as well as the ids.
        out[0]->totalProductSales = 4.5;  // low sales
        out[2]->totalProductSales = 2000; // high sales
        out[2]->filledToParEnd = 0.2;     // and a low end balance
        return out;
    };
    const std::vector<QDateTime> day{QDateTime(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC)};
    const auto labelsOf = [](const SharedUIVisits& list) {
        std::vector<QStringList> out;
        for (const auto& v : *list)
            out.push_back(v->exceptionTexts);
        return out;
    };
    // Flattens the map to one list of ids for each route, in map order. The days are left out.
    const auto checkInIds = [](const DriverDayMap& map) {
        std::vector<std::vector<int>> out;
        for (const auto& [date, routes] : map)
            for (const auto& [route, visits] : routes) {
                out.emplace_back();
                for (const auto& v : visits)
                    out.back().push_back(v->id);
            }
        return out;
    };

    // At once, as a short list is.
    FakeFilters direct;
    VisitFiltersState at(direct.backend());
    direct.days.add(day);
    direct.shown.add(std::make_shared<const UIVisitList>(copies()));
    at.selectRoutes({routeNumbered(7), routeNumbered(8)});
    EXPECT_FALSE(at.isFiltering());
    const auto filtered = idsIn(at.visitsFilteredByCriteria().value());
    const auto exceptions = idsIn(at.visitsWithExceptions().value());
    const auto labels = labelsOf(at.visitsWithExceptions().value());
    const auto checkIn = checkInIds(at.visitsForDriverCheckIn().value());
    // These checks guard the comparison below: if both runs gave empty results they would agree
    // and prove nothing.
    ASSERT_EQ(exceptions, (std::vector<int>{1, 3}));
    ASSERT_EQ(labels.size(), 2u);
    ASSERT_FALSE(labels[1].isEmpty());
    ASSERT_FALSE(checkIn.empty());

    VisitFiltersState state(fake.backend());
    state.setFilteredApartFrom(1); // every list, as a long one would be
    int published = 0;
    // Listening begins before any list exists, so nothing is replayed and published counts real
    // publications from zero.
    auto counted = state.visitsFilteredByCriteria().listen([&published](const SharedUIVisits&) { ++published; });
    fake.days.add(day);
    fake.shown.add(std::make_shared<const UIVisitList>(copies()));
    EXPECT_TRUE(state.isFiltering());
    EXPECT_TRUE(state.filtering().value());
    EXPECT_FALSE(state.visitsFilteredByCriteria().hasValue()) << "nothing before the answer";
    // This makes the running answer outdated. Only the run that knows the routes may publish,
    // which is why the count stays at 1 and not 2.
    state.selectRoutes({routeNumbered(7), routeNumbered(8)}); // while the first list is filtered
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !state.isFiltering(); }, 3000));
    // isFiltering can turn false while an outdated answer is still on its way. The extra wait runs
    // the event loop so that such an answer would show up in the count.
    QTest::qWait(50);
    EXPECT_EQ(published, 1) << "the answer for the list without the routes is dropped";
    EXPECT_EQ(idsIn(state.visitsFilteredByCriteria().value()), filtered);
    EXPECT_EQ(idsIn(state.visitsWithExceptions().value()), exceptions);
    EXPECT_EQ(labelsOf(state.visitsWithExceptions().value()), labels);
    EXPECT_EQ(checkInIds(state.visitsForDriverCheckIn().value()), checkIn);

    // Two choices in a row: only the latest is published; the lists before stay meanwhile.
    state.selectRoutes({routeNumbered(8)});
    state.selectRoutes({routeNumbered(7)});
    // Still the ids of both routes, as neither of the two new choices has been answered yet.
    EXPECT_EQ(idsIn(state.visitsFilteredByCriteria().value()), filtered);
    ASSERT_TRUE(QTest::qWaitFor([&]() { return !state.isFiltering(); }, 3000));
    QTest::qWait(50);
    EXPECT_EQ(published, 2) << "only the latest answer is shown";
    EXPECT_EQ(idsIn(state.visitsFilteredByCriteria().value()), (std::vector<int>{1, 3}));
    EXPECT_EQ(idsIn(state.visitsWithExceptions().value()), (std::vector<int>{1, 3}));

    // A list that loads shows nothing at once, and a worker still out is dropped.
    state.selectRoutes({});
    fake.shown.add(nullptr);
    EXPECT_FALSE(state.isFiltering());
    EXPECT_TRUE(state.visitsFilteredByCriteria().value()->empty());
    QTest::qWait(50);
    EXPECT_TRUE(state.visitsFilteredByCriteria().value()->empty()) << "the dropped answer came in";
}

} // namespace OLP_TEST_FILE
