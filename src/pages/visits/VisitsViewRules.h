#pragma once

// What the operations page's view derives from the visits it shows: the stops (one route at
// one customer location), the texts of its filter controls and the documents' data. The
// table's columns and orders are in VisitsTableRules. Pure functions.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/OrderedMap.h"
#include "models/DriverDayMap.h"
#include "models/ModelLists.h"
#include "models/UIEnums.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"

namespace olp {

// The stops of the visits, newest first (a stop without a started visit dates from the
// epoch and comes last); the visits of a stop in list order.
std::vector<UIVisitStop> buildVisitStops(const UIVisitList& visits);
// The sales the totals and stops count for one visit: product sales (with the taxes at
// delivery and micromarket points of sale), 0 for any other or no type.
double visitSales(const UIVisit& visit);
// The point-of-sale ids of the visits, in order.
std::vector<int> visitPosIds(const UIVisitList& visits);

// Whether the first chosen day is today (no day counts as today).
bool isTodaySelection(const std::vector<QDateTime>& dates, const QDateTime& today);
// "Today", "Mar 04, 2024" or "Mar 01, 2024-Mar 07, 2024".
QString dateControlLabel(const std::vector<QDateTime>& dates, const QDateTime& nowLocal);

// The routes of each Division value (a route under its first one), in order of appearance.
using DivisionRoutes = OrderedMap<QString, UIRouteList>;
DivisionRoutes divisionRoutesOf(const UIRouteList& routes);
// The Divisions that account for every chosen route; empty when one is left over.
QStringList selectedDivisions(const UIRouteList& routes, const DivisionRoutes& divisionRoutes, const QStringList& tags);
// "Routes", the Divisions, or the route codes (more than five cut to five and " +n").
QString routesChipText(const UIRouteList& routes, const DivisionRoutes& divisionRoutes, const QStringList& tags);
// "POS Type" or the names of the types ("Non Revenue"), joined with ", ".
QString posTypesChipText(const std::vector<PosType>& types);
// Each type once, first occurrences in order.
std::vector<PosType> uniquePosTypes(const std::vector<PosType>& types);
// The routes whose Division values all lie among the tags (a route with an empty Division
// tag matches any tags).
UIRouteList routesOfDivisions(const UIRouteList& routes, const QStringList& tags);

// The check-in data with only the collect visits of each route (routes left empty stay).
DriverDayMap collectVisitsOnly(const DriverDayMap& checkIn);

} // namespace olp
