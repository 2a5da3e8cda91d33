#pragma once

// The money room bloc: the collect visits of the selected days (counted and not counted),
// the abandoned count operations (unassigned bags), the count reports of the selected
// route merged with the counter's reports of the session, the route summaries and the
// unassigned bags of a date range. It refreshes every 65 seconds for the life of the
// process, on every resync (each press of a sidebar entry) and on every change of the
// selection. Its state is private: pages read streams and call the named actions.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QObject>

#include "blocs/BlocTimers.h"
#include "blocs/money_room/BleStatus.h"
#include "blocs/money_room/DiruvurParser.h"
#include "blocs/money_room/MoneyRoomRules.h"
#include "clients/Caches.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "customers.pb.h"
#include "locations.pb.h"
#include "models/ModelLists.h"
#include "products.pb.h"
#include "routes.pb.h"
#include "users.pb.h"
#include "visits.pb.h"

namespace olp {

class UIRoute;
class UIRouteWithDate;

using SharedCountOperations = std::shared_ptr<const std::vector<visits::CountOperation>>;
using RouteSummaryList = std::vector<std::shared_ptr<UIRouteWithDate>>;
using CountMoneyOperationList = std::vector<std::shared_ptr<UICountMoneyOperation>>;

// What the bloc reads of the backend: the application's client, or a stand-in in tests.
struct MoneyRoomBackend {
    rx::Stream<SharedIdMap<users::User>> users;
    rx::Stream<SharedIdMap<locations::Location>> locationsBySkuLocationId;
    rx::Stream<SharedIdMap<routes::Route>> routes;
    rx::Stream<SharedIdMap<customers::Customer>> customers;
    rx::Stream<SharedIdMap<products::Product>> productsBySkuId;
    rx::Stream<SharedIdMap<products::ProductImage>> productImages;
    rx::Stream<SharedList<routes::OneDayOverride>> oneDayOverrides;
    // An empty list after a failure (the client logs it).
    std::function<rx::Future<SharedList<visits::Visit>>(const visits::ListVisitsRequest&)> loadVisits;
    std::function<rx::Future<std::vector<visits::CountOperation>>()> loadAbandonedCountOperations;
    std::function<rx::Future<bool>(const visits::DeleteAbandonedCountOperationsRequest&)> deleteBag;

    static MoneyRoomBackend ridozudo();
};

struct MoneyRoomClock {
    BlocTimeSources timers = BlocTimeSources::standard();
    // "Now", local.
    std::function<QDateTime()> now;
    std::function<QString()> newUuid;
    static MoneyRoomClock standard();
};

class MoneyRoomBloc : public QObject {
    Q_OBJECT
public:
    static constexpr int refreshIntervalMs = 65000;
    static constexpr int delayedRefreshMs = 3000;

    explicit MoneyRoomBloc(MoneyRoomBackend backend, MoneyRoomClock clock = MoneyRoomClock::standard(), QObject* parent = nullptr);
    ~MoneyRoomBloc() override;

    // ---- streams ------------------------------------------------------------------------
    // The chosen days (UTC midnights of local calendar dates); [today] at first.
    rx::ValueStream<moneyroom::DateList> outSelectedRoutesDate() const { return selectedDates_; }
    rx::ValueStream<bool> isLoading() const { return isLoading_; }
    rx::ValueStream<SharedCountOperations> outAbandonedCountOperations() const { return abandoned_; }
    rx::ValueStream<UIDateRange> unassignedRange() const { return unassignedRange_; }
    rx::ValueStream<QString> bleLog() const { return bleLog_; }
    rx::ValueStream<BleStatus> bleStatus() const { return bleStatus_; }
    rx::ValueStream<std::optional<int>> selectedRouteId() const { return selectedRouteId_; }
    rx::ValueStream<moneyroom::ReportList> routeReports() const { return routeReports_; }
    rx::ValueStream<moneyroom::ReportList> counterReports() const { return counterReports_; }
    rx::ValueStream<UIVisitList> countedUIVisits() const { return countedUIVisits_; }
    rx::ValueStream<UIVisitList> notCountedUIVisits() const { return notCountedUIVisits_; }
    // The selected bag (none: nothing selected) for the bag editor.
    rx::ValueStream<moneyroom::ReportPtr> userSelectedUIReport() const { return selectedReport_; }
    // One summary per route of the chosen days (a new stream per call).
    rx::Stream<RouteSummaryList> allUIRoutesWithUIVisitsOnDateRange() const;
    // The bags to collect on the chosen days (a new stream per call).
    rx::Stream<int> outbagsToCollect() const;
    // The unassigned bags of the unassigned range (a new stream per call).
    rx::Stream<CountMoneyOperationList> abandonedCountOperationsByDate() const;
    // The bags of the selected route merged with the counter's reports; does not replay.
    rx::Stream<moneyroom::ReportList> allUIReportsForUIRouteCache() const { return routeReportCache_.stream(); }
    // Each counter report once handled; does not replay.
    rx::Stream<moneyroom::ReportPtr> lastCounterReport() const { return lastCounterReport_.stream(); }
    // The completed collect visits of the picker's range as reports (after openPicker()).
    rx::Stream<UIDiruvurReportList> uiReportsForPicker() const;

    // ---- actions ------------------------------------------------------------------------
    void resyncData() const;
    // None: all routes.
    void selectRouteId(std::optional<int> routeId) const;
    // What the routes page does before it opens the bags page of a route (none: all).
    void openRouteBags(std::optional<int> routeId) const;
    void selectDates(const moneyroom::DateList& dates) const { selectedDates_.add(dates); }
    // Downloads again (the unassigned bags page).
    void triggerDownload() const { downloadTrigger_.add(true); }
    // A download, then the range (the unassigned bags page and the routes page's tile).
    void setUnassignedRange(const UIDateRange& range) const;
    // Leaving the unassigned bags page: a download and the default range.
    void resetUnassignedRange() const;
    void selectUIReport(const moneyroom::ReportPtr& report) const { selectedReport_.add(report); }
    // Queues the bag for upload (absent amounts as 0).
    void uploadCashBag(const UIDiruvurReport& report) const;
    void assignCurrentUIReportToUIVisitAndUpload(const std::shared_ptr<UIVisit>& visit) const;
    rx::Future<bool> deleteCurrentUIReportToUIVisitAndUpload(const moneyroom::ReportPtr& report) const;
    // Downloads the picker's visits (the bag editor, before it opens the visit picker).
    void openPicker() const { pickerTrigger_.add(0); }
    void delayedRefresh();

    // ---- inputs the registry pipes in ---------------------------------------------------
    void inBleStatusFromBLE(BleStatus status) const { bleStatus_.add(status); }
    void intReportFromBLE(const DiruvurReport& report) const { bleReport_.add(report); }
    void inBleLog(const QString& log) const { bleLog_.add(log); }
    void inUiRoutes(const UIRouteList& routes) const { uiRoutes_.add(routes); }
    // The counts still waiting in the upload queue: shown over the bags they count.
    void inPendingUploads(const std::vector<UIDiruvurReport>& pending) const { pendingUploads_.add(pending); }
    // Where counted bags go (the upload queue, given by the registry once it exists).
    void setUploadSink(std::function<void(const UIDiruvurReport&)> sink) { uploadSink_ = std::move(sink); }

    // The collect visits of the dates (none: the last 15 days) of one route (none: all).
    rx::Future<SharedList<visits::Visit>> loadVisits(const std::optional<moneyroom::DateList>& dates, std::optional<int> routeId) const;
    std::int64_t getLast15DaysDate() const;

private:
    rx::Future<SharedList<visits::Visit>> downloadVisits(visits::WorkCompleted completed) const;
    QDateTime now() const { return clock_.now(); }

    MoneyRoomBackend backend_;
    MoneyRoomClock clock_;
    std::function<void(const UIDiruvurReport&)> uploadSink_;

    rx::PublishSubject<bool> delayed_;
    rx::BehaviorSubject<bool> refreshSignal_;
    rx::BehaviorSubject<SharedIdMap<users::User>> users_;
    rx::BehaviorSubject<SharedList<visits::Visit>> notCountedVisitCache_;
    rx::BehaviorSubject<SharedList<visits::Visit>> countedVisitCache_;
    rx::BehaviorSubject<SharedCountOperations> abandoned_;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations_;
    rx::BehaviorSubject<SharedIdMap<routes::Route>> routes_;
    rx::BehaviorSubject<SharedIdMap<customers::Customer>> customers_;
    rx::BehaviorSubject<moneyroom::DateList> selectedDates_;
    rx::BehaviorSubject<bool> isLoading_;
    rx::BehaviorSubject<bool> downloadTrigger_;
    rx::BehaviorSubject<SharedIdMap<products::Product>> products_;
    rx::BehaviorSubject<SharedIdMap<products::ProductImage>> images_;
    rx::BehaviorSubject<SharedList<routes::OneDayOverride>> overrides_;
    rx::BehaviorSubject<BleStatus> bleStatus_;
    rx::BehaviorSubject<DiruvurReport> bleReport_;
    rx::BehaviorSubject<moneyroom::ReportList> counterReports_;
    rx::BehaviorSubject<std::vector<UIDiruvurReport>> pendingUploads_;
    rx::PublishSubject<moneyroom::ReportList> routeReportCache_;
    rx::PublishSubject<moneyroom::ReportPtr> lastCounterReport_;
    rx::BehaviorSubject<QString> bleLog_;
    rx::BehaviorSubject<UIDateRange> unassignedRange_;
    rx::BehaviorSubject<std::optional<int>> selectedRouteId_;
    rx::BehaviorSubject<int> pickerTrigger_;
    rx::BehaviorSubject<UIRouteList> uiRoutes_;
    rx::BehaviorSubject<UIVisitList> notCountedUIVisits_;
    rx::BehaviorSubject<UIVisitList> countedUIVisits_;
    rx::BehaviorSubject<moneyroom::ReportList> routeReports_;
    rx::BehaviorSubject<moneyroom::ReportPtr> selectedReport_;

    std::unique_ptr<BlocTimer> tick_;
    std::unique_ptr<BlocTimer> delayTimer_;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
