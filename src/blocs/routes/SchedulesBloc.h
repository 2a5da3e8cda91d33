#pragma once

// The schedules bloc: the recurring schedule of one point of sale on one route. It groups
// the point of sale's items into date ranges, loads one range (or a new one) into the
// editor, applies the editor's day, type, inventory, visits and date changes in memory and
// saves the whole route. The opening pages choose the route and the point of sale first.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QObject>

#include "blocs/routes/ScheduleRules.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"

namespace olp {

struct SchedulesBackend {
    // Saves the whole route; true on success.
    std::function<rx::Future<bool>(const routes::Route&)> updateRoute;

    static SchedulesBackend ridozudo();
};

class SchedulesBloc : public QObject {
    Q_OBJECT
public:
    explicit SchedulesBloc(SchedulesBackend backend, QObject* parent = nullptr);
    ~SchedulesBloc() override;

    // ---- outputs ------------------------------------------------------------------------
    // The route with the chosen id (none when no route has it).
    rx::ValueStream<std::shared_ptr<UIRoute>> currentRoute() const { return currentRoute_; }
    // The chosen point of sale's items on the current route by date range.
    rx::ValueStream<SchedulesByRange> schedulesGroupedByRange() const { return groupedByRange_; }
    rx::ValueStream<UIScheduleItemList> editingSchedules() const { return editingSchedules_; }
    rx::ValueStream<std::optional<std::vector<EditScheduleError>>> scheduleErrors() const { return scheduleErrors_; }
    rx::ValueStream<std::vector<int>> selectedDays() const { return selectedDays_; }
    rx::ValueStream<int> weeksInRotation() const { return weeksInRotation_; }
    rx::ValueStream<std::optional<QDateTime>> rangeStart() const { return rangeStart_; }
    rx::ValueStream<std::optional<QDateTime>> rangeEnd() const { return rangeEnd_; }
    rx::ValueStream<int> posId() const { return posId_; }
    // The weeks changed since the range was loaded: every day has to be set again.
    bool weeksChanged() const { return weeksChanged_; }

    // ---- actions ------------------------------------------------------------------------
    void setRouteId(int routeId) { routeId_.add(routeId); }
    void setPosId(int posId) { posId_.add(posId); }
    void selectDateRange(const UIDateRange& range);
    void addDateRange();
    void switchDay(int day);
    void clearSelectedDays() { selectedDays_.add({}); }
    void changeWeeksInRotation(int weeks);
    void setTypeOfWork(const QString& text);
    void setInventoryJobForScheduleItem(bool inventory);
    void changeNumberOfVisitsPerDay(bool increase);
    void setRangeStart(const QDateTime& date);
    void setRangeEnd(const std::optional<QDateTime>& date) { rangeEnd_.add(date); }
    // Sends the route with the edited range; false on failure (the edits stay).
    rx::Future<bool> saveSchedules();

    // ---- inputs the registry pipes in ---------------------------------------------------
    void inRoutes(const UIRouteList& routes) { routes_.add(routes); }
    void inPoses(const UIPosList& poses) { poses_.add(poses); }

private:
    UIScheduleItemList editedItems() const { return editingSchedules_.valueOr({}); }
    bool isSelected(const UIScheduleItem& item) const;

    SchedulesBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<UIRouteList> routes_;
    rx::BehaviorSubject<UIPosList> poses_;
    rx::BehaviorSubject<std::shared_ptr<UIRoute>> currentRoute_;
    rx::BehaviorSubject<int> routeId_;
    rx::BehaviorSubject<int> posId_;
    rx::BehaviorSubject<SchedulesByRange> groupedByRange_;
    rx::BehaviorSubject<UIScheduleItemList> editingSchedules_;
    rx::BehaviorSubject<std::optional<std::vector<EditScheduleError>>> scheduleErrors_;
    rx::BehaviorSubject<std::vector<int>> selectedDays_;
    rx::BehaviorSubject<int> weeksInRotation_;
    rx::BehaviorSubject<std::optional<QDateTime>> rangeStart_;
    rx::BehaviorSubject<std::optional<QDateTime>> rangeEnd_;
    bool weeksChanged_ = false;
};

} // namespace olp
