/*
 * Narrows a visit list by route and POS type, picks the visits that break a rule, adds up totals
 * and groups completed visits by route for the driver check-in. The exception search comes in two
 * halves: one only reads and returns visits with their labels, the other writes those labels into
 * the visits, so the first can run on a worker. The check-in map does its own filtering on the
 * list it is given and is in turn the input of the bring-backs data. Nothing is kept between
 * calls, but returned lists mostly share their visit objects with the input.
 */
#include "blocs/visits/VisitFilterRules.h"

#include <QHash>
#include <QSet>

#include "blocs/visits/VisitListRules.h"
#include "models/Money.h"
#include "models/Uuids.h"
#include "utils/DateText.h"

namespace olp {

namespace {

// Applied to the shown visits and to the exceptions alike, so both sides of the totals leave out
// the same statuses.
bool visitNotCounted(const QString& status)
{
    return visitStatusIs(status, "discarded") || visitStatusIs(status, "skipped") || visitStatusIs(status, "voided");
}

// A visit without a type matches no choice, so it drops out as soon as one POS type is chosen.
bool posTypeChosen(const std::vector<PosType>& posTypes, const std::optional<PosType>& type)
{
    if (!type)
        return false;
    for (const PosType t : posTypes)
        if (t == *type)
            return true;
    return false;
}

// Null routes are skipped; a route without an id is entered as 0.
QSet<int> routeIdsOf(const std::vector<std::shared_ptr<UIRoute>>& routes)
{
    QSet<int> ids;
    for (const auto& r : routes)
        if (r)
            ids.insert(r->id.value_or(0));
    return ids;
}

} // namespace

UIVisitList filterVisitsByCriteria(const UIVisitList& visits, const std::vector<std::shared_ptr<UIRoute>>& routes,
                                   const std::vector<PosType>& posTypes)
{
    // With no criterion the list is returned as it is, in a new vector holding the same visits.
    if (routes.empty() && posTypes.empty())
        return visits;
    const QSet<int> routeIds = routeIdsOf(routes);
    UIVisitList out;
    out.reserve(visits.size());
    for (const auto& v : visits) {
        if (!routes.empty() && !routeIds.contains(v->routeId))
            continue;
        if (!posTypes.empty() && !posTypeChosen(posTypes, v->posType))
            continue;
        out.push_back(v);
    }
    return out;
}

// A visit of unknown type can break the sales and balance rules, but not the stockout or DEX rule,
// which both need a type. The bounds themselves pass: sales of exactly 10 or 1000 and a balance of
// exactly 0.5 are no exception.
bool isVisitException(const UIVisit& v)
{
    if (v.posType == PosType::delivery)
        return false;
    if (!visitStatusIs(v.status, "completed"))
        return false;
    return v.totalProductSales < 10 || v.totalProductSales > 1000 || v.filledToParEnd < 0.5
        || (v.stockout && v.posType && *v.posType != PosType::delivery)
        || (v.posType == PosType::vending && v.dexFileId == 0 && v.refId.isEmpty());
}

// Gives at most one sales label and one balance label: sales of 4.5 with a balance of 0.42 give
// two. The list can be empty for a real exception, for example one found only by its stockout.
QStringList exceptionLabels(const UIVisit& v)
{
    QStringList labels;
    if (v.totalProductSales < 10)
        labels << QStringLiteral("Low Sales ") + currencyText(v.totalProductSales);
    else if (v.totalProductSales > 1000)
        labels << QStringLiteral("High Sales ") + currencyText(v.totalProductSales);
    if (v.filledToParEnd < 0.5 && v.filledToParEnd != 0)
        labels << QStringLiteral("Low End Balance ") + fixedText(v.filledToParEnd * 100, 2) + QStringLiteral(" %");
    if (v.filledToParEnd >= 1)
        labels << QStringLiteral("High End Balance");
    return labels;
}

// Writes into the visits passed in, so call it only where no other thread reads their labels.
UIVisitList visitsWithExceptionsOf(const UIVisitList& visits)
{
    return labelExceptions(findVisitExceptions(visits));
}

FoundVisitExceptions findVisitExceptions(const UIVisitList& visits)
{
    FoundVisitExceptions found;
    for (const auto& v : visits) {
        if (!isVisitException(*v))
            continue;
        // Label list i belongs to visit i; labelExceptions() pairs them by index, so both are
        // pushed together.
        found.labels.push_back(exceptionLabels(*v));
        found.visits.push_back(v);
    }
    return found;
}

UIVisitList labelExceptions(FoundVisitExceptions found)
{
    for (std::size_t i = 0; i < found.visits.size() && i < found.labels.size(); ++i)
        found.visits[i]->exceptionTexts = std::move(found.labels[i]);
    return std::move(found.visits);
}

std::optional<VisitsTotal> visitsTotalsOf(const UIVisitList* shown, const UIVisitList* exceptions)
{
    if (!shown)
        return std::nullopt;
    VisitsTotal t;
    double visitTime = 0;
    // Discarded, skipped and voided visits add to no figure; visits still open count, but only
    // completed ones bring in time.
    for (const auto& v : *shown) {
        if (visitNotCounted(v->status))
            continue;
        ++t.visits;
        if (visitStatusIs(v->status, "completed")) {
            ++t.completed;
            visitTime += static_cast<double>(v->completedAt.value_or(0) - v->startedAt.value_or(0));
        }
        // Taxes are held in cents and sales in dollars: sales of 20 with taxes of 150 add 21.50
        // for a delivery or micromarket, but 20 for vending or food. Other visits add nothing to
        // the sales.
        if (v->posType == PosType::delivery || v->posType == PosType::micromarket)
            t.totalSales += v->totalProductSales + v->totalSalTaxes / 100.0;
        else if (v->posType == PosType::vending || v->posType == PosType::food)
            t.totalSales += v->totalProductSales;
        // Cents to dollars: bills of 1250 and coins of 75 add 13.25.
        t.countedMoney += v->bills.value_or(0) / 100.0 + v->coins.value_or(0) / 100.0;
        if (!v->cashBagNumber.isEmpty())
            ++t.bagsFilled;
        t.adds += v->adds;
        t.estimatedBringbacks += v->estimatedBringbacks;
        t.spoiled += v->spoiled;
        t.removed += v->removed;
        t.cashlessSales += v->totalCashlessSales;
        if (v->typeActual() == UIVisitType::collect)
            ++t.collectVisits;
    }
    // Divided by the completed visits, not by all counted ones; 0 when none is completed.
    t.averageVisitTime = t.completed > 0 ? visitTime / t.completed : 0;
    // Every counted exception whose visit is shown: the exceptions by id (usually far fewer
    // than the shown visits), then each shown id once.
    if (exceptions && !exceptions->empty()) {
        // With exceptions of ids 7, 7 and 9 and shown ids 7, 7 and 8 the count is 2: the first
        // shown 7 adds both and erases the entry, so the second adds nothing.
        QHash<int, int> countedById;
        for (const auto& v : *exceptions)
            if (!visitNotCounted(v->status))
                ++countedById[v->id];
        for (const auto& v : *shown) {
            if (countedById.isEmpty())
                break;
            const auto it = countedById.find(v->id);
            if (it == countedById.end())
                continue;
            t.exceptions += it.value();
            countedById.erase(it);
        }
    }
    return t;
}

QString averageVisitTimeText(double seconds)
{
    // Fractions of a second are cut off, and minutes do not roll over into hours: 3725.9 gives "62
    // min 05 sec".
    const auto whole = static_cast<std::int64_t>(seconds);
    const std::int64_t minutes = whole / 60;
    const std::int64_t rest = whole % 60;
    return QString::number(minutes) + QStringLiteral(" min ") + QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'))
        + QStringLiteral(" sec");
}

QString bringBacksShareText(long long estimatedBringbacks, long long adds)
{
    // 3 of 40 adds gives "3 (7.50%)"; without adds there is nothing to divide by and the share is
    // a plain 0.
    const QString share = adds > 0 ? fixedText(static_cast<double>(estimatedBringbacks) / static_cast<double>(adds) * 100, 2) : QStringLiteral("0");
    return QString::number(estimatedBringbacks) + QStringLiteral(" (") + share + QStringLiteral("%)");
}

QString spoiledRemovedText(long long spoiled, long long removed, long long adds)
{
    const QString share =
        adds > 0 ? fixedText(static_cast<double>(spoiled + removed) / static_cast<double>(adds) * 100, 2) : QStringLiteral("0");
    return QString::number(spoiled) + QStringLiteral(" / ") + QString::number(removed) + QStringLiteral(" (") + share
        + QStringLiteral("%)");
}

// A null list, as while the visits load, gives an empty map like a missing route or day does.
DriverDayMap driverCheckInMap(const UIVisitList* visits, const std::vector<std::shared_ptr<UIRoute>>& routes,
                              const std::vector<QDateTime>& days, const std::vector<PosType>& posTypes)
{
    if (!visits || routes.empty() || days.empty())
        return {};
    // A later route with the same id wins.
    QHash<int, std::shared_ptr<UIRoute>> routeById;
    for (const auto& r : routes)
        if (r)
            routeById.insert(r->id.value_or(0), r);
    RouteVisits byRoute;
    QHash<int, std::size_t> indexOfRoute;
    for (const auto& v : *visits) {
        // An id that is not among the chosen routes gives a null pointer, which the next check
        // drops.
        auto route = routeById.value(v->routeId);
        if (!route || !visitStatusIs(v->status, "completed"))
            continue;
        if (!posTypes.empty() && !posTypeChosen(posTypes, v->posType))
            continue;
        auto it = indexOfRoute.constFind(v->routeId);
        if (it == indexOfRoute.constEnd()) {
            // The size before the append is the index of the new entry. Indexes are kept rather
            // than pointers because growing the vector may move its entries.
            it = indexOfRoute.insert(v->routeId, byRoute.size());
            byRoute.emplace_back(route, UIVisitList());
        }
        byRoute[*it].second.push_back(v);
    }
    if (byRoute.empty())
        return {};
    return DriverDayMap{{DateFormatter().dateString(days.front()), std::move(byRoute)}};
}

DriverDayMap bringBacksOf(const DriverDayMap& checkIn, const std::vector<Shared<visits::Visit>>& fullVisits,
                          const IdMap<products::Product>* productsBySkuId)
{
    if (checkIn.empty())
        return {};
    // Points into fullVisits, so it is valid only while that list lives, which is for this call.
    QHash<QString, const visits::Visit*> fullByUuid;
    for (const auto& v : fullVisits)
        if (v)
            fullByUuid.insert(uuidTextOf(v->uuid()).value_or(QString()), v.get());

    const RouteVisits& routes = checkIn.front().second;
    UIVisitList kept;
    if (!routes.empty()) {
        for (const auto& listed : routes.front().second) {
            // The listed visit is shared with the check-in data, so its lines are replaced on a
            // copy.
            auto copy = std::make_shared<UIVisit>(*listed);
            if (const auto* full = fullByUuid.value(listed->uuid, nullptr)) {
                copy->items.clear();
                for (const auto& item : full->items()) {
                    // Lines with 0, 3 and 2 bring-backs leave two lines on the copy.
                    if (item.bringbacks() <= 0)
                        continue;
                    const int skuId = item.sku_id();
                    // Stays null when there is no catalogue or the SKU is not in it; the line is
                    // still kept.
                    std::shared_ptr<const products::Product> product;
                    if (productsBySkuId)
                        if (const auto* p = productsBySkuId->find(skuId))
                            product = *p;
                    copy->items.push_back(UIVisitItem::fromGrpc(item, skuId, product));
                }
            }
            if (!copy->items.empty())
                kept.push_back(std::move(copy));
        }
    }
    DriverDayMap out;
    for (const auto& [date, routeVisits] : checkIn) {
        RouteVisits mapped;
        // Each route entry gets the same kept list, so the copies are shared between the entries.
        for (const auto& entry : routeVisits)
            mapped.emplace_back(entry.first, kept);
        out.emplace_back(date, std::move(mapped));
    }
    return out;
}

} // namespace olp
