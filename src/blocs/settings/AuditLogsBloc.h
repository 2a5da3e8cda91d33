#pragma once

// The actions log: the account's audit-log entries of one month, each joined with the
// cached users, vendors and points of sale and given its title and human-readable line, newest
// first; the month the pages show, its request parameters and the loading flag. The page
// starts a load for every request-parameters value through loadAuditLogs(); only the latest
// load's answer is shown.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QDateTime>

#include "accounts.pb.h"
#include "clients/Caches.h"
#include "core/OrderedMap.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/UIAuditLog.h"
#include "users.pb.h"
#include "vendors.pb.h"

namespace olp {

class UIPos;
class UIProduct;
class UIReceipt;
class UIServiceCall;
class UIUser;

using UIAuditLogPtr = std::shared_ptr<UIAuditLog>;
using UIAuditLogList = std::vector<UIAuditLogPtr>;
using AuditPosesBySkuLocationId = std::shared_ptr<const OrderedMap<int, std::shared_ptr<UIPos>>>;

struct AuditLogsBackend {
    std::optional<rx::Stream<SharedList<accounts::AuditLog>>> auditLogs;
    std::optional<rx::Stream<SharedIdMap<users::User>>> users;
    std::optional<rx::Stream<SharedIdMap<vendors::Vendor>>> vendors;
    // True when the answer reached the audit-log stream; false after a failure or when a
    // later load replaced it.
    std::function<rx::Future<bool>(const AuditLogRequestParams&)> loadAuditLogs;

    static AuditLogsBackend ridozudo();
};

// The entries of the messages, newest first. A message whose data is no JSON object is
// skipped (a console line names it); kinds the log does not show are left out.
UIAuditLogList makeAuditEntries(const std::vector<Shared<accounts::AuditLog>>& logs, const SharedIdMap<users::User>& users,
                                const SharedIdMap<vendors::Vendor>& vendors, const AuditPosesBySkuLocationId& posesBySkuLocationId);

// The month `step` months from the one of `from` (its year and month as held), from its 1st
// at 00:00:00 to its last day at 23:59:59 local time: the months of the actions log's arrows.
std::pair<QDateTime, QDateTime> auditLogMonthRange(const QDateTime& from, int step);

class AuditLogsBloc {
public:
    explicit AuditLogsBloc(AuditLogsBackend backend);
    ~AuditLogsBloc();
    AuditLogsBloc(const AuditLogsBloc&) = delete;
    AuditLogsBloc& operator=(const AuditLogsBloc&) = delete;

    // Inputs the registry pipes in.
    void inPosesBySkuLocationId(const AuditPosesBySkuLocationId& poses);
    void inProducts(const std::vector<std::shared_ptr<UIProduct>>& products);
    void inServiceCalls(const std::vector<std::shared_ptr<UIServiceCall>>& calls);
    void inReceipts(const std::vector<std::shared_ptr<UIReceipt>>& receipts);
    void inUsers(const std::vector<std::shared_ptr<UIUser>>& users);

    // The entries, newest first.
    rx::ValueStream<UIAuditLogList> uiAuditLogs() const { return entries_; }
    rx::ValueStream<bool> isLoading() const { return isLoading_; }
    // [from, to] of the month shown.
    rx::ValueStream<std::pair<QDateTime, QDateTime>> outSelectedDate() const { return selectedDates_; }
    // New parameters for every range written, also the same range again.
    rx::ValueStream<AuditLogRequestParams> requestParams() const { return requestParams_; }

    void selectedFromToDate(const QDateTime& from, const QDateTime& to);
    // The arrows: the month before (-1) or after (+1) the one shown.
    void moveMonth(int step);
    // Refresh: the current month in UTC, loaded again.
    void refresh();
    // Loads the parameters' period. A failure of the latest load ends the loading flag and
    // raises loadFailed (the entries stay as they were); the next load lowers it.
    void loadAuditLogs(const AuditLogRequestParams& params);
    // True while the latest load has failed.
    rx::ValueStream<bool> loadFailed() const { return loadFailed_; }
    // The month shown, loaded again (new request parameters).
    void tryAgain();

    // Lookups on the current values; none when nothing matches.
    std::shared_ptr<UIPos> getPosBySkuLocId(int skuLocationId) const;
    std::optional<vendors::Vendor> getVendorById(std::int64_t id) const;
    std::shared_ptr<UIProduct> getProductById(int id) const;
    std::shared_ptr<UIProduct> getProductBySkuId(int skuId) const;
    std::shared_ptr<UIServiceCall> getServiceCallById(int id) const;
    std::shared_ptr<UIUser> getUserById(int id) const;

private:
    AuditLogsBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<SharedList<accounts::AuditLog>> auditLogs_;
    rx::BehaviorSubject<SharedIdMap<users::User>> users_;
    rx::BehaviorSubject<SharedIdMap<vendors::Vendor>> vendors_;
    rx::BehaviorSubject<std::vector<std::shared_ptr<UIReceipt>>> receipts_;
    rx::BehaviorSubject<std::vector<std::shared_ptr<UIUser>>> uiUsers_;
    rx::BehaviorSubject<AuditPosesBySkuLocationId> posBySkuLocationId_;
    rx::BehaviorSubject<std::vector<std::shared_ptr<UIProduct>>> products_;
    rx::BehaviorSubject<std::vector<std::shared_ptr<UIServiceCall>>> serviceCalls_;
    rx::BehaviorSubject<UIAuditLogList> entries_;
    rx::BehaviorSubject<std::pair<QDateTime, QDateTime>> selectedDates_;
    rx::BehaviorSubject<AuditLogRequestParams> requestParams_;
    rx::BehaviorSubject<bool> isLoading_;
    rx::BehaviorSubject<bool> loadFailed_;
    std::shared_ptr<std::uint64_t> latestLoad_ = std::make_shared<std::uint64_t>(0);
    // How many answers reached the audit-log stream.
    std::shared_ptr<std::uint64_t> answers_ = std::make_shared<std::uint64_t>(0);
};

} // namespace olp
