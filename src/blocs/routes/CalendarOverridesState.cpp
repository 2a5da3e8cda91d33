/*
 * Holds the calendar's one-day overrides in three layers: the list last loaded, a working list
 * that exists once edits are applied, and the list shown, which is one of the two. Loads arrive
 * through the backend's stream and replace the first layer; an apply rebuilds the working list and
 * records the changes to send. A save sends those changes, and the next load with no changes left
 * ends the working list. Each replacement of the shown list goes through showOverrides, which
 * notifies the bloc.
 */
#include "blocs/routes/CalendarOverridesState.h"

#include "blocs/routes/CalendarBackendCalls.h"

#include <algorithm>

namespace olp {

namespace {

// Whether two lists hold the same records, in the same order (the client keeps a record
// that did not change as it was).
bool sameRecords(const SharedList<routes::OneDayOverride>& a, const SharedList<routes::OneDayOverride>& b)
{
    // Also true when both lists are null.
    if (a == b)
        return true;
    if (!a || !b || a->size() != b->size())
        return false;
    // The elements are shared pointers, so this compares identity, not content: a record rebuilt
    // with equal fields counts as changed.
    return std::equal(a->begin(), a->end(), b->begin());
}

SharedList<routes::OneDayOverride> sharedCalendarOverrides(const editrules::Overrides& overrides)
{
    auto shown = std::make_shared<std::vector<std::shared_ptr<const routes::OneDayOverride>>>();
    shown->reserve(overrides.size());
    for (const auto& o : overrides)
        shown->push_back(std::make_shared<const routes::OneDayOverride>(o));
    return shown;
}

} // namespace

CalendarOverridesState::CalendarOverridesState(CalendarOverridesBackend backend) : backend_(std::move(backend))
{
    changedOverrides_.add({});
    changedRoutes_.add({});
    subscriptions_ += backend_.oneDayOverrides.listen([this](const SharedList<routes::OneDayOverride>& o) {
        const auto changed = changedOverrides_.valueOr({});
        // The records shown, again (a reload that found nothing new): the calendar stays as it is.
        if (changed.empty() && !editing_ && shown_ && sameRecords(shown_, o)) {
            stored_ = o;
            return;
        }
        stored_ = o;
        // Changes not yet saved (a save that failed, say) stay in view over the loaded list,
        // so the calendar shows what the next save sends.
        if (changed.empty()) {
            // The working list outlives a successful save, which empties only the change list. The
            // first load after it drops the working list here, and the calendar moves to the
            // stored records.
            editing_.reset();
            showOverrides(o);
            return;
        }
        editing_ = editrules::withUnsavedChanges(o ? *o : std::vector<std::shared_ptr<const routes::OneDayOverride>>{}, changed);
        showOverrides(sharedCalendarOverrides(*editing_));
    });
}

void CalendarOverridesState::showOverrides(const SharedList<routes::OneDayOverride>& overrides)
{
    shown_ = overrides;
    if (backend_.shownOverridesChanged)
        backend_.shownOverridesChanged();
}

void CalendarOverridesState::updateSchedule()
{
    // Edits build on the working list when there is one, so a second apply before a save keeps the
    // first. Otherwise they start from copies of the stored records, which are shared and const.
    editrules::OverrideLists lists;
    if (editing_)
        lists.working = *editing_;
    else if (stored_)
        for (const auto& o : *stored_)
            lists.working.push_back(*o);
    lists.changed = changedOverrides_.valueOr({});
    const editrules::EditingValues values = backend_.editingValues ? backend_.editingValues() : editrules::EditingValues{};
    // Read before the apply, because selectionApplied, called last, needs to know which kind of
    // apply this was.
    const bool cancelling = !values.typeOfWork || *values.typeOfWork == UITypeOfWork::none;
    lists = editrules::appliedOverrides(std::move(lists), backend_.selectedVisits.valueOr({}), backend_.selectedEmptyDays.valueOr({}),
                                        values);
    editing_ = lists.working;
    showOverrides(sharedCalendarOverrides(lists.working));
    changedOverrides_.add(lists.changed);
    // Comes last: the selected visits and empty days were needed above to work out the overrides.
    if (backend_.selectionApplied)
        backend_.selectionApplied(cancelling);
}

rx::Future<bool> CalendarOverridesState::saveEditingSchedule()
{
    // Copies are taken up front, so both calls send the lists as they stood when the save began,
    // even if the selection changes while the first call is under way.
    const auto routes = changedRoutes_.valueOr({});
    const auto overrides = changedOverrides_.valueOr({});
    const auto posIds = editrules::schedulePosIdsByRoute(backend_.selectedEmptyDays.valueOr({}), backend_.selectedVisits.valueOr({}));
    rx::Promise<bool> promise;
    const auto self = guard_.watch(this);
    calendarCallSucceeded([self, routes, posIds]() { return self->backend_.updateRoutes(routes, posIds); })
        .then([self, overrides, promise](bool routesSaved) {
            if (!self)
                return promise.resolve(false);
            // The overrides are sent even when the routes failed; routesSaved only counts in the
            // final result. With routes refused and overrides taken, the result is false and both
            // change lists stay.
            calendarCallSucceeded([self, overrides]() { return self->backend_.setOneDayOverrides(overrides); })
                .then([self, routesSaved, promise](bool overridesSaved) {
                    if (!self)
                        return promise.resolve(false);
                    if (self->backend_.reloadWindow)
                        self->backend_.reloadWindow();
                    const bool ok = routesSaved && overridesSaved;
                    if (ok) {
                        if (self->backend_.clearSelection)
                            self->backend_.clearSelection();
                        self->changedOverrides_.add({});
                        self->changedRoutes_.add({});
                    }
                    promise.resolve(ok);
                });
        });
    return promise.future();
}

void CalendarOverridesState::discardEdits()
{
    if (backend_.clearSelection)
        backend_.clearSelection();
    editing_.reset();
    changedOverrides_.add({});
    changedRoutes_.add({});
    // Falls back to the latest loaded list without a new request: stored_ is updated on each load,
    // also while edits are pending.
    showOverrides(stored_);
}

} // namespace olp
