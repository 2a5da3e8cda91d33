/*
 * Converts routes between the wire message and the model, and answers searches and tag filters
 * over them. Related objects are handed to fromGrpc ready-made; toGrpc writes only the ids of the
 * truck and the warehouse in their place. The route's start time is derived from today's visits
 * while reading and is not sent back.
 */
#include "models/UIRoute.h"

#include <type_traits>

#include "models/ModelText.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "models/UIAuditLog.h"
#include "models/UIPos.h"
#include "models/UITruck.h"
#include "models/UIVisit.h"
#include "models/UIWarehouse.h"

namespace olp {

namespace {

// An id as an optional, whether the model holds it as a plain or an optional integer.
template <class T>
std::optional<int> idOf(const std::optional<T>& id)
{
    return id ? std::optional<int>(static_cast<int>(*id)) : std::nullopt;
}
// Limited to arithmetic types, so an argument that is neither a number nor an optional fails to
// compile. Unlike secondsOf, it keeps 0 as a value.
template <class T, std::enable_if_t<std::is_arithmetic_v<T>, int> = 0>
std::optional<int> idOf(T id)
{
    return static_cast<int>(id);
}

// Seconds since the epoch, absent for none or 0 (a visit not stored has no creation time).
template <class T>
std::optional<qint64> secondsOf(const std::optional<T>& seconds)
{
    return seconds && *seconds != 0 ? std::optional<qint64>(static_cast<qint64>(*seconds)) : std::nullopt;
}
// Only 0 counts as no time; a negative value, before the epoch, is kept.
template <class T, std::enable_if_t<std::is_arithmetic_v<T>, int> = 0>
std::optional<qint64> secondsOf(T seconds)
{
    return seconds != 0 ? std::optional<qint64>(static_cast<qint64>(seconds)) : std::nullopt;
}

// Prints an absent list as "null" and an empty one as "[]", so the two can be told apart in the
// text.
template <class T>
QString objectListText(const std::optional<std::vector<std::shared_ptr<T>>>& list, const char* className)
{
    if (!list)
        return QStringLiteral("null");
    QStringList parts;
    for (const auto& object : *list)
        parts << objectText(object, className);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace

UIRoute UIRoute::fromGrpc(const routes::Route& route, std::shared_ptr<UITruck> truck, std::optional<QString> driverName,
                          std::optional<UIPosList> allPoses, std::optional<UIVisitList> todayVisits,
                          std::optional<UIPosList> todayPoses, std::shared_ptr<UIWarehouse> warehouse)
{
    UIRoute out;
    // Presence is checked so that a missing id stays absent instead of becoming 0. The active flag
    // below is treated the same way, and isActive reads its absence as true.
    if (route.has_id())
        out.id = route.id();
    out.truck = std::move(truck);
    if (route.has_active())
        out.active = route.active();
    out.code = qs(route.code());
    out.driverName = std::move(driverName);
    // Has to come before todayVisits is moved into the model below, since the moved-from list
    // could no longer be relied on.
    if (todayVisits) {
        std::optional<qint64> earliest;
        for (const auto& visit : *todayVisits) {
            if (!visit)
                continue;
            // Creation times 0, 1700 and 1600 give 1600: secondsOf drops the 0, which would
            // otherwise win the comparison and put the start at the epoch. If no visit has a time,
            // routeStartedAt stays absent.
            const auto created = secondsOf(visit->createdAt);
            if (created && (!earliest || *created < *earliest))
                earliest = created;
        }
        if (earliest)
            out.routeStartedAt = localFromSeconds(*earliest);
    }
    out.allPoses = std::move(allPoses);
    out.todayVisits = std::move(todayVisits);
    out.todayPoses = std::move(todayPoses);
    out.warehouse = std::move(warehouse);
    // The list is present from here on, though empty when the message has no schedule items;
    // absence is thus left to routes built without fromGrpc.
    out.schedules = std::vector<routes::ScheduleItem>(route.schedule().begin(), route.schedule().end());
    out.tags = foldTags(route.tags());
    out.locationSequences.assign(route.location_sequences().begin(), route.location_sequences().end());
    return out;
}

routes::Route UIRoute::toGrpc() const
{
    routes::Route out;
    out.set_code(ss(code));
    // A warehouse that has no id of its own is written as 0 as well.
    out.set_warehouse_id(warehouse ? idOf(warehouse->id).value_or(0) : 0);
    expandTags(tags, out.mutable_tags());
    if (id)
        out.set_id(*id);
    // A truck without an id leaves the field unset, just as no truck does.
    if (truck)
        if (const auto truckId = idOf(truck->id))
            out.set_truck_id(*truckId);
    if (schedules && !schedules->empty())
        for (const auto& item : *schedules)
            *out.add_schedule() = item;
    for (const auto& sequence : locationSequences)
        *out.add_location_sequences() = sequence;
    return out;
}

QStringList UIRoute::returnCategories(const QString& text, bool searchSubItems) const
{
    Q_UNUSED(searchSubItems);
    QStringList out;
    if (text.isEmpty())
        return out;
    if (containsIgnoringCase(code, text))
        out << QStringLiteral("Route code");
    if (containsIgnoringCase(driverName, text))
        out << QStringLiteral("Driver name");
    if (truck && containsIgnoringCase(truck->name, text))
        out << QStringLiteral("Truck name");
    return out;
}

bool UIRoute::hasTagValues(const std::optional<QString>& category, const std::optional<QStringList>& values) const
{
    if (!category || !values)
        return false;
    const QStringList* own = tags.find(*category);
    if (!own)
        return false;
    // The test runs from the route to the list: a route with "north" and "south" fails against
    // "north" alone and passes against "north", "south" and "east".
    for (const QString& value : *own)
        if (!values->contains(value))
            return false;
    return true;
}

QString UIRoute::toString() const
{
    // Must stay a named local, so that it lives until the text is complete. If a printed object
    // leads back to this route, the inner call sees the re-entry and returns the short form, which
    // ends the recursion.
    const TextCycleGuard guard(this);
    if (guard.reentered())
        return shortModelText(QStringLiteral("UIRoute"), textOf(id));
    // The tags are not part of this text.
    return ModelText(QStringLiteral("UIRoute"))
        .add("id", id)
        .add("truck", objectText(truck, "UITruck"))
        .add("code", code)
        .add("driverName", driverName)
        .add("routeStartedAt", routeStartedAt)
        .add("allPoses", objectListText(allPoses, "UIPos"))
        .add("todayVisits", objectListText(todayVisits, "UIVisit"))
        .add("warehouse", objectText(warehouse, "UIWarehouse"))
        .add("schedules", schedules)
        .add("todayPoses", objectListText(todayPoses, "UIPos"))
        .add("active", active)
        .add("locationSequences", locationSequences)
        .add("auditLog", objectText(auditLog, "UIAuditLog"))
        .str();
}

QStringList UIRouteWithDate::returnCategories(const QString& text, bool searchSubItems) const
{
    Q_UNUSED(searchSubItems);
    QStringList out;
    // The route is tested before its code is read, so a summary without a route matches nothing.
    if (!text.isEmpty() && route && route->code.toLower().contains(text.toLower()))
        out << QStringLiteral("Route code");
    return out;
}

} // namespace olp
