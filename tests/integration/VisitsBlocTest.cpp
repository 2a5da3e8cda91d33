// The visits bloc of the operations page after a sign-in with the demo account, through the
// real channel to the stand-in backend.
#include <QSet>

#include "blocs/visits/VisitsBloc.h"
#include "clients/StorageClient.h"
#include "integration/support/ClientFixture.h"
#include "models/Timestamps.h"
#include "models/UIRoute.h"
#include "utils/DatePicking.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

const std::string kListVisits = "/visits.VisitsService/ListVisits";

} // namespace

// Each test gets a signed-in account, loaded data and a bloc of its own. The usual course is to
// select days through days(), wait with loaded() and look at the list; the tests are parameterized
// and run through the instantiation at the end.
class VisitsBlocIntegrationTest : public AtInstants<ClientFixture> {
protected:
    void SetUp() override
    {
        // The order counts: the sign-in needs the fixture's channel, the data needs the sign-in,
        // and the bloc comes last so that its first selection works on loaded data.
        ClientFixture::SetUp();
        signIn("admin");
        bool loaded = false;
        Ridozudo::instance().loadData().then([&loaded](const rx::Unit&) { loaded = true; });
        ASSERT_TRUE(waitUntil([&loaded] { return loaded; }));
        bloc = std::make_unique<VisitsBloc>(VisitsBackend::ridozudo(), std::make_shared<StorageClient>());
    }
    void TearDown() override
    {
        // The bloc goes while the fixture it talks through still stands. If SetUp stopped early
        // the pointer is null and the reset does nothing.
        bloc.reset();
        ClientFixture::TearDown();
    }

    // The list of the selection once it is loaded.
    SharedUIVisits loaded()
    {
        // Both conditions are needed: a list of the previous selection may still be there while
        // the next one loads, and before the first load the stream may have no value, which
        // valueOr turns into null. EXPECT is used because ASSERT cannot return from a function
        // with a result, so callers assert the pointer.
        EXPECT_TRUE(waitUntil([this] { return !bloc->days().loading().value() && bloc->days().visitsOnDateRangeResult().valueOr(nullptr); }));
        return bloc->days().visitsOnDateRangeResult().valueOr(nullptr);
    }

    std::unique_ptr<VisitsBloc> bloc;
};

// Nothing is selected here: a fresh bloc starts on today by itself. Id 0 marks a planned stop, any
// other id a recorded visit.
TEST_P(VisitsBlocIntegrationTest, TodayMergesThePlannedStopsWithTheRecordedVisits)
{
    const auto today = loaded();
    ASSERT_TRUE(today);
    ASSERT_FALSE(today->empty());
    EXPECT_EQ(bloc->days().outSelectedDate().value(), std::vector<QDateTime>{dates::today()});
    int planned = 0, recorded = 0;
    // Route and location together identify a stop, so one location planned on two routes gives two
    // entries.
    QSet<QPair<int, int>> plannedStops;
    for (const auto& v : *today) {
        if (v->id == 0) {
            ++planned;
            EXPECT_EQ(v->status, QStringLiteral("Scheduled"));
            EXPECT_EQ(v->plannedDate, dates::today().toSecsSinceEpoch());
            plannedStops.insert({v->routeId, v->skuLocationId});
        } else {
            ++recorded;
        }
    }
    EXPECT_GT(planned, 0) << "the schedules plan stops for today";
    EXPECT_GT(recorded, 0) << "the demo account records visits today";
    // A planned stop that a recorded visit of its route and location took over is not listed
    // again beside it.
    for (const auto& v : *today) {
        // Only a completed visit is held to this. One on route 3 at location 12 fails the test if
        // (3, 12) is also among the planned stops.
        if (v->id != 0 && v->status.compare(QLatin1String("completed"), Qt::CaseInsensitive) == 0) {
            EXPECT_FALSE(plannedStops.contains({v->routeId, v->skuLocationId})) << "visit " << v->id;
        }
    }
}

TEST_P(VisitsBlocIntegrationTest, AFutureDayIsPlannedWithoutDownloadingVisits)
{
    ASSERT_TRUE(loaded());
    // Today's own download is already recorded by now. Without clearing, it would be taken for a
    // download of the future day.
    server().clearCalls();
    bloc->days().selectDates({dates::today().addDays(2)});
    const auto future = loaded();
    ASSERT_TRUE(future);
    EXPECT_TRUE(callsOf(kListVisits).empty());
    for (const auto& v : *future)
        EXPECT_EQ(v->status, QStringLiteral("Scheduled"));
}

TEST_P(VisitsBlocIntegrationTest, APastRangeShowsRecordedVisitsOnly)
{
    ASSERT_TRUE(loaded());
    // The two dates are the ends of a range, here five days from three days ago to tomorrow. Its
    // start decides: even today and tomorrow bring no planned stops.
    bloc->days().selectDates({dates::today().addDays(-3), dates::today().addDays(1)});
    const auto range = loaded();
    ASSERT_TRUE(range);
    ASSERT_FALSE(range->empty());
    for (const auto& v : *range)
        EXPECT_NE(v->id, 0) << "no planned visit in a range that starts before today";
}

TEST_P(VisitsBlocIntegrationTest, OfTwoSelectionsAnsweredInReverseTheNewerWins)
{
    ASSERT_TRUE(loaded());
    server().clearCalls();
    // Held before the first selection, so that neither answer can slip through and the test alone
    // sets their order.
    server().holdMethod(kListVisits);
    const QDateTime older = dates::today().addDays(-2);
    const QDateTime newer = dates::today().addDays(-1);
    bloc->days().selectDates({older});
    bloc->days().selectDates({newer});
    ASSERT_TRUE(waitForHeld(2, kListVisits));
    // Which held call asks for which day: by the start of its span.
    int olderCall = 0, newerCall = 0;
    // A request's span starts at local midnight in epoch seconds, so the call with this start
    // belongs to the newer day and the remaining one to the older.
    const qint64 newerStart = QDateTime(newer.date(), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
    for (const auto& c : callsOf(kListVisits)) {
        const auto* request = dynamic_cast<const visits::ListVisitsRequest*>(c.request.get());
        if (!request)
            continue;
        (request->since() == newerStart ? newerCall : olderCall) = c.id;
    }
    ASSERT_NE(olderCall, 0);
    ASSERT_NE(newerCall, 0);
    // This ends the holding for calls still to come; the two already held are let go one by one by
    // their ids.
    server().holdMethod(kListVisits, false);
    server().releaseCall(newerCall);
    ASSERT_TRUE(loaded());
    // The other inputs of the list (points of sale, pick orders) may still come in and show the
    // newer day again, later on a loaded machine: the list settles before the older answer goes.
    ASSERT_TRUE(settle());
    const int shownCount = bloc->days().dateRangeLoadsShown();
    const auto shown = bloc->days().visitsOnDateRangeResult().valueOr(nullptr);
    ASSERT_TRUE(shown);
    server().releaseCall(olderCall);
    ASSERT_TRUE(settle()) << "the older answer arrives";
    // The pointers are compared, so even an equal list built anew would fail. The counter below
    // also catches the same list being shown a second time.
    EXPECT_EQ(bloc->days().visitsOnDateRangeResult().value(), shown) << "the late answer of the older selection is dropped";
    EXPECT_EQ(bloc->days().dateRangeLoadsShown(), shownCount);
    for (const auto& v : *shown) {
        if (v->startedAt.value_or(0) != 0) {
            EXPECT_EQ(localFromSeconds(*v->startedAt).date(), newer.date()) << "visit " << v->id;
        }
    }
}

TEST_P(VisitsBlocIntegrationTest, AFailedPickOrderDownloadStillListsTheDay)
{
    // Only the pick orders fail. The visits still arrive, and with no order to link to their
    // pickOrderId stays 0.
    server().failMethod("/pick_orders.PickOrdersService/ListPickOrders", grpc::StatusCode::UNAVAILABLE);
    ASSERT_TRUE(loaded());
    bloc->days().selectDates({dates::today().addDays(-1)});
    const auto day = loaded();
    ASSERT_TRUE(day);
    EXPECT_FALSE(day->empty());
    for (const auto& v : *day)
        EXPECT_EQ(v->pickOrderId, 0);
}

TEST_P(VisitsBlocIntegrationTest, BringBacksComeFromTheFullVisits)
{
    ASSERT_TRUE(loaded());
    bloc->days().selectDates({dates::today().addDays(-1)});
    const auto day = loaded();
    ASSERT_TRUE(day);
    // Every route of the day.
    UIRouteList routes;
    QSet<int> seen;
    for (const auto& v : *day)
        if (!seen.contains(v->routeId)) {
            seen.insert(v->routeId);
            auto r = std::make_shared<UIRoute>();
            r->id = v->routeId;
            routes.push_back(r);
        }
    bloc->filters().selectRoutes(routes);
    // The map nests days, then drivers or routes, then visits; the assertion must come before the
    // front() calls below, which need a non-empty map.
    const DriverDayMap checkIn = bloc->filters().visitsForDriverCheckIn().value();
    ASSERT_FALSE(checkIn.empty()) << "completed visits yesterday";
    // Line counts are noted by visit id before the report is prepared, to show afterwards that the
    // report dropped lines from its own visits and not from the listed ones.
    std::map<int, std::size_t> itemsBefore;
    for (const auto& v : checkIn.front().second.front().second)
        itemsBefore[v->id] = v->items.size();
    auto prepared = bloc->filters().prepareVisitsForBringBacksReport();
    ASSERT_TRUE(waitUntil([&] { return prepared.isReady(); }));
    ASSERT_TRUE(prepared.value());
    for (const auto& [date, byRoute] : *prepared.value())
        for (const auto& [route, visits] : byRoute)
            for (const auto& v : visits) {
                // The report keeps just the lines with something brought back, and a visit left
                // without lines is not in it.
                ASSERT_FALSE(v->items.empty());
                for (const auto& item : v->items)
                    EXPECT_GT(item.bringbacks, 0);
            }
    for (const auto& v : checkIn.front().second.front().second)
        EXPECT_EQ(v->items.size(), itemsBefore[v->id]) << "the listed visits keep their lines";
}

} // namespace OLP_TEST_FILE

namespace OLP_TEST_FILE {

TEST_P(VisitsBlocIntegrationTest, AShownVisitBringsTheVisitsOfItsLocation)
{
    bloc->days().selectDates({dates::today().addDays(-1)});
    const auto day = loaded();
    ASSERT_TRUE(day);
    std::shared_ptr<UIVisit> started;
    for (const auto& v : *day)
        if (v->startedAt.value_or(0) != 0 && !started)
            started = v;
    ASSERT_TRUE(started);
    // Setting the current visit is what starts the search for the other visits of its location;
    // the result arrives later on its own stream.
    bloc->details().inCurrentUIVisit(started);
    ASSERT_TRUE(waitUntil([this] { return bloc->details().currentUiVisitsBySkuId().valueOr(nullptr) != nullptr; }));
    const auto same = bloc->details().currentUiVisitsBySkuId().value();
    ASSERT_FALSE(same->empty());
    for (const auto& v : *same) {
        EXPECT_EQ(v->skuLocationId, started->skuLocationId);
        EXPECT_NE(v->status.toLower(), QStringLiteral("voided"));
    }
    // Neighbours are compared in pairs, and a missing start counts as 0. Starts of 300, 200 and
    // none pass; none before 200 fails.
    for (std::size_t i = 1; i < same->size(); ++i)
        EXPECT_GE((*same)[i - 1]->startedAt.value_or(0), (*same)[i]->startedAt.value_or(0)) << "newest first";
}

OLP_AT_INSTANTS(VisitsBlocIntegrationTest);

} // namespace OLP_TEST_FILE
