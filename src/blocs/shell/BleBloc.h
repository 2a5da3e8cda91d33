#pragma once

// The bloc of the counter's key device: the paired key serial (kept under "zizid_key"),
// and the link's status, last report and log. The link runs on phones only; on the
// desktop the bloc makes none: it scans nothing, reads no stored key, and its status,
// report and log never get a value. A key can still be stored and removed there.

#include <memory>
#include <optional>

#include <QObject>
#include <QString>

#include "blocs/money_room/BleStatus.h"
#include "blocs/money_room/DiruvurParser.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"

namespace olp {

class StorageClient;

class BleBloc : public QObject {
    Q_OBJECT
public:
    static QString keyName() { return QStringLiteral("zizid_key"); }

    explicit BleBloc(std::shared_ptr<StorageClient> storage, QObject* parent = nullptr);
    ~BleBloc() override;

    rx::ValueStream<BleStatus> status() const { return status_; }
    // The paired serial; none after removal.
    rx::ValueStream<std::optional<QString>> zizidKeySerial() const { return keySerial_; }
    rx::ValueStream<DiruvurReport> report() const { return report_; }
    rx::ValueStream<QString> log() const { return log_; }
    // False on the desktop: no link is made there.
    bool hasLink() const { return false; }

    void startScan();
    void stopScan();
    // Stores a serial (not waited for); the key page then publishes it with
    // addZizidKeySerial.
    void saveKey(const QString& serial);
    // Stores and publishes a serial as it is given, unless it is empty or only blanks (false).
    bool addZizidKeySerial(const QString& serial);
    // Forgets the stored key, ends the link's connection and publishes none.
    void removeZizidKeySerial();

private:
    std::shared_ptr<StorageClient> storage_;
    rx::BehaviorSubject<BleStatus> status_;
    rx::BehaviorSubject<std::optional<QString>> keySerial_;
    rx::BehaviorSubject<DiruvurReport> report_;
    rx::BehaviorSubject<QString> log_;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
