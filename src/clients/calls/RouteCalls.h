#pragma once

#include <map>
#include <optional>
#include <vector>

#include "clients/calls/CallFamily.h"

namespace olp {

// Routes, their schedules, schedule ranges and one-day overrides. Writes raise the upload
// flag and push their failure text to the error stream; a route is always sent whole and
// active.
class RouteCalls {
public:
    // Point-of-sale ids by route id: the stops whose route assignment a save changes.
    using SchedulePosIds = std::map<int, std::vector<int>>;

    rx::Future<rx::Unit> loadRoutes();
    rx::Future<rx::Unit> loadScheduleRanges();

    // Saves one route; the saved route goes into the route cache at once, and the locations
    // are reloaded without waiting.
    rx::Future<UpsertResponse<routes::Route>> updateRoute(const routes::Route& route);
    // Saves several routes (the stops of updateSchedulePosIds are assigned to their route);
    // the routes are reloaded without waiting. False after a failure.
    rx::Future<bool> updateRoutes(const std::vector<routes::Route>& routes,
                                  std::optional<SchedulePosIds> updateSchedulePosIds = std::nullopt);
    // Archives the route; the cache is left to the caller's reload.
    rx::Future<UpsertResponse<NoData>> archiveRoute(int routeId);

    // Schedule ranges and one-day overrides are only sent; callers load them again.
    rx::Future<UpsertResponse<NoData>> upsertScheduleRanges(const std::vector<routes::ScheduleRange>& ranges);
    rx::Future<UpsertResponse<NoData>> deleteScheduleRanges(const std::vector<int>& rangeIds);
    rx::Future<UpsertResponse<NoData>> setOneDayOverrides(const std::vector<routes::OneDayOverride>& overrides);

    // The schedule-range window: now minus and plus 365 days, whole seconds.
    static routes::ListScheduleRangesRequest scheduleRangesWindow();
    // The records the saves send.
    static routes::UpdateRouteRequest updateRouteRequestOf(const routes::Route& route);
    static routes::UpdateRoutesRequest updateRoutesRequestOf(const std::vector<routes::Route>& routes,
                                                             const std::optional<SchedulePosIds>& updateSchedulePosIds);
    static routes::UpsertScheduleRange upsertScheduleRangeOf(const routes::ScheduleRange& range);
};

} // namespace olp
