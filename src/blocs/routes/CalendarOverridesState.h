#pragma once

// The one-day overrides the calendar shows while its schedule is edited: the cached ones,
// with the overrides applied since the last save over them. An apply turns the selection
// and the editing row into overrides, a save sends them with the changed routes, and
// leaving the mode drops them. The rules are in CalendarEditRules.

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "blocs/routes/CalendarEditRules.h"
#include "clients/Caches.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/UIScheduleItem.h"
#include "routes.pb.h"

namespace olp {

struct CalendarOverridesBackend {
    rx::Stream<SharedList<routes::OneDayOverride>> oneDayOverrides;
    // Saves the routes and reassigns the points of sale by route (none: no reassignment).
    std::function<rx::Future<bool>(const std::vector<routes::Route>&, const std::map<int, std::vector<int>>&)> updateRoutes;
    std::function<rx::Future<bool>(const std::vector<routes::OneDayOverride>&)> setOneDayOverrides;
    // What it reads of the calendar's selection and tells it: the selected visits and empty
    // cells with the editing row's values, a selection dropped, and one applied (a cancel
    // when true).
    rx::ValueStream<std::vector<UIScheduledVisit>> selectedVisits;
    rx::ValueStream<std::vector<EmptyDay>> selectedEmptyDays;
    std::function<editrules::EditingValues()> editingValues;
    std::function<void()> clearSelection;
    std::function<void(bool cancelled)> selectionApplied;
    // Loads the window's overrides again, and tells the bloc that the shown overrides changed.
    std::function<void()> reloadWindow;
    std::function<void()> shownOverridesChanged;
};

class CalendarOverridesState {
public:
    explicit CalendarOverridesState(CalendarOverridesBackend backend);
    CalendarOverridesState(const CalendarOverridesState&) = delete;
    CalendarOverridesState& operator=(const CalendarOverridesState&) = delete;

    // The overrides applied since the last save, and the routes to save with them.
    rx::ValueStream<editrules::Overrides> changedOneDayOverrides() const { return changedOverrides_; }
    rx::ValueStream<std::vector<routes::Route>> changedRoutes() const { return changedRoutes_; }
    // The overrides the calendar shows: the cached ones, with the unsaved changes over them.
    SharedList<routes::OneDayOverride> shownOneDayOverrides() const { return shown_; }

    // Applies the editing values to the selected visits and empty days as one-day overrides
    // (a type of work `none` or none cancels the selected visits), then clears the selection.
    void updateSchedule();
    // Sends the changed routes and overrides, then reloads the window's overrides. On success
    // the selection and the changed lists are emptied; after a failure they stay for a retry.
    rx::Future<bool> saveEditingSchedule();
    // Leaving an editing mode: the selection and every unsaved change are dropped.
    void discardEdits();

private:
    void showOverrides(const SharedList<routes::OneDayOverride>& overrides);

    CalendarOverridesBackend backend_;
    LifeGuard guard_;
    rx::SubscriptionBag subscriptions_;
    // The latest of the cached and the working list.
    SharedList<routes::OneDayOverride> shown_;
    SharedList<routes::OneDayOverride> stored_;
    std::optional<editrules::Overrides> editing_;
    rx::BehaviorSubject<editrules::Overrides> changedOverrides_;
    rx::BehaviorSubject<std::vector<routes::Route>> changedRoutes_;
};

} // namespace olp
