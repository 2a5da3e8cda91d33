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

#include "blocs/PickerFeeds.h"
#include "core/OrderedMap.h"
#include "models/UIEnums.h"
#include "models/UIScheduleItem.h"
#include "routes.pb.h"

namespace olp {

using ScheduleItemsByPosId = OrderedMap<int, std::vector<routes::ScheduleItem>>;

struct CalendarStopInputs {
    // In the points of sale's order.
    std::vector<std::shared_ptr<UIPos>> poses;
    ScheduleItemsByPosId scheduleItemsByPosId;
    std::vector<routes::OneDayOverride> overrides;
    std::vector<routes::ScheduleRange> scheduleRanges;
    // Absent: taken as empty (rows then have no route).
    std::shared_ptr<const OrderedMap<int, std::shared_ptr<UIRoute>>> uiRoutesById;

    // Empty filters keep everything.
    std::vector<int> routeIds;
    std::vector<int> posIds;
    std::vector<PosType> posTypes;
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

// The schedule items of every route by point-of-sale id, in route and schedule order.
ScheduleItemsByPosId scheduleItemsByPosId(const IdMap<routes::Route>& routes);

CalendarStops monthStops(const CalendarStopInputs& in);

// The plain loop over the same items (benchmark floor): each item's due days in the window.
int plainExpansionCount(const CalendarStopInputs& in);

} // namespace calendarrules
} // namespace olp
