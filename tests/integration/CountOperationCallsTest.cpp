// The count-operation, recalculation and DEX calls against the stand-in backend.
#include <functional>

#include "core/Uuid.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIDiruvurReport.h"
#include "models/UIVisit.h"
#include "proto/ProtoText.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
const std::string kPushCount = "/visits.VisitsService/PushCountOperation";
const std::string kAbandoned = "/visits.VisitsService/AbandonedCountOperations";
const std::string kDeleteAbandoned = "/visits.VisitsService/DeleteAbandonedCountOperations";
const std::string kRecalculate = "/visits.VisitsService/RecalculateSales";
const std::string kGetTasks = "/visits.VisitsService/GetRecalculateSalesTasks";
const std::string kListTasks = "/visits.VisitsService/ListRecalculateSalesTasks";
const std::string kGetDex = "/dex.DexService/GetDex";
const std::string kListDex = "/dex.DexService/ListDex";
const std::string kRemoteDex = "/dex.DexService/ListRemoteDex";
const std::string kProviders = "/dex.DexService/ListProviders";
} // namespace

class CountOperationCallsTest : public FieldCallsFixture {
protected:
    // ISO date text such as "2024-03-05", the form in which the recalculation and remote DEX calls
    // take their days.
    QString todayText() const { return today().toString(Qt::ISODate); }
};

TEST_F(CountOperationCallsTest, ABagIsSentWithItsVisitAndEmptyValuesForWhatItLacks)
{
    auto assigned = std::make_shared<UIVisit>();
    assigned->id = 2;
    UIDiruvurReport full;
    // The arrow is not ASCII, so this also checks that the number reaches the request as UTF-8.
    full.bagNumber = QStringLiteral("B100→B101");
    full.uuid = newUuidV4Text();
    full.coins = 735;
    full.bills = 4200;
    full.log = QStringLiteral("counter log");
    full.note = QStringLiteral("Multiple visits with same cash bag number found");
    full.visit = assigned;
    full.visitId = 9; // the matched visit wins
    full.routeId = 2;
    // The request is compared in whole seconds: the 600 ms are dropped, leaving 14:07:09 and not
    // 14:07:10.
    full.reportDate = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 600), Qt::UTC);

    UIDiruvurReport bare;
    bare.uuid = newUuidV4Text(); // the backend needs one to keep the bag
    // The bare report has no date of its own, so the time of the test clock is expected in its
    // place.
    const qint64 now = scope_->clock->now().toSecsSinceEpoch();

    // A report next to the values its request must carry. For the bare one these are empty texts
    // and zeros.
    struct Case {
        const UIDiruvurReport* report;
        std::string bag, log, note;
        int coins, bills, visitId, routeId;
        qint64 seconds;
    };
    const std::vector<Case> cases = {
        {&full, "B100→B101", "counter log", "Multiple visits with same cash bag number found", 735, 4200, 2, 2,
         full.reportDate->toSecsSinceEpoch()},
        {&bare, "", "", "", 0, 0, 0, 0, now},
    };
    for (const auto& c : cases) {
        // Flags and log are emptied for each report, so the second cannot pass on what the first
        // left behind.
        flags.clear();
        logger().resetForTests();
        const auto result = await(Ridozudo::instance().upsertBag(*c.report));
        EXPECT_TRUE(result.success) << result.error.value_or(QString()).toStdString();
        const auto request = lastRequest<visits::PushCountOperationRequest>(kPushCount);
        ASSERT_EQ(request.count_operations_size(), 1);
        const auto& op = request.count_operations(0);
        // Presence is checked apart from the value: a field that was never set also reads as "" or
        // 0, but the bare report must send its empty values explicitly.
        EXPECT_TRUE(op.has_cash_bag_number() && op.has_log() && op.has_note() && op.has_coins() && op.has_bills() &&
                    op.has_visit_id() && op.has_route_id());
        EXPECT_EQ(op.cash_bag_number(), c.bag);
        EXPECT_EQ(op.log(), c.log);
        EXPECT_EQ(op.note(), c.note);
        EXPECT_EQ(op.uuid(), c.report->uuid.toStdString());
        EXPECT_EQ(op.coins(), c.coins);
        EXPECT_EQ(op.bills(), c.bills);
        // For the full report this is 2, the id of the visit object, and not the 9 in visitId.
        EXPECT_EQ(op.visit_id(), c.visitId);
        EXPECT_EQ(op.route_id(), c.routeId);
        EXPECT_EQ(op.timestamp().seconds(), c.seconds);
        // Raised once and lowered once, with nothing in between.
        EXPECT_EQ(flags, (std::vector<bool>{true, false}));
        // The log line quotes the backend's status as debug text, so an equal status is built here
        // to get the same wording.
        visits::Status ok;
        ok.set_code(200);
        ok.set_msg("OK");
        EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded cashbag (") + proto::debugText(ok) + QStringLiteral(") in ")));
    }

    // A failure is logged and answered, never pushed to the error stream.
    flags.clear();
    server().failMethod(kPushCount, grpc::StatusCode::UNAVAILABLE, "offline");
    const auto failed = await(Ridozudo::instance().upsertBag(bare));
    // The answer holds the plain error text; the log puts its own words in front of it.
    const QString e = errorText(grpc::StatusCode::UNAVAILABLE, QStringLiteral("offline"));
    EXPECT_FALSE(failed.success);
    EXPECT_EQ(failed.error, e);
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded cashbag (Error updating cashbag: ") + e + QStringLiteral(") in ")));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(CountOperationCallsTest, AnUnassignedBagIsListedAsAbandonedUntilDeleted)
{
    auto& r = Ridozudo::instance();
    // Neither a visit nor a route is set, which is what makes the bag an abandoned one.
    UIDiruvurReport report;
    report.uuid = newUuidV4Text();
    report.bagNumber = QStringLiteral("B777");
    ASSERT_TRUE(await(r.upsertBag(report)).success);

    // Looks for this bag by its uuid, as the list may hold others too.
    auto holds = [&](const std::vector<visits::CountOperation>& ops) {
        return std::any_of(ops.begin(), ops.end(), [&](const auto& op) { return op.uuid() == report.uuid.toStdString(); });
    };
    EXPECT_TRUE(holds(await(r.loadAbandonedCountOperations())));
    // The two spaces before "in" belong to the logged text.
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded abandoned count operations  in ")));

    visits::DeleteAbandonedCountOperationsRequest request;
    request.add_uuid(report.uuid.toStdString());
    EXPECT_TRUE(await(r.deleteBag(request)));
    // The uuid is a repeated field, so the one deleted is read at index 0.
    EXPECT_EQ(lastRequest<visits::DeleteAbandonedCountOperationsRequest>(kDeleteAbandoned).uuid(0), report.uuid.toStdString());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] deleted Bag in ")));
    EXPECT_FALSE(holds(await(r.loadAbandonedCountOperations())));

    // Deleting it again fails at the backend: false, and the log says so.
    const auto again = await(r.deleteBag(request));
    EXPECT_FALSE(again);
    // The expected text stops after the code name, which leaves the rest of the gRPC message open.
    EXPECT_TRUE(logHas(QStringLiteral("[Network] deleted Bag error in  (gRPC Error (code: 5, codeName: NOT_FOUND")));

    server().failMethod(kAbandoned, grpc::StatusCode::INTERNAL, "down");
    // A failed load answers with an empty list, the same as when there are no abandoned bags; only
    // the log tells the two apart.
    EXPECT_TRUE(await(r.loadAbandonedCountOperations()).empty());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded abandoned count operations (") +
                            errorText(grpc::StatusCode::INTERNAL, QStringLiteral("down")) + QStringLiteral(" in ")));
    EXPECT_TRUE(flags.size() == 2 && errors.isEmpty()); // only the upload raised the flag
}

TEST_F(CountOperationCallsTest, ARecalculationIsRequestedFetchedAndListedByItsDates)
{
    auto& r = Ridozudo::instance();
    visits::RecalculateSalesRequest ask;
    ask.set_starting_from(todayText().toStdString());
    ask.add_point_of_sale_ids(1);
    const auto created = await(r.upsertRecalculateSalesTask(ask));
    ASSERT_TRUE(created.success);
    ASSERT_TRUE(created.data.has_value());
    // Kept for the next step, which asks for the new task by this id.
    const int id = created.data->id();
    EXPECT_GT(id, 0);
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] upsertRecalculateSalesTask [") + todayText() + QStringLiteral("] in ")));

    const auto fetched = await(r.getRecalculateSalesTask({id, 1}));
    ASSERT_TRUE(fetched.has_value());
    EXPECT_EQ(fetched->size(), 2u);
    // Ids are joined by a comma without a space: a new task 7 is logged as "[7,1]".
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] getRecalculateSalesTask [") + QString::number(id) + QStringLiteral(",1] in ")));

    // One date text is both ends.
    const auto listed = await(r.loadRecalculateSalesTasks({todayText()}));
    ASSERT_TRUE(listed.has_value());
    const auto request = lastRequest<visits::ListRecalculateSalesTasksRequest>(kListTasks);
    EXPECT_EQ(QString::fromStdString(request.date_from()), todayText());
    EXPECT_EQ(QString::fromStdString(request.date_to()), todayText());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] loadRecalculateSalesTasks [") + todayText() + QStringLiteral(" - ") + todayText() +
                            QStringLiteral("] [") + QString::number(listed->size()) + QStringLiteral("] in ")));
    const QString from = QStringLiteral("2020-01-01");
    // Of three dates only the outer two are sent: 2020-01-01 as the start and today as the end,
    // while 2020-06-01 appears in neither field. The dates are given in ascending order.
    ASSERT_TRUE(await(r.loadRecalculateSalesTasks({from, QStringLiteral("2020-06-01"), todayText()})).has_value());
    EXPECT_EQ(lastRequest<visits::ListRecalculateSalesTasksRequest>(kListTasks).date_from(), from.toStdString());
    EXPECT_EQ(QString::fromStdString(lastRequest<visits::ListRecalculateSalesTasksRequest>(kListTasks).date_to()), todayText());

    // No date at all is refused before anything is sent.
    server().clearCalls();
    auto none = r.loadRecalculateSalesTasks({});
    // The result is not awaited on purpose: it has to be ready with its error at once, which a
    // call to the backend would not be.
    ASSERT_TRUE(none.isReady());
    EXPECT_TRUE(none.hasError());
    EXPECT_TRUE(callsOf(kListTasks).empty());
}

TEST_F(CountOperationCallsTest, AFailedRecalculationRequestShowsAnAlertWithItsText)
{
    server().failMethod(kRecalculate, grpc::StatusCode::INVALID_ARGUMENT, "starting_from must be \"yyyy-MM-dd\"");
    visits::RecalculateSalesRequest ask;
    ask.set_starting_from("soon");
    const auto result = await(Ridozudo::instance().upsertRecalculateSalesTask(ask));
    // One text serves twice: as the error in the answer and as the single entry of the error
    // stream. A failed bag upload, by contrast, leaves that stream empty.
    const QString failure = QStringLiteral("Error while uploading: ") +
                            errorText(grpc::StatusCode::INVALID_ARGUMENT, QStringLiteral("starting_from must be \"yyyy-MM-dd\""));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.error, failure);
    EXPECT_EQ(errors, QStringList{failure});
    // The flag is lowered after a failure too; otherwise the app would stay busy.
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    // Code 3 is INVALID_ARGUMENT, the status set above.
    EXPECT_TRUE(logHas(QStringLiteral("[Network] upsertRecalculateSalesTask (gRPC Error (code: 3")));
}

TEST_F(CountOperationCallsTest, DexReadsSendTheirRequestsAndLogTheirCounts)
{
    auto& r = Ridozudo::instance();
    const auto one = await(r.getDex(1));
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->id(), 1);
    EXPECT_EQ(lastRequest<dex::GetDexRequest>(kGetDex).id(), 1);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded dex in ")));

    // Without a day: since today's UTC midnight, at most 240 records.
    ASSERT_TRUE(await(r.getDexList(2)).has_value());
    auto request = lastRequest<dex::ListDexRequest>(kListDex);
    // Converted to UTC before the date is taken. At 01:00 on 5 March in a zone three hours ahead
    // it is still 22:00 on 4 March in UTC, so the day starts at midnight of the 4th.
    const QDateTime utcMidnight(scope_->clock->now().toUTC().date(), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(request.point_of_sale_id(), 2);
    EXPECT_EQ(request.page_size(), 240);
    EXPECT_EQ(request.since(), utcMidnight.toSecsSinceEpoch());
    // These optional fields must be absent, not sent empty as in a bag upload.
    EXPECT_FALSE(request.has_order_by());
    EXPECT_FALSE(request.has_page_token());
    EXPECT_FALSE(request.has_remote_dex());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] getDexList in ")));
    // With a day: UTC midnight of its date.
    const auto list = await(r.getDexList(2, QDateTime(QDate(2020, 2, 3), QTime(22, 0), Qt::UTC)));
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(lastRequest<dex::ListDexRequest>(kListDex).since(), QDateTime(QDate(2020, 2, 3), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());

    // Yesterday and not today, so a call that ignored its argument and sent the current day would
    // be noticed.
    const QString day = today().addDays(-1).toString(Qt::ISODate);
    const auto remote = await(r.loadRemoteDex(day));
    ASSERT_TRUE(remote.has_value());
    EXPECT_EQ(QString::fromStdString(lastRequest<dex::ListRemoteDexRequest>(kRemoteDex).date()), day);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] loadRemoteDex on [") + day + QStringLiteral("] [") + QString::number(remote->size()) +
                            QStringLiteral("] in ")));

    const auto providers = await(r.loadRemoteDexProviders());
    ASSERT_TRUE(providers.has_value());
    EXPECT_EQ(providers->size(), 2u);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] loadRemoteDexProviders [2] in ")));
}

TEST_F(CountOperationCallsTest, FailedReadsGiveNothingAndLogTheErrorText)
{
    auto& r = Ridozudo::instance();
    // Each case fails with the same status and message, so one expected text serves them all.
    const QString e = errorText(grpc::StatusCode::UNAVAILABLE, QStringLiteral("down"));
    // Ties a method path to the call that uses it. The call is stored as a function because it may
    // run only after its failure has been set up in the loop.
    struct Case {
        std::string method;
        std::function<bool()> givesNothing;
        QString logPrefix;
    };
    const std::vector<Case> cases = {
        {kGetTasks, [&] { return !await(r.getRecalculateSalesTask({1})).has_value(); },
         QStringLiteral("[Network] getRecalculateSalesTask (") + e + QStringLiteral(" in ")},
        {kListTasks, [&] { return !await(r.loadRecalculateSalesTasks({todayText()})).has_value(); },
         QStringLiteral("[Network] loadRecalculateSalesTasks (") + e + QStringLiteral(" in ")},
        {kGetDex, [&] { return !await(r.getDex(1)).has_value(); }, QStringLiteral("[Network] Loaded dex (") + e + QStringLiteral(") in ")},
        {kListDex, [&] { return !await(r.getDexList(1)).has_value(); }, QStringLiteral("[Network] getDexList (") + e + QStringLiteral(") in ")},
        {kRemoteDex, [&] { return !await(r.loadRemoteDex(todayText())).has_value(); },
         QStringLiteral("[Network] loadRemoteDex on [") + todayText() + QStringLiteral("] (") + e + QStringLiteral(" in ")},
        {kProviders, [&] { return !await(r.loadRemoteDexProviders()).has_value(); },
         QStringLiteral("[Network] loadRemoteDexProviders (") + e + QStringLiteral(" in ")},
    };
    for (const auto& c : cases) {
        // Lifts the failure of the previous case, so that only the method under test is down.
        server().clearControls();
        server().failMethod(c.method, grpc::StatusCode::UNAVAILABLE, "down");
        // With an empty log, the line found below can only come from this call.
        logger().resetForTests();
        EXPECT_TRUE(c.givesNothing()) << c.method;
        // The whole log is printed on a mismatch, which shows the wording that was really written.
        EXPECT_TRUE(logHasTimed(c.logPrefix)) << c.method << "\n" << logger().getLog().toStdString();
    }
    // Checked once after all the cases: a failed read stays in the log, raises no alert and never
    // touches the busy flag.
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(flags.empty());
}

} // namespace OLP_TEST_FILE
