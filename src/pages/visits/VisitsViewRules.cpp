/*
 * Works out what the visits page shows from plain lists of visits, routes and dates, and keeps no
 * state between calls. Visits are gathered into stops, whose sales, date and duration come from
 * their visits, and the stops are then put in order by index. The Division helpers build on one
 * another: the map from a tag to its routes is made first, then the check of the chosen tags and
 * the chip text read it. The remaining functions turn dates and types into control labels and
 * narrow the check-in data.
 */
#include "pages/visits/VisitsViewRules.h"

#include <cstdint>
#include <unordered_map>

#include <QHash>
#include <QSet>

#include "core/MergeSort.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "utils/DateText.h"
#include "utils/TextUtils.h"

namespace olp {

namespace {

// A missing time and a stored 0 read the same, so callers test for 0 to learn that a time is not
// set.
std::int64_t stopSeconds(const std::optional<std::int64_t>& s)
{
    return s.value_or(0);
}

} // namespace

double visitSales(const UIVisit& v)
{
    // The taxes are divided by 100 before they are added: sales of 12.5 with taxes of 150 give
    // 14.0.
    if (v.posType == PosType::delivery || v.posType == PosType::micromarket)
        return v.totalProductSales + v.totalSalTaxes / 100.0;
    if (v.posType == PosType::vending || v.posType == PosType::food)
        return v.totalProductSales;
    return 0;
}

std::vector<UIVisitStop> buildVisitStops(const UIVisitList& visits)
{
    std::vector<UIVisitStop> stops;
    stops.reserve(visits.size());
    // The stop of each customer location on each route.
    std::unordered_map<std::uint64_t, std::size_t> indexOf;
    indexOf.reserve(visits.size());
    // A route's or a customer's title is made once and shared by all of its stops.
    QHash<const void*, QString> routeTitles;
    QHash<const void*, QString> customerTitles;
    for (const auto& v : visits) {
        // Two 32-bit ids packed into one key: location 2 on route 5 gives 2 * 2^32 + 5. Going
        // through uint32_t keeps a negative route id from spreading its sign bits over the
        // location's half.
        const std::uint64_t key = (std::uint64_t(std::uint32_t(v->customerLocationId)) << 32) | std::uint32_t(v->routeId);
        // The map stores the index the new stop is about to get, so this must run before the
        // push_back. For a known key nothing is stored and the index of its stop comes back.
        const auto [it, added] = indexOf.try_emplace(key, stops.size());
        if (added) {
            UIVisitStop stop;
            auto route = routeTitles.constFind(v->route.get());
            if (route == routeTitles.constEnd())
                route = routeTitles.insert(v->route.get(), v->routeTitle());
            stop.routeTitle = *route;
            // The titles come from the first visit of the stop; without a customer the customer
            // title keeps its default.
            if (v->customer) {
                auto customer = customerTitles.constFind(v->customer.get());
                if (customer == customerTitles.constEnd())
                    customer = customerTitles.insert(v->customer.get(), qs(v->customer->title()));
                stop.customerTitle = *customer;
            }
            stop.title = v->title.value_or(QString());
            stops.push_back(std::move(stop));
        }
        stops[it->second].visits.push_back(v);
    }
    // Runs parallel to stops: entry i holds the seconds of stop i, with 0 for one that has not
    // started.
    std::vector<std::int64_t> latestOf;
    latestOf.reserve(stops.size());
    // A stop not started yet stands at the epoch (one local time for all of them).
    const QDateTime notStarted = QDateTime::fromSecsSinceEpoch(0).toLocalTime();
    const auto isStarted = [](const std::shared_ptr<UIVisit>& v) { return stopSeconds(v->startedAt) != 0; };
    for (auto& stop : stops) {
        for (const auto& v : stop.visits)
            stop.amount += visitSales(*v);
        // The visit that ended last and the one that started first; most stops hold one
        // visit, which is both when started.
        const UIVisit* last = nullptr;
        const UIVisit* first = nullptr;
        UIVisitList started;
        if (stop.visits.size() == 1) {
            if (isStarted(stop.visits.front()))
                last = first = stop.visits.front().get();
        } else {
            for (const auto& v : stop.visits)
                if (isStarted(v))
                    started.push_back(v);
            // Two visits that both ended are compared by their ends, any other pair by their
            // starts, the later one in front.
            mergeSort(started, [](const std::shared_ptr<UIVisit>& a, const std::shared_ptr<UIVisit>& b) {
                if (stopSeconds(a->completedAt) != 0 && stopSeconds(b->completedAt) != 0)
                    return *a->completedAt > *b->completedAt;
                return stopSeconds(a->startedAt) > stopSeconds(b->startedAt);
            });
            if (!started.empty()) {
                last = started.front().get();
                first = started.back().get();
            }
        }
        if (!last) {
            stop.date = notStarted;
            stop.duration = 0;
            latestOf.push_back(0);
        } else {
            // A single visit from 1000 to 1600 gives the date 1600 and a duration of 600. Without
            // an end the start stands in, and the duration is 0.
            const std::int64_t latest = stopSeconds(last->completedAt) != 0 ? *last->completedAt : *last->startedAt;
            stop.date = localFromSeconds(latest);
            stop.duration = latest - *first->startedAt;
            latestOf.push_back(latest);
        }
    }
    // Newest first, by the instants the dates stand for (read once per stop).
    std::vector<int> order(stops.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    // Indexes are sorted instead of stops, so latestOf stays valid during the sort: latest values
    // of 100, 0 and 300 give the order 2, 0, 1.
    mergeSort(order, [&latestOf](int a, int b) { return latestOf[static_cast<std::size_t>(a)] > latestOf[static_cast<std::size_t>(b)]; });
    std::vector<UIVisitStop> sorted;
    sorted.reserve(stops.size());
    // An index occurs once in order, so no stop is read again after it was moved from.
    for (int i : order)
        sorted.push_back(std::move(stops[static_cast<std::size_t>(i)]));
    return sorted;
}

std::vector<int> visitPosIds(const UIVisitList& visits)
{
    std::vector<int> ids;
    ids.reserve(visits.size());
    // A visit without an id adds 0, which keeps the result aligned with the visits by index.
    for (const auto& v : visits)
        ids.push_back(v->posId.value_or(0));
    return ids;
}

bool isTodaySelection(const std::vector<QDateTime>& dates, const QDateTime& today)
{
    // Later dates are not looked at, and an invalid first date counts as no choice.
    if (dates.empty() || !dates.front().isValid())
        return true;
    return dates.front().date() == today.date();
}

QString dateControlLabel(const std::vector<QDateTime>& dates, const QDateTime& nowLocal)
{
    std::vector<QDateTime> shown;
    for (const auto& d : dates)
        if (d.isValid())
            shown.push_back(d);
    if (shown.empty())
        return QStringLiteral("Today");
    if (shown.size() == 1) {
        // The bounds take their date from the local day but are UTC instants; both ends count as
        // today.
        const QDateTime start(nowLocal.date(), QTime(0, 0), Qt::UTC);
        const QDateTime end(nowLocal.date(), QTime(23, 59, 59), Qt::UTC);
        const QDateTime& d = shown.front();
        if (!(d > end) && !(d < start))
            return QStringLiteral("Today");
        return datetext::formatMmmDdCoYyyy(d);
    }
    return datetext::formatMmmDdCoYyyy(shown.front()) + QStringLiteral("-") + datetext::formatMmmDdCoYyyy(shown.back());
}

DivisionRoutes divisionRoutesOf(const UIRouteList& routes)
{
    DivisionRoutes out;
    for (const auto& r : routes) {
        // Routes without a Division value stay out of the map, so selectedDivisions can never
        // strike them off.
        const QStringList* values = r->tags.find(QStringLiteral("Division"));
        if (!values || values->isEmpty())
            continue;
        UIRouteList list = out.value(values->front());
        list.push_back(r);
        out.insert(values->front(), std::move(list));
    }
    return out;
}

QStringList selectedDivisions(const UIRouteList& routes, const DivisionRoutes& divisionRoutes, const QStringList& tags)
{
    // Holds the chosen routes no tag has covered yet. With routes 1, 2 and 3, North holding 1 and
    // 2 and South holding 3, both tags together empty it, while North alone leaves 3 and the
    // result is an empty list.
    QSet<int> left;
    for (const auto& r : routes)
        left.insert(r->id.value_or(0));
    QStringList out;
    for (const auto& t : tags) {
        const UIRouteList* entry = divisionRoutes.find(t);
        // A tag without routes in the map is passed over and does not spoil the others.
        if (!entry)
            continue;
        out << t;
        for (const auto& r : *entry)
            left.remove(r->id.value_or(0));
    }
    return left.isEmpty() ? out : QStringList();
}

QString routesChipText(const UIRouteList& routes, const DivisionRoutes& divisionRoutes, const QStringList& tags)
{
    if (routes.empty())
        return QStringLiteral("Routes");
    // An empty list means that the Divisions do not cover the choice; the chip then falls back to
    // the route codes.
    const QStringList divisions = selectedDivisions(routes, divisionRoutes, tags);
    QStringList codes;
    for (const auto& r : routes)
        codes << r->code;
    return plusOneStringFromString((divisions.isEmpty() ? codes : divisions).join(QStringLiteral(", ")));
}

QString posTypesChipText(const std::vector<PosType>& types)
{
    if (types.empty())
        return QStringLiteral("POS Type");
    QStringList names;
    for (const PosType t : types) {
        const QString name = valueName(t);
        QString words;
        // Puts a space before each capital after the first letter, which is itself raised:
        // "nonRevenue" becomes "Non Revenue".
        for (int i = 0; i < name.size(); ++i) {
            const QChar c = name[i];
            if (i == 0)
                words += c.toUpper();
            else if (c.isUpper())
                words += QLatin1Char(' ') + QString(c);
            else
                words += c;
        }
        names << words;
    }
    return names.join(QStringLiteral(", "));
}

std::vector<PosType> uniquePosTypes(const std::vector<PosType>& types)
{
    std::vector<PosType> out;
    for (const PosType t : types)
        if (std::find(out.begin(), out.end(), t) == out.end())
            out.push_back(t);
    return out;
}

UIRouteList routesOfDivisions(const UIRouteList& routes, const QStringList& tags)
{
    UIRouteList out;
    for (const auto& r : routes)
        if (r->hasTagValues(QStringLiteral("Division"), tags))
            out.push_back(r);
    return out;
}

DriverDayMap collectVisitsOnly(const DriverDayMap& checkIn)
{
    DriverDayMap out;
    for (const auto& [date, routes] : checkIn) {
        RouteVisits kept;
        for (const auto& [route, visits] : routes) {
            UIVisitList collect;
            for (const auto& v : visits) {
                // The actual type of work decides; the other one counts just when the actual one
                // is empty.
                const QString& type = v->typeOfWorkActual.isEmpty() ? v->typeOfWork : v->typeOfWorkActual;
                if (UIVisit::getVisitType(type) == UIVisitType::collect)
                    collect.push_back(v);
            }
            kept.emplace_back(route, std::move(collect));
        }
        out.emplace_back(date, std::move(kept));
    }
    return out;
}

} // namespace olp
