/*
 * Holds the calendar's filter lists and publishes each change on its own stream.
 */
#include "blocs/routes/CalendarFiltersState.h"

#include "models/UIRoute.h"

namespace olp {

CalendarFiltersState::CalendarFiltersState(CalendarFiltersBackend backend) : backend_(std::move(backend))
{
    // Gives each subject a first value, so readers find an empty filter instead of none.
    filterRoutes_.add({});
    filterPosTypes_.add({});
    filterCustomers_.add({});
    filterLocations_.add({});
    filterPoses_.add({});
}

UIRouteList CalendarFiltersState::routesWithId(std::optional<int> routeId) const
{
    UIRouteList list;
    // A missing function, an unknown map and an absent id all end in an empty list.
    const UIRoutesById routes = backend_.uiRoutesById ? backend_.uiRoutesById() : nullptr;
    if (routeId && routes)
        if (const auto* route = routes->find(*routeId))
            list.push_back(*route);
    return list;
}

void CalendarFiltersState::clearAllFilters()
{
    filterRoutes_.add({});
    filterPosTypes_.add({});
    filterCustomers_.add({});
    filterLocations_.add({});
    filterPoses_.add({});
}

} // namespace olp
