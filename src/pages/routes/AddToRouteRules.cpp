/*
 * Walks a route's schedule items until one names the point of sale; a missing schedule counts as
 * no match.
 */
#include "pages/routes/AddToRouteRules.h"

#include "models/UIRoute.h"

namespace olp {

bool routeContainsPos(const UIRoute& route, int posId)
{
    if (!route.schedules)
        return false;
    for (const auto& item : *route.schedules)
        if (item.point_of_sale_id() == posId)
            return true;
    return false;
}

} // namespace olp
