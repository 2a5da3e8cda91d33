/*
 * Holds what is selected in the calendar and the edit-row values that go with it, each in its own
 * subject. A change to the visit or empty-cell selection ends in updateEditRow, which derives the
 * row's values anew through the selection rules. The edit methods instead overwrite one value and
 * raise scheduleChanged_. Listeners on both selections and that flag feed updateChangesToApply,
 * which decides whether there is something to apply. Stop and row selections are separate from
 * this and exclude each other.
 */
#include "blocs/routes/CalendarSelectionState.h"

#include <algorithm>

#include "blocs/routes/CalendarSelectionRules.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"

namespace olp {

CalendarSelectionState::CalendarSelectionState(CalendarSelectionBackend backend) : backend_(std::move(backend))
{
    // The selections are seeded before updateEditRow because it reads them through value(). The
    // listeners hold this, which fits the class not being copyable.
    selectedStops_.add({});
    selectedPoses_.add({});
    selectedVisits_.add({});
    selectedEmptyDays_.add({});
    scheduleChanged_.add(false);
    hasChangesToApply_.add(false);
    updateEditRow();
    auto changes = [this](const auto&) { updateChangesToApply(); };
    subscriptions_ += selectedVisits_.stream().listen(changes);
    subscriptions_ += selectedEmptyDays_.stream().listen(changes);
    subscriptions_ += scheduleChanged_.stream().listen(changes);
}

editrules::EditingValues CalendarSelectionState::editingValues() const
{
    editrules::EditingValues values;
    // The defaults cover subjects that hold no value yet: no type, one visit, both toggles off.
    values.typeOfWork = selectedTypeOfWork_.valueOr(std::nullopt);
    values.numberOfVisits = selectedNumberOfVisits_.valueOr(1);
    values.inventory = selectedInventory_.valueOr(false);
    values.skipPickOrder = selectedSkipPickOrder_.valueOr(false);
    return values;
}

// Selecting a stop empties the row selection, and selectPos empties the stop selection in turn, so
// an added range applies to one kind only. Stops are matched by pointer when deselected, and every
// occurrence is removed.
void CalendarSelectionState::selectStop(const std::shared_ptr<UIScheduleItemStop>& stop, bool selected)
{
    auto stops = selectedStops_.value();
    if (selected)
        stops.push_back(stop);
    else
        stops.erase(std::remove(stops.begin(), stops.end(), stop), stops.end());
    selectedPoses_.add({});
    selectedStops_.add(stops);
}

void CalendarSelectionState::selectPos(const std::shared_ptr<SchedulePos1>& row, bool selected)
{
    auto rows = selectedPoses_.value();
    if (selected)
        rows.push_back(row);
    else if (row) {
        // Rows of the same point of sale and route (a row without route matches rows without).
        const int posId = row->pos ? row->pos->id : 0;
        // Rows are matched by ids rather than by pointer, so a rebuilt row object can still
        // deselect its earlier one. Deselecting point of sale 12 without a route leaves a selected
        // row of 12 on route 4 in place.
        const std::optional<int> routeId = row->route ? row->route->id : std::nullopt;
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [posId, routeId](const std::shared_ptr<SchedulePos1>& r) {
                                      return r && (r->pos ? r->pos->id : 0) == posId && (r->route ? r->route->id : std::nullopt) == routeId;
                                  }),
                   rows.end());
    }
    selectedPoses_.add(rows);
    selectedStops_.add({});
}

void CalendarSelectionState::selectEmptyDay(const EmptyDay& day, bool selected)
{
    // The edit flag is lowered before the new selection is published, so that updateChangesToApply
    // does not combine the new selection with an edit made for the previous one.
    scheduleChanged_.add(false);
    auto days = selectedEmptyDays_.value();
    if (selected) {
        selectedInventory_.add(false);
        selectedNumberOfVisits_.add(1);
        selectedSkipPickOrder_.add(false);
        days.push_back(day);
    } else {
        days.erase(std::remove_if(days.begin(), days.end(),
                                  [&day](const EmptyDay& d) {
                                      // All three fields must match, since the same point of sale
                                      // can have cells on other dates or routes.
                                      return d.pointOfSaleId == day.pointOfSaleId && d.date == day.date && d.routeId == day.routeId;
                                  }),
                   days.end());
    }
    selectedEmptyDays_.add(days);
    updateEditRow();
}

void CalendarSelectionState::selectScheduleItem(const UIScheduledVisit& visit, bool selected)
{
    scheduleChanged_.add(false);
    auto visits = selectedVisits_.value();
    if (selected)
        visits.push_back(visit);
    else {
        const QString id = visit.id();
        // The route is compared along with the visit id, so a selected visit with the same id on
        // another route stays selected.
        visits.erase(std::remove_if(visits.begin(), visits.end(),
                                    [&id, &visit](const UIScheduledVisit& v) { return v.id() == id && v.routeId == visit.routeId; }),
                     visits.end());
    }
    selectedVisits_.add(visits);
    updateEditRow();
}

void CalendarSelectionState::selectAllOnDate()
{
    selectAllOnDate(backend_.stops.valueOr({}));
}

// The found visits replace the earlier visit selection, and without a selected date it becomes
// empty. Selected empty cells are kept, in which case the edit row shows the fallbacks for a mix.
void CalendarSelectionState::selectAllOnDate(const ScheduleStopList& among)
{
    const auto date = backend_.selectedDate.valueOr(std::nullopt);
    std::vector<UIScheduledVisit> visits;
    if (date)
        for (const auto& stop : among)
            for (const auto& row : stop->poses())
                for (const auto& v : row->scheduledVisits)
                    if (v.date == *date)
                        visits.push_back(v);
    selectedVisits_.add(visits);
    updateEditRow();
}

void CalendarSelectionState::clearSelection()
{
    scheduleChanged_.add(false);
    selectedStops_.add({});
    selectedPoses_.add({});
    selectedVisits_.add({});
    selectedEmptyDays_.add({});
    // This has to follow the emptying of both selections, because the row is derived from what
    // they hold at this moment.
    updateEditRow();
    selectedNumberOfVisits_.add(1);
    selectedTypeOfWork_.add(std::nullopt);
}

// An edited value lasts until the next updateEditRow, which overwrites it with the one drawn from
// the selection. The edit methods therefore leave the selection alone.
void CalendarSelectionState::editTypeOfWork(UITypeOfWork type)
{
    scheduleChanged_.add(true);
    selectedTypeOfWork_.add(type);
}

void CalendarSelectionState::editInventory(bool on)
{
    scheduleChanged_.add(true);
    selectedInventory_.add(on);
}

void CalendarSelectionState::editSkipPickOrder(bool on)
{
    scheduleChanged_.add(true);
    selectedSkipPickOrder_.add(on);
}

void CalendarSelectionState::editNumberOfVisits(int visits)
{
    scheduleChanged_.add(true);
    // A day has at least one visit: 0 or -3 becomes 1, while 4 stays 4.
    selectedNumberOfVisits_.add(std::max(1, visits));
}

void CalendarSelectionState::changeNumberOfVisits(bool up)
{
    scheduleChanged_.add(true);
    // The current count is passed on as possibly missing, leaving the step rule to decide the
    // starting point.
    selectedNumberOfVisits_.add(editrules::steppedNumberOfVisits(selectedNumberOfVisits_.valueOrNull(), up));
}

void CalendarSelectionState::resetEditRow()
{
    // Raising the flag with nothing selected does not yet report changes to apply, since
    // updateChangesToApply also requires a selected visit or cell.
    scheduleChanged_.add(true);
    selectedTypeOfWork_.add(std::nullopt);
    selectedNumberOfVisits_.add(1);
}

void CalendarSelectionState::selectionApplied(bool cancelled)
{
    clearSelection();
    if (cancelled) {
        selectedInventory_.add(false);
        selectedSkipPickOrder_.add(false);
    }
}

void CalendarSelectionState::updateChangesToApply()
{
    const bool selected = !selectedVisits_.valueOr({}).empty() || !selectedEmptyDays_.valueOr({}).empty();
    const bool value = selected && scheduleChanged_.valueOr(false);
    // Publishes only when the result differs from the last one, so listeners are not woken by each
    // selection step that leaves it the same.
    if (!hasChangesToApply_.hasValue() || hasChangesToApply_.value() != value)
        hasChangesToApply_.add(value);
}

// Must run after every change to the visits or cells. It leaves scheduleChanged_ untouched,
// because values derived from the selection are not user edits.
void CalendarSelectionState::updateEditRow()
{
    const auto& visits = selectedVisits_.value();
    const auto& days = selectedEmptyDays_.value();
    selectedTypeOfWork_.add(selectionrules::combinedTypeOfWork(visits, days));
    std::shared_ptr<const routes::Route> route;
    const auto routes = backend_.routes ? backend_.routes() : nullptr;
    // The route stays null when the selection has no common id, when no route cache is available,
    // or when the cache lacks that id. The local routes handle keeps the map alive while the found
    // entry is copied.
    if (const auto id = selectionrules::combinedRouteId(visits, days); id && routes)
        if (const auto* r = routes->find(*id))
            route = *r;
    selectedRoute_.add(route);
    selectedNumberOfVisits_.add(selectionrules::combinedNumberOfVisits(visits, days));
    selectedSkipPickOrder_.add(selectionrules::combinedSkipPickOrder(visits, days));
    selectedInventory_.add(selectionrules::combinedInventory(visits, days));
}

} // namespace olp
