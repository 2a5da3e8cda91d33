/*
 * Runs the upload queue for bag counts against a backend made of lambdas, timers fired by hand and
 * files in the test platform's folder. The fixture's backend records each report in sent and
 * answers at once, so one fire of the sync timer carries a whole pass through before it returns.
 * Tests feed reports in through inReport or restoreReports, fire the timer, then compare the
 * uploads, the synced marks and the text of the files. A restart is played by destroying the
 * queue, clearing the recorded timers and building a new queue over the same files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "blocs/shell/CountOperationUploadBloc.h"
#include "blocs/shell/LoginBloc.h"
#include "blocs/shell/SessionFakes.h"
#include "clients/StorageClient.h"
#include "support/MoneyRoomFixtures.h"
#include "support/TestPlatform.h"
#include "utils/Logger.h"
#include "utils/Persistance.h"

namespace OLP_TEST_FILE {

using namespace olp;

// A recount is the same uuid with other coins, for example "a" with 100 and then with 300; the
// remaining fields do not vary.
UIDiruvurReport bag(const QString& uuid, std::optional<int> coins = 100)
{
    UIDiruvurReport r;
    r.uuid = uuid;
    r.bagNumber = QStringLiteral("B-") + uuid;
    r.coins = coins;
    r.bills = 200;
    r.reportDate = QDateTime(QDate(2024, 3, 4), QTime(12, 0), Qt::UTC);
    return r;
}

class CountOperationUploadBlocTest : public ::testing::Test {
protected:
    // The lambdas capture this, so a queue must not outlive the fixture. They read backendUp and
    // account when called, which lets a test change either one after the queue is built.
    std::unique_ptr<CountOperationUploadBloc> make()
    {
        CountOperationUploadBackend backend;
        backend.upsertBag = [this](const UIDiruvurReport& r) {
            sent.push_back(r);
            UpsertResponse<NoData> response;
            response.success = backendUp;
            // A refused upload is a ready response with success false, not an error of the future.
            return rx::Future<UpsertResponse<NoData>>::ready(response);
        };
        backend.setUploadingStatus = [this](bool b) { flags.push_back(b); };
        return std::make_unique<CountOperationUploadBloc>(
            *login, backend, [this]() { return account; }, [this]() { ++resyncs; }, timers.sources());
    }
    // Takes the first timer recorded, so a test that builds a second queue clears the list
    // beforehand to get the new queue's timer. Null while no timer has been asked for.
    test::ManualTimers::Timer* syncTimer() { return timers.timers.empty() ? nullptr : timers.timers.front(); }
    // A missing file and an empty one both give an empty string, so isEmpty() serves as the check
    // for a deleted file.
    QString fileText(const QString& name)
    {
        QFile f(Persistance().folderPath() + QLatin1Char('/') + name + Persistance::extension());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    void TearDown() override { setConsoleEnabled(true); }
    // The comma expression switches the console off during member initialisation. It stands above
    // login so that this happens before LoginBloc is built.
    bool quiet = (setConsoleEnabled(false), true);
    // Members are destroyed in reverse order, so the platform scope is there before login and its
    // StorageClient and outlasts them.
    test::TestPlatformScope scope;
    std::shared_ptr<LoginBloc> login = std::make_shared<LoginBloc>(std::make_shared<StorageClient>(), std::make_shared<test::FakeSignIn>());
    test::ManualTimers timers;
    std::vector<UIDiruvurReport> sent;
    std::vector<bool> flags;
    std::optional<QString> account = QStringLiteral("MAPLE");
    bool backendUp = true;
    int resyncs = 0;
};

TEST_F(CountOperationUploadBlocTest, AReportIsSavedUploadedOnceAndMarkedSynced)
{
    auto queue = make();
    queue->inReport(bag(QStringLiteral("a"), 5));
    // The same uuid again adds no second entry: three calls lead to two uploads.
    queue->inReport(bag(QStringLiteral("a")));
    queue->inReport(bag(QStringLiteral("b")));
    ASSERT_TRUE(syncTimer());
    EXPECT_EQ(syncTimer()->intervalMs, 1000);
    EXPECT_TRUE(sent.empty()) << "the pass waits for its second";
    EXPECT_TRUE(fileText(QStringLiteral("a")).contains(QStringLiteral("\"account_code\":\"MAPLE\"")));
    syncTimer()->fire();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].uuid, QStringLiteral("a")) << "a report that came again keeps its place";
    // The flag goes up and down once for the whole pass of two reports, not once for each report.
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(resyncs, 1);
    EXPECT_TRUE(fileText(QStringLiteral("a")).contains(QStringLiteral("\"synced\":true")));

    // An all-synced queue calls nothing but still sets the flag and resyncs.
    queue->restoreReports();
    syncTimer()->fire();
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(resyncs, 2);
    EXPECT_TRUE(fileText(QStringLiteral("a")).isEmpty()) << "a synced file goes at the next restore";
}

TEST_F(CountOperationUploadBlocTest, ARecountWhileTheFirstCountIsOnItsWayIsUploadedAfterIt)
{
    // Uploads that stay on their way until the test answers them.
    std::vector<rx::Promise<UpsertResponse<NoData>>> answers;
    CountOperationUploadBackend backend;
    backend.upsertBag = [&](const UIDiruvurReport& r) {
        sent.push_back(r);
        // answers[n] belongs to sent[n], so each upload can be resolved on its own.
        answers.emplace_back();
        return answers.back().future();
    };
    auto queue = std::make_unique<CountOperationUploadBloc>(
        *login, backend, [this]() { return account; }, [this]() { ++resyncs; }, timers.sources());
    std::vector<std::size_t> pendingSizes;
    auto watch = queue->pendingReports().listen([&](const std::vector<UIDiruvurReport>& p) { pendingSizes.push_back(p.size()); });
    UpsertResponse<NoData> ok;
    ok.success = true;

    queue->inReport(bag(QStringLiteral("a"), 100));
    syncTimer()->fire();
    ASSERT_EQ(sent.size(), 1u);
    // The recount comes in while the first count is unanswered. The answer that follows is for 100
    // coins and must not mark the 300 as synced.
    queue->inReport(bag(QStringLiteral("a"), 300));
    answers[0].resolve(ok);
    ASSERT_EQ(queue->allReports().size(), 1u);
    EXPECT_FALSE(queue->allReports().front().synced) << "the answer to the first count does not cover the recount";
    EXPECT_EQ(queue->allReports().front().coins, 300);
    EXPECT_TRUE(fileText(QStringLiteral("a")).contains(QStringLiteral("\"synced\":false")));
    EXPECT_EQ(pendingSizes.back(), 1u);

    syncTimer()->fire();
    ASSERT_EQ(sent.size(), 2u) << "the recount goes up after the first";
    EXPECT_EQ(sent[1].coins, 300);
    answers[1].resolve(ok);
    EXPECT_TRUE(queue->allReports().front().synced);
    EXPECT_TRUE(fileText(QStringLiteral("a")).contains(QStringLiteral("\"synced\":true")));
    EXPECT_EQ(pendingSizes.back(), 0u);

    // A restart between the two: the file holds the recount, which uploads.
    queue->inReport(bag(QStringLiteral("a"), 500));
    // The queue goes before its timer is fired again, so the 500 coins can reach the next queue
    // only through the file.
    queue.reset();
    sent.clear();
    timers.timers.clear();
    auto again = make();
    again->restoreReports();
    syncTimer()->fire();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].coins, 500);
    EXPECT_TRUE(again->allReports().front().synced);
}

TEST_F(CountOperationUploadBlocTest, AFileOfAnOlderVersionWithoutRevisionIsRestoredAndUploaded)
{
    Persistance files;
    // The stored text has neither a revision nor an account_code, and the report must still be
    // read and sent.
    files.saveJson(QStringLiteral("old"),
                   QStringLiteral("{\"bag_number\":\"B-old\",\"coins\":100,\"state\":\"counted\",\"bills\":200,\"log\":\"\","
                                  "\"uuid\":\"old\",\"synced\":false,\"visit_uuid\":null,\"report_date\":\"2024-03-04T12:00:00.000Z\","
                                  "\"is_from_ble\":false,\"visit_id\":5,\"route_id\":null}"));
    auto queue = make();
    queue->restoreReports();
    syncTimer()->fire();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].uuid, QStringLiteral("old"));
    EXPECT_TRUE(queue->allReports().front().synced) << "revision 0 of the file is the revision uploaded";
}

TEST_F(CountOperationUploadBlocTest, AFailingBackendIsRetriedWithAGrowingWaitAndTheFilesSurvive)
{
    backendUp = false;
    {
        auto queue = make();
        queue->inReport(bag(QStringLiteral("c")));
        std::vector<qint64> waits;
        // Each failed pass sets the next wait: 1000 after the first, doubled up to 32000 after the
        // sixth, then held at 60000 where doubling would give 64000.
        for (int i = 0; i < 9; ++i) {
            syncTimer()->fire();
            waits.push_back(syncTimer()->intervalMs);
        }
        EXPECT_EQ(waits, (std::vector<qint64>{1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000, 60000}));
        EXPECT_EQ(sent.size(), 9u);
        queue->inReport(bag(QStringLiteral("d")));
        EXPECT_EQ(syncTimer()->intervalMs, 1000) << "a new report resets the wait";
    }
    // A restart: the files bring both reports back; they upload once the backend answers.
    backendUp = true;
    sent.clear();
    timers.timers.clear();
    auto queue = make();
    queue->restoreReports();
    syncTimer()->fire();
    ASSERT_EQ(sent.size(), 2u);
}

TEST_F(CountOperationUploadBlocTest, RestoreKeepsBadFilesAndOnlyTheSessionsAccountUploads)
{
    // Four files, four outcomes: unreadable JSON is kept, another account's report is kept unsent,
    // a report without account is sent under MAPLE, and a synced one is deleted.
    Persistance files;
    files.saveJson(QStringLiteral("broken"), QStringLiteral("{not json"));
    auto other = bag(QStringLiteral("other"));
    other.accountCode = QStringLiteral("ELSEWHERE");
    files.saveJson(QStringLiteral("other"), other.toJson());
    auto nobody = bag(QStringLiteral("nobody"));
    files.saveJson(QStringLiteral("nobody"), nobody.toJson());
    auto done = bag(QStringLiteral("done"));
    done.synced = true;
    // The file name differs from the uuid inside, so deleting by uuid would miss this file.
    files.saveJson(QStringLiteral("renamed"), done.toJson());

    auto queue = make();
    queue->restoreReports();
    syncTimer()->fire();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].uuid, QStringLiteral("nobody"));
    EXPECT_EQ(sent[0].accountCode, QStringLiteral("MAPLE")) << "a file without account belongs to the session";
    EXPECT_FALSE(fileText(QStringLiteral("broken")).isEmpty()) << "kept";
    EXPECT_TRUE(fileText(QStringLiteral("renamed")).isEmpty()) << "deleted by its listed name";
    EXPECT_FALSE(fileText(QStringLiteral("other")).isEmpty());
}

TEST_F(CountOperationUploadBlocTest, AUuidRefusedAsFileNameUploadsFromMemory)
{
    auto queue = make();
    // A uuid that reads as a path must create no file in the folder, yet the report stays queued
    // and the next pass sends it.
    queue->inReport(bag(QStringLiteral("../escape")));
    EXPECT_TRUE(QDir(Persistance().folderPath()).entryList(QDir::Files).isEmpty());
    syncTimer()->fire();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].uuid, QStringLiteral("../escape"));
}

} // namespace OLP_TEST_FILE
