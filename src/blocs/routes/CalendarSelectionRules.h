#pragma once

// The calendar's selection rules: the edit row's values drawn from the selected visits and
// empty cells, and the order of a route's stops for one weekday. Pure functions.

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>

#include "core/OrderedMap.h"
#include "models/UIEnums.h"
#include "models/UIScheduleItem.h"
#include "routes.pb.h"

namespace olp::selectionrules {

using Visits = std::vector<UIScheduledVisit>;
using EmptyDays = std::vector<EmptyDay>;

// None only when nothing is selected; `none` for empty cells alone or mixed values.
std::optional<UITypeOfWork> combinedTypeOfWork(const Visits& visits, const EmptyDays& empty);
int combinedNumberOfVisits(const Visits& visits, const EmptyDays& empty);
bool combinedSkipPickOrder(const Visits& visits, const EmptyDays& empty);
bool combinedInventory(const Visits& visits, const EmptyDays& empty);
// The one route id all selected visits and cells share (none when they differ or when
// nothing is selected).
std::optional<int> combinedRouteId(const Visits& visits, const EmptyDays& empty);

// Monday 1 to Sunday 7 of a UTC midnight.
int weekdayOf(const QDateTime& date);
// The saved order of the route for the date's weekday (empty when none).
std::vector<int> savedSequence(const std::vector<routes::LocationSequence>& sequences, const std::optional<QDateTime>& date);
// The stops with a visible row, in the saved order (ids saved twice count once, saved ids
// without a stop dropped), then the others by location id; with no saved order, by customer
// title (a stop without one after the other). The stop without customer location (id 0)
// is never part of a saved order: it goes last.
std::vector<std::shared_ptr<UIScheduleItemStop>> orderedStops(const std::vector<std::shared_ptr<UIScheduleItemStop>>& stops,
                                                              const std::vector<int>& saved);
// The route's sequences with the weekday's entry replaced (or appended) by the ids.
std::vector<routes::LocationSequence> withSequence(std::vector<routes::LocationSequence> sequences, int weekday,
                                                   const std::vector<int>& locationIds);

} // namespace olp::selectionrules
