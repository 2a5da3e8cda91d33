#pragma once

// The calendar's stop sequence: the route whose stops it orders, the date whose weekday's
// order it edits, and the route's stops of the window in that order, moved by hand and
// saved into the route. The rules are in CalendarSelectionRules.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>

#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/ModelLists.h"
#include "models/UIScheduleItem.h"
#include "routes.pb.h"

namespace olp {

struct CalendarSequenceBackend {
    // Saves the whole route (its stop sequences with it); true on success.
    std::function<rx::Future<bool>(const routes::Route&)> updateRoute;
    // What it reads of its bloc: the window's stops (each new list is ordered again), the
    // route filter (a sequence route is preselected from it) and whether the points of sale
    // are known (no sequence before).
    rx::ValueStream<std::vector<std::shared_ptr<UIScheduleItemStop>>> stops;
    rx::ValueStream<UIRouteList> filterRoutes;
    std::function<bool()> posesKnown;
};

class CalendarSequenceState {
public:
    explicit CalendarSequenceState(CalendarSequenceBackend backend);
    CalendarSequenceState(const CalendarSequenceState&) = delete;
    CalendarSequenceState& operator=(const CalendarSequenceState&) = delete;

    // The stops of the sequence route for the sequence date's weekday, in their order.
    rx::ValueStream<std::vector<std::shared_ptr<UIScheduleItemStop>>> sequenceStops() const { return sequenceStops_; }
    rx::ValueStream<std::shared_ptr<UIRoute>> sequenceRoute() const { return sequenceRoute_; }
    rx::ValueStream<QDateTime> sequenceDate() const { return sequenceDate_; }
    // The sequence date; none before one is set or when it is not a valid date.
    std::optional<QDateTime> currentSequenceDate() const;

    // The first route of the route filter becomes the sequence route (none: kept).
    void preselectSequenceRoute();
    // The route whose stops the sequence orders (none: no sequence).
    void setSequenceRoute(const std::shared_ptr<UIRoute>& route);
    void clearSequenceRoute() { setSequenceRoute(nullptr); }
    void setSequenceDate(const QDateTime& date);
    // Replaces the shown order (a drag in the sequence list).
    void reorderSequence(const std::vector<std::shared_ptr<UIScheduleItemStop>>& stops) { sequenceStops_.add(stops); }
    // Moves the stop at the old index to the new index of the shortened list.
    void updateSequence(int oldIndex, int newIndex);
    // Stores the shown order as the route's sequence for the weekday and saves the route;
    // false without a sequence route or when the save fails.
    rx::Future<bool> saveSequence();

private:
    void orderStops();

    CalendarSequenceBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<QDateTime> sequenceDate_;
    rx::BehaviorSubject<std::shared_ptr<UIRoute>> sequenceRoute_;
    rx::BehaviorSubject<std::vector<std::shared_ptr<UIScheduleItemStop>>> sequenceStops_;
};

} // namespace olp
