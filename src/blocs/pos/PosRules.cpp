/*
 * Builds the point-of-sale models from the location, route, customer, tax area and rule caches,
 * and holds the rules the editor, texts and DEX days follow. Both ways of assembling go through
 * PosReferences, which indexes what a location record merely names by id; the plain function
 * builds everything anew, while PosAssembler keeps its models between calls and replaces only the
 * outdated ones. The remaining functions keep no state: their results depend on their arguments
 * and, for local times, the machine's time zone.
 */
#include "blocs/pos/PosRules.h"

#include <algorithm>
#include <cmath>

#include <QHash>

#include "blocs/visits/VisitItemEditorRules.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "models/UICommissionSubsidy.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UITax.h"
#include "utils/DatePicking.h"
#include "utils/DateText.h"

namespace olp {

namespace {

// What the points of sale are made of besides their own location records.
struct PosReferences {
    // These are references and raw pointers into the maps passed in, so the maps must outlive this
    // object; it is made within one assembly and not kept.
    const IdMap<routes::Route>& routes;
    const IdMap<customers::Customer>& customers;
    QHash<int, const customers::Location*> customerLocations;
    QHash<int, std::shared_ptr<UITaxArea>> areasById;
    const UICommissionSubsidiesById& rules;

    PosReferences(const IdMap<routes::Route>& routes, const IdMap<customers::Customer>& customers, const UITaxAreaList& taxAreas,
                  const UICommissionSubsidiesById& rules)
        : routes(routes), customers(customers), rules(rules)
    {
        for (const auto& [id, customer] : customers)
            for (const auto& location : customer->locations())
                customerLocations.insert(location.id(), &location);
        // Walked backwards because insert overwrites: with A and B both of id 5, B goes in first
        // and A then replaces it.
        for (auto it = taxAreas.rbegin(); it != taxAreas.rend(); ++it)
            if (*it)
                areasById.insert((*it)->id, *it); // the first of equal ids wins
    }

    // A missing reference does not drop the point of sale: an unknown customer, tax area, rule or
    // warehouse is passed on as null, and an unknown schedule route gives the title "Unknown
    // Route". The schedule route supplies only that title; the one named by route_id is handed
    // over whole.
    UIPosPtr build(const locations::Location& location, const locations::Location* warehouse) const
    {
        const auto& pos = location.point_of_sale();
        const customers::Location* customerLocation = customerLocations.value(pos.location_id(), nullptr);
        const Shared<customers::Customer>* customer = customers.find(location.position().customer_id());
        const Shared<routes::Route>* scheduleRoute = routes.find(pos.schedule_route_id());
        const QString routeTitle = scheduleRoute ? qs((*scheduleRoute)->code()) : QStringLiteral("Unknown Route");
        std::shared_ptr<UICustomer> payTo;
        if (pos.has_pay_to_customer_id())
            if (const auto* c = customers.find(pos.pay_to_customer_id().value()))
                payTo = std::make_shared<UICustomer>(UICustomer::fromGrpc(**c, {}));
        const routes::Route* defaultRoute = nullptr;
        if (pos.has_route_id())
            if (const auto* r = routes.find(pos.route_id().value()))
                defaultRoute = r->get();
        std::shared_ptr<UICommissionSubsidy> rule;
        if (const auto* found = rules.find(pos.commission_subsidy_id()))
            rule = *found;
        return std::make_shared<UIPos>(UIPos::fromGrpc(location, customerLocation, customer ? customer->get() : nullptr,
                                                       areasById.value(pos.tax_area_id()), std::move(rule), routeTitle, location.lat(),
                                                       location.lon(), warehouse, std::move(payTo), defaultRoute));
    }
};

// The warehouse records by the warehouse's own id.
QHash<int, Shared<locations::Location>> warehousesOf(const IdMap<locations::Location>& locations)
{
    // Keyed by the id inside the warehouse record, which a point of sale's warehouse_id names, not
    // by the key of the location map.
    QHash<int, Shared<locations::Location>> warehouses;
    for (const auto& [id, location] : locations)
        if (location->has_warehouse())
            warehouses.insert(location->warehouse().id(), location);
    return warehouses;
}

Shared<locations::Location> warehouseOf(const locations::PointOfSale& pos, const QHash<int, Shared<locations::Location>>& warehouses)
{
    return pos.has_warehouse_id() ? warehouses.value(pos.warehouse_id().value()) : nullptr;
}

// Rules are compared by pointer and in map order, so an equal rule in a new object counts as
// changed and costs a rebuild. The size check keeps the second iterator from running past its end.
bool sameRules(const UICommissionSubsidiesById& a, const UICommissionSubsidiesById& b)
{
    if (a.size() != b.size())
        return false;
    auto i = a.begin();
    auto j = b.begin();
    for (; i != a.end(); ++i, ++j)
        if (i->first != j->first || i->second != j->second)
            return false;
    return true;
}

} // namespace

UIPosList assemblePointsOfSale(const IdMap<routes::Route>& routes, const IdMap<locations::Location>& locations,
                               const IdMap<customers::Customer>& customers, const UITaxAreaList& taxAreas,
                               const UICommissionSubsidiesById& rules)
{
    const PosReferences references(routes, customers, taxAreas, rules);
    const auto warehouses = warehousesOf(locations);
    UIPosList out;
    out.reserve(locations.size());
    for (const auto& [id, location] : locations)
        if (location->has_point_of_sale())
            out.push_back(references.build(*location, warehouseOf(location->point_of_sale(), warehouses).get()));
    return out;
}

// Any model may draw on the routes, customers, tax areas and rules, so a change of one of these
// drops all entries. Otherwise a model is kept while its location and warehouse are the same
// objects: of 500 points of sale with one location record replaced, 499 are kept and one is built.
UIPosList PosAssembler::assemble(const SharedIdMap<routes::Route>& routes, const SharedIdMap<locations::Location>& locations,
                                 const SharedIdMap<customers::Customer>& customers, const UITaxAreaList& taxAreas,
                                 const UICommissionSubsidiesById& rules)
{
    // PosReferences keeps references to its maps, so an empty map standing in for a null one must
    // outlive the statement that makes it.
    static const IdMap<routes::Route> noRoutes;
    static const IdMap<locations::Location> noLocations;
    static const IdMap<customers::Customer> noCustomers;
    // Comparing pointers finds a change only if the caches publish a new map for it instead of
    // altering the old one.
    const bool sameReferences = built_ && routes == routes_ && customers == customers_ && taxAreas == taxAreas_ && sameRules(rules, rules_);
    if (!sameReferences)
        entries_.clear();
    routes_ = routes;
    customers_ = customers;
    taxAreas_ = taxAreas;
    rules_ = rules;
    built_ = true;

    const auto& locationMap = locations ? *locations : noLocations;
    const auto warehouses = warehousesOf(locationMap);
    // Made on first need, since it indexes every customer location; a run that keeps all its
    // models skips that work.
    std::optional<PosReferences> references;
    QHash<int, Entry> next;
    next.reserve(static_cast<qsizetype>(locationMap.size()));
    UIPosList out;
    out.reserve(locationMap.size());
    for (const auto& [id, location] : locationMap) {
        if (!location->has_point_of_sale())
            continue;
        auto warehouse = warehouseOf(location->point_of_sale(), warehouses);
        const auto previous = entries_.constFind(id);
        UIPosPtr pos;
        // An entry owns the records it was built from, so their addresses cannot be reused and an
        // equal pointer means the same record. The warehouse is compared too, as it can be
        // replaced while the location is not.
        if (previous != entries_.constEnd() && previous->location == location && previous->warehouse == warehouse) {
            pos = previous->pos;
            // A search's mark belongs to the list it was made on: a kept model comes out of
            // the assembly as a new one does, shown.
            pos->filteredOut = false;
        } else {
            if (!references)
                references.emplace(routes ? *routes : noRoutes, customers ? *customers : noCustomers, taxAreas, rules);
            pos = references->build(*location, warehouse.get());
        }
        next.insert(id, Entry{location, std::move(warehouse), pos});
        out.push_back(std::move(pos));
    }
    // Only the locations of this run are carried over, so the entries of removed ones go.
    entries_ = std::move(next);
    return out;
}

QString toString(EditingPosError error)
{
    switch (error) {
    case EditingPosError::existingCode: return QStringLiteral("EditingPosError.existingCode");
    case EditingPosError::existingTelemeterIdentifier: return QStringLiteral("EditingPosError.existingTelemeterIdentifier");
    case EditingPosError::emptyTaxArea: return QStringLiteral("EditingPosError.emptyTaxArea");
    case EditingPosError::emptyLocation: return QStringLiteral("EditingPosError.emptyLocation");
    case EditingPosError::emptyType: return QStringLiteral("EditingPosError.emptyType");
    case EditingPosError::emptyTitle: return QStringLiteral("EditingPosError.emptyTitle");
    case EditingPosError::wrongPickOrderTrigger: return QStringLiteral("EditingPosError.wrongPickOrderTrigger");
    }
    return QString();
}

// Gathers the errors in the order of the checks instead of stopping at the first. The
// wrongPickOrderTrigger error is not raised here but when the text is entered.
std::vector<EditingPosError> validatePosErrors(const UIPos& copy, const UIPosList& saved)
{
    std::vector<EditingPosError> errors;
    // The saved list may hold the copy's own saved self, so a match with the same id is no error:
    // for a copy of id 7, code "A1" saved under 7 passes, saved only under 9 it fails.
    const auto sameCode = std::find_if(saved.begin(), saved.end(), [&copy](const auto& p) { return p && p->code == copy.code; });
    if (sameCode != saved.end() && (*sameCode)->id != copy.id)
        errors.push_back(EditingPosError::existingCode);
    const bool machine = copy.posType == PosType::vending || copy.posType == PosType::food;
    // Only vending and food types are checked, and an empty identifier may repeat. A copy that
    // already holds the identifier in the saved list keeps it: with "T9" saved under 3 and 7, a
    // copy of id 7 passes and one of id 8 fails.
    if (machine && copy.telemeterIdentifier && !copy.telemeterIdentifier->isEmpty()) {
        bool used = false;
        bool usedByCopy = false;
        for (const auto& p : saved) {
            if (p && p->telemeterIdentifier == copy.telemeterIdentifier) {
                used = true;
                usedByCopy = usedByCopy || p->id == copy.id;
            }
        }
        if (used && !usedByCopy)
            errors.push_back(EditingPosError::existingTelemeterIdentifier);
    }
    if (!copy.taxArea)
        errors.push_back(EditingPosError::emptyTaxArea);
    if (!copy.customerLocation)
        errors.push_back(EditingPosError::emptyLocation);
    if (!copy.posType)
        errors.push_back(EditingPosError::emptyType);
    if (copy.title.trimmed().isEmpty())
        errors.push_back(EditingPosError::emptyTitle);
    return errors;
}

std::optional<int> pickOrderTriggerOf(const QString& text)
{
    // Unreadable text counts as 0, which is accepted. Both ends are in range: "100" gives 100,
    // while "101" and "-1" give none.
    const int value = parseWholeNumber(text).value_or(0);
    if (value < 0 || value > 100)
        return std::nullopt;
    return value;
}

int vdiProviderIdOf(const QString& text)
{
    return parseWholeNumber(text).value_or(0);
}

QString openDaysText(const std::vector<bool>& workDays)
{
    static const char* const names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    // The positions stand for Monday to Sunday, so a list of another length has no meaning and
    // gives no text. With only the first and third set, the text is "Mon, Wed".
    if (workDays.size() != 7)
        return QString();
    QStringList open;
    for (int i = 0; i < 7; ++i)
        if (workDays[static_cast<std::size_t>(i)])
            open << QString::fromLatin1(names[i]);
    return open.join(QStringLiteral(", "));
}

QString equipmentCodesText(const std::optional<std::vector<locations::Equipment>>& equipment)
{
    if (!equipment)
        return QString();
    QStringList codes;
    for (const auto& piece : *equipment)
        if (!piece.code().empty())
            codes << qs(piece.code());
    // A code may hold commas itself: the text counts the parts between all the commas.
    const QString joined = codes.join(QStringLiteral(","));
    // Codes "A1" and "B2,C3" join to three parts and read "A1 +2". With no codes the split gives
    // one empty part, so the text is empty.
    const QStringList parts = joined.split(QLatin1Char(','));
    if (parts.size() > 1)
        return parts.first() + QStringLiteral(" +") + QString::number(parts.size() - 1);
    return joined;
}

QString addressOnOneLine(const QString& address)
{
    QString out = address;
    // The pairs go first; otherwise the next replacement would leave a carriage return in front of
    // each comma.
    out.replace(QStringLiteral("\r\n"), QStringLiteral(", "));
    out.replace(QLatin1Char('\n'), QStringLiteral(", "));
    return out;
}

QString lastUpdateText(const std::optional<QDateTime>& lastVisitDate, const std::optional<QDateTime>& lastRemoteDexAt,
                       const QDateTime& now)
{
    bool fromVisit = false;
    // With both moments the later one wins, and a tie goes to telemetry. With one, that one is
    // used. With neither, fromVisit is true, but the visit date it picks is none, so the text says
    // unknown.
    if (lastVisitDate && lastRemoteDexAt)
        fromVisit = *lastVisitDate > *lastRemoteDexAt;
    else
        fromVisit = !lastRemoteDexAt;
    const std::optional<QDateTime>& at = fromVisit ? lastVisitDate : lastRemoteDexAt;
    if (!at)
        return QStringLiteral("Last update: unknown");
    // A moment after "now" (a backend clock ahead of this one) is now.
    const qint64 hours = std::max<qint64>(0, at->secsTo(now)) / 3600;
    // Hours are cut, not rounded, and do not turn into days: 5400 seconds read "1h ago", two days
    // "48h ago".
    return QStringLiteral("Last update: ") + QString::number(hours) + QStringLiteral("h ago (") +
           DateFormatter().dateTimeStringWithMonth(at->toLocalTime()) + QStringLiteral(" - ") +
           (fromVisit ? QStringLiteral("Visit") : QStringLiteral("Telemetry")) + QStringLiteral(")");
}

QString productLevelText(double productLevel)
{
    // The level is a fraction of one: 0.756 reads "75.60 %".
    return QString::number(productLevel * 100.0, 'f', 2) + QStringLiteral(" %");
}

QDateTime previousDexDay(const QDateTime& day)
{
    // Steps by calendar date, not by 24 hours, so month ends and clock changes need no care: the
    // day before 1 May is 30 April.
    return dates::dayValue(day.date().addDays(-1));
}

QDateTime nextDexDay(const QDateTime& day)
{
    return dates::dayValue(day.date().addDays(1));
}

QString dexDayLabel(const std::optional<QDateTime>& day, const QDate& today)
{
    if (!day || day->date() == today)
        return QStringLiteral("Today");
    return datetext::formatMmmDd(QDateTime(day->date(), QTime(0, 0)));
}

QDateTime dexDayStart(const QDateTime& day)
{
    // The picker's value is midnight UTC, so its date is taken and local midnight made from it. At
    // UTC+2, converting the instant itself would start at 02:00 and miss the first two hours.
    return dates::localMidnight(day.date());
}

std::vector<dex::Dex> dexReadsOfDay(const std::vector<dex::Dex>& reads, const QDateTime& day)
{
    std::vector<dex::Dex> out;
    // The read's local date is compared with the picker's plain date. At UTC+2 a read of 13 May
    // 23:30 UTC was made at 01:30 on 14 May and belongs to the 14th.
    for (const auto& read : reads)
        if (localFromSeconds(read.created_at().seconds()).date() == day.date())
            out.push_back(read);
    // Reads of the same second keep the order in which they came.
    std::stable_sort(out.begin(), out.end(),
                     [](const dex::Dex& a, const dex::Dex& b) { return a.created_at().seconds() < b.created_at().seconds(); });
    return out;
}

} // namespace olp
