#pragma once

// The remote DEX bloc: for one chosen day, the DEX records the backend reports with
// their points of sale, and the providers that delivered them with their freshness. It
// loads again on each change of the day or of the points of sale; of overlapping loads
// the newest wins.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QObject>

#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "dex.pb.h"
#include "models/UIRemoteDex.h"

namespace olp {

struct RemoteDexBackend {
    // None after a failure (the client logs it).
    std::function<rx::Future<std::optional<std::vector<dex::ListRemoteDexResponse_Item>>>(const QString& day)> loadRemoteDex;
    std::function<rx::Future<std::optional<std::vector<dex::Provider>>>()> loadRemoteDexProviders;
    std::function<rx::Future<std::optional<dex::Dex>>(int id)> getDex;
    std::function<QDateTime()> now;
    static RemoteDexBackend ridozudo();
};

using SharedRemoteDexState = std::shared_ptr<const UIRemoteDexState>; // null: a load is pending

class RemoteDexBloc : public QObject {
    Q_OBJECT
public:
    explicit RemoteDexBloc(RemoteDexBackend backend, QObject* parent = nullptr);
    ~RemoteDexBloc() override;

    rx::ValueStream<SharedRemoteDexState> lastRemoteDexList() const { return state_; }
    // The chosen day, a UTC midnight.
    rx::ValueStream<QDateTime> date() const { return date_; }
    // True when the chosen day's list could not be loaded (the list stays pending); false
    // again once another load starts.
    rx::ValueStream<bool> loadFailed() const { return loadFailed_; }
    // Loads the chosen day again.
    void reload();
    void posesByIdSink(const UIRemoteDex::PosesById& poses) { poses_.add(poses); }

    // Loading, then today.
    void setDefault();
    void selectPreviousDate();
    void selectNextDate();
    // A day from the picker (its calendar date).
    void selectDate(const QDateTime& day);
    // The DEX record of an id for the point-of-sale DEX page: the record once loaded; no
    // value for an id of 0 or a failed load.
    rx::Stream<dex::Dex> dexById(int id) const;

private:
    RemoteDexBackend backend_;
    rx::BehaviorSubject<SharedRemoteDexState> state_;
    rx::BehaviorSubject<bool> loadFailed_ = rx::BehaviorSubject<bool>::seeded(false);
    rx::BehaviorSubject<QDateTime> date_;
    rx::BehaviorSubject<UIRemoteDex::PosesById> poses_;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
