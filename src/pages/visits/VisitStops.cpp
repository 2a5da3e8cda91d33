/*
 * Turns a flat list of visits into stops and supplies the texts, sort orders and filters shown for
 * them. Visits are grouped by customer location and route, and a stop's sales, date and duration
 * come from its own visits. The column functions share one column numbering: visitSortNumber gives
 * the raw figure, visitCellText the shown text, and visitCellAmount uses both to give a number or
 * none. Nothing is kept between calls: the functions build new lists, whose entries still point at
 * the same visits and routes.
 */
#include "pages/visits/VisitStops.h"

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

// An absent time and a stored 0 both count as "not happened", so a caller may dereference the
// optional once this gives a non-zero result.
std::int64_t stopSeconds(const std::optional<std::int64_t>& s)
{
    return s.value_or(0);
}

// A visit without a collect counts as 0 cents, so the sums below can add bills, coins and cashless
// without checking for it.
int collectBills(const UIVisit& v)
{
    return v.collect ? v.collect->actualSalesBills : 0;
}

int collectCoins(const UIVisit& v)
{
    return v.collect ? v.collect->actualSalesCoins : 0;
}

int collectCashless(const UIVisit& v)
{
    return v.collect ? v.collect->totalCashlessSales : 0;
}

// An absent amount gives a blank text, not a zero. The input is in cents, while unitsText takes
// whole currency units.
QString centsText(std::optional<int> cents)
{
    return cents ? currencyTextFromCents(*cents) : QString();
}

QString unitsText(std::optional<double> units)
{
    return units ? currencyText(*units) : QString();
}

// The value a column sorts by, for the columns that sort by a number.
double visitSortNumber(const UIVisit& v, int column)
{
    // Product, meter and DEX over/short are in currency units and the other amounts in cents, so
    // results may be compared only within one column. A missing figure counts as 0 and sorts among
    // the real zeros.
    switch (static_cast<VisitColumn>(column)) {
    case VisitColumn::countedCash:
        return collectBills(v) + collectCoins(v);
    case VisitColumn::countedBills:
        return collectBills(v);
    case VisitColumn::expectedBills:
        return v.collect ? v.collect->expectedBills.value_or(0) : 0;
    case VisitColumn::countedCoins:
        return collectCoins(v);
    case VisitColumn::expectedCoins:
        return v.collect ? v.collect->expectedCoins.value_or(0) : 0;
    case VisitColumn::cashless:
        // The figure the cells show (the collect's), not the visit's own total.
        return collectCashless(v);
    case VisitColumn::cashPlusCashless:
        return collectCashless(v) + collectBills(v) + collectCoins(v);
    case VisitColumn::dex:
        return v.dexFileId;
    case VisitColumn::productOverShort:
        return v.productOverShort.value_or(0);
    case VisitColumn::meterOverShort:
        return v.meterOverShort.value_or(0);
    case VisitColumn::dexOverShort:
        return v.dexOverShort.value_or(0);
    case VisitColumn::mechOverShort:
        return v.meters ? v.meters->coinMechOs.value_or(0) : 0;
    default:
        return 0;
    }
}

} // namespace

// Sales are in currency units but taxes in cents, hence the division: a delivery with sales of
// 12.50 and taxes of 75 gives 13.25. Vending and food leave the taxes out, and other types count
// as 0.
double visitSales(const UIVisit& v)
{
    if (v.posType == PosType::delivery || v.posType == PosType::micromarket)
        return v.totalProductSales + v.totalSalTaxes / 100.0;
    if (v.posType == PosType::vending || v.posType == PosType::food)
        return v.totalProductSales;
    return 0;
}

std::vector<UIVisitStop> buildVisitStops(const UIVisitList& visits)
{
    std::vector<UIVisitStop> stops;
    // Holds positions in stops, not pointers, because push_back may move the stops in memory.
    QHash<QPair<int, int>, std::size_t> indexOf;
    for (const auto& v : visits) {
        const QPair<int, int> key(v->customerLocationId, v->routeId);
        auto it = indexOf.constFind(key);
        if (it == indexOf.constEnd()) {
            // The first visit of a location and route opens the stop and gives its titles; later
            // ones with the same key only join its visits. The position is taken before the
            // push_back, so it is that of the new stop.
            it = indexOf.insert(key, stops.size());
            UIVisitStop stop;
            stop.routeTitle = v->routeTitle();
            stop.customerTitle = v->customer ? qs(v->customer->title()) : QStringLiteral("Unknown");
            stop.title = v->title.value_or(QString());
            stops.push_back(std::move(stop));
        }
        stops[*it].visits.push_back(v);
    }
    for (auto& stop : stops) {
        UIVisitList started;
        for (const auto& v : stop.visits) {
            // Only started visits decide the date and duration, but the amount below counts the
            // visits that were not started too.
            if (stopSeconds(v->startedAt) != 0)
                started.push_back(v);
            stop.amount += visitSales(*v);
        }
        // Latest first. Completion times decide only when both visits have one; otherwise the
        // start times are compared, since an open visit has no end to compare.
        mergeSort(started, [](const std::shared_ptr<UIVisit>& a, const std::shared_ptr<UIVisit>& b) {
            if (stopSeconds(a->completedAt) != 0 && stopSeconds(b->completedAt) != 0)
                return *a->completedAt > *b->completedAt;
            return stopSeconds(a->startedAt) > stopSeconds(b->startedAt);
        });
        if (started.empty()) {
            // With no started visit the stop is dated at the epoch, which puts it behind stops
            // with a later date in the final sort.
            stop.date = QDateTime::fromSecsSinceEpoch(0).toLocalTime();
            stop.duration = 0;
        } else {
            const auto& last = started.front();
            const std::int64_t latest = stopSeconds(last->completedAt) != 0 ? *last->completedAt : *last->startedAt;
            stop.date = localFromSeconds(latest);
            // Seconds from the start of the last visit in the order to the latest time. Visits
            // running 100 to 400 and 500 to 900 are ordered second, first, so the duration is 900
            // - 100 = 800, with the gap between them included.
            stop.duration = latest - *started.back()->startedAt;
        }
    }
    mergeSort(stops, [](const UIVisitStop& a, const UIVisitStop& b) { return a.date > b.date; });
    return stops;
}

// One id per visit in the same order, 0 where there is none. Duplicates stay, so positions match
// those in visits.
std::vector<int> visitPosIds(const UIVisitList& visits)
{
    std::vector<int> ids;
    ids.reserve(visits.size());
    for (const auto& v : visits)
        ids.push_back(v->posId.value_or(0));
    return ids;
}

// Only the first date is looked at, and no date or an invalid one counts as today.
bool isTodaySelection(const std::vector<QDateTime>& dates, const QDateTime& today)
{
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
        // The local calendar day is given UTC bounds, and the comparisons below are between
        // instants. With a local date of 5 March, a chosen 5 March 00:00 UTC is the lower bound
        // itself and gives "Today".
        const QDateTime start(nowLocal.date(), QTime(0, 0), Qt::UTC);
        const QDateTime end(nowLocal.date(), QTime(23, 59, 59), Qt::UTC);
        const QDateTime& d = shown.front();
        if (!(d > end) && !(d < start))
            return QStringLiteral("Today");
        return datetext::formatMmmDdCoYyyy(d);
    }
    // Two or more valid dates are shown as a range from the first to the last in the given order;
    // they are not sorted here, and those between are not shown.
    return datetext::formatMmmDdCoYyyy(shown.front()) + QStringLiteral("-") + datetext::formatMmmDdCoYyyy(shown.back());
}

DivisionRoutes divisionRoutesOf(const UIRouteList& routes)
{
    DivisionRoutes out;
    for (const auto& r : routes) {
        // A route is filed under the first of its Division values only, and one without a value
        // gets no entry.
        const QStringList* values = r->tags.find(QStringLiteral("Division"));
        if (!values || values->isEmpty())
            continue;
        UIRouteList list = out.value(values->front());
        list.push_back(r);
        out.insert(values->front(), std::move(list));
    }
    return out;
}

// Names the chosen divisions only if together they cover the selected routes. With routes 1, 2 and
// 3 and division A holding 1 and 2, the tag A leaves 3 over and the result is empty; adding B with
// route 3 gives A and B. A division may hold routes outside the selection without changing this,
// and tags without an entry are skipped.
QStringList selectedDivisions(const UIRouteList& routes, const DivisionRoutes& divisionRoutes, const QStringList& tags)
{
    QSet<int> left;
    for (const auto& r : routes)
        left.insert(r->id.value_or(0));
    QStringList out;
    for (const auto& t : tags) {
        const UIRouteList* entry = divisionRoutes.find(t);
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
    const QStringList divisions = selectedDivisions(routes, divisionRoutes, tags);
    QStringList codes;
    for (const auto& r : routes)
        codes << r->code;
    // Division names stand in for the route codes only when selectedDivisions found full cover;
    // its empty result is the sign to list codes.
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
        // Splits a camel case name into words: "coldDrink" would become "Cold Drink". The first
        // letter is handled apart so that no space is put before it.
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

// Keeps the first occurrence of each type and so the order of the input. The linear search suits
// short lists.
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
                // The actual type of work wins, and the planned one is used only while the actual
                // one is empty.
                const QString& type = v->typeOfWorkActual.isEmpty() ? v->typeOfWork : v->typeOfWorkActual;
                if (UIVisit::getVisitType(type) == UIVisitType::collect)
                    collect.push_back(v);
            }
            // Added even when no collect visit is left, so the result has the same dates and
            // routes, in the same order, as the input.
            kept.emplace_back(route, std::move(collect));
        }
        out.emplace_back(date, std::move(kept));
    }
    return out;
}

QString visitColumnTitle(int column)
{
    // Indexed by column number, so the order here must match the VisitColumn values; a column
    // number out of range gives an empty title.
    static const char* const titles[kVisitColumnCount] = {
        "Date",   "Counted Cash", "Counted Bills",   "Expected Bills", "Counted Coins", "Expected Coins", "Bag #",   "Cashless",
        "Cash + Cashless", "DEX", "Product O/S", "Meter O/S", "DEX O/S", "Mech O/S", "Status"};
    return column >= 0 && column < kVisitColumnCount ? QString::fromLatin1(titles[column]) : QString();
}

QString visitCellText(const UIVisit& v, int column)
{
    switch (static_cast<VisitColumn>(column)) {
    case VisitColumn::date:
        return stopSeconds(v.completedAt) != 0 ? formatDatePattern(localFromSeconds(*v.completedAt), QStringLiteral("MMM dd HH:mm"))
                                               : QString();
    // The two summed columns show an amount even for a visit without a collect, as 0 cents, while
    // the single collect figures stay blank then.
    case VisitColumn::countedCash:
        return currencyTextFromCents(collectBills(v) + collectCoins(v));
    case VisitColumn::countedBills:
        return v.collect ? centsText(v.collect->actualSalesBills) : QString();
    case VisitColumn::expectedBills:
        return v.collect ? centsText(v.collect->expectedBills) : QString();
    case VisitColumn::countedCoins:
        return v.collect ? centsText(v.collect->actualSalesCoins) : QString();
    case VisitColumn::expectedCoins:
        return v.collect ? centsText(v.collect->expectedCoins) : QString();
    case VisitColumn::bagNumber:
        return v.cashBagNumber;
    case VisitColumn::cashless:
        return v.collect ? centsText(v.collect->totalCashlessSales) : QString();
    case VisitColumn::cashPlusCashless:
        return currencyTextFromCents(collectCashless(v) + collectBills(v) + collectCoins(v));
    case VisitColumn::dex:
        return v.dexFileId > 0 ? QStringLiteral("\u2714") : QStringLiteral("\u2716");
    case VisitColumn::productOverShort:
        return unitsText(v.productOverShort);
    case VisitColumn::meterOverShort:
        return unitsText(v.meterOverShort);
    case VisitColumn::dexOverShort:
        return unitsText(v.dexOverShort);
    case VisitColumn::mechOverShort:
        return v.meters ? centsText(v.meters->coinMechOs) : QString();
    case VisitColumn::status:
        return v.uiStatus();
    }
    return QString();
}

// The cell's value as a number, or none for text columns and blank cells. DEX gives the file id
// itself, not the mark that is shown.
std::optional<double> visitCellAmount(const UIVisit& v, int column)
{
    switch (static_cast<VisitColumn>(column)) {
    case VisitColumn::date:
    case VisitColumn::status:
    case VisitColumn::bagNumber:
        return std::nullopt;
    case VisitColumn::dex:
        return v.dexFileId;
    default:
        break;
    }
    // Checked through the text because visitSortNumber gives 0 for a missing figure, which could
    // not be told from a real zero.
    if (visitCellText(v, column).isEmpty())
        return std::nullopt;
    const double n = visitSortNumber(v, column);
    // Cents become currency units: bills of 1250 and coins of 75 give 13.25 as counted cash. The
    // three columns named here are in units already, so 3.5 stays 3.5.
    const bool cents = column != static_cast<int>(VisitColumn::productOverShort) && column != static_cast<int>(VisitColumn::meterOverShort)
        && column != static_cast<int>(VisitColumn::dexOverShort);
    return cents ? n / 100.0 : n;
}

// Sorts a copy of the list and leaves the caller's order alone. A column out of range gives the
// copy unsorted.
UIVisitList sortVisitsByColumn(const UIVisitList& visits, int column, bool ascending)
{
    UIVisitList out = visits;
    if (column < 0 || column >= kVisitColumnCount)
        return out;
    using Less = std::function<bool(const UIVisit&, const UIVisit&)>;
    Less less;
    switch (static_cast<VisitColumn>(column)) {
    case VisitColumn::date:
        // The same rule as for the visits within a stop, but ascending: completion times if both
        // have one, else start times.
        less = [](const UIVisit& a, const UIVisit& b) {
            if (stopSeconds(a.completedAt) != 0 && stopSeconds(b.completedAt) != 0)
                return *a.completedAt < *b.completedAt;
            return stopSeconds(a.startedAt) < stopSeconds(b.startedAt);
        };
        break;
    case VisitColumn::bagNumber:
        // Compared as text, not by value, so "10" comes before "9".
        less = [](const UIVisit& a, const UIVisit& b) { return a.cashBagNumber < b.cashBagNumber; };
        break;
    case VisitColumn::status:
        less = [](const UIVisit& a, const UIVisit& b) { return a.uiStatus().toLower() < b.uiStatus().toLower(); };
        break;
    default:
        // Takes the column by value, as the comparison is stored in less and run later by the
        // sort.
        less = [column](const UIVisit& a, const UIVisit& b) { return visitSortNumber(a, column) < visitSortNumber(b, column); };
        break;
    }
    mergeSort(out, [&](const std::shared_ptr<UIVisit>& a, const std::shared_ptr<UIVisit>& b) {
        // Descending swaps the arguments instead of negating the result: a negated less would be
        // true for equal visits, and so no strict order.
        return ascending ? less(*a, *b) : less(*b, *a);
    });
    return out;
}

} // namespace olp
