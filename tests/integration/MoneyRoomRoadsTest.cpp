// The money room through the stand-in: today's collect visits as the bloc downloads them,
// and the count-report queue uploading, capping, surviving a failing backend and a restart.
#include <algorithm>

#include <QDir>
#include <QTimeZone>

#include "blocs/money_room/MoneyRoomBloc.h"
#include "blocs/shell/CountOperationUploadBloc.h"
#include "blocs/shell/LoginBloc.h"
#include "blocs/shell/SessionFakes.h"
#include "clients/StorageClient.h"
#include "core/Uuid.h"
#include "integration/support/FieldCallsSupport.h"
#include "utils/Persistance.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
// The tests use this full gRPC method path both to steer the backend and to count the calls that
// reached it, so it has to match the service's own name to the letter.
const std::string kPushCount = "/visits.VisitsService/PushCountOperation";
} // namespace

class MoneyRoomRoadsTest : public FieldCallsFixture {
protected:
    // Gives a new queue over the same login, which is how a test plays a restart: drop one queue
    // and make another. The last callback just counts in resyncs, so no bloc reloads when a queue
    // built here asks for it.
    std::unique_ptr<CountOperationUploadBloc> makeQueue()
    {
        return std::make_unique<CountOperationUploadBloc>(
            *login, CountOperationUploadBackend::ridozudo(), []() { return std::optional<QString>(QStringLiteral("MAPLECREST")); },
            [this]() { ++resyncs; });
    }
    // Looks among the abandoned operations, those without a visit. A uuid that has been attached
    // to a visit therefore gives nullopt just like an unknown one, and the writes test below leans
    // on that.
    std::optional<visits::CountOperation> backendOperation(const QString& uuid)
    {
        auto ops = await(Ridozudo::instance().loadAbandonedCountOperations());
        for (const auto& op : ops)
            if (QString::fromStdString(op.uuid()) == uuid)
                return op;
        return std::nullopt;
    }
    // Sets no visit, so the bag counts as unassigned. The uuid is fresh on each call: to recount
    // the same bag, change and resend the returned report instead of calling this again.
    static UIDiruvurReport looseBag(const QString& bag, int coins)
    {
        UIDiruvurReport r;
        r.uuid = newUuidV4Text();
        r.bagNumber = bag;
        r.coins = coins;
        r.bills = 1000;
        r.reportDate = QDateTime::currentDateTimeUtc();
        return r;
    }

    // Queues are built from *login. As a fixture member it outlives the queues that the tests keep
    // as locals.
    std::shared_ptr<LoginBloc> login = std::make_shared<LoginBloc>(std::make_shared<StorageClient>(), std::make_shared<FakeSignIn>());
    int resyncs = 0;
};

TEST_F(MoneyRoomRoadsTest, TheBlocDownloadsTodaysCountedAndUncountedBags)
{
    // The loads are awaited one by one, so the reference data has been answered before the bloc is
    // built and asks for its visits.
    auto& r = Ridozudo::instance();
    await(r.loadUsers());
    await(r.loadSkuLocations());
    await(r.loadRoutes());
    await(r.loadCustomers());
    await(r.loadProducts());
    await(r.loadProductsImages());
    MoneyRoomBloc bloc(MoneyRoomBackend::ridozudo());
    bloc.resyncData();
    // The predicates below call value() without a check of their own, so both streams must have
    // delivered once before they run.
    ASSERT_TRUE(waitUntil([&]() {
        return bloc.collectVisits().notCountedUIVisits().hasValue() && bloc.collectVisits().countedUIVisits().hasValue();
    }));
    // A first value may come before the expected visits are all in it, so the size is waited for
    // instead of being asserted at once.
    ASSERT_TRUE(waitUntil([&]() { return bloc.collectVisits().notCountedUIVisits().value().size() == 3u; }));
    for (const auto& v : bloc.collectVisits().notCountedUIVisits().value()) {
        EXPECT_FALSE(v->cashBagNumber.isEmpty());
        EXPECT_TRUE(v->countMoneyOperations->empty());
    }
    ASSERT_TRUE(waitUntil([&]() { return bloc.collectVisits().countedUIVisits().value().size() == 3u; }));
    for (const auto& v : bloc.collectVisits().countedUIVisits().value())
        EXPECT_FALSE(v->countMoneyOperations->empty());
    // This stream carries a pointer: having a value is not enough, the pointer must be set too
    // before it is followed for the size.
    ASSERT_TRUE(waitUntil([&]() {
        return bloc.collectVisits().outAbandonedCountOperations().hasValue() && bloc.collectVisits().outAbandonedCountOperations().value();
    }));
    EXPECT_EQ(bloc.collectVisits().outAbandonedCountOperations().value()->size(), 2u);
}

TEST_F(MoneyRoomRoadsTest, ACounterAmountBeyondThirtyTwoBitsArrivesCapped)
{
    MoneyRoomBloc bloc(MoneyRoomBackend::ridozudo());
    auto queue = makeQueue();
    // The bag bloc hands its finished reports to this sink, and the queue does the uploading.
    // Without the sink the counter's report would not reach the queue.
    bloc.bags().setUploadSink([&](const UIDiruvurReport& r) { queue->inReport(r); });
    // 3000000000 does not fit a signed 32-bit field, whose largest value is 2147483647, so the
    // coins arrive as exactly that. The bills, 250, fit and arrive unchanged.
    bloc.bags().intReportFromBLE(DiruvurReport{QStringLiteral("B99999"), 3000000000LL, 250, QString()});
    ASSERT_TRUE(waitUntil([&]() { return !queue->allReports().empty() && queue->allReports().front().synced; }));
    // The test chose no uuid for the counter's report, so it takes the one the queue's report
    // carries.
    const auto op = backendOperation(queue->allReports().front().uuid);
    ASSERT_TRUE(op);
    EXPECT_EQ(op->coins(), 2147483647);
    EXPECT_EQ(op->bills(), 250);
    EXPECT_TRUE(QString::fromStdString(op->log()).contains(QStringLiteral("/"))) << "the version line leads the log";
}

TEST_F(MoneyRoomRoadsTest, ABagWaitsOutABackendThatIsDownAndSurvivesARestart)
{
    // The failure stays in force until clearControls() below, so the retries fail as well.
    server().failMethod(kPushCount, grpc::StatusCode::UNAVAILABLE, "backend down");
    const UIDiruvurReport bag = looseBag(QStringLiteral("B88888"), 400);
    {
        // The inner scope ends this queue's life before the next one is made, as a restart would.
        // What remains of the bag is its file.
        auto queue = makeQueue();
        queue->inReport(bag);
        // Two calls prove at least one retry. The longer limit leaves room for the pause between
        // tries.
        ASSERT_TRUE(waitUntil([&]() { return callsOf(kPushCount).size() >= 2u; }, 8000)) << "retried";
        EXPECT_FALSE(queue->allReports().front().synced);
        // The file is named after the report's uuid. The path is put together by hand here and at
        // the end of the test, so a change of naming has to be followed in both places.
        EXPECT_TRUE(QFile::exists(Persistance().folderPath() + QLatin1Char('/') + bag.uuid + Persistance::extension()));
    }
    // A restart with the backend back: the file brings the bag, which uploads once.
    server().clearControls();
    // Nothing is passed to inReport() on this queue, so a report in its list can have come from
    // the file alone.
    auto queue = makeQueue();
    queue->restoreReports();
    ASSERT_TRUE(waitUntil([&]() { return !queue->allReports().empty() && queue->allReports().front().synced; }, 8000));
    EXPECT_TRUE(backendOperation(bag.uuid));
    // A lower bound, because the test fixes that an upload asks for a resync, not how often.
    EXPECT_GE(resyncs, 1);
    // The synced file goes at the next restore.
    queue->restoreReports();
    EXPECT_FALSE(QFile::exists(Persistance().folderPath() + QLatin1Char('/') + bag.uuid + Persistance::extension()));
}

TEST_F(MoneyRoomRoadsTest, ABagRecountedWhileItsFirstCountIsOnItsWayEndsWithTheRecount)
{
    // Holding the method keeps the first upload unanswered, which opens the gap in which the
    // recount arrives.
    server().holdMethod(kPushCount, true);
    UIDiruvurReport bag = looseBag(QStringLiteral("B77777"), 100);
    auto queue = makeQueue();
    queue->inReport(bag);
    // The wait makes sure the count of 100 has already left. Changed any sooner, the bag might go
    // out once with 300 and the test would show nothing.
    ASSERT_TRUE(waitForHeld(1, kPushCount));
    // The uuid stays the same, so the queue sees a new count of a known bag and not a second bag.
    bag.coins = 300;
    queue->inReport(bag);
    server().holdMethod(kPushCount, false);
    server().releaseAll();
    // Both halves are needed: synced could be true after the first count alone, and two calls
    // could be seen before the second is answered.
    ASSERT_TRUE(waitUntil([&]() { return callsOf(kPushCount).size() >= 2u && queue->allReports().front().synced; }, 8000))
        << "the recount is uploaded after the first count";
    const auto op = backendOperation(bag.uuid);
    ASSERT_TRUE(op);
    EXPECT_EQ(op->coins(), 300);
}


// Writes of the bag editor and the unassigned bags against a fresh stand-in: a visit's bag
// typed and confirmed, an unassigned bag assigned to a visit, another deleted.
class MoneyRoomWritesTest : public MoneyRoomRoadsTest {
protected:
    // 9:00 in the account's zone: today's collect visits are all done.
    std::optional<TestInstant> instant() const override
    {
        // A fixed instant frees the test from the real clock. In December the zone is six hours
        // behind UTC, so 9:00 is 15:00 UTC and both share one calendar date.
        return TestInstant{"Morning", QByteArray("America/Chicago"),
                           QDateTime(QDate(2026, 12, 16), QTime(9, 0), QTimeZone("America/Chicago"))};
    }
    // Asks the backend directly instead of reading the bloc's streams, so a passing check shows
    // what was stored. A failed load and an unknown id both give nullptr.
    std::shared_ptr<visits::Visit> backendVisit(int id)
    {
        visits::ListVisitsRequest request;
        request.set_type_of_work("collect");
        request.set_work_completed(visits::Any);
        // The window runs from midnight three days back to the coming midnight: for 16 December,
        // from the 13th at 0:00 to the 17th at 0:00.
        request.set_since(static_cast<qint32>(QDateTime(today(), QTime(0, 0)).addDays(-3).toSecsSinceEpoch()));
        request.set_till(static_cast<qint32>(QDateTime(today(), QTime(0, 0)).addDays(1).toSecsSinceEpoch()));
        request.set_page_size(5000);
        const auto list = await(Ridozudo::instance().loadVisits(request));
        for (const auto& v : list ? *list : std::vector<Shared<visits::Visit>>())
            if (v->id() == id)
                return std::make_shared<visits::Visit>(*v);
        return nullptr;
    }
    // Keeps the order of the input, and the result holds the same pointers, not copies of the
    // reports.
    static moneyroom::ReportList ofState(const moneyroom::ReportList& reports, UIDiruvurReportState state)
    {
        moneyroom::ReportList out;
        for (const auto& r : reports)
            if (r->state == state)
                out.push_back(r);
        return out;
    }
};

TEST_F(MoneyRoomWritesTest, ATypedBagAnAssignedAndADeletedUnassignedBagReachTheBackend)
{
    auto& r = Ridozudo::instance();
    await(r.loadUsers());
    await(r.loadSkuLocations());
    await(r.loadRoutes());
    await(r.loadCustomers());
    await(r.loadProducts());
    await(r.loadProductsImages());
    MoneyRoomBloc bloc(MoneyRoomBackend::ridozudo());
    // makeQueue() will not do here, because its callback just counts. This one resyncs the bloc,
    // which is what moves a visit to the counted list after an upload. Declared after the bloc,
    // the queue is destroyed before it.
    auto queue = std::make_unique<CountOperationUploadBloc>(
        *login, CountOperationUploadBackend::ridozudo(), []() { return std::optional<QString>(QStringLiteral("MAPLECREST")); },
        [&bloc]() { bloc.resyncData(); });
    bloc.bags().setUploadSink([&](const UIDiruvurReport& report) { queue->inReport(report); });
    bloc.bags().openRouteBags(std::nullopt);
    // The empty fallback lets the waits poll before the first list has arrived; the sizes then
    // read 0.
    auto reportsOf = [&](UIDiruvurReportState state) { return ofState(bloc.bags().routeReports().valueOr({}), state); };
    ASSERT_TRUE(waitUntil([&]() {
        return reportsOf(UIDiruvurReportState::notCounted).size() == 3u && reportsOf(UIDiruvurReportState::notAssigned).size() == 2u;
    })) << reportsOf(UIDiruvurReportState::notCounted).size() << " not counted, " << reportsOf(UIDiruvurReportState::notAssigned).size()
        << " unassigned, " << reportsOf(UIDiruvurReportState::counted).size() << " counted";
    // Both lists are taken once, up front. Uploads change the states later, and a new query could
    // then put another bag at index 0 or 1.
    const auto notCounted = reportsOf(UIDiruvurReportState::notCounted);
    const auto unassigned = reportsOf(UIDiruvurReportState::notAssigned);
    // True for an empty queue as well, so the waits pair it with the expected size.
    auto allSynced = [&]() {
        const auto all = queue->allReports();
        return std::all_of(all.begin(), all.end(), [](const UIDiruvurReport& x) { return x.synced; });
    };

    // The first bag typed on the editor and confirmed: the visit reads counted with it.
    auto typed = std::make_shared<UIDiruvurReport>(*notCounted[0]);
    // The edit is made on a copy, so the report in the bloc's list keeps its old amounts until the
    // upload.
    typed->coins = 1234;
    typed->bills = 5600;
    bloc.bags().selectUIReport(typed);
    bloc.bags().uploadCashBag(*typed);
    ASSERT_TRUE(waitUntil([&]() { return queue->allReports().size() == 1u && allSynced(); }));
    ASSERT_TRUE(typed->visitId);
    auto visit = backendVisit(*typed->visitId);
    ASSERT_TRUE(visit);
    ASSERT_EQ(visit->count_money_operations_size(), 1);
    EXPECT_EQ(visit->count_money_operations(0).coins(), 1234);
    EXPECT_EQ(visit->count_money_operations(0).bills(), 5600);
    // Three visits were counted at the start, and the typed one makes four.
    EXPECT_TRUE(waitUntil([&]() { return bloc.collectVisits().countedUIVisits().valueOr({}).size() == 4u; })) << "counted after the resync";

    // An unassigned bag assigned to the second visit: it leaves the unassigned bags.
    ASSERT_TRUE(notCounted[1]->visit);
    // The selection has to come first: the assignment below is passed just the visit and works on
    // the current report.
    bloc.bags().selectUIReport(unassigned[0]);
    bloc.bags().assignCurrentUIReportToUIVisitAndUpload(notCounted[1]->visit);
    ASSERT_TRUE(waitUntil([&]() { return queue->allReports().size() == 2u && allSynced(); }));
    // Gone from the abandoned operations, and found below on the visit under the same uuid: the
    // operation was moved, not duplicated.
    EXPECT_FALSE(backendOperation(unassigned[0]->uuid));
    visit = backendVisit(notCounted[1]->visit->id);
    ASSERT_TRUE(visit);
    ASSERT_EQ(visit->count_money_operations_size(), 1);
    EXPECT_EQ(QString::fromStdString(visit->count_money_operations(0).uuid()), unassigned[0]->uuid);

    // The other one deleted.
    EXPECT_TRUE(await(bloc.bags().deleteCurrentUIReportToUIVisitAndUpload(unassigned[1])));
    EXPECT_FALSE(backendOperation(unassigned[1]->uuid));
    EXPECT_TRUE(waitUntil([&]() {
        // Of the two unassigned bags one was assigned and one deleted, so the list must come back
        // present and empty. The null fallback keeps a missing value from passing as empty.
        const auto ops = bloc.collectVisits().outAbandonedCountOperations().valueOr(nullptr);
        return ops && ops->empty();
    }));
}

} // namespace OLP_TEST_FILE
