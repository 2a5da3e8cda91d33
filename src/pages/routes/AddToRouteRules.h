#pragma once

// What the route list of a point of sale's "Manage Schedule" shows without a screen.

namespace olp {

class UIRoute;

// True when some schedule item of the route names the point of sale.
bool routeContainsPos(const UIRoute& route, int posId);

} // namespace olp
