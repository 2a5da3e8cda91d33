#pragma once

#include "clients/calls/CallFamily.h"

namespace olp {

// Routes, their schedules, schedule ranges and one-day overrides.
class RouteCalls {
public:
    rx::Future<rx::Unit> loadRoutes();
    rx::Future<rx::Unit> loadScheduleRanges();

    // The schedule-range window: now minus and plus 365 days, whole seconds.
    static routes::ListScheduleRangesRequest scheduleRangesWindow();
};

} // namespace olp
