#pragma once

// The calendar schedule bloc: the date window shown, the selected date, and the window's
// stops computed from every route's schedule items, the one-day overrides and the schedule
// ranges, with the visits counted per date. The calendar page, and the pages that open the
// calendar on one route, read and set it.
//
// It owns and wires the helpers of the calendar's tasks, each in blocs/routes/: the filters
// (CalendarFiltersState), the selection and its editing row (CalendarSelectionState), the
// overrides an edit applies and saves (CalendarOverridesState), the schedule ranges
// (CalendarRangesState) and the stop sequence (CalendarSequenceState).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>

#include "blocs/routes/CalendarEditRules.h"
#include "blocs/routes/CalendarFiltersState.h"
#include "blocs/routes/CalendarOverridesState.h"
#include "blocs/routes/CalendarRangesState.h"
#include "blocs/routes/CalendarSelectionRules.h"
#include "blocs/routes/CalendarSelectionState.h"
#include "blocs/routes/CalendarSequenceState.h"
#include "blocs/routes/CalendarStopRules.h"
#include "blocs/routes/RoutesBloc.h"
#include "blocs/routes/ScheduleRules.h"
#include "core/LifeGuard.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"

namespace olp {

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
    // From this many points of sale on, the stops are computed on a worker thread.
    std::size_t computedApartFrom = 1000;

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
    rx::ValueStream<ScheduleStopList> currentMonthScheduleStops() const { return stops_; }
    rx::ValueStream<VisitsCountByDate> visitsCountByDate() const { return visitsCount_; }
    // The month shown (the window's middle).
    QDate shownMonth() const;
    // The printed schedule's data: the selected date (now when none), the route filter, the stops.
    rx::ValueStream<SchedulePDFData> dataForPdf() const { return dataForPdf_; }
    // The planned days (UTC midnights) of the point of sale on the route from the day on
    // for the given number of days, from the schedule items and one-day overrides in hand;
    // none when its route plans nothing for it.
    std::optional<std::vector<QDateTime>> plannedDays(int routeId, int posId, const QDateTime& from, int days) const;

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
    // The selected date, which is also the sequence date (none: an invalid one).
    void selectDate(const std::optional<QDateTime>& date);
    // Recomputes the stops now (the pipes' debounce skipped), for tests and benchmarks; a
    // computation on a worker thread still under way is dropped.
    void recalculate();
    // Whether stops are being computed on a worker thread (the ones shown stay until then).
    bool isCalculating() const { return calculating_; }

    // ---- the helpers the calendar's pages act on ----------------------------------------
    CalendarFiltersState& filters() { return *filters_; }
    const CalendarFiltersState& filters() const { return *filters_; }
    CalendarSelectionState& selection() { return *selection_; }
    const CalendarSelectionState& selection() const { return *selection_; }
    CalendarOverridesState& overrides() { return *overrides_; }
    const CalendarOverridesState& overrides() const { return *overrides_; }
    CalendarRangesState& ranges() { return *ranges_; }
    const CalendarRangesState& ranges() const { return *ranges_; }
    CalendarSequenceState& sequence() { return *sequence_; }
    const CalendarSequenceState& sequence() const { return *sequence_; }

    // ---- inputs the registry pipes in ---------------------------------------------------
    void inPosesById(const UIPosesById& poses);
    void inUiRoutesById(const UIRoutesById& routes);
    // The schedules bloc's edited items (kept; nothing here reads them yet).
    void inScheduleItems(const UIScheduleItemList& items) { scheduleItems_.add(items); }
    void inCustomers(const UICustomerList& customers) { customers_.add(customers); }

private:
    void connectHelpers();
    void loadWindow();
    void scheduleRecalculation();
    // The debounced recalculation: on a worker thread for a large account, else at once.
    void recalculateSoon();
    // What the stops are computed from, but for what the worker derives from the shared
    // values it holds (the poses, the routes' schedule items and the overrides shown).
    struct StopsRequest;
    StopsRequest stopsRequest() const;
    static CalendarStops computeStops(const StopsRequest& request);
    void showStops(CalendarStops out, const QElapsedTimer& timer);
    void updatePdfData();

    CalendarScheduleBackend backend_;
    rx::SubscriptionBag subscriptions_;
    UIPosesById posesById_;
    UIRoutesById uiRoutesById_;
    SharedIdMap<routes::Route> routes_;
    SharedList<routes::ScheduleRange> cachedRanges_;
    bool includeUnscheduled_ = false;
    bool pending_ = false;
    bool calculating_ = false;
    // The number of the latest computation (an older one's answer is dropped).
    std::uint64_t calculations_ = 0;
    bool skipLogged_ = false;
    rx::BehaviorSubject<QDateTime> monthStart_;
    rx::BehaviorSubject<QDateTime> monthEnd_;
    rx::BehaviorSubject<std::optional<QDateTime>> selectedDate_;
    rx::BehaviorSubject<UIScheduleItemList> scheduleItems_;
    rx::BehaviorSubject<UICustomerList> customers_;
    rx::BehaviorSubject<ScheduleStopList> stops_;
    rx::BehaviorSubject<VisitsCountByDate> visitsCount_;
    rx::BehaviorSubject<SchedulePDFData> dataForPdf_;

    std::unique_ptr<CalendarFiltersState> filters_;
    std::unique_ptr<CalendarSelectionState> selection_;
    std::unique_ptr<CalendarSequenceState> sequence_;
    std::unique_ptr<CalendarRangesState> ranges_;
    std::unique_ptr<CalendarOverridesState> overrides_;
    LifeGuard guard_;
};

} // namespace olp
