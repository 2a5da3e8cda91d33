/*
 * Works out which visits the routes' schedules plan for a range of days and fits them to the
 * recorded ones. Dates and timestamps are first brought to UTC midnights or day numbers, so that
 * cycles become plain integer arithmetic. getVisitsFromScheduleItems collects the schedule items
 * that hit the range and then applies the one-day overrides to them; mergePlannedWithRecorded and
 * withoutInactivePoses each take visits and return a new list. Nothing is kept between calls, and
 * the returned lists may share message objects with the lists passed in.
 */
#include "blocs/visits/PlannedVisitRules.h"

#include <algorithm>

#include <QHash>

#include "models/UIPos.h"

namespace olp {

namespace {

constexpr std::int64_t kPlannedDayMs = 24LL * 3600 * 1000;
// Days added on each side of a range of several days when its stops are counted; a stop still has
// to lie between first and last to plan a visit.
constexpr std::int64_t kPlannedWindowDays = 60;

// Rounds toward minus infinity where / rounds toward zero: -1 by 12 gives -1, not 0. Days before
// 1970 and month 0 depend on it. b must not be 0.
std::int64_t plannedFloorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// The remainder in [0, b) for b > 0.
std::int64_t plannedMod(std::int64_t a, std::int64_t b)
{
    const std::int64_t r = a % b;
    return r < 0 ? r + b : r;
}

// Days since 1970-01-01 of a proleptic Gregorian date (any year, month 1 to 12).
std::int64_t plannedDaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d)
{
    // January and February count as the last months of the year before, which puts the leap day at
    // the year's end. 1970-01-01 becomes y 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 *
    // 146097 + 135080 - 719468 is 0.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = plannedFloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The UTC midnight of the date-time's own calendar date, in milliseconds.
std::int64_t plannedMidnightMs(const QDateTime& day)
{
    return QDateTime(day.date(), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
}

std::int64_t plannedTimestampMs(const google::protobuf::Timestamp& ts)
{
    // The nanos are dropped.
    return static_cast<std::int64_t>(ts.seconds()) * 1000;
}

// The planned visit of a route at a point of sale's SKU location.
Shared<visits::Visit> plannedVisit(int routeId, int skuLocationId, const std::string& typeOfWork)
{
    auto visit = std::make_shared<visits::Visit>();
    visit->set_route_id(routeId);
    visit->set_sku_location_id(skuLocationId);
    visit->set_status("Scheduled");
    visit->set_type_of_work(typeOfWork);
    visit->set_type_of_work_actual(typeOfWork);
    return visit;
}

// Whether the override's planned date (its UTC day) lies between the two UTC midnights.
bool plannedOverrideFallsIn(const routes::OneDayOverride& o, std::int64_t firstMidnightMs, std::int64_t lastMidnightMs)
{
    // The floor takes a planned date at 23:30 UTC of the last day back to that day's midnight;
    // without it the date would lie past lastMidnightMs.
    const std::int64_t day = plannedFloorDiv(plannedTimestampMs(o.planned_date()), kPlannedDayMs) * kPlannedDayMs;
    return firstMidnightMs <= day && day <= lastMidnightMs;
}

} // namespace

std::string plannedOverridesOfDays(const OverrideMessages& overrides, const QDateTime& first, const QDateTime& last)
{
    const std::int64_t s = plannedMidnightMs(first);
    const std::int64_t e = plannedMidnightMs(last);
    std::string out;
    for (const auto& o : overrides) {
        if (!o || !plannedOverrideFallsIn(*o, s, e))
            continue;
        // The length in front marks where each message ends, so that neighbouring messages cannot
        // run together. Cancelling overrides and those of stopped routes are written too.
        const std::string bytes = o->SerializeAsString();
        out += std::to_string(bytes.size());
        out += ':';
        out += bytes;
    }
    return out;
}


std::int64_t dayNumberOf(const routes::Date& date)
{
    // Month 13 of 2024 gives months 12, so January 2025; month 0 gives -1, so December of the year
    // before. The day is added as an offset from the first of the month, which lets day 0 or 32
    // roll over as well.
    const std::int64_t months = static_cast<std::int64_t>(date.month()) - 1;
    const std::int64_t year = date.year() + plannedFloorDiv(months, 12);
    const std::int64_t month = plannedMod(months, 12) + 1;
    return plannedDaysFromCivil(year, month, 1) + (static_cast<std::int64_t>(date.day()) - 1);
}

bool routeRuns(const routes::Route& route)
{
    // A route whose active field is not set counts as running; only an explicit false stops it.
    return !route.has_active() || route.active();
}

QSet<int> stoppedRouteIds(const IdMap<routes::Route>& routes)
{
    QSet<int> out;
    for (const auto& [id, route] : routes)
        if (route && !routeRuns(*route))
            out.insert(route->id());
    return out;
}

VisitMessages getVisitsFromScheduleItems(const IdMap<routes::Route>& routes, const IdMap<locations::Location>& locations,
                                         const OverrideMessages& overrides, const QDateTime& first, const QDateTime& last,
                                         std::vector<int>* skippedItemIds)
{
    const std::int64_t s = plannedMidnightMs(first);
    const std::int64_t e = plannedMidnightMs(last);
    const std::int64_t sDay = plannedFloorDiv(s, kPlannedDayMs);
    const std::int64_t eDay = plannedFloorDiv(e, kPlannedDayMs);
    const std::int64_t ws = s - kPlannedWindowDays * kPlannedDayMs;
    const std::int64_t we = e + kPlannedWindowDays * kPlannedDayMs;
    const std::int64_t windowDays = (we - ws) / kPlannedDayMs;

    // The SKU location of each point of sale: the first location that holds it (a location
    // without a point of sale stands for point of sale 0).
    QHash<int, int> skuLocationByPos;
    skuLocationByPos.reserve(static_cast<qsizetype>(locations.size()));
    for (const auto& [skuLocationId, location] : locations) {
        const int posId = location->point_of_sale().id();
        if (!skuLocationByPos.contains(posId))
            skuLocationByPos.insert(posId, location->sku_location_id());
    }
    // A point of sale that no location holds gets SKU location 0.
    auto skuLocationOf = [&](int posId) { return skuLocationByPos.value(posId, 0); };

    // The overrides of the range, by the UTC day of their planned date.
    const QSet<int> stopped = stoppedRouteIds(routes);
    std::vector<const routes::OneDayOverride*> inRange;
    for (const auto& o : overrides) {
        // Left out here, an override of a stopped route can neither cancel nor add a visit. A
        // route id that is missing from the routes is not in stopped, so its overrides still
        // count.
        if (stopped.contains(o->route_id()))
            continue;
        if (plannedOverrideFallsIn(*o, s, e))
            inRange.push_back(o.get());
    }

    // The items whose cycle falls on the range, once each, in the order of their first hit.
    OrderedMap<int, const routes::ScheduleItem*> hits;
    for (const auto& [routeId, route] : routes) {
        if (!routeRuns(*route))
            continue;
        for (const auto& item : route->schedule()) {
            if (!(dayNumberOf(item.range_start()) <= eDay && sDay <= dayNumberOf(item.range_end())))
                continue;
            // A cycle of 0 would divide by zero below. Only items whose date range meets the days
            // get this far, so others are not reported as skipped.
            if (item.weeks_in_rotation() <= 0) {
                if (skippedItemIds)
                    skippedItemIds->push_back(item.id());
                continue;
            }
            const std::int64_t cycle = 7LL * item.weeks_in_rotation();
            const std::int64_t anchor = plannedTimestampMs(item.start_date());
            if (s == e) {
                const std::int64_t d = (s - anchor) / kPlannedDayMs; // toward zero
                // f is the first stop on or after day d. With a cycle of 14 and day_in_cycle 3,
                // day 17 after the anchor adds mod(-14, 14) = 0 and is a hit, while day 18 adds 13
                // and gives day 31. f keeps the anchor's time of day, so it can equal s only when
                // start_date is a UTC midnight.
                const std::int64_t f = anchor + (d + plannedMod(item.day_in_cycle() - d, cycle)) * kPlannedDayMs;
                if (dayNumberOf(item.range_start()) <= sDay && f == s)
                    hits.insert(item.id(), &item);
            } else {
                const std::int64_t d = (ws - anchor) / kPlannedDayMs; // toward zero
                // With a cycle of 14, day_in_cycle 3 and a range of days 100 to 106 after the
                // anchor, d is 40 and firstStop 45. The 126 days of the window give 9 steps, and
                // the stops 45, 59, 73, 87, 101 and so on hit the range at 101.
                const std::int64_t firstStop = d + plannedMod(item.day_in_cycle() - d, cycle);
                const std::int64_t steps = windowDays / cycle;
                for (std::int64_t i = 0; i <= steps; ++i) {
                    const std::int64_t h = anchor + (firstStop + i * cycle) * kPlannedDayMs;
                    if (s <= h && h <= e)
                        hits.insert(item.id(), &item);
                }
            }
        }
    }

    // One cancelling override removes every hit item of its point of sale and route, whichever day
    // of the range each of them falls on.
    auto cancelled = [&](const routes::ScheduleItem& item) {
        for (const auto* o : inRange)
            if (o->canceled() && o->point_of_sale_id() == item.point_of_sale_id() && o->route_id() == item.route_id())
                return true;
        return false;
    };

    VisitMessages out;
    std::vector<bool> used(inRange.size(), false);
    for (const auto& [id, item] : hits) {
        // A cancelled item uses up no override, so a non-cancelling one of the same point of sale
        // and route can still add its own visit below.
        if (cancelled(*item))
            continue;
        const std::string* typeOfWork = &item->type_of_work();
        for (std::size_t i = 0; i < inRange.size(); ++i) {
            const auto* o = inRange[i];
            // An override serves one item. With two items and one override of the same point of
            // sale and route, the first takes the override's type of work and the second keeps its
            // own.
            if (!used[i] && !o->canceled() && o->point_of_sale_id() == item->point_of_sale_id() && o->route_id() == item->route_id()) {
                used[i] = true;
                typeOfWork = &o->type_of_work();
                break;
            }
        }
        out.push_back(plannedVisit(item->route_id(), skuLocationOf(item->point_of_sale_id()), *typeOfWork));
    }
    for (std::size_t i = 0; i < inRange.size(); ++i) {
        const auto* o = inRange[i];
        if (!used[i] && !o->canceled())
            out.push_back(plannedVisit(o->route_id(), skuLocationOf(o->point_of_sale_id()), o->type_of_work()));
    }
    return out;
}

VisitMessages mergePlannedWithRecorded(const VisitMessages& planned, const VisitMessages& recorded)
{
    auto key = [](const visits::Visit& v) {
        // The casts to quint32 keep a negative SKU location id from spreading its sign bits over
        // the route id in the upper half.
        return (static_cast<quint64>(static_cast<quint32>(v.route_id())) << 32) | static_cast<quint32>(v.sku_location_id());
    };
    // The recorded visits by route and SKU location, each key's in their order: the n-th
    // planned visit of a key is the n-th recorded one of it.
    std::vector<std::pair<quint64, std::size_t>> byKey;
    byKey.reserve(recorded.size());
    for (std::size_t i = 0; i < recorded.size(); ++i)
        byKey.emplace_back(key(*recorded[i]), i);
    // Pairs sort by key and then by index, which keeps the recorded order within a key. Recorded
    // keys A, B, A become (A,0), (A,2), (B,1); three planned visits of A then take recorded 0 and
    // 2, and the third stays planned.
    std::sort(byKey.begin(), byKey.end());
    // At the first place of each key: how many of its recorded visits are taken.
    std::vector<std::size_t> takenOfKey(byKey.size(), 0);
    std::vector<bool> taken(recorded.size(), false);

    VisitMessages out;
    out.reserve(planned.size() + recorded.size());
    for (const auto& p : planned) {
        const quint64 k = key(*p);
        // Index 0 is the smallest there is, so this finds the first entry of the key, whose place
        // also holds the key's counter in takenOfKey.
        const auto first = std::lower_bound(byKey.begin(), byKey.end(), std::pair<quint64, std::size_t>(k, 0));
        if (first == byKey.end() || first->first != k) {
            out.push_back(p);
            continue;
        }
        const auto start = static_cast<std::size_t>(first - byKey.begin());
        std::size_t& next = takenOfKey[start];
        const std::size_t at = start + next;
        // All recorded visits of this key are taken once the place runs into the next key or past
        // the end.
        if (at >= byKey.size() || byKey[at].first != k) {
            out.push_back(p);
            continue;
        }
        ++next;
        const std::size_t index = byKey[at].second;
        taken[index] = true;
        out.push_back(recorded[index]);
    }
    for (std::size_t i = 0; i < recorded.size(); ++i)
        if (!taken[i])
            out.push_back(recorded[i]);
    return out;
}

VisitMessages withoutInactivePoses(const VisitMessages& visits, const UIPosList& poses)
{
    QHash<int, bool> activeBySkuLocation;
    activeBySkuLocation.reserve(static_cast<qsizetype>(poses.size()));
    for (const auto& pos : poses)
        if (pos)
            activeBySkuLocation.insert(pos->skuLocationId, pos->active);
    VisitMessages out;
    out.reserve(visits.size());
    for (const auto& v : visits) {
        auto it = activeBySkuLocation.constFind(v->sku_location_id());
        if (it == activeBySkuLocation.constEnd() || *it)
            out.push_back(v);
    }
    return out;
}

} // namespace olp
