#pragma once

// The calendar schedule bloc: the date window shown, the route and point-of-sale type
// filters, the selected date, and the window's stops computed from every route's schedule
// items and the one-day overrides, with the visits counted per date. The calendar page,
// and the pages that open the calendar on one route, read and set it.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QObject>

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

    // ---- actions ------------------------------------------------------------------------
    // What opening the calendar does: the current month's window, no date, no unscheduled.
    void resetForOpening();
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
    void clearSelection();
    // The route whose stops the sequence orders (none: no sequence).
    void setSequenceRoute(const std::shared_ptr<UIRoute>& route);
    // Replaces the shown order (a drag in the sequence list).
    void reorderSequence(const ScheduleStopList& stops) { sequenceStops_.add(stops); }
    // Stores the shown order as the route's sequence for the weekday and saves the route;
    // false without a sequence route or when the save fails.
    rx::Future<bool> saveSequence();
    void selectFilterRoutes(const UIRouteList& routes) const { filterRoutes_.add(routes); }
    // The one route of the map with the id, or no route filter at all.
    void selectRouteById(std::optional<int> routeId) const;
    void selectFilterPosTypes(const std::vector<PosType>& types) const { filterPosTypes_.add(types); }
    void clearAllFilters() const
    {
        filterRoutes_.add({});
        filterPosTypes_.add({});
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

    CalendarScheduleBackend backend_;
    rx::SubscriptionBag subscriptions_;
    UIPosesById posesById_;
    UIRoutesById uiRoutesById_;
    SharedIdMap<routes::Route> routes_;
    SharedList<routes::OneDayOverride> overrides_;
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
    std::optional<QDateTime> sequenceDate_;
    std::shared_ptr<UIRoute> sequenceRoute_;
    rx::BehaviorSubject<ScheduleStopList> sequenceStops_;
    rx::BehaviorSubject<VisitsCountByDate> visitsCount_;
};

} // namespace olp
