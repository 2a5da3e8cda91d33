#pragma once

// The calendar schedule bloc: the date window shown, the route and point-of-sale type
// filters, the selected date, and the window's stops computed from every route's schedule
// items and the one-day overrides, with the visits counted per date. The calendar page,
// and the pages that open the calendar on one route, read and set it.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QObject>

#include "blocs/routes/CalendarEditRules.h"
#include "blocs/routes/CalendarSelectionRules.h"
#include "blocs/routes/CalendarStopRules.h"
#include "blocs/routes/RoutesBloc.h"
#include "blocs/routes/ScheduleRules.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"

namespace olp {

using ScheduleStopList = std::vector<std::shared_ptr<UIScheduleItemStop>>;
using VisitsCountByDate = QHash<qint64, int>;

struct CalendarScheduleBackend {
    rx::Stream<SharedIdMap<routes::Route>> routes;
    rx::Stream<SharedList<routes::OneDayOverride>> oneDayOverrides;
    rx::Stream<SharedList<routes::ScheduleRange>> scheduleRanges;
    // Loads the overrides of the window (from, to).
    std::function<void(const QDateTime&, const QDateTime&)> loadOneDayOverrides;
    // Saves the whole route (its stop sequences with it); true on success.
    std::function<rx::Future<bool>(const routes::Route&)> updateRoute;
    // Saves the routes and reassigns the points of sale by route (none: no reassignment).
    std::function<rx::Future<bool>(const std::vector<routes::Route>&, const std::map<int, std::vector<int>>&)> updateRoutes;
    std::function<rx::Future<bool>(const std::vector<routes::OneDayOverride>&)> setOneDayOverrides;
    std::function<rx::Future<bool>(const std::vector<routes::ScheduleRange>&)> upsertScheduleRanges;
    std::function<rx::Future<bool>(const std::vector<int>&)> deleteScheduleRanges;
    std::function<void()> loadScheduleRanges;
    // The local date today (the platform's clock when empty).
    std::function<QDate()> today;

    static CalendarScheduleBackend ridozudo();
};

namespace calendarrules {
// The window of a displayed month: the last seven days of the month before to the 7th of
// the month after (UTC midnights).
std::pair<QDateTime, QDateTime> monthWindow(int year, int month);
// The window at construction: from day L − 6 of the month before, L the length of the
// current month, to the 7th of the month after.
std::pair<QDateTime, QDateTime> openingWindow(const QDate& today);
} // namespace calendarrules

class CalendarScheduleBloc : public QObject {
    Q_OBJECT
public:
    explicit CalendarScheduleBloc(CalendarScheduleBackend backend, QObject* parent = nullptr);
    ~CalendarScheduleBloc() override;

    // ---- outputs ------------------------------------------------------------------------
    rx::ValueStream<QDateTime> currentMonthStart() const { return monthStart_; }
    rx::ValueStream<QDateTime> currentMonthEnd() const { return monthEnd_; }
    rx::ValueStream<std::optional<QDateTime>> selectedDate() const { return selectedDate_; }
    rx::ValueStream<UIRouteList> filterRoutes() const { return filterRoutes_; }
    rx::ValueStream<std::vector<PosType>> filterPosTypes() const { return filterPosTypes_; }
    rx::ValueStream<ScheduleStopList> currentMonthScheduleStops() const { return stops_; }
    rx::ValueStream<VisitsCountByDate> visitsCountByDate() const { return visitsCount_; }
    // The month shown (the window's middle).
    QDate shownMonth() const;

    // The selections an edit applies to, and the edit row's values drawn from them.
    rx::ValueStream<ScheduleStopList> selectedStops() const { return selectedStops_; }
    rx::ValueStream<std::vector<std::shared_ptr<SchedulePos1>>> selectedPoses() const { return selectedPoses_; }
    rx::ValueStream<std::vector<UIScheduledVisit>> selectedScheduledVisits() const { return selectedVisits_; }
    rx::ValueStream<std::vector<EmptyDay>> selectedEmptyDays() const { return selectedEmptyDays_; }
    rx::ValueStream<bool> scheduleChanged() const { return scheduleChanged_; }
    rx::ValueStream<std::optional<UITypeOfWork>> selectedTypeOfWork() const { return selectedTypeOfWork_; }
    // The selection's route as the backend client holds it.
    rx::ValueStream<std::shared_ptr<const routes::Route>> selectedRoute() const { return selectedRoute_; }
    rx::ValueStream<int> selectedNumberOfVisits() const { return selectedNumberOfVisits_; }
    rx::ValueStream<bool> selectedSkipPickOrder() const { return selectedSkipPickOrder_; }
    rx::ValueStream<bool> selectedInventory() const { return selectedInventory_; }
    // The stops of the sequence route for the sequence date's weekday, in their order.
    rx::ValueStream<ScheduleStopList> sequenceStops() const { return sequenceStops_; }
    rx::ValueStream<std::shared_ptr<UIRoute>> sequenceRoute() const { return sequenceRoute_; }
    rx::ValueStream<QDateTime> sequenceDate() const { return sequenceDate_; }
    std::optional<QDateTime> currentSequenceDate() const;
    rx::ValueStream<UICustomerList> filterCustomers() const { return filterCustomers_; }
    rx::ValueStream<UILocationList> filterLocations() const { return filterLocations_; }
    rx::ValueStream<UIPosList> filterPoses() const { return filterPoses_; }
    // Something is selected and a value of the editing row changed since the selection did.
    rx::ValueStream<bool> hasScheduleChangesToApply() const { return hasChangesToApply_; }
    // The overrides applied since the last save, and the routes to save with them.
    rx::ValueStream<editrules::Overrides> changedOneDayOverrides() const { return changedOverrides_; }
    rx::ValueStream<std::vector<routes::Route>> changedRoutes() const { return changedRoutes_; }
    // The template the add-ranges dialogs fill.
    rx::ValueStream<routes::ScheduleRange> editingScheduleRange() const { return editingRange_; }
    // The printed schedule's data: the selected date (now when none), the route filter, the stops.
    rx::ValueStream<SchedulePDFData> dataForPdf() const { return dataForPdf_; }

    // ---- actions ------------------------------------------------------------------------
    // What opening the calendar does: the current month's window, no date, no unscheduled.
    void resetForOpening();
    // What the page does once it has settled: no date, no row kept without a visit that
    // day, the editing row back to its start, and the page's routes (or none) as the filter.
    void startPage(const UIRouteList& routes);
    // The window one month on (back); the window's overrides load without being waited for.
    void nextMonth();
    void prevMonth();
    // A window of its own (the manual schedule: today and 150 days on).
    void setWindow(const QDateTime& start, const QDateTime& end, bool includeUnscheduledPos);
    void selectDate(const std::optional<QDateTime>& date);
    void selectStop(const std::shared_ptr<UIScheduleItemStop>& stop, bool selected);
    void selectPos(const std::shared_ptr<SchedulePos1>& row, bool selected);
    void selectEmptyDay(const EmptyDay& day, bool selected);
    void selectScheduleItem(const UIScheduledVisit& visit, bool selected);
    // Every visit on the selected date of the visible rows becomes the visit selection.
    void selectAllOnDate();
    // The same among the given stops only (those a search leaves on the page).
    void selectAllOnDate(const ScheduleStopList& among);
    void clearSelection();

    // The editing row: each control marks the schedule edited.
    void editTypeOfWork(UITypeOfWork type);
    void editInventory(bool on);
    void editSkipPickOrder(bool on);
    void editNumberOfVisits(int visits);
    void changeNumberOfVisits(bool up);
    // Applies the editing values to the selected visits and empty days as one-day overrides
    // (a type of work `none` or none cancels the selected visits), then clears the selection.
    void updateSchedule();
    // Sends the changed routes and overrides, then reloads the window's overrides. On success
    // the selection and the changed lists are emptied; after a failure they stay for a retry.
    rx::Future<bool> saveEditingSchedule();
    // Leaving an editing mode: the selection and every unsaved change are dropped.
    void discardEdits();
    // The overrides the calendar shows: the cached ones, with the unsaved changes over them.
    SharedList<routes::OneDayOverride> shownOneDayOverrides() const { return overrides_; }

    // The template starts as a copy of the range.
    void editScheduleRange(const routes::ScheduleRange& range);
    void updateEditingScheduleRange(const routes::ScheduleRange& range) { editingRange_.add(range); }
    // One range of the template per selected point-of-sale row (stop), then the ranges
    // reload; true when the backend took them.
    rx::Future<bool> addPosesRanges();
    rx::Future<bool> addStopsRanges();
    // Deletes the ranges of the ids, then upserts the list; the ranges reload after both.
    // False (and nothing more sent) when a step fails.
    rx::Future<bool> saveScheduleRanges(const std::vector<int>& removedIds, const std::vector<routes::ScheduleRange>& ranges);

    // The first route of the route filter becomes the sequence route (none: kept).
    void preselectSequenceRoute();
    // The route whose stops the sequence orders (none: no sequence).
    void setSequenceRoute(const std::shared_ptr<UIRoute>& route);
    void clearSequenceRoute() { setSequenceRoute(nullptr); }
    void setSequenceDate(const QDateTime& date);
    // Replaces the shown order (a drag in the sequence list).
    void reorderSequence(const ScheduleStopList& stops) { sequenceStops_.add(stops); }
    // Moves the stop at the old index to the new index of the shortened list.
    void updateSequence(int oldIndex, int newIndex);
    // Stores the shown order as the route's sequence for the weekday and saves the route;
    // false without a sequence route or when the save fails.
    rx::Future<bool> saveSequence();
    void selectFilterRoutes(const UIRouteList& routes) const { filterRoutes_.add(routes); }
    // The one route of the map with the id, or no route filter at all.
    void selectRouteById(std::optional<int> routeId) const;
    // The one route of the route list with the id (empty when it is not there).
    UIRouteList routesWithId(std::optional<int> routeId) const;
    void selectFilterPosTypes(const std::vector<PosType>& types) const { filterPosTypes_.add(types); }
    void selectFilterCustomers(const UICustomerList& customers) const { filterCustomers_.add(customers); }
    void selectFilterLocations(const UILocationList& locations) const { filterLocations_.add(locations); }
    void selectFilterPoses(const UIPosList& poses) const { filterPoses_.add(poses); }
    void clearAllFilters() const
    {
        filterRoutes_.add({});
        filterPosTypes_.add({});
        filterCustomers_.add({});
        filterLocations_.add({});
        filterPoses_.add({});
    }
    // The planned days (UTC midnights) of the point of sale on the route from the day on
    // for the given number of days, from the schedule items and one-day overrides in hand;
    // none when its route plans nothing for it.
    std::optional<std::vector<QDateTime>> plannedDays(int routeId, int posId, const QDateTime& from, int days) const;
    // Recomputes the stops now (the pipes' debounce skipped), for tests and benchmarks.
    void recalculate();

    // ---- inputs the registry pipes in ---------------------------------------------------
    void inPosesById(const UIPosesById& poses);
    void inUiRoutesById(const UIRoutesById& routes);
    // The schedules bloc's edited items (kept; nothing here reads them yet).
    void inScheduleItems(const UIScheduleItemList& items) const { scheduleItems_.add(items); }
    void inCustomers(const UICustomerList& customers) const { customers_.add(customers); }

private:
    void loadWindow();
    void updateEditRow();
    void updateSequence();
    void scheduleRecalculation();
    void updateChangesToApply();
    void updatePdfData();
    void showOverrides(const SharedList<routes::OneDayOverride>& overrides);
    rx::Future<bool> addRanges(std::vector<routes::ScheduleRange> ranges);

    CalendarScheduleBackend backend_;
    rx::SubscriptionBag subscriptions_;
    UIPosesById posesById_;
    UIRoutesById uiRoutesById_;
    SharedIdMap<routes::Route> routes_;
    // The overrides the calendar shows: the latest of the cached and the working list.
    SharedList<routes::OneDayOverride> overrides_;
    SharedList<routes::OneDayOverride> storedOverrides_;
    std::optional<editrules::Overrides> editingOverrides_;
    rx::BehaviorSubject<editrules::Overrides> changedOverrides_;
    rx::BehaviorSubject<std::vector<routes::Route>> changedRoutes_;
    rx::BehaviorSubject<bool> hasChangesToApply_;
    rx::BehaviorSubject<routes::ScheduleRange> editingRange_;
    rx::BehaviorSubject<SchedulePDFData> dataForPdf_;
    rx::BehaviorSubject<UICustomerList> filterCustomers_;
    rx::BehaviorSubject<UILocationList> filterLocations_;
    rx::BehaviorSubject<UIPosList> filterPoses_;
    SharedList<routes::ScheduleRange> ranges_;
    bool includeUnscheduled_ = false;
    bool pending_ = false;
    bool skipLogged_ = false;
    rx::BehaviorSubject<QDateTime> monthStart_;
    rx::BehaviorSubject<QDateTime> monthEnd_;
    rx::BehaviorSubject<std::optional<QDateTime>> selectedDate_;
    rx::BehaviorSubject<UIRouteList> filterRoutes_;
    rx::BehaviorSubject<std::vector<PosType>> filterPosTypes_;
    rx::BehaviorSubject<UIScheduleItemList> scheduleItems_;
    rx::BehaviorSubject<UICustomerList> customers_;
    rx::BehaviorSubject<ScheduleStopList> stops_;
    rx::BehaviorSubject<ScheduleStopList> selectedStops_;
    rx::BehaviorSubject<std::vector<std::shared_ptr<SchedulePos1>>> selectedPoses_;
    rx::BehaviorSubject<std::vector<UIScheduledVisit>> selectedVisits_;
    rx::BehaviorSubject<std::vector<EmptyDay>> selectedEmptyDays_;
    rx::BehaviorSubject<bool> scheduleChanged_;
    rx::BehaviorSubject<std::optional<UITypeOfWork>> selectedTypeOfWork_;
    rx::BehaviorSubject<std::shared_ptr<const routes::Route>> selectedRoute_;
    rx::BehaviorSubject<int> selectedNumberOfVisits_;
    rx::BehaviorSubject<bool> selectedSkipPickOrder_;
    rx::BehaviorSubject<bool> selectedInventory_;
    rx::BehaviorSubject<QDateTime> sequenceDate_;
    rx::BehaviorSubject<std::shared_ptr<UIRoute>> sequenceRoute_;
    rx::BehaviorSubject<ScheduleStopList> sequenceStops_;
    rx::BehaviorSubject<VisitsCountByDate> visitsCount_;
};

} // namespace olp
