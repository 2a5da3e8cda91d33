/*
 * Computes the route list from cached messages and supplies the steps the route editor needs.
 * buildRoutes indexes points of sale, visits and drivers once, then walks each route's schedule,
 * using isDueAt to pick the stops due now and startOfToday to judge their visits. routeDetailsOf
 * takes one route out of that list, and editingCopyOf detaches one for editing, after which the
 * tag and validation functions work on the copy. The current time is passed in, so the same inputs
 * and time zone give the same result.
 */
#include "blocs/routes/RouteRules.h"

#include <QHash>
#include <QSet>

#include "blocs/visits/PlannedVisitRules.h"
#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UITruck.h"
#include "models/UIVisit.h"
#include "models/UIWarehouse.h"

namespace olp {

QString toString(EditRouteError error)
{
    switch (error) {
    case EditRouteError::emptyCode:
        return QStringLiteral("EditRouteError.emptyCode");
    case EditRouteError::emptyTruck:
        return QStringLiteral("EditRouteError.emptyTruck");
    case EditRouteError::emptyWarehouse:
        return QStringLiteral("EditRouteError.emptyWarehouse");
    case EditRouteError::existingCode:
        return QStringLiteral("EditRouteError.existingCode");
    }
    // Reached only by a value outside the four enumerators.
    return QString();
}

namespace routerules {

namespace {

constexpr std::int64_t kRouteDayMs = 86400000;

// The result is compared with milliseconds since the epoch, so the day number has to count from
// 1970-01-01.
std::int64_t utcMidnightMsOf(const routes::Date& date)
{
    return dayNumberOf(date) * kRouteDayMs;
}

} // namespace

bool isDueAt(const routes::ScheduleItem& item, const QDateTime& now)
{
    // Widened before multiplying; the check that follows also keeps the modulo below from dividing
    // by zero.
    const std::int64_t cycle = static_cast<std::int64_t>(item.weeks_in_rotation()) * 7;
    if (cycle <= 0)
        return false;
    const std::int64_t nowMs = now.toMSecsSinceEpoch();
    const std::int64_t startMs = static_cast<std::int64_t>(item.start_date().seconds()) * 1000;
    // Truncated toward zero, as the day count of the schedule is.
    const std::int64_t days = (nowMs - startMs) / kRouteDayMs;
    // The remainder takes the sign of the day count, so it is shifted into 0..cycle-1. With a
    // cycle of 14, 17 days after the start is day 3, and 3 days before it is -3, which becomes 11.
    std::int64_t day = days % cycle;
    if (day < 0)
        day += cycle;
    if (day != item.day_in_cycle())
        return false;
    if (!(nowMs > utcMidnightMsOf(item.range_start())))
        return false;
    return nowMs < utcMidnightMsOf(item.range_end());
}

// Works in the machine's local zone, unlike isDueAt, whose range limits are UTC midnights; near
// midnight the two can be on different dates.
QDateTime startOfToday(const QDateTime& now)
{
    return QDateTime(now.toLocalTime().date(), QTime(0, 0), Qt::LocalTime);
}

UIRouteList buildRoutes(const RouteListInputs& inputs, const QDateTime& now)
{
    UIRouteList out;
    if (!inputs.routes)
        return out;

    QHash<int, std::shared_ptr<UIPos>> posById;
    QHash<int, std::shared_ptr<UIPos>> posBySkuLocation;
    if (inputs.posesById)
        for (const auto& [id, pos] : *inputs.posesById) {
            // Null entries are kept in this map but cannot enter the one keyed by stock location,
            // where the last point of sale with a given location wins.
            posById.insert(id, pos);
            if (pos)
                posBySkuLocation.insert(pos->skuLocationId, pos);
        }

    // The newest visit of each known stock location.
    QHash<int, std::shared_ptr<UIVisit>> newestBySkuLocation;
    if (inputs.visits)
        for (const auto& visit : *inputs.visits) {
            if (!visit || !posBySkuLocation.contains(visit->skuLocationId))
                continue;
            // Indexing creates a null entry on first sight, which the next test fills. The
            // comparison is strict, so of two visits with the same time the earlier in the list
            // stays; a missing time counts as 0.
            auto& newest = newestBySkuLocation[visit->skuLocationId];
            if (!newest || visit->createdAt.value_or(0) > newest->createdAt.value_or(0))
                newest = visit;
        }
    // In seconds, the unit createdAt is compared in below.
    const std::int64_t todayStart = startOfToday(now).toSecsSinceEpoch();
    auto todayVisitOf = [&](const std::shared_ptr<UIPos>& pos) -> std::shared_ptr<UIVisit> {
        if (!pos)
            return nullptr;
        const auto visit = newestBySkuLocation.value(pos->skuLocationId);
        // Only the newest visit of the location is judged: it must have been created after local
        // midnight and be completed, in whatever letter case.
        if (!visit || visit->createdAt.value_or(0) <= todayStart || visit->status.compare(QLatin1String("completed"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return visit;
    };

    // When several users carry the same route id, the first in map order becomes the driver.
    QHash<int, QString> driverByRoute;
    if (inputs.users)
        for (const auto& [id, user] : *inputs.users)
            if (user && user->has_route_id() && !driverByRoute.contains(user->route_id()))
                driverByRoute.insert(user->route_id(), qs(user->name()));

    out.reserve(inputs.routes->size());
    for (const auto& [routeId, message] : *inputs.routes) {
        if (!message)
            continue;
        UIPosList todayPoses;
        UIPosList allPoses;
        QSet<int> seen;
        // A point of sale scheduled on several days appears once in allPoses, but once per due
        // item in todayPoses. An id without a known point of sale adds a null pointer, so readers
        // of either list must check for null.
        for (const auto& item : message->schedule()) {
            if (isDueAt(item, now))
                todayPoses.push_back(posById.value(item.point_of_sale_id()));
            if (!seen.contains(item.point_of_sale_id())) {
                seen.insert(item.point_of_sale_id());
                allPoses.push_back(posById.value(item.point_of_sale_id()));
            }
        }
        // Must run before todayPoses is moved into the route below.
        UIVisitList todayVisits;
        for (const auto& pos : todayPoses)
            if (auto visit = todayVisitOf(pos))
                todayVisits.push_back(visit);
        std::shared_ptr<UITruck> truck;
        for (const auto& t : inputs.trucks)
            if (t && t->id && *t->id == message->truck_id()) {
                truck = t;
                break;
            }
        std::shared_ptr<UIWarehouse> warehouse;
        for (const auto& w : inputs.warehouses)
            if (w && w->id == message->warehouse_id()) {
                warehouse = w;
                break;
            }
        const int id = message->id();
        const QString driver = driverByRoute.contains(id) ? driverByRoute.value(id) : QStringLiteral("Not Assigned");
        out.push_back(std::make_shared<UIRoute>(UIRoute::fromGrpc(*message, truck, driver, std::move(allPoses), std::move(todayVisits),
                                                                  std::move(todayPoses), warehouse)));
    }
    return out;
}

std::shared_ptr<UIRoute> routeDetailsOf(const UIRouteList& routes, int routeId)
{
    for (const auto& route : routes) {
        // A route without an id counts as id 0 here.
        if (!route || route->id.value_or(0) != routeId)
            continue;
        // The list's route is shared with other readers, so the shortened allPoses goes into a
        // copy. With all points 1, 2, 3 and 2 due today, the copy keeps 1 and 3.
        auto details = std::make_shared<UIRoute>(*route);
        QSet<int> today;
        for (const auto& pos : route->todayPoses.value_or(UIPosList()))
            if (pos)
                today.insert(pos->id);
        UIPosList rest;
        QSet<int> seen;
        for (const auto& pos : route->allPoses.value_or(UIPosList()))
            if (pos && !today.contains(pos->id) && !seen.contains(pos->id)) {
                seen.insert(pos->id);
                rest.push_back(pos);
            }
        details->allPoses = std::move(rest);
        return details;
    }
    return nullptr;
}

// The truck, warehouse and points of sale remain shared pointers, so an edit should replace a
// pointer in the copy, not change what it points to. todayPoses is not carried over.
std::shared_ptr<UIRoute> editingCopyOf(const UIRoute& route)
{
    auto copy = std::make_shared<UIRoute>();
    copy->id = route.id;
    copy->code = route.code;
    copy->driverName = route.driverName;
    copy->routeStartedAt = route.routeStartedAt;
    copy->warehouse = route.warehouse;
    copy->allPoses = route.allPoses;
    copy->todayVisits = route.todayVisits;
    copy->tags = route.tags;
    copy->truck = route.truck;
    copy->schedules = route.schedules;
    copy->locationSequences = route.locationSequences;
    return copy;
}

std::vector<EditRouteError> validateRoute(const UIRoute& edited, const SharedIdMap<routes::Route>& routes, bool truckOptional)
{
    std::vector<EditRouteError> errors;
    // The edited route is skipped by id, so saving it under its own code is no conflict; a route
    // without an id is checked against all. Without a route map this check is skipped.
    if (routes)
        for (const auto& [id, route] : *routes)
            if (route && (!edited.id || route->id() != *edited.id) && qs(route->code()) == edited.code) {
                errors.push_back(EditRouteError::existingCode);
                break;
            }
    if (edited.code.isEmpty())
        errors.push_back(EditRouteError::emptyCode);
    if (!edited.truck && !truckOptional)
        errors.push_back(EditRouteError::emptyTruck);
    if (!edited.warehouse)
        errors.push_back(EditRouteError::emptyWarehouse);
    return errors;
}

OrderedMap<QString, std::vector<UITag>> routeTagChoices(const std::vector<accounts::Tag>& routeTags, const UIRoute& edited)
{
    OrderedMap<QString, std::vector<UITag>> out;
    for (const auto& tag : routeTags) {
        const QString name = qs(tag.name());
        // Null when the route has no such category, in which case none of its values is marked.
        // Values the route holds but the account does not offer are left out of the choices.
        const QStringList* own = edited.tags.find(name);
        std::vector<UITag> values;
        for (const auto& value : tag.values()) {
            UITag t;
            t.name = qs(value);
            t.selected = own && own->contains(t.name);
            values.push_back(t);
        }
        out.insert(name, std::move(values));
    }
    return out;
}

TagMap mergeOfferedTags(const TagMap& routeTags, const TagMap& chosen, const std::vector<accounts::Tag>& offered)
{
    // With route tags A:x and B:y, only A offered and A:z chosen, the result is B:y and A:z. An
    // offered category with nothing chosen disappears, which is how a tag gets removed.
    QSet<QString> offeredNames;
    for (const auto& tag : offered)
        offeredNames.insert(qs(tag.name()));
    TagMap out;
    for (const auto& [category, values] : routeTags)
        if (!offeredNames.contains(category))
            for (const QString& value : values)
                out.addTag(category + QLatin1Char(':') + value);
    for (const auto& [category, values] : chosen)
        for (const QString& value : values)
            out.addTag(category + QLatin1Char(':') + value);
    return out;
}

} // namespace routerules
} // namespace olp
