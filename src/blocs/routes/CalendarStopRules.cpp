/*
 * Expands repeating schedule items into dated visits and merges one-day overrides into them. Two
 * helpers prepare the input by dropping what belongs to stopped routes; the main function then
 * goes from points of sale to location groups, to rows per route, to visits. Overrides are used up
 * along the way: an item's visit takes or is canceled by a matching override, and what remains
 * becomes extra visits. Everything is computed in milliseconds, with days cut at UTC midnight, and
 * no state is kept between calls.
 */
#include "blocs/routes/CalendarStopRules.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <QSet>

#include "blocs/visits/PlannedVisitRules.h"
#include "clients/Caches.h"
#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"

namespace olp::calendarrules {

namespace {

constexpr qint64 kCalendarDayMs = 86400000;

// Rounds toward minus infinity, where plain division would round toward zero and put times just
// before 1970 on the wrong day: -1 ms gives -((1 + 86399999) / 86400000) = -1, not 0.
qint64 floorDivDays(qint64 ms)
{
    return ms >= 0 ? ms / kCalendarDayMs : -((-ms + kCalendarDayMs - 1) / kCalendarDayMs);
}

// The UTC midnight of a timestamp's UTC day.
qint64 utcDayMs(qint64 seconds)
{
    return floorDivDays(seconds * 1000) * kCalendarDayMs;
}

// Puts a calendar date on the same millisecond scale as the window bounds, so that ranges and
// window compare directly.
qint64 dateMs(const routes::Date& date)
{
    return dayNumberOf(date) * kCalendarDayMs;
}

// Sorts missing titles last. Two missing titles compare as equal (false both ways), which the
// sorts need for a consistent order.
bool titleBefore(const QString* a, const QString* b)
{
    if (!a)
        return false;
    if (!b)
        return true;
    return *a < *b;
}

} // namespace

// Routes that are null or no longer run add nothing, so a point of sale served only by such routes
// has no entry at all, not an empty list.
ScheduleItemsByPosId scheduleItemsByPosId(const IdMap<routes::Route>& routes)
{
    ScheduleItemsByPosId out;
    for (const auto& [id, route] : routes) {
        if (!route || !routeRuns(*route))
            continue;
        for (const auto& item : route->schedule()) {
            auto* list = out.find(item.point_of_sale_id());
            if (!list) {
                // Inserts an empty list and looks it up again, because the code needs a pointer to
                // the stored list to append to.
                out.insert(item.point_of_sale_id(), {});
                list = out.find(item.point_of_sale_id());
            }
            list->push_back(item);
        }
    }
    return out;
}

// Keeps the overrides whose route is not among the stopped ones. A null list gives an empty
// result, and null entries are passed over.
std::vector<routes::OneDayOverride> overridesOfRunningRoutes(const SharedList<routes::OneDayOverride>& shown,
                                                             const IdMap<routes::Route>& routes, std::optional<int> posId)
{
    std::vector<routes::OneDayOverride> out;
    if (!shown)
        return out;
    const QSet<int> stopped = stoppedRouteIds(routes);
    for (const auto& o : *shown)
        if (o && !stopped.contains(o->route_id()) && (!posId || o->point_of_sale_id() == *posId))
            out.push_back(*o);
    return out;
}

bool passesPosFilter(const UIPos& pos, const CalendarPosFilter& filter)
{
    // An empty list lets everything through. A non-empty one needs an id, so a missing customer or
    // location fails here.
    const auto named = [](const std::vector<int>& ids, std::optional<int> id) {
        return ids.empty() || (id && std::find(ids.begin(), ids.end(), *id) != ids.end());
    };
    if (!named(filter.posIds, pos.id))
        return false;
    if (!named(filter.customerIds, pos.customer ? std::optional<int>(pos.customer->id()) : std::nullopt))
        return false;
    if (!named(filter.locationIds, pos.customerLocation ? std::optional<int>(pos.customerLocation->id()) : std::nullopt))
        return false;
    if (!filter.posTypes.empty()
        && (!pos.posType || std::find(filter.posTypes.begin(), filter.posTypes.end(), *pos.posType) == filter.posTypes.end()))
        return false;
    // Activity is checked whatever the filters say: naming an inactive point of sale by id does
    // not bring it in.
    return pos.active;
}

std::vector<std::shared_ptr<UIPos>> candidatePoses(const std::vector<std::shared_ptr<UIPos>>& poses, const CalendarPosFilter& filter)
{
    std::vector<std::shared_ptr<UIPos>> out;
    out.reserve(poses.size());
    for (const auto& pos : poses)
        if (pos && passesPosFilter(*pos, filter))
            out.push_back(pos);
    return out;
}

// Builds the stops in passes: index items and overrides by point of sale, group the candidates by
// location, fill and sort the rows of each group, sort the stops, and count visits if no date is
// selected. The indexes hold pointers into the inputs, so `in` must outlive the call.
CalendarStops monthStops(const CalendarStopInputs& in)
{
    CalendarStops out;
    const qint64 w0 = in.windowStart.toMSecsSinceEpoch();
    const qint64 w1 = in.windowEnd.toMSecsSinceEpoch();
    // The distance between the two midnights, one less than the number of dates, since both ends
    // belong to the window: the 1st to the 30th gives 29. Loops over the days therefore run up to
    // and including it.
    const qint64 days = (w1 - w0) / kCalendarDayMs;
    const bool hasSelected = in.selectedDate.has_value();
    const qint64 selectedMs = hasSelected ? in.selectedDate->toMSecsSinceEpoch() : 0;
    const QSet<int> routeIds(in.routeIds.begin(), in.routeIds.end());
    // Gives null when the route map is absent or lacks the id; the row is still made, just without
    // a route.
    auto routeOf = [&in](int routeId) -> std::shared_ptr<UIRoute> {
        if (!in.uiRoutesById)
            return nullptr;
        const auto* r = in.uiRoutesById->find(routeId);
        return r ? *r : nullptr;
    };

    // Items whose range overlaps the window, by point of sale.
    QHash<int, std::vector<const routes::ScheduleItem*>> itemsByPos;
    for (const auto& [posId, items] : in.scheduleItemsByPosId)
        for (const auto& item : items)
            if (dateMs(item.range_start()) <= w1 && w0 <= dateMs(item.range_end()))
                itemsByPos[posId].push_back(&item);
    // Overrides in the window (of the filtered routes), by point of sale: a working list.
    QHash<int, std::vector<const routes::OneDayOverride*>> overridesByPos;
    for (const auto& o : in.overrides) {
        // The planned time is cut to its UTC day before the comparison, so an override late on the
        // last window day still counts as inside.
        const qint64 day = utcDayMs(o.planned_date().seconds());
        if (day < w0 || day > w1)
            continue;
        // With no route ids chosen the filter is off. The same test is applied to schedule items
        // further down.
        if (!routeIds.isEmpty() && !routeIds.contains(o.route_id()))
            continue;
        overridesByPos[o.point_of_sale_id()].push_back(&o);
    }

    // Candidate points of sale, grouped by customer location in first-seen order.
    std::vector<int> groupOrder;
    QHash<int, std::vector<std::shared_ptr<UIPos>>> groups;
    for (const auto& pos : candidatePoses(in.poses, in.posFilter)) {
        // Points of sale without a customer location all share group 0 and so end up in one stop.
        const int locationId = pos->customerLocation ? pos->customerLocation->id() : 0;
        if (!groups.contains(locationId))
            groupOrder.push_back(locationId);
        groups[locationId].push_back(pos);
    }

    for (const int locationId : groupOrder) {
        std::vector<std::shared_ptr<SchedulePos1>> rows;
        const auto& poses = groups[locationId];
        for (const auto& pos : poses) {
            std::vector<routes::ScheduleRange> posRanges;
            if (!in.scheduleRanges.empty())
                for (const auto& r : in.scheduleRanges)
                    if (r.point_of_sale_id() == pos->id)
                        posRanges.push_back(r);
            // A copy for this point of sale alone. Entries are erased as item visits use them, so
            // that what is left afterwards are the overrides no item accounted for.
            auto working = overridesByPos.value(pos->id);
            // Rows by route, in first-seen order.
            std::vector<std::shared_ptr<SchedulePos1>> posRows;
            QHash<int, std::shared_ptr<SchedulePos1>> rowByRoute;
            // Finds the row of a route or makes it on first request. Items and leftover overrides
            // of one route thus land in the same row, and `posRows` keeps the order in which
            // routes first appeared.
            auto rowFor = [&](int routeId) {
                auto row = rowByRoute.value(routeId);
                if (!row) {
                    row = std::make_shared<SchedulePos1>(pos);
                    row->ranges = posRanges;
                    row->route = routeOf(routeId);
                    rowByRoute.insert(routeId, row);
                    posRows.push_back(row);
                }
                return row;
            };
            for (const auto* item : itemsByPos.value(pos->id)) {
                if (!routeIds.isEmpty() && !routeIds.contains(item->route_id()))
                    continue;
                const qint64 cycle = 7LL * item->weeks_in_rotation();
                // A cycle of zero would make the modulo below undefined. The item is reported and
                // skipped before a row is asked for, so it creates no row by itself.
                if (cycle <= 0) {
                    out.skippedItemIds.push_back(item->id());
                    continue;
                }
                // The row is made before any date is checked, so an item with no visit still
                // yields a row, which matters when unscheduled points of sale are kept.
                auto row = rowFor(item->route_id());
                const qint64 s = static_cast<qint64>(item->start_date().seconds()) * 1000;
                const qint64 a = dateMs(item->range_start());
                const qint64 b = dateMs(item->range_end());
                if (w1 < a || w0 > b)
                    continue;
                // Days from the item's start to the window start. With the window 10 days after
                // the start, a 14-day cycle and day 3 in the cycle: n = 10, (3 - 10) % 14 = -7,
                // raised to 7, so the first visit is on day 17, and 17 % 14 = 3.
                const qint64 n = (w0 - s) / kCalendarDayMs;
                qint64 mod = (item->day_in_cycle() - n) % cycle;
                // In C++ the remainder takes the sign of the dividend. Without this step the first
                // date could fall before the window start.
                if (mod < 0)
                    mod += cycle;
                const qint64 offset = n + mod;
                // A due day lies at mod + i * cycle days after the window start, so no i above
                // days / cycle can still be inside the window.
                const qint64 k = days / cycle;
                // Made once per item: every visit of the item shares it.
                const QString itemTypeOfWork = qs(item->type_of_work());
                row->scheduledVisits.reserve(row->scheduledVisits.size() + static_cast<std::size_t>(k + 1));
                for (qint64 i = 0; i <= k; ++i) {
                    const qint64 date = s + (offset + i * cycle) * kCalendarDayMs;
                    // The range start is included and the range end is not: a visit falling
                    // exactly on the end date is dropped.
                    if (!(a <= date && date < b))
                        continue;
                    // The visit keeps the time of day of the item's start, so it is cut to its day
                    // before being matched with overrides.
                    const qint64 day = utcDayMs(date / 1000);
                    const routes::OneDayOverride* applied = nullptr;
                    bool canceled = false;
                    // Cancellations are looked for first. One cancellation removes one visit and
                    // is then used up, so a second item of the same route on that day is not
                    // canceled by it. The loop must stop after the erase, which invalidates the
                    // iterator.
                    for (auto it = working.begin(); it != working.end(); ++it) {
                        const auto* o = *it;
                        if (utcDayMs(o->planned_date().seconds()) != day)
                            continue;
                        if (o->canceled() && o->route_id() == item->route_id()) {
                            working.erase(it);
                            canceled = true;
                            break;
                        }
                    }
                    if (canceled)
                        continue;
                    // Only an override of this route shapes the visit; another route's
                    // override of the day stays a visit of its own route.
                    auto last = working.end();
                    // Runs to the end without a break, so of several matching overrides the last
                    // in the list shapes the visit.
                    for (auto it = working.begin(); it != working.end(); ++it)
                        if (utcDayMs((*it)->planned_date().seconds()) == day && !(*it)->canceled()
                            && (*it)->route_id() == item->route_id())
                            last = it;
                    if (last != working.end()) {
                        // The pointer is taken out before the erase invalidates `last`. The
                        // override itself lives in the inputs and stays readable.
                        applied = *last;
                        working.erase(last);
                    }
                    // Compared to the millisecond, so the selected date has to be the exact
                    // instant of the visit, not just some time on that day.
                    if (hasSelected && selectedMs == date)
                        row->isScheduledForDate = true;
                    UIScheduledVisit v;
                    v.scheduleItemId = item->id();
                    v.date = QDateTime::fromMSecsSinceEpoch(date, Qt::UTC);
                    if (applied)
                        v.oneDayOverride = *applied;
                    v.typeOfWork = applied ? qs(applied->type_of_work()) : itemTypeOfWork;
                    v.inventory = applied ? applied->inventory() : item->inventory();
                    v.skipPickOrder = applied ? applied->skip_pick_order() : false;
                    // An override that carries no number of visits leaves the item's own number in
                    // force.
                    v.numberOfVisits = applied && applied->has_number_of_visits() ? applied->number_of_visits().value() : item->number_of_visits();
                    v.pointOfSaleId = pos->id;
                    v.routeId = item->route_id();
                    row->scheduledVisits.push_back(std::move(v));
                }
            }
            // The overrides left over add visits of their own.
            for (const auto* o : working) {
                // A cancellation that matched no item visit has nothing to remove and adds
                // nothing.
                if (o->canceled())
                    continue;
                // May make a new row, for a route that has an override here but no schedule item.
                auto row = rowFor(o->route_id());
                UIScheduledVisit v;
                v.date = QDateTime::fromMSecsSinceEpoch(utcDayMs(o->planned_date().seconds()), Qt::UTC);
                v.typeOfWork = qs(o->type_of_work());
                v.inventory = o->inventory();
                v.skipPickOrder = o->skip_pick_order();
                // There is no item to fall back on here, so a missing number means one visit.
                v.numberOfVisits = o->has_number_of_visits() ? o->number_of_visits().value() : 1;
                v.routeId = o->route_id();
                v.pointOfSaleId = pos->id;
                v.oneDayOverride = *o;
                if (hasSelected && selectedMs == v.date.toMSecsSinceEpoch())
                    row->isScheduledForDate = true;
                row->scheduledVisits.push_back(std::move(v));
            }
            rows.insert(rows.end(), posRows.begin(), posRows.end());
        }
        // Only with a selected date can rows be unscheduled for it; without one, every row stays.
        // A stop that loses all its rows is left out below.
        if (hasSelected && !in.includeUnscheduledPos)
            rows.erase(std::remove_if(rows.begin(), rows.end(), [](const std::shared_ptr<SchedulePos1>& r) { return !r->isScheduledForDate; }),
                       rows.end());
        if (rows.empty())
            continue;
        // Rows of the same point of sale have equal titles, and the stable sort keeps them in
        // their route order.
        std::stable_sort(rows.begin(), rows.end(), [](const std::shared_ptr<SchedulePos1>& x, const std::shared_ptr<SchedulePos1>& y) {
            return titleBefore(x->pos ? &x->pos->title : nullptr, y->pos ? &y->pos->title : nullptr);
        });
        // A group is created only together with its first point of sale, so there is always a
        // front element. It supplies the customer, location and route data for the whole stop.
        const auto& first = poses.front();
        std::vector<routes::ScheduleRange> stopRanges;
        for (const auto& r : in.scheduleRanges)
            if (r.location_id() == locationId)
                stopRanges.push_back(r);
        // Ranges of the customer are a fallback, used only if no range names the location itself.
        if (stopRanges.empty() && first->customer)
            for (const auto& r : in.scheduleRanges)
                if (r.customer_id() == first->customer->id())
                    stopRanges.push_back(r);
        out.stops.push_back(std::make_shared<UIScheduleItemStop>(
            locationId, first->customer.value_or(customers::Customer()), first->customerLocation.value_or(customers::Location()),
            first->scheduleRouteId, first->routeTitle.value_or(QString()), std::move(rows), std::move(stopRanges)));
    }
    // A stop without a customer title sorts after the other; each title is read once.
    {
        struct Keyed {
            std::optional<QString> title;
            std::shared_ptr<UIScheduleItemStop> stop;
        };
        std::vector<Keyed> keyed;
        keyed.reserve(out.stops.size());
        // Braced initializers are evaluated left to right, so the title is read before the pointer
        // is moved out of `stop`.
        for (auto& stop : out.stops)
            keyed.push_back({stop->customer.has_title() ? std::optional<QString>(qs(stop->customer.title())) : std::nullopt, std::move(stop)});
        std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& x, const Keyed& y) {
            return titleBefore(x.title ? &*x.title : nullptr, y.title ? &*y.title : nullptr);
        });
        for (std::size_t i = 0; i < keyed.size(); ++i)
            out.stops[i] = std::move(keyed[i].stop);
    }

    if (hasSelected)
        return out;
    QHash<qint64, int> counts;
    // Each window date starts at 0, so days without visits appear in the result too.
    for (qint64 i = 0; i <= days; ++i)
        counts.insert(w0 + i * kCalendarDayMs, 0);
    // One visit per date, route and point of sale.
    std::unordered_set<quint64> seen;
    for (const auto& stop : out.stops)
        for (const auto& row : stop->poses())
            for (const auto& v : row->scheduledVisits) {
                if (v.oneDayOverride && v.oneDayOverride->canceled())
                    continue;
                const qint64 d = v.date.toMSecsSinceEpoch();
                // Packs day, route and point of sale into 16, 24 and 24 bits. The 1024 added keeps
                // days shortly before the window from going negative: day 3 is stored as 1027.
                // Keys are distinct as long as both ids stay below 16777216.
                const quint64 day = static_cast<quint64>(floorDivDays(d - w0) + 1024) & 0xFFFF;
                const quint64 key = (day << 48) | ((static_cast<quint64>(v.routeId) & 0xFFFFFF) << 24)
                                    | (static_cast<quint64>(v.pointOfSaleId) & 0xFFFFFF);
                if (!seen.insert(key).second)
                    continue;
                // Only a date that is exactly one of the window's midnights has an entry; other
                // visits are not counted.
                auto it = counts.find(d);
                if (it != counts.end())
                    ++*it;
            }
    out.visitsCountByDate = std::move(counts);
    return out;
}

// Tests each window day against each item instead of jumping from visit to visit. It looks at the
// cycle alone, not at ranges, filters or overrides, so its result need not equal the visit counts
// above. Example: 9 days after the start in a 7-day cycle, 9 % 7 = 2 matches day 2.
int plainExpansionCount(const CalendarStopInputs& in)
{
    const qint64 w0 = in.windowStart.toMSecsSinceEpoch();
    const qint64 w1 = in.windowEnd.toMSecsSinceEpoch();
    int count = 0;
    for (const auto& [posId, items] : in.scheduleItemsByPosId)
        for (const auto& item : items) {
            const qint64 cycle = 7LL * item.weeks_in_rotation();
            if (cycle <= 0)
                continue;
            const qint64 s = static_cast<qint64>(item.start_date().seconds()) * 1000;
            for (qint64 d = w0; d <= w1; d += kCalendarDayMs) {
                qint64 r = ((d - s) / kCalendarDayMs) % cycle;
                if (r < 0)
                    r += cycle;
                count += r == item.day_in_cycle() ? 1 : 0;
            }
        }
    return count;
}

} // namespace olp::calendarrules
