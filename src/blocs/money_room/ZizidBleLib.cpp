/*
 * Finds a counter over Bluetooth by its advertised serial, connects to it and turns its
 * notifications into reports. Control runs from the adapter state to the scan, from a matching
 * scan result to the connection, then through service discovery, one written byte and a wait to
 * the listening. The key serial chooses the device, and connecting_ allows one attempt or
 * connection at a time. Every way of ending a connection goes through cleanUp, which makes a new
 * attempt possible.
 */
#include "blocs/money_room/ZizidBleLib.h"

#include <QStringDecoder>

#include "utils/Logger.h"

namespace olp {

namespace {

QString adapterText(BleClient::AdapterState s)
{
    switch (s) {
    case BleClient::AdapterState::on:
        return QStringLiteral("BluetoothAdapterState.on");
    case BleClient::AdapterState::off:
        return QStringLiteral("BluetoothAdapterState.off");
    case BleClient::AdapterState::unknown:
        return QStringLiteral("BluetoothAdapterState.unknown");
    case BleClient::AdapterState::other:
        break;
    }
    return QStringLiteral("BluetoothAdapterState.other");
}

} // namespace

ZizidBleLib::ZizidBleLib(std::shared_ptr<BleClient> client, BlocTimeSources timers) : client_(std::move(client)), timers_(std::move(timers))
{
    // A source without a timer factory is replaced as a whole by the standard one, since both
    // timers are created right below.
    if (!timers_.makeTimer)
        timers_ = BlocTimeSources::standard();
    timeout_ = timers_.makeTimer();
    wake_ = timers_.makeTimer();
    // Callbacks hold a weak pointer and lock it before using this, so one that arrives after the
    // object is gone does nothing.
    std::weak_ptr<bool> alive = alive_;
    subscriptions_ += client_->adapterState().listen([this, alive](BleClient::AdapterState s) {
        if (!alive.lock())
            return;
        adapterState_ = s;
        printToLog(QStringLiteral("Ble is ") + adapterText(s));
        if (s == BleClient::AdapterState::on) {
            startScan();
        } else if (s == BleClient::AdapterState::off) {
            // Scan results are dropped with the adapter, but the key serial stays, so switching
            // Bluetooth on again scans and reconnects to the same counter. The unknown and other
            // states are just recorded and logged.
            stopScan();
            disconnect();
            discovered_.clear();
        }
    });
}

ZizidBleLib::~ZizidBleLib()
{
    *alive_ = false;
    timeout_->stop();
    wake_->stop();
}

// Gives the text that is compared with the key serial. Data with a hyphen among its ASCII bytes is
// read as text, so the bytes 65, 45, 55 give "A-7"; otherwise each byte is written as a decimal
// number, so 1, 65 gives "165".
QString ZizidBleLib::advertisedText(const QByteArray& data)
{
    QString ascii;
    for (char c : data)
        if (static_cast<unsigned char>(c) <= 127)
            ascii += QLatin1Char(c);
    if (ascii.contains(QLatin1Char('-')))
        return ascii;
    QString digits;
    for (char c : data)
        digits += QString::number(static_cast<unsigned char>(c));
    return digits;
}

void ZizidBleLib::printToLog(const QString& text)
{
    consolePrint(text);
    QString log = log_.valueOr(QString()) + text + QLatin1Char('\n');
    // Only the latest 64 KB are kept, cut at a line's start.
    if (log.size() > kLogLimit) {
        log = log.right(kLogLimit);
        // The cut can land inside a line, so the rest of that line goes too. If the only newline
        // is the last character, the text is kept, as cutting there would leave nothing.
        const qsizetype nl = log.indexOf(QLatin1Char('\n'));
        if (nl >= 0 && nl + 1 < log.size())
            log = log.mid(nl + 1);
    }
    log_.add(log);
}

void ZizidBleLib::keySerialInput(const QString& serial)
{
    // Nothing connects here: the next scan result with this serial starts the attempt, so an empty
    // serial means that none will.
    keySerial_ = serial;
    status_.add(serial.isEmpty() ? BleStatus::noKey : BleStatus::connecting);
}

void ZizidBleLib::startScan()
{
    // Keeps a repeated "on" state from starting a second scan.
    if (scanning_)
        return;
    printToLog(QStringLiteral("Start Scanning with ble state [") + adapterText(adapterState_) + QStringLiteral("]...."));
    scanning_ = true;
    std::weak_ptr<bool> alive = alive_;
    scanSubscription_ = client_->scan(serviceUuid()).listen([this, alive](const BleClient::ScanResult& r) {
        if (alive.lock())
            onScanResult(r);
    });
}

void ZizidBleLib::stopScan()
{
    printToLog(QStringLiteral("Stop Scanning..."));
    scanning_ = false;
    scanSubscription_.cancel();
}

void ZizidBleLib::onScanResult(const BleClient::ScanResult& r)
{
    if (!r.manufacturerData || r.manufacturerData->isEmpty())
        return;
    const QString text = advertisedText(*r.manufacturerData);
    // Devices advertise again and again, so only the first sighting is logged, while the stored
    // result is replaced each time to hold the latest device id.
    if (!discovered_.count(text))
        printToLog(QStringLiteral("Discovered ") + text);
    discovered_[text] = r;
    // connecting_ stays set while the connection lives, not just while it is being made, so
    // further advertisements of the same counter are ignored until cleanUp clears it.
    if (!keySerial_.isEmpty() && text == keySerial_ && !connecting_) {
        connecting_ = true;
        connectToCounter(text);
    }
}

void ZizidBleLib::connectToCounter(const QString& text)
{
    status_.add(BleStatus::connecting);
    auto it = discovered_.find(text);
    if (it == discovered_.end()) {
        // Releasing the flag lets a later scan result try again.
        connecting_ = false;
        printToLog(keySerial_ + QStringLiteral(" not discovered"));
        return;
    }
    printToLog(QStringLiteral("Connecting to ") + keySerial_ + QStringLiteral("...."));
    connectDevice(it->second.deviceId);
}

void ZizidBleLib::connectDevice(const QString& deviceId)
{
    // Shared by the time-out and the connection steps of this one attempt. The timer is not
    // stopped on success; it fires, sees true and does nothing.
    auto succeeded = std::make_shared<bool>(false);
    std::weak_ptr<bool> alive = alive_;
    timeout_->start(kConnectTimeoutMs, false, [this, alive, succeeded]() {
        if (!alive.lock() || *succeeded || !connecting_)
            return;
        printToLog(QStringLiteral("Connection timeout(10 sec). Failed to connect ") + keySerial_);
        disconnect();
    });
    connectionSubscription_ = client_->connect(deviceId).listen([this, alive, deviceId, succeeded](BleClient::ConnectionState s) {
        if (!alive.lock())
            return;
        // A connected link is not yet success: the time-out keeps running until the byte has been
        // written.
        if (s == BleClient::ConnectionState::connected)
            onConnected(deviceId, succeeded);
        else if (s == BleClient::ConnectionState::disconnected || s == BleClient::ConnectionState::disconnecting)
            disconnect();
    });
}

void ZizidBleLib::onConnected(const QString& deviceId, std::shared_ptr<bool> succeeded)
{
    printToLog(QStringLiteral("Connected to ") + keySerial_);
    std::weak_ptr<bool> alive = alive_;
    client_->discoverServices(deviceId).then([this, alive, deviceId, succeeded](const std::vector<BleClient::Service>& services) {
        if (!alive.lock())
            return;
        printToLog(QStringLiteral("Services discovered on ") + keySerial_);
        bool write = false, notify = false, third = false;
        for (const auto& s : services) {
            if (s.uuid.toLower() != serviceUuid())
                continue;
            // Reset for each matching service, so the three characteristics must belong to the
            // same one and cannot be gathered from several.
            write = notify = third = false;
            for (const auto& c : s.characteristics) {
                write = write || c.toLower() == writeUuid();
                notify = notify || c.toLower() == notifyUuid();
                third = third || c.toLower() == thirdUuid();
            }
        }
        if (!write || !notify || !third)
            return; // the time-out ends the attempt
        printToLog(QStringLiteral("Sending RS232 byte"));
        client_->write(deviceId, writeUuid(), QByteArray(1, char(84))).then([this, alive, deviceId, succeeded](bool ok) {
            // A failed write changes no status here; as with missing characteristics, the time-out
            // ends the attempt.
            if (!alive.lock() || !ok)
                return;
            printToLog(QStringLiteral("Sent RS232 byte"));
            *succeeded = true;
            status_.add(BleStatus::connected);
            // Notifications are requested only after this wait. A disconnect meanwhile stops the
            // timer through cleanUp, so no listening starts on a closed connection.
            wake_->start(kWakeWaitMs, false, [this, alive, deviceId]() {
                if (!alive.lock())
                    return;
                client_->setNotification(deviceId, notifyUuid()).then([this, alive, deviceId](bool) {
                    if (!alive.lock())
                        return;
                    printToLog(QStringLiteral("Waiting for data on ") + notifyUuid() + QStringLiteral(" for ") + keySerial_);
                    // A new parser per connection; a character split over notifications is joined.
                    auto parser = std::make_shared<DiruvurParser>();
                    auto decoder = std::make_shared<QStringDecoder>(QStringDecoder::Utf8);
                    notificationSubscription_ = client_->values(deviceId, notifyUuid()).listen([this, alive, parser, decoder](const QByteArray& bytes) {
                        if (!alive.lock())
                            return;
                        const QString text = decoder->decode(bytes);
                        // The decoder carries state from one notification to the next, so after
                        // invalid bytes a new one replaces it. The text of that notification is
                        // neither logged nor parsed.
                        if (decoder->hasError()) {
                            *decoder = QStringDecoder(QStringDecoder::Utf8);
                            return;
                        }
                        printToLog(text);
                        // One chunk may complete no report, one or several. The chunk was logged
                        // just before, so the log attached to a report includes the text that
                        // completed it.
                        for (auto report : parser->addChunk(text)) {
                            report.log = log_.valueOr(QString());
                            reports_.add(report);
                        }
                    });
                });
            });
        });
    });
}

// Keeps the key serial, so while the scan runs the next advertisement of the counter connects
// again. The loss of the link, the time-out and the adapter going off all end here.
void ZizidBleLib::disconnect()
{
    printToLog(QStringLiteral("Disconnected"));
    cleanUp();
    status_.add(BleStatus::disconnected);
}

void ZizidBleLib::disconnectByUser()
{
    printToLog(QStringLiteral("Disconnected by user"));
    // Without a serial no scan result can match, which is what prevents an automatic reconnect
    // after the user's choice.
    keySerial_.clear();
    cleanUp();
    status_.add(BleStatus::noKey);
}

// Ends the attempt or connection but leaves the scan and the discovered devices alone. Both timers
// are stopped so that an old time-out cannot end the next attempt.
void ZizidBleLib::cleanUp()
{
    connectionSubscription_.cancel();
    notificationSubscription_.cancel();
    timeout_->stop();
    wake_->stop();
    connecting_ = false;
}

} // namespace olp
