/*
 * Keeps the ordered stop list for one route and one date, and rebuilds it whenever the route, the
 * date or the window's stops change. Manual moves alter only the published list; saveSequence
 * turns that list into location ids, stores them on the route under the date's weekday and sends
 * the route off.
 */
#include "blocs/routes/CalendarSequenceState.h"

#include <algorithm>

#include "blocs/routes/CalendarSelectionRules.h"
#include "models/UIRoute.h"

namespace olp {

CalendarSequenceState::CalendarSequenceState(CalendarSequenceBackend backend) : backend_(std::move(backend))
{
    // The route is seeded before listening because orderStops reads it through value(). The date
    // has no seed, so it is read through currentSequenceDate.
    sequenceStops_.add({});
    sequenceRoute_.add(nullptr);
    subscriptions_ += backend_.stops.listen([this](const std::vector<std::shared_ptr<UIScheduleItemStop>>&) { orderStops(); });
}

std::optional<QDateTime> CalendarSequenceState::currentSequenceDate() const
{
    const auto date = sequenceDate_.valueOrNull();
    if (!date || !date->isValid())
        return std::nullopt;
    return date;
}

void CalendarSequenceState::preselectSequenceRoute()
{
    const auto routes = backend_.filterRoutes.valueOr({});
    if (!routes.empty())
        setSequenceRoute(routes.front());
}

void CalendarSequenceState::setSequenceRoute(const std::shared_ptr<UIRoute>& route)
{
    sequenceRoute_.add(route);
    orderStops();
}

void CalendarSequenceState::setSequenceDate(const QDateTime& date)
{
    sequenceDate_.add(date);
    orderStops();
}

void CalendarSequenceState::updateSequence(int oldIndex, int newIndex)
{
    auto stops = sequenceStops_.valueOr({});
    if (oldIndex < 0 || oldIndex >= int(stops.size()))
        return;
    auto moved = stops[std::size_t(oldIndex)];
    stops.erase(stops.begin() + oldIndex);
    // The target is limited after the removal, so it counts in the shortened list. Moving index 0
    // of A, B, C, D to 2 gives B, C, A, D; a target of 9 becomes 3, the end.
    newIndex = std::clamp(newIndex, 0, int(stops.size()));
    stops.insert(stops.begin() + newIndex, std::move(moved));
    sequenceStops_.add(stops);
}

void CalendarSequenceState::orderStops()
{
    // Every new input replaces the list, an unsaved order too.
    const auto& route = sequenceRoute_.value();
    const auto date = currentSequenceDate();
    // An unset posesKnown callback counts as not known, and the list is then emptied instead of
    // showing stops of an earlier route or date.
    if (!route || !(backend_.posesKnown && backend_.posesKnown()) || !date) {
        sequenceStops_.add({});
        return;
    }
    const auto saved = selectionrules::savedSequence(route->locationSequences, date);
    sequenceStops_.add(selectionrules::orderedStops(backend_.stops.valueOr({}), saved));
}

rx::Future<bool> CalendarSequenceState::saveSequence()
{
    const auto route = sequenceRoute_.value();
    const auto date = currentSequenceDate();
    if (!route || !date || !backend_.updateRoute)
        return rx::Future<bool>::ready(false);
    // The ids follow the shown order, manual moves included. Stops without a location contribute
    // 0, which withSequence leaves out.
    std::vector<int> ids;
    for (const auto& stop : sequenceStops_.valueOr({}))
        if (stop)
            ids.push_back(stop->customerLocationId);
    // The route is updated before toGrpc builds the message from it. A Wednesday date replaces the
    // entry of weekday 3 and keeps the other days.
    route->locationSequences = selectionrules::withSequence(route->locationSequences, selectionrules::weekdayOf(*date), ids);
    return backend_.updateRoute(route->toGrpc());
}

} // namespace olp
