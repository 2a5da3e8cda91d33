#pragma once

// The manual schedule: one chosen route and one chosen day, and a row per point of sale the
// route serves in the calendar's window telling whether it is scheduled that day, with the
// day's pick order and estimated order. It computes no schedule itself: it steers the
// calendar schedule bloc (route filter, selected date, a window of today and the 150 days
// after it, unscheduled points of sale kept) and takes the calendar's stops back as rows.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QObject>

#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/ModelLists.h"
#include "models/UIScheduleItem.h"
#include "pick_orders.pb.h"
#include "routes.pb.h"

namespace olp {

class CalendarScheduleBloc;

using ScheduleRowList = std::vector<std::shared_ptr<SchedulePos1>>;

struct ManualScheduleBackend {
    // The pick orders of a day; none after a failure.
    std::function<rx::Future<std::optional<std::vector<pick_orders::PickOrder>>>(const QDateTime&)> loadPickOrders;
    // The estimated order totals of a day for the points of sale; none after a failure.
    std::function<rx::Future<std::optional<std::vector<pick_orders::EstimatedOrderTotals>>>(const QDateTime&, const std::vector<int>&)>
        loadEstimatedTotals;
    // Saves one-day overrides; true on success.
    std::function<rx::Future<bool>(const std::vector<routes::OneDayOverride>&)> setOneDayOverrides;
    // Reloads the one-day overrides of the window (from, to).
    std::function<rx::Future<rx::Unit>(const QDateTime&, const QDateTime&)> loadOneDayOverrides;
    // The local date today (the platform's clock when empty).
    std::function<QDate()> today;

    static ManualScheduleBackend ridozudo();
};

namespace manualschedule {
// Today: the local calendar date at 00:00 UTC.
QDateTime midnightOf(const QDate& localDate);
// The rows of the stops, stop by stop, each stop's visible rows.
ScheduleRowList rowsOf(const std::vector<std::shared_ptr<UIScheduleItemStop>>& stops);
// One row per point of sale (a later row takes the earlier one's place), each given its
// point of sale's pick order and estimated totals, or none.
ScheduleRowList withPickOrders(const ScheduleRowList& rows, const std::vector<pick_orders::PickOrder>& pickOrders,
                               const std::vector<pick_orders::EstimatedOrderTotals>& totals);
// The one-day override a status tap saves: cancels the row's visit of the day when it is
// scheduled, adds one collect visit otherwise.
routes::OneDayOverride toggleOverride(const SchedulePos1& row, const QDateTime& day);
} // namespace manualschedule

class ManualScheduleBloc : public QObject {
    Q_OBJECT
public:
    ManualScheduleBloc(ManualScheduleBackend backend, std::weak_ptr<CalendarScheduleBloc> calendar, QObject* parent = nullptr);
    ~ManualScheduleBloc() override;

    // ---- outputs ------------------------------------------------------------------------
    rx::ValueStream<std::shared_ptr<UIRoute>> selectedRoute() const { return chosenRoute_; }
    rx::ValueStream<QDateTime> selectedDate() const { return chosenDate_; }
    // The chosen route's rows with the day's pick orders and estimated totals, one per point
    // of sale; nothing while no route is chosen.
    rx::ValueStream<ScheduleRowList> schedulesList() const { return withPickOrders_; }
    // The same rows as the calendar gives them (a point of sale of two stops twice).
    rx::ValueStream<ScheduleRowList> schedulesWithoutPickOrdersList() const { return withoutPickOrders_; }
    // A pick-order or totals load is running.
    rx::ValueStream<bool> loading() const { return loading_; }

    // ---- actions ------------------------------------------------------------------------
    void selectRoute(const std::shared_ptr<UIRoute>& route);
    // The route of the route list with the id; nothing changes when there is none.
    void selectRouteById(int routeId);
    void selectDate(const QDateTime& date);
    void selectPreviousDate();
    void selectNextDate();
    // No route, today, the calendar's window today to today + 150 days, no filters, and
    // unscheduled points of sale kept.
    void setDefault();
    // The page tells whether it is shown: pick orders and totals are loaded only while it is.
    // Going away drops the lists still waiting and the answer of a running load; coming back
    // loads the newest list.
    void setShown(bool shown);
    // Schedules the row's point of sale on the chosen day, or cancels its visit of that day;
    // true once saved and the overrides around the day reloaded.
    rx::Future<bool> toggleSchedule(const std::shared_ptr<SchedulePos1>& row);

    // ---- inputs the registry pipes in ---------------------------------------------------
    void inScheduleStops(const std::vector<std::shared_ptr<UIScheduleItemStop>>& stops);
    void inRouteList(const UIRouteList& routes) { routeList_ = routes; }

private:
    void updateScheduleCache(const ScheduleRowList& rows);
    void processNext();
    bool routeChosen() const;
    QDateTime today() const;

    ManualScheduleBackend backend_;
    std::weak_ptr<CalendarScheduleBloc> calendar_;
    UIRouteList routeList_;
    // Lists waiting for their pick orders, in arrival order; the first is being loaded.
    std::deque<ScheduleRowList> queue_;
    // The newest list of the chosen route, loaded when the page comes back.
    std::optional<ScheduleRowList> latest_;
    bool shown_ = false;
    bool busy_ = false;
    int generation_ = 0;
    rx::BehaviorSubject<QDateTime> chosenDate_;
    rx::BehaviorSubject<std::shared_ptr<UIRoute>> chosenRoute_;
    rx::BehaviorSubject<ScheduleRowList> withPickOrders_;
    rx::BehaviorSubject<ScheduleRowList> withoutPickOrders_;
    rx::BehaviorSubject<bool> loading_;
};

} // namespace olp
