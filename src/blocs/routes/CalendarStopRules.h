#pragma once

// The calendar's stops of a date window: one stop per customer location, one row per point
// of sale and route, each with the visits its schedule items and one-day overrides plan
// inside the window, and the visits counted per date. A pure function.

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QHash>
#include <QString>

#include "clients/Caches.h"
#include "core/OrderedMap.h"
#include "models/ModelLists.h"
#include "models/UIEnums.h"
#include "models/UIScheduleItem.h"
#include "routes.pb.h"

namespace olp {

using ScheduleItemsByPosId = OrderedMap<int, std::vector<routes::ScheduleItem>>;

// Which points of sale the calendar plans: empty lists keep everything; only active points
// of sale pass. The route filter is not here: it applies to schedule items and overrides.
struct CalendarPosFilter {
    std::vector<int> posIds;
    std::vector<int> customerIds;
    std::vector<int> locationIds;
    std::vector<PosType> posTypes;
};

struct CalendarStopInputs {
    // Every point of sale, in the points of sale's order; `posFilter` picks the candidates.
    std::vector<std::shared_ptr<UIPos>> poses;
    ScheduleItemsByPosId scheduleItemsByPosId;
    std::vector<routes::OneDayOverride> overrides;
    std::vector<routes::ScheduleRange> scheduleRanges;
    // Absent: taken as empty (rows then have no route).
    std::shared_ptr<const OrderedMap<int, std::shared_ptr<UIRoute>>> uiRoutesById;

    // Empty filters keep everything.
    std::vector<int> routeIds;
    CalendarPosFilter posFilter;
    bool includeUnscheduledPos = false;
    std::optional<QDateTime> selectedDate;
    // UTC midnights, both included.
    QDateTime windowStart;
    QDateTime windowEnd;
};

struct CalendarStops {
    std::vector<std::shared_ptr<UIScheduleItemStop>> stops;
    // Written only without a selected date: each window date (UTC midnight, ms) to the
    // number of its visits (same date, route and point of sale counted once).
    std::optional<QHash<qint64, int>> visitsCountByDate;
    // Schedule items without a positive cycle, skipped (their ids).
    std::vector<int> skippedItemIds;
};

namespace calendarrules {

// The schedule items of every route that still runs by point-of-sale id, in route and
// schedule order.
ScheduleItemsByPosId scheduleItemsByPosId(const IdMap<routes::Route>& routes);
// The overrides shown, less those of routes that no longer run (and, with `posId`, of other
// points of sale), in their order.
std::vector<routes::OneDayOverride> overridesOfRunningRoutes(const SharedList<routes::OneDayOverride>& shown,
                                                             const IdMap<routes::Route>& routes, std::optional<int> posId = std::nullopt);

// The points of sale of the list that pass the filter, in the list's order: each filter is
// empty or names the point of sale (by id, its customer, its customer location, its type),
// and the point of sale is active. One without customer or location never matches a
// non-empty customer or location filter.
bool passesPosFilter(const UIPos& pos, const CalendarPosFilter& filter);
std::vector<std::shared_ptr<UIPos>> candidatePoses(const std::vector<std::shared_ptr<UIPos>>& poses, const CalendarPosFilter& filter);

CalendarStops monthStops(const CalendarStopInputs& in);

// The plain loop over the same items (benchmark floor): each item's due days in the window.
int plainExpansionCount(const CalendarStopInputs& in);

} // namespace calendarrules
} // namespace olp
