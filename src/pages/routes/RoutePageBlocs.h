#pragma once

// The blocs the route pages read: the routes list and the one being edited, and the
// schedule of a point of sale on a route. Pages that push others hand them on.

#include <memory>

namespace olp {

class RoutesBloc;
class SchedulesBloc;

struct RoutePageBlocs {
    std::shared_ptr<RoutesBloc> routes;
    std::shared_ptr<SchedulesBloc> schedules;
};

} // namespace olp
