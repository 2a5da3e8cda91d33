#include <gtest/gtest.h>

#include "blocs/money_room/ZizidBleLib.h"
#include "blocs/shell/BleBloc.h"
#include "clients/StorageClient.h"
#include "support/MoneyRoomFixtures.h"
#include "support/TestPlatform.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

// A bridge that answers as scripted.
class ScriptedBleClient : public BleClient {
public:
    rx::Stream<AdapterState> adapterState() override { return adapter.stream(); }
    rx::Stream<ScanResult> scan(const QString&) override { return results.stream(); }
    rx::Stream<ConnectionState> connect(const QString& id) override
    {
        connects.push_back(id);
        return connection.stream();
    }
    rx::Future<std::vector<Service>> discoverServices(const QString&) override
    {
        return rx::Future<std::vector<Service>>::ready(services);
    }
    rx::Future<bool> write(const QString&, const QString& c, const QByteArray& v) override
    {
        writes.push_back({c, v});
        return rx::Future<bool>::ready(true);
    }
    rx::Future<bool> setNotification(const QString&, const QString&) override { return rx::Future<bool>::ready(true); }
    rx::Stream<QByteArray> values(const QString&, const QString&) override { return notified.stream(); }

    rx::PublishSubject<AdapterState> adapter;
    rx::PublishSubject<ScanResult> results;
    rx::PublishSubject<ConnectionState> connection;
    rx::PublishSubject<QByteArray> notified;
    std::vector<Service> services{{ZizidBleLib::serviceUuid(), {ZizidBleLib::writeUuid(), ZizidBleLib::notifyUuid(), ZizidBleLib::thirdUuid()}}};
    std::vector<QString> connects;
    std::vector<std::pair<QString, QByteArray>> writes;
};

TEST(ZizidBleLib, AdvertisedTexts)
{
    EXPECT_EQ(ZizidBleLib::advertisedText(QByteArray("AB-12")), QStringLiteral("AB-12"));
    EXPECT_EQ(ZizidBleLib::advertisedText(QByteArray("\x01\x02\xc8", 3)), QStringLiteral("12200"));
    EXPECT_EQ(ZizidBleLib::advertisedText(QByteArray("A\xc8-1", 4)), QStringLiteral("A-1"));
}

TEST(ZizidBleLib, ConnectsToThePairedBridgeAndPublishesReportsWithTheLog)
{
    setConsoleEnabled(false);
    auto client = std::make_shared<ScriptedBleClient>();
    test::ManualTimers timers;
    ZizidBleLib link(client, timers.sources());
    std::vector<BleStatus> statuses;
    auto sub = link.receivedBleState().listen([&](BleStatus s) { statuses.push_back(s); });
    client->adapter.add(BleClient::AdapterState::on);
    EXPECT_TRUE(link.isScanning());
    link.keySerialInput(QStringLiteral("AB-12"));
    client->results.add({QStringLiteral("dev1"), QByteArray("XY-99")});
    EXPECT_TRUE(client->connects.empty());
    client->results.add({QStringLiteral("dev2"), QByteArray("AB-12")});
    client->results.add({QStringLiteral("dev2"), QByteArray("AB-12")});
    ASSERT_EQ(client->connects.size(), 1u) << "one attempt at a time";
    client->connection.add(BleClient::ConnectionState::connected);
    ASSERT_EQ(client->writes.size(), 1u);
    EXPECT_EQ(client->writes[0].second, QByteArray("T"));
    EXPECT_EQ(statuses.back(), BleStatus::connected);
    timers.withInterval(ZizidBleLib::kWakeWaitMs)->fire();
    client->notified.add(QByteArray("SUB-BATCH\nA:0042\nCT\n150\n2000\n500\n0\n100\n0\nRT\nG"));
    client->notified.add(QByteArray("T\n"));
    ASSERT_TRUE(link.reports().hasValue());
    EXPECT_EQ(link.reports().value().bagNumber, QStringLiteral("0042"));
    EXPECT_EQ(link.reports().value().bills, 2600);
    EXPECT_TRUE(link.reports().value().log.contains(QStringLiteral("SUB-BATCH"))) << "the whole log so far";
    timers.withInterval(ZizidBleLib::kConnectTimeoutMs)->fire();
    EXPECT_EQ(statuses.back(), BleStatus::connected) << "a time-out after success does nothing";

    link.disconnectByUser();
    EXPECT_EQ(statuses.back(), BleStatus::noKey);
    EXPECT_TRUE(link.log().value().contains(QStringLiteral("Disconnected by user")));
    setConsoleEnabled(true);
}

TEST(ZizidBleLib, AnAttemptThatNeverWakesTimesOutAndTheLogKeepsItsLast64KB)
{
    setConsoleEnabled(false);
    auto client = std::make_shared<ScriptedBleClient>();
    client->services.clear();
    test::ManualTimers timers;
    ZizidBleLib link(client, timers.sources());
    std::vector<BleStatus> statuses;
    auto sub = link.receivedBleState().listen([&](BleStatus s) { statuses.push_back(s); });
    link.startScan();
    link.keySerialInput(QStringLiteral("AB-12"));
    client->results.add({QStringLiteral("dev2"), QByteArray("AB-12")});
    client->connection.add(BleClient::ConnectionState::connected);
    EXPECT_EQ(statuses.back(), BleStatus::connecting);
    timers.withInterval(ZizidBleLib::kConnectTimeoutMs)->fire();
    EXPECT_EQ(statuses.back(), BleStatus::disconnected);
    for (int i = 0; i < 3000; ++i)
        link.printToLog(QString(40, QLatin1Char('x')));
    EXPECT_LE(link.log().value().size(), ZizidBleLib::kLogLimit);
    setConsoleEnabled(true);
}

TEST(BleBloc, IsInertOnTheDesktopButStoresAndRemovesTheKey)
{
    test::TestPlatformScope scope;
    auto storage = std::make_shared<StorageClient>();
    BleBloc bloc(storage);
    bloc.startScan();
    EXPECT_FALSE(bloc.hasLink());
    EXPECT_FALSE(bloc.status().hasValue());
    EXPECT_FALSE(bloc.addZizidKeySerial(QStringLiteral("   ")));
    EXPECT_TRUE(bloc.addZizidKeySerial(QStringLiteral(" AB-12 ")));
    EXPECT_EQ(storage->getKey(BleBloc::keyName()).value(), QStringLiteral(" AB-12 ")) << "kept as scanned";
    EXPECT_EQ(bloc.zizidKeySerial().value(), QStringLiteral(" AB-12 "));
    bloc.removeZizidKeySerial();
    EXPECT_FALSE(storage->getKey(BleBloc::keyName()).value());
    EXPECT_EQ(bloc.zizidKeySerial().value(), std::nullopt);
}

} // namespace OLP_TEST_FILE
