#pragma once

// What the title of a point of sale's row in the calendar's month view shows without a
// screen.

#include <QString>

namespace olp {

class SchedulePos1;

// "  (R5)": the route's code in brackets; empty for a row without route.
QString posRowRouteText(const SchedulePos1& row);
// Markets and vending machines show their fill to par.
bool posRowShowsFill(const SchedulePos1& row);
// The gauge's text: the ratio × 100 with two decimals and " %" ("42.50 %").
QString fillGaugeText(double ratio);

} // namespace olp
