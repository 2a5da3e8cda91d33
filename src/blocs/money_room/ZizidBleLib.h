#pragma once

// The phone's link to the counter's key device over Bluetooth LE: it scans for the bridge
// by its service, recognises it by the paired key serial in its advertisement, connects,
// wakes the serial side with one byte, feeds the notified text to the report parser and
// publishes each report with the link's whole log. The desktop never makes one (BleBloc
// has no link there). It trusts any device that advertises the serial: a phone-only link.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "blocs/BlocTimers.h"
#include "blocs/money_room/BleStatus.h"
#include "blocs/money_room/DiruvurParser.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"

namespace olp {

// The platform's Bluetooth LE client, as much of it as the link needs.
class BleClient {
public:
    enum class AdapterState { unknown, on, off, other };
    enum class ConnectionState { disconnected, connecting, connected, disconnecting };
    struct ScanResult {
        QString deviceId;
        // The first entry of the advertisement's manufacturer data; none when empty.
        std::optional<QByteArray> manufacturerData;
    };
    struct Service {
        QString uuid;
        std::vector<QString> characteristics;
    };
    virtual ~BleClient() = default;
    virtual rx::Stream<AdapterState> adapterState() = 0;
    virtual rx::Stream<ScanResult> scan(const QString& serviceUuid) = 0;
    virtual rx::Stream<ConnectionState> connect(const QString& deviceId) = 0;
    virtual rx::Future<std::vector<Service>> discoverServices(const QString& deviceId) = 0;
    virtual rx::Future<bool> write(const QString& deviceId, const QString& characteristic, const QByteArray& value) = 0;
    virtual rx::Future<bool> setNotification(const QString& deviceId, const QString& characteristic) = 0;
    virtual rx::Stream<QByteArray> values(const QString& deviceId, const QString& characteristic) = 0;
};

class ZizidBleLib {
public:
    static QString serviceUuid() { return QStringLiteral("5d3b0001-a3f7-4560-b819-66e093b85be1"); }
    static QString writeUuid() { return QStringLiteral("5d3b0004-a3f7-4560-b819-66e093b85be1"); }
    static QString notifyUuid() { return QStringLiteral("5d3b0003-a3f7-4560-b819-66e093b85be1"); }
    static QString thirdUuid() { return QStringLiteral("5d3b0002-a3f7-4560-b819-66e093b85be1"); }
    static constexpr int kConnectTimeoutMs = 10000;
    static constexpr int kWakeWaitMs = 500;
    // The log keeps its last 64 KB.
    static constexpr qsizetype kLogLimit = 64 * 1024;

    ZizidBleLib(std::shared_ptr<BleClient> client, BlocTimeSources timers = BlocTimeSources::standard());
    ~ZizidBleLib();

    // A manufacturer data's text: its ASCII bytes when that holds a "-", else every byte in
    // decimal, one after another.
    static QString advertisedText(const QByteArray& data);

    rx::ValueStream<DiruvurReport> reports() const { return reports_; }
    rx::ValueStream<QString> log() const { return log_; }
    rx::Stream<BleStatus> receivedBleState() const { return status_.stream(); }
    void keySerialInput(const QString& serial);

    void startScan();
    void stopScan();
    void disconnect();
    void disconnectByUser();
    void printToLog(const QString& text);
    bool isScanning() const { return scanning_; }

private:
    void onScanResult(const BleClient::ScanResult& result);
    void connectToCounter(const QString& text);
    void connectDevice(const QString& deviceId);
    void onConnected(const QString& deviceId, std::shared_ptr<bool> succeeded);
    void cleanUp();

    std::shared_ptr<BleClient> client_;
    BlocTimeSources timers_;
    rx::BehaviorSubject<DiruvurReport> reports_;
    rx::BehaviorSubject<QString> log_;
    rx::PublishSubject<BleStatus> status_;
    std::map<QString, BleClient::ScanResult> discovered_;
    BleClient::AdapterState adapterState_ = BleClient::AdapterState::unknown;
    bool scanning_ = false;
    bool connecting_ = false;
    QString keySerial_;
    rx::Subscription scanSubscription_;
    rx::Subscription connectionSubscription_;
    rx::Subscription notificationSubscription_;
    std::unique_ptr<BlocTimer> timeout_;
    std::unique_ptr<BlocTimer> wake_;
    rx::SubscriptionBag subscriptions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace olp
