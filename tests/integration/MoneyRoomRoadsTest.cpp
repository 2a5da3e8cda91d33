// The money room through the stand-in: today's collect visits as the bloc downloads them,
// and the count-report queue uploading, capping, surviving a failing backend and a restart.
#include <QDir>

#include "blocs/CountOperationUploadBloc.h"
#include "core/Uuid.h"
#include "blocs/LoginBloc.h"
#include "blocs/MoneyRoomBloc.h"
#include "blocs/SessionFakes.h"
#include "clients/StorageClient.h"
#include "integration/support/FieldCallsSupport.h"
#include "utils/Persistance.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
const std::string kPushCount = "/visits.VisitsService/PushCountOperation";
} // namespace

class MoneyRoomRoadsTest : public FieldCallsFixture {
protected:
    std::unique_ptr<CountOperationUploadBloc> makeQueue()
    {
        return std::make_unique<CountOperationUploadBloc>(
            *login, CountOperationUploadBackend::ridozudo(), []() { return std::optional<QString>(QStringLiteral("MAPLECREST")); },
            [this]() { ++resyncs; });
    }
    std::optional<visits::CountOperation> backendOperation(const QString& uuid)
    {
        auto ops = await(Ridozudo::instance().loadAbandonedCountOperations());
        for (const auto& op : ops)
            if (QString::fromStdString(op.uuid()) == uuid)
                return op;
        return std::nullopt;
    }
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

    std::shared_ptr<LoginBloc> login = std::make_shared<LoginBloc>(std::make_shared<StorageClient>(), std::make_shared<FakeSignIn>());
    int resyncs = 0;
};

TEST_F(MoneyRoomRoadsTest, TheBlocDownloadsTodaysCountedAndUncountedBags)
{
    auto& r = Ridozudo::instance();
    await(r.loadUsers());
    await(r.loadSkuLocations());
    await(r.loadRoutes());
    await(r.loadCustomers());
    await(r.loadProducts());
    await(r.loadProductsImages());
    MoneyRoomBloc bloc(MoneyRoomBackend::ridozudo());
    bloc.resyncData();
    ASSERT_TRUE(waitUntil([&]() { return bloc.notCountedUIVisits().hasValue() && bloc.countedUIVisits().hasValue(); }));
    ASSERT_TRUE(waitUntil([&]() { return bloc.notCountedUIVisits().value().size() == 3u; }));
    for (const auto& v : bloc.notCountedUIVisits().value()) {
        EXPECT_FALSE(v->cashBagNumber.isEmpty());
        EXPECT_TRUE(v->countMoneyOperations->empty());
    }
    ASSERT_TRUE(waitUntil([&]() { return bloc.countedUIVisits().value().size() == 3u; }));
    for (const auto& v : bloc.countedUIVisits().value())
        EXPECT_FALSE(v->countMoneyOperations->empty());
    ASSERT_TRUE(waitUntil([&]() { return bloc.outAbandonedCountOperations().hasValue() && bloc.outAbandonedCountOperations().value(); }));
    EXPECT_EQ(bloc.outAbandonedCountOperations().value()->size(), 2u);
}

TEST_F(MoneyRoomRoadsTest, ACounterAmountBeyondThirtyTwoBitsArrivesCapped)
{
    MoneyRoomBloc bloc(MoneyRoomBackend::ridozudo());
    auto queue = makeQueue();
    bloc.setUploadSink([&](const UIDiruvurReport& r) { queue->inReport(r); });
    bloc.intReportFromBLE(DiruvurReport{QStringLiteral("B99999"), 3000000000LL, 250, QString()});
    ASSERT_TRUE(waitUntil([&]() { return !queue->allReports().empty() && queue->allReports().front().synced; }));
    const auto op = backendOperation(queue->allReports().front().uuid);
    ASSERT_TRUE(op);
    EXPECT_EQ(op->coins(), 2147483647);
    EXPECT_EQ(op->bills(), 250);
    EXPECT_TRUE(QString::fromStdString(op->log()).contains(QStringLiteral("/"))) << "the version line leads the log";
}

TEST_F(MoneyRoomRoadsTest, ABagWaitsOutABackendThatIsDownAndSurvivesARestart)
{
    server().failMethod(kPushCount, grpc::StatusCode::UNAVAILABLE, "backend down");
    const UIDiruvurReport bag = looseBag(QStringLiteral("B88888"), 400);
    {
        auto queue = makeQueue();
        queue->inReport(bag);
        ASSERT_TRUE(waitUntil([&]() { return callsOf(kPushCount).size() >= 2u; }, 8000)) << "retried";
        EXPECT_FALSE(queue->allReports().front().synced);
        EXPECT_TRUE(QFile::exists(Persistance().folderPath() + QLatin1Char('/') + bag.uuid + Persistance::extension()));
    }
    // A restart with the backend back: the file brings the bag, which uploads once.
    server().clearControls();
    auto queue = makeQueue();
    queue->restoreReports();
    ASSERT_TRUE(waitUntil([&]() { return !queue->allReports().empty() && queue->allReports().front().synced; }, 8000));
    EXPECT_TRUE(backendOperation(bag.uuid));
    EXPECT_GE(resyncs, 1);
    // The synced file goes at the next restore.
    queue->restoreReports();
    EXPECT_FALSE(QFile::exists(Persistance().folderPath() + QLatin1Char('/') + bag.uuid + Persistance::extension()));
}

} // namespace OLP_TEST_FILE
