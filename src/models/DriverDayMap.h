#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <QString>

// The visits of a driver's day as the check-in and bring-backs sheets list them.

namespace olp {

class UIRoute;
class UIVisit;

// The visits of each route, routes in the order they first occur.
using RouteVisits = std::vector<std::pair<std::shared_ptr<UIRoute>, std::vector<std::shared_ptr<UIVisit>>>>;
// The routes' visits under a date text ("MM/dd/yyyy"); only the first entry is printed,
// the route codes of every entry name the file.
using DriverDayMap = std::vector<std::pair<QString, RouteVisits>>;

} // namespace olp
