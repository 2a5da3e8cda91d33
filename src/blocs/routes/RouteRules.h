#pragma once

// The route list's rules: when a recurring schedule item is due, today's completed visit
// of a point of sale, the route list built from the caches, and the route editor's copy,
// tags and validation. Pure functions without a screen or a backend.

#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "clients/Caches.h"
#include "core/OrderedMap.h"
#include "models/ModelLists.h"
#include "models/TagMap.h"
#include "models/UITag.h"
#include "accounts.pb.h"
#include "routes.pb.h"
#include "users.pb.h"

namespace olp {

class UIRoute;
class UIVisit;
class UIWarehouse;

using UIWarehouseList = std::vector<std::shared_ptr<UIWarehouse>>;
using UIVisitList = std::vector<std::shared_ptr<UIVisit>>;
using SharedUIVisits = std::shared_ptr<const UIVisitList>;
using UIPosesById = std::shared_ptr<const OrderedMap<int, std::shared_ptr<UIPos>>>;

enum class EditRouteError { emptyCode, emptyTruck, emptyWarehouse, existingCode };
// "EditRouteError.emptyCode".
QString toString(EditRouteError error);

namespace routerules {

// A schedule item is due at `now` when the whole days from its start instant to now
// (truncated toward zero), modulo its cycle of weeksInRotation × 7 days, equal its day in
// cycle, and now lies strictly after 00:00 UTC of its range start and strictly before
// 00:00 UTC of its range end. An unset range end is never reached, so such an item is
// never due. An item without a positive cycle is never due.
bool isDueAt(const routes::ScheduleItem& item, const QDateTime& now);

// The start of "today" for today's visits: local 00:00 of the local calendar date of now.
QDateTime startOfToday(const QDateTime& now);

// What the route list is built from.
struct RouteListInputs {
    UIPosesById posesById;
    SharedIdMap<routes::Route> routes;
    SharedIdMap<users::User> users;
    // Absent counts as empty.
    SharedUIVisits visits;
    UITruckList trucks;
    UIWarehouseList warehouses;
};

// One route per route message, in the map's order, with its truck, driver ("Not Assigned"
// without one), warehouse, all its points of sale, those due now and today's completed
// visits. Points of sale and visits are looked up through maps built once per call.
UIRouteList buildRoutes(const RouteListInputs& inputs, const QDateTime& now);

// The route for the route details page: the first route with the id (none without), its
// allPoses without those due today; the audit log when there is one.
std::shared_ptr<UIRoute> routeDetailsOf(const UIRouteList& routes, int routeId);

// The editor's copy: id, code, driver, start, warehouse, points of sale, visits, a copy of
// the tags, truck, schedule items and stop sequences (so a save keeps the sequences).
std::shared_ptr<UIRoute> editingCopyOf(const UIRoute& route);

// The errors of the edited route in check order: existingCode (another route has the same
// code, exact text), emptyCode, emptyTruck (unless the truck is optional), emptyWarehouse.
std::vector<EditRouteError> validateRoute(const UIRoute& edited, const SharedIdMap<routes::Route>& routes, bool truckOptional);

// The route tag categories with their values, each marked when the edited route holds it.
OrderedMap<QString, std::vector<UITag>> routeTagChoices(const std::vector<accounts::Tag>& routeTags, const UIRoute& edited);

// The tags to save from the tag page's choices: the categories the account offers take the
// chosen values; the categories it does not offer keep the route's own values.
TagMap mergeOfferedTags(const TagMap& routeTags, const TagMap& chosen, const std::vector<accounts::Tag>& offered);

} // namespace routerules
} // namespace olp
