#pragma once

// The visits the routes' schedules plan for a range of days, and how they meet the visits
// the backend has recorded. Pure functions over the cached messages; no backend call.

#include <cstdint>
#include <string>
#include <vector>

#include <QDateTime>

#include "clients/Caches.h"
#include "locations.pb.h"
#include "models/UIRoute.h"
#include "routes.pb.h"
#include <QSet>

#include "visits.pb.h"

namespace olp {

using VisitMessages = std::vector<Shared<visits::Visit>>;
using OverrideMessages = std::vector<Shared<routes::OneDayOverride>>;

// The number of the day (days since 1970-01-01) of a Date message read as a calendar date.
// Out-of-range months and days roll over into the next or previous month and year, so an
// unset message {0, 0, 0} reads as 30 November of the year -1: long before any selection.
std::int64_t dayNumberOf(const routes::Date& date);

// Whether a route still runs: every route but an archived one. A route that no longer runs
// plans no visits, neither from its schedule items nor from its one-day overrides.
bool routeRuns(const routes::Route& route);
// The ids of the routes that no longer run.
QSet<int> stoppedRouteIds(const IdMap<routes::Route>& routes);

// The planned visits of the days from `first` to `last` (both UTC midnights; the same day
// for one day): every schedule item of the routes whose cycle falls on one of those days
// becomes one "Scheduled" visit (one for the whole range however many of its stops fall in
// it; routes that no longer run plan nothing), unless a cancelling one-day override of its point of sale and route lies in the
// range; a non-cancelling override changes its type of work, and every override left over
// adds a visit of its own. A schedule item whose weeksInRotation is 0 or less has no cycle:
// it is skipped and its id is added to `skippedItemIds` (when given).
VisitMessages getVisitsFromScheduleItems(const IdMap<routes::Route>& routes, const IdMap<locations::Location>& locations,
                                         const OverrideMessages& overrides, const QDateTime& first, const QDateTime& last,
                                         std::vector<int>* skippedItemIds = nullptr);

// The one-day overrides that plan or change visits of the days from `first` to `last` (the
// same UTC midnights as getVisitsFromScheduleItems takes), each written out whole, in order:
// two lists give the same text exactly when they hold the same overrides of those days.
std::string plannedOverridesOfDays(const OverrideMessages& overrides, const QDateTime& first, const QDateTime& last);

// Today's list: every planned visit, in order, replaced by the first recorded visit of the
// same route and SKU location (each recorded visit replaces one plan at most), followed by
// the recorded visits no plan matched, in their order.
VisitMessages mergePlannedWithRecorded(const VisitMessages& planned, const VisitMessages& recorded);

// The visits without those of a known point of sale that is not active (a visit whose SKU
// location matches no point of sale stays). Of two points of sale with one SKU location the
// later one counts.
VisitMessages withoutInactivePoses(const VisitMessages& visits, const UIPosList& poses);

} // namespace olp
