#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "blocs/money_room/BleStatus.h"
#include "blocs/money_room/CollectVisitsState.h"
#include "blocs/money_room/DiruvurParser.h"
#include "blocs/money_room/MoneyRoomRules.h"
#include "clients/Caches.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "customers.pb.h"
#include "locations.pb.h"
#include "models/ModelLists.h"
#include "routes.pb.h"
#include "users.pb.h"
#include "visits.pb.h"

// The money room's bags: the count reports of the selected route's collect visits merged
// with the counter's reports of the session and the counts still waiting for upload, the bag
// selected in the bag editor with its visit picker, assigning and deleting a bag, and the
// counter itself (its link status, its log and the bags it counts, each sent to the upload
// queue).

namespace olp {

struct MoneyRoomBagsBackend {
    // An empty list after a failure (the client logs it).
    std::function<rx::Future<SharedList<visits::Visit>>(const visits::ListVisitsRequest&)> loadVisits;
    std::function<rx::Future<bool>(const visits::DeleteAbandonedCountOperationsRequest&)> deleteBag;
    // What it reads of the bloc: the caches the reports are built with, the refresh signal,
    // the chosen days, the unassigned bags and their range; "now" (local) and new uuids; and
    // the resync it asks for (a download, then the lists built again).
    rx::ValueStream<SharedIdMap<users::User>> users;
    rx::ValueStream<SharedIdMap<locations::Location>> locations;
    rx::ValueStream<SharedIdMap<routes::Route>> routes;
    rx::ValueStream<SharedIdMap<customers::Customer>> customers;
    rx::ValueStream<bool> refreshSignal;
    rx::ValueStream<moneyroom::DateList> selectedDates;
    rx::ValueStream<SharedCountOperations> abandoned;
    rx::ValueStream<UIDateRange> unassignedRange;
    std::function<QDateTime()> now;
    std::function<QString()> newUuid;
    std::function<void()> resync;
};

class MoneyRoomBagsState {
public:
    explicit MoneyRoomBagsState(MoneyRoomBagsBackend backend);
    ~MoneyRoomBagsState();
    MoneyRoomBagsState(const MoneyRoomBagsState&) = delete;
    MoneyRoomBagsState& operator=(const MoneyRoomBagsState&) = delete;

    // ---- the selected route's bags ----
    rx::ValueStream<std::optional<int>> selectedRouteId() const { return selectedRouteId_; }
    rx::ValueStream<moneyroom::ReportList> routeReports() const { return routeReports_; }
    rx::ValueStream<moneyroom::ReportList> counterReports() const { return counterReports_; }
    // The bags of the selected route merged with the counter's reports; does not replay.
    rx::Stream<moneyroom::ReportList> allUIReportsForUIRouteCache() const { return routeReportCache_.stream(); }
    // None: all routes.
    void selectRouteId(std::optional<int> routeId);
    // What the routes page does before it opens the bags page of a route (none: all).
    void openRouteBags(std::optional<int> routeId);
    // The counts still waiting in the upload queue: shown over the bags they count.
    void inPendingUploads(const std::vector<UIDiruvurReport>& pending) { pendingUploads_.add(pending); }

    // ---- the bag editor ----
    // The selected bag (none: nothing selected).
    rx::ValueStream<moneyroom::ReportPtr> userSelectedUIReport() const { return selectedReport_; }
    void selectUIReport(const moneyroom::ReportPtr& report) { selectedReport_.add(report); }
    // Queues the bag for upload (absent amounts as 0).
    void uploadCashBag(const UIDiruvurReport& report);
    void assignCurrentUIReportToUIVisitAndUpload(const std::shared_ptr<UIVisit>& visit);
    rx::Future<bool> deleteCurrentUIReportToUIVisitAndUpload(const moneyroom::ReportPtr& report);
    // Downloads the picker's visits (before the editor opens the visit picker).
    void openPicker() { pickerTrigger_.add(0); }
    // The completed collect visits of the picker's range as reports (after openPicker()).
    rx::Stream<UIDiruvurReportList> uiReportsForPicker() const;
    // Where counted bags go (the upload queue, given by the registry once it exists).
    void setUploadSink(std::function<void(const UIDiruvurReport&)> sink) { uploadSink_ = std::move(sink); }

    // ---- the counter ----
    rx::ValueStream<QString> bleLog() const { return bleLog_; }
    rx::ValueStream<BleStatus> bleStatus() const { return bleStatus_; }
    // Each counter report once handled; does not replay.
    rx::Stream<moneyroom::ReportPtr> lastCounterReport() const { return lastCounterReport_.stream(); }
    void inBleStatusFromBLE(BleStatus status) { bleStatus_.add(status); }
    void intReportFromBLE(const DiruvurReport& report) { bleReport_.add(report); }
    void inBleLog(const QString& log) { bleLog_.add(log); }

    // The collect visits of the dates (none: the last 15 days) of one route (none: all).
    rx::Future<SharedList<visits::Visit>> loadVisits(const std::optional<moneyroom::DateList>& dates, std::optional<int> routeId);
    std::int64_t getLast15DaysDate() const;

private:
    void takeCounterReport(const DiruvurReport& counter);

    MoneyRoomBagsBackend backend_;
    LifeGuard guard_;
    std::function<void(const UIDiruvurReport&)> uploadSink_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<BleStatus> bleStatus_;
    rx::BehaviorSubject<DiruvurReport> bleReport_;
    rx::BehaviorSubject<moneyroom::ReportList> counterReports_;
    rx::BehaviorSubject<std::vector<UIDiruvurReport>> pendingUploads_;
    rx::PublishSubject<moneyroom::ReportList> routeReportCache_;
    rx::PublishSubject<moneyroom::ReportPtr> lastCounterReport_;
    rx::BehaviorSubject<QString> bleLog_;
    rx::BehaviorSubject<std::optional<int>> selectedRouteId_;
    rx::BehaviorSubject<int> pickerTrigger_;
    rx::BehaviorSubject<moneyroom::ReportList> routeReports_;
    rx::BehaviorSubject<moneyroom::ReportPtr> selectedReport_;
};

} // namespace olp
