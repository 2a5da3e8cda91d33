/*
 * Turns raw visits, count operations, customers and routes into what the money room shows.
 * createUIVisits joins a visit with its location, customer and route; createUIReports makes bag
 * reports of the result, handleCounterReport works a counter reading into them, mergeReports
 * filters and orders them for the chosen days, and withPendingUploads lays pending changes on top.
 * routeSummaries and bagsToCollect give the totals per route and for the days. Reports are shared
 * pointers, and handleCounterReport changes a matched one in place, so other lists holding it see
 * the change.
 */
#include "blocs/money_room/MoneyRoomRules.h"

#include <QTimeZone>
#include <algorithm>
#include <limits>

#include <QHash>
#include <QSet>

#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "models/Uuids.h"

namespace olp::moneyroom {

namespace {

// A fixed 24 hours, so adding it across a daylight saving change shifts the local clock time.
constexpr qint64 dayMs = 24LL * 60 * 60 * 1000;

// Values outside the int range stop at its ends instead of wrapping: 3,000,000,000 becomes
// 2,147,483,647.
int clampToInt(std::int64_t v)
{
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Only an empty optional gives no date. A stored 0, which is what an unset protobuf timestamp
// reads as, becomes the epoch of 1970.
std::optional<QDateTime> utcOfSeconds(const std::optional<std::int64_t>& seconds)
{
    if (!seconds)
        return std::nullopt;
    return utcFromSeconds(*seconds);
}

bool strictlyInside(const QDateTime& t, const UIDateRange& range)
{
    // Both ends are excluded, and a range without an end contains nothing.
    return t > range.start && range.end && t < *range.end;
}

// A routes date as a calendar date; an unset one (all 0) lies before every real date.
std::optional<QDate> calendarDate(const routes::Date& d)
{
    if (d.year() == 0 && d.month() == 0 && d.day() == 0)
        return std::nullopt;
    return QDate(d.year(), d.month(), d.day());
}

using PairKey = QPair<int, int>;

} // namespace

QDateTime todayUtcMidnight(const QDateTime& now)
{
    // The local calendar date is kept and relabelled as UTC, not converted: 01:30 on 5 March at
    // UTC+2 is still 4 March in UTC, yet the result is 5 March 00:00 UTC.
    return QDateTime(now.toLocalTime().date(), QTime(0, 0), Qt::UTC);
}

UIDateRange defaultUnassignedRange(const QDateTime& now)
{
    const QDateTime local = now.toLocalTime();
    UIDateRange r;
    // Starts 24 hours before today's local midnight, which takes in yesterday. At 15:00 on 5
    // March, with no clock change in between, the range runs from 4 March 00:00 to 5 March 15:00.
    r.start = QDateTime(local.date(), QTime(0, 0), Qt::LocalTime).addMSecs(-dayMs);
    r.end = local;
    return r;
}

UIDateRange rangeOfDates(const DateList& dates, const QDateTime& now)
{
    std::vector<std::optional<QDateTime>> list(dates.begin(), dates.end());
    // With no day chosen, now stands in for the selection, so callers can pass an empty list.
    if (list.empty())
        list.push_back(now);
    if (auto r = UIDateRange::fromListDateTime(list))
        return *r;
    return *UIDateRange::fromListDateTime({now});
}

// Two indexes over the customer locations are built first, then each visit is joined through them:
// SKU location to point of sale, point of sale to customer location, customer location to
// customer. A failed lookup leaves the visit in the list with the text Unknown or route id 0; only
// null messages are dropped. Sales, refunds and change are divided by 100 here, while the coins
// and bills of count operations are taken over undivided.
UIVisitList createUIVisits(const IdMap<locations::Location>& locations, const IdMap<routes::Route>& routes,
                           const std::vector<Shared<visits::Visit>>& visits, const IdMap<customers::Customer>& customers)
{
    // The customer locations by id (a later one wins), and the first customer holding each.
    QHash<int, const customers::Location*> locationById;
    for (const auto& [id, customer] : customers) {
        if (!customer)
            continue;
        // The index stores addresses inside the customer messages, so it must not outlive the
        // customers map; it is used only within this call.
        for (const auto& loc : customer->locations())
            locationById.insert(loc.id(), &loc);
    }
    QHash<int, Shared<customers::Customer>> customerByLocationId;
    for (const auto& [id, customer] : customers) {
        if (!customer)
            continue;
        for (const auto& loc : customer->locations()) {
            if (customerByLocationId.contains(loc.id()))
                continue;
            const customers::Location* chosen = locationById.value(loc.id());
            // Two customers may list the same location id. The index kept the last one met, and
            // the owner is the first customer whose location is that object or has identical
            // bytes; a customer with other content under the same id is passed over.
            if (chosen && (chosen == &loc || chosen->SerializeAsString() == loc.SerializeAsString()))
                customerByLocationId.insert(loc.id(), customer);
        }
    }

    UIVisitList out;
    out.reserve(visits.size());
    for (const auto& message : visits) {
        if (!message)
            continue;
        const visits::Visit& v = *message;
        auto visit = std::make_shared<UIVisit>();
        visit->id = v.id();
        visit->skuLocationId = v.sku_location_id();
        visit->status = qs(v.status());
        visit->cashBagNumber = qs(v.cash_bag_number());
        visit->refId = qs(v.ref_id());
        visit->signs.assign(v.signs().begin(), v.signs().end());
        // An unset timestamp reads as 0 seconds, so the three times set here hold a value in any
        // case. That is why routeSummaries has to compare completedAt with 0 as well.
        visit->createdAt = v.created_at().seconds();
        visit->startedAt = v.started_at().seconds();
        visit->completedAt = v.completed_at().seconds();
        const auto uuid = uuidTextOf(v.uuid());
        visit->uuid = uuid.value_or(QString());
        // Judged by the raw bytes, not by the text: a uuid that is present but for which
        // uuidTextOf yields nothing gives an empty text and isNew false.
        visit->isNew = v.uuid().value().empty();

        const locations::PointOfSale* pos = nullptr;
        if (const auto* loc = locations.find(v.sku_location_id()); loc && *loc && (*loc)->has_point_of_sale())
            pos = &(*loc)->point_of_sale();
        if (pos) {
            visit->posId = pos->id();
            visit->posCode = qs(pos->code());
            visit->posTitle = qs(pos->title());
            if (const customers::Location* cl = locationById.value(pos->location_id())) {
                visit->title = qs(cl->title());
                visit->customerLocationId = cl->id();
            } else {
                visit->title = QStringLiteral("Unknown");
            }
            visit->customer = customerByLocationId.value(pos->location_id());
        } else {
            visit->posId = 0;
            visit->posCode = QStringLiteral("Unknown");
            visit->posTitle = QStringLiteral("Unknown");
            visit->title = QStringLiteral("Unknown");
        }

        if (const auto* route = routes.find(v.route_id()); route && *route) {
            visit->route = *route;
            visit->routeId = (*route)->id();
        } else {
            visit->routeId = 0;
        }
        visit->aiCounted = v.ai_counted();
        // The two over/short figures are assigned only when the message carries them; a carried
        // -250 becomes -2.5.
        if (v.collect().has_meter_os())
            visit->meterOverShort = v.collect().meter_os().value() / 100.0;
        if (v.collect().has_product_os())
            visit->productOverShort = v.collect().product_os().value() / 100.0;
        visit->refunds = v.refunds() / 100.0;
        visit->change = v.change() / 100.0;
        visit->typeOfWork = qs(v.type_of_work());
        visit->typeOfWorkActual = qs(v.type_of_work_actual());
        visit->dexFileId = v.dex_file_id();
        visit->filledToParEnd = v.filled().to_par_end();
        visit->filledToParStart = v.filled().to_par_start();
        visit->collect = Collect::fromGrpc(v.collect());
        visit->totalProductSales = v.total_product_sales() / 100.0;
        visit->totalActualSales = v.total_actual_sales() / 100.0;
        visit->adds = v.adds();
        visit->estimatedBringbacks = v.estimated_bringbacks();
        visit->spoiled = v.spoiled();
        visit->removed = v.removed();
        visit->slowSales = v.exceptions().slow_sales();
        visit->stockout = v.exceptions().stockout();
        visit->noDex = v.exceptions().no_dex();
        visit->dexPriceMismatch = v.exceptions().dex_price_mismatch();
        visit->hasActualPlanogram = v.has_actual_planogram();
        std::vector<UICountMoneyOperation> counted;
        counted.reserve(static_cast<std::size_t>(v.count_money_operations_size()));
        for (const auto& op : v.count_money_operations()) {
            UICountMoneyOperation c;
            c.cashBagNumber = qs(op.cash_bag_number());
            c.coins = op.coins();
            c.bills = op.bills();
            c.uuid = qs(op.uuid());
            c.routeId = op.route_id();
            c.timestamp = utcDateTime(op.created_at());
            counted.push_back(std::move(c));
        }
        visit->countMoneyOperations = std::move(counted);

        if (visit->totalProductSales < lowSalesThreshold)
            visit->exceptionTexts << QStringLiteral("Low Sales ") + currencyText(visit->totalProductSales);
        else if (visit->totalProductSales > highSalesThreshold)
            visit->exceptionTexts << QStringLiteral("High Sales ") + currencyText(visit->totalProductSales);
        // An end balance of exactly 0, which is also what an unset protobuf number reads as, gets
        // no text. 0.35 is reported as low with 35 percent, 0.5 up to just below 1 adds nothing,
        // and 1 or more is reported as high.
        if (visit->filledToParEnd < 0.5 && visit->filledToParEnd != 0)
            visit->exceptionTexts << QStringLiteral("Low End Balance ") + fixedText(visit->filledToParEnd * 100, 2) + QStringLiteral(" %");
        if (visit->filledToParEnd >= 1)
            visit->exceptionTexts << QStringLiteral("High End Balance");
        out.push_back(std::move(visit));
    }
    return out;
}

bool isCompletedVisitWithBag(const visits::Visit& visit)
{
    // A completion time that is present but 0 counts as not completed, and the status is compared
    // without regard to case.
    return visit.has_completed_at() && visit.completed_at().seconds() != 0 && !visit.cash_bag_number().empty() &&
           qs(visit.status()).toLower() == QLatin1String("completed");
}

// The visit must not be null. Without count operations the report describes a bag still to be
// counted, dated by the visit's creation and given the uuid passed in. Otherwise the last
// operation supplies amounts, date, route and uuid, and newUuid goes unused.
ReportPtr visitReport(const std::shared_ptr<UIVisit>& visit, const QString& newUuid)
{
    auto r = std::make_shared<UIDiruvurReport>();
    const bool hasOps = visit->countMoneyOperations && !visit->countMoneyOperations->empty();
    if (!hasOps) {
        r->uuid = newUuid;
        r->reportDate = utcOfSeconds(visit->createdAt);
        r->bagNumber = visit->cashBagNumber;
        r->state = UIDiruvurReportState::notCounted;
    } else {
        const UICountMoneyOperation& last = visit->countMoneyOperations->back();
        r->reportDate = last.timestamp;
        r->uuid = last.uuid;
        r->coins = last.coins;
        r->bills = last.bills;
        r->routeId = last.routeId;
        r->state = UIDiruvurReportState::counted;
        // Only the part before the first arrow is compared. For visit bag 12, an operation bag of
        // 12 or 12→15 leaves the number at 12, while an operation bag of 15 gives 12→15.
        const QString before = last.cashBagNumber.section(QStringLiteral("→"), 0, 0);
        if (last.cashBagNumber == visit->cashBagNumber || before == visit->cashBagNumber)
            r->bagNumber = visit->cashBagNumber;
        else
            r->bagNumber = visit->cashBagNumber + QStringLiteral("→") + last.cashBagNumber;
    }
    r->visit = visit;
    r->visitId = visit->id;
    r->visitUuid = visit->uuid;
    return r;
}

ReportPtr unassignedReport(const visits::CountOperation& op)
{
    auto r = std::make_shared<UIDiruvurReport>();
    r->bagNumber = qs(op.cash_bag_number());
    r->log = qs(op.log());
    r->uuid = qs(op.uuid());
    // An operation the backend never updated has no update time: its creation stands in.
    const std::int64_t updated = op.updated_at().seconds();
    r->reportDate = utcFromSeconds(updated != 0 ? updated : op.created_at().seconds());
    r->coins = op.coins();
    r->bills = op.bills();
    r->routeId = op.route_id();
    r->note = qs(op.note());
    r->isFromBle = true;
    r->state = UIDiruvurReportState::notAssigned;
    return r;
}

ReportList createUIReports(const UIVisitList& visits, const CountOperationList& operations)
{
    ReportList out;
    out.reserve(visits.size() + operations.size());
    // An uncounted visit gets a new uuid on each call, so its report cannot be recognised by uuid
    // after a rebuild; withPendingUploads searches by visit id first.
    for (const auto& v : visits)
        out.push_back(visitReport(v, newUuid()));
    for (const auto& op : operations)
        out.push_back(unassignedReport(op));
    return out;
}

CountOperationList operationsOfRoute(const CountOperationList& operations, std::optional<int> routeId)
{
    if (!routeId)
        return operations;
    CountOperationList out;
    // Operations with route id 0 pass whichever route is asked for: with route 7 chosen, ids 7 and
    // 0 stay and 9 goes.
    for (const auto& op : operations)
        if (op.route_id() == *routeId || op.route_id() == 0)
            out.push_back(op);
    return out;
}

// A counter reading is tied to a bag by its number alone. Exactly one match is updated in place,
// so the report object inside routeReports changes too. With no match or several, a new unassigned
// report is made for the selected route, and in the case of several its note says so. The counter
// list passed in is not altered; the outcome carries the updated copy together with the report
// concerned.
CounterReportOutcome handleCounterReport(const ReportList& routeReports, const ReportList& counterReports,
                                         const DiruvurReport& counter, int selectedRouteId, const QString& newUuid,
                                         const QDateTime& nowUtc)
{
    ReportList matches;
    for (const auto& r : routeReports)
        if (r && r->bagNumber && *r->bagNumber == counter.bagNumber)
            matches.push_back(r);
    ReportPtr match = matches.size() == 1 ? matches.front() : nullptr;
    const QString note = matches.size() >= 2 ? QStringLiteral("Multiple visits with same cash bag number found") : QString();

    CounterReportOutcome out;
    out.counterReports = counterReports;
    if (!match) {
        auto r = std::make_shared<UIDiruvurReport>();
        r->bagNumber = counter.bagNumber;
        r->coins = clampToInt(counter.coins);
        r->bills = clampToInt(counter.bills);
        r->log = counter.log;
        r->uuid = newUuid;
        r->reportDate = nowUtc;
        r->isFromBle = true;
        r->note = note;
        r->routeId = selectedRouteId;
        r->state = UIDiruvurReportState::notAssigned;
        out.counterReports.push_back(r);
        out.report = r;
        return out;
    }
    match->bagNumber = counter.bagNumber;
    match->coins = clampToInt(counter.coins);
    match->bills = clampToInt(counter.bills);
    match->log = counter.log;
    match->state = match->visit ? UIDiruvurReportState::counted : UIDiruvurReportState::notAssigned;
    // A report tied to a visit keeps its uuid, so the erase below finds an earlier counter entry
    // of the same report; one without a visit takes the new uuid.
    if (!match->visit)
        match->uuid = newUuid;
    match->reportDate = nowUtc;
    match->isFromBle = true;
    // Runs after the uuid may have changed, so match itself, if the list already holds it, is
    // taken out and then appended once instead of appearing twice.
    std::erase_if(out.counterReports, [&](const ReportPtr& r) { return r && r->uuid == match->uuid; });
    out.counterReports.push_back(match);
    out.report = match;
    return out;
}

namespace {

void sortByReportDate(ReportList& reports)
{
    // Reports without a date come first, and equal dates keep their order. When both dates are
    // missing the result is false, as std::stable_sort needs a consistent ordering. The list must
    // hold no null pointers.
    std::stable_sort(reports.begin(), reports.end(), [](const ReportPtr& a, const ReportPtr& b) {
        if (!a->reportDate || !b->reportDate)
            return !a->reportDate && b->reportDate;
        return *a->reportDate < *b->reportDate;
    });
}

} // namespace

// Joins both lists by uuid, then cuts the result to the chosen days. Counter reports take part
// only when their route is the selected one, and they go in second so that the counter's version
// replaces the route's version of the same report. Unassigned bags pass regardless of the days.
ReportList mergeReports(const ReportList& routeReports, const ReportList& counterReports, const DateList& dates,
                        int selectedRouteId, const QDateTime& now)
{
    const UIDateRange window = rangeOfDates(dates, now);
    ReportList merged;
    QHash<QString, std::size_t> at;
    // The hash maps a uuid to its position in merged, so a replacement keeps the place of the
    // first: A, B followed by a newer A gives newer A, B.
    auto put = [&](const ReportPtr& r) {
        if (auto it = at.find(r->uuid); it != at.end()) {
            merged[*it] = r;
        } else {
            at.insert(r->uuid, merged.size());
            merged.push_back(r);
        }
    };
    for (const auto& r : routeReports)
        if (r)
            put(r);
    for (const auto& r : counterReports)
        if (r && r->routeId && *r->routeId == selectedRouteId)
            put(r);

    ReportList kept;
    for (const auto& r : merged) {
        if (r->state == UIDiruvurReportState::notAssigned) {
            kept.push_back(r);
            continue;
        }
        // A bag with a visit is judged by when the visit started, not by when it was counted: a
        // visit of Monday counted on Wednesday belongs to Monday. Without a date the report is
        // dropped.
        const std::optional<QDateTime> date = r->visit ? utcOfSeconds(r->visit->startedAt) : r->reportDate;
        if (date && strictlyInside(*date, window))
            kept.push_back(r);
    }
    sortByReportDate(kept);
    return kept;
}

// Each pending upload is shown as a new copy, so the report objects passed in stay unchanged. It
// replaces the report of the same visit or, when it names no visit, the one with the same uuid;
// failing that, it is added as an unassigned bag if the route allows. The list is sorted again
// because the copies bring their own dates.
ReportList withPendingUploads(const ReportList& reports, const std::vector<UIDiruvurReport>& pending, std::optional<int> routeId)
{
    if (pending.empty())
        return reports;
    ReportList out = reports;
    for (const UIDiruvurReport& p : pending) {
        auto sameVisit = [&](const ReportPtr& r) { return r && p.visitId && r->visit && r->visitId == p.visitId; };
        auto sameUuid = [&](const ReportPtr& r) { return r && r->uuid == p.uuid; };
        auto at = std::find_if(out.begin(), out.end(), sameVisit);
        if (at == out.end() && p.visitId)
            continue; // a bag of a visit this list does not hold
        if (at == out.end())
            at = std::find_if(out.begin(), out.end(), sameUuid);
        auto shown = std::make_shared<UIDiruvurReport>(p);
        shown->uploadPending = true;
        if (at != out.end()) {
            // The pending copy may carry only the visit id; the visit object is then taken over
            // from the report it replaces, or the next line would show the bag as unassigned.
            if (!shown->visit && (*at)->visit && p.visitId)
                shown->visit = (*at)->visit;
            shown->state = shown->visit ? UIDiruvurReportState::counted : UIDiruvurReportState::notAssigned;
            *at = shown;
            // An unassigned bag given to a visit is no longer unassigned.
            const ReportPtr kept = shown;
            // The pointer comparison spares the entry just placed, which has the same uuid as
            // those to be removed.
            std::erase_if(out, [&](const ReportPtr& r) { return r != kept && sameUuid(r); });
            continue;
        }
        const int route = p.routeId.value_or(0);
        // Without a chosen route such a bag is added in any case; with one, a bag of route 0 or of
        // no route still is, in line with operationsOfRoute.
        if (routeId && route != 0 && route != *routeId)
            continue;
        shown->state = UIDiruvurReportState::notAssigned;
        out.push_back(shown);
    }
    sortByReportDate(out);
    return out;
}

// Builds a new report instead of changing the selected one, so lists sharing the selected report
// are unaffected. The uuid is carried over, which lets withPendingUploads remove the unassigned
// entry of the same bag. Without a visit, the visit fields and the route are not filled in.
ReportPtr assignedReport(const UIDiruvurReport& selected, const std::shared_ptr<UIVisit>& visit, const QDateTime& nowUtc)
{
    auto r = std::make_shared<UIDiruvurReport>();
    r->bagNumber = selected.bagNumber;
    r->coins = selected.coins;
    r->bills = selected.bills;
    r->state = selected.state;
    r->log = selected.log;
    r->uuid = selected.uuid;
    r->visit = visit;
    if (visit) {
        r->visitId = visit->id;
        r->visitUuid = visit->uuid;
        r->routeId = visit->routeId;
    }
    r->reportDate = nowUtc;
    r->isFromBle = true;
    r->synced = false;
    return r;
}

UIDiruvurReport reportForUpload(const UIDiruvurReport& report)
{
    UIDiruvurReport r = report;
    // Absent amounts become 0 in the copy only; the caller's report keeps them absent.
    if (!r.coins)
        r.coins = 0;
    if (!r.bills)
        r.bills = 0;
    return r;
}

// A route gets a summary only once one of its bags qualifies, so routes with nothing in the window
// do not appear. Uncounted bags are tallied first, then counted ones with their amounts; abandoned
// operations are counted last, for the routes already found, and do not bring in a route by
// themselves.
std::vector<std::shared_ptr<UIRouteWithDate>> routeSummaries(const std::vector<std::shared_ptr<UIRoute>>& routes,
                                                             const UIVisitList& notCounted,
                                                             const CountOperationList& abandoned,
                                                             const UIVisitList& counted, const DateList& dates,
                                                             const QDateTime& now)
{
    const UIDateRange window = rangeOfDates(dates, now);
    QHash<int, std::shared_ptr<UIRoute>> routeById;
    for (const auto& r : routes)
        if (r && r->id)
            routeById.insert(*r->id, r);

    std::vector<std::shared_ptr<UIRouteWithDate>> out;
    QHash<int, std::shared_ptr<UIRouteWithDate>> byRoute;
    auto qualifies = [&](const std::shared_ptr<UIVisit>& v) {
        if (!v || v->cashBagNumber.isEmpty() || !v->startedAt || !v->completedAt || *v->completedAt == 0)
            return false;
        if (!strictlyInside(utcFromSeconds(*v->startedAt), window))
            return false;
        // The route must be among the given routes: summaryOf then finds a non-null route, on
        // which the sort at the end relies.
        return v->route && routeById.contains(v->routeId);
    };
    auto summaryOf = [&](int routeId) {
        auto& s = byRoute[routeId];
        if (!s) {
            s = std::make_shared<UIRouteWithDate>();
            s->dates = dates;
            s->route = routeById.value(routeId);
            out.push_back(s);
        }
        return s;
    };
    for (const auto& v : notCounted)
        if (qualifies(v))
            ++summaryOf(v->routeId)->uncountedBags;
    // Amounts are summed in 64 bits and cut to int only at the end, so a large total stops at the
    // int limit instead of overflowing midway. A bag with 1250 in coins and 4000 in bills adds
    // 5250.
    QHash<int, std::int64_t> amounts;
    for (const auto& v : counted) {
        if (!qualifies(v))
            continue;
        std::int64_t amount = 0;
        if (v->countMoneyOperations && !v->countMoneyOperations->empty()) {
            const auto& first = v->countMoneyOperations->front();
            amount = static_cast<std::int64_t>(first.coins) + first.bills;
        }
        ++summaryOf(v->routeId)->countedBags;
        amounts[v->routeId] += amount;
    }
    for (const auto& s : out) {
        const int id = s->route && s->route->id ? *s->route->id : 0;
        s->countedAmount = clampToInt(amounts.value(id));
        s->countOperationCount = static_cast<int>(
            std::count_if(abandoned.begin(), abandoned.end(), [id](const visits::CountOperation& op) { return op.route_id() == id; }));
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->route->code < b->route->code; });
    return out;
}

QDateTime timestampToDateTime(const google::protobuf::Timestamp& ts)
{
    return utcFromSeconds(ts.seconds());
}

std::vector<QDateTime> daysInIntervalInterval(const UIDateRange& range)
{
    std::vector<QDateTime> out;
    if (!range.end)
        return {range.start};
    // Whole days are counted and the start is included: 1 March 00:00 to 3 March 12:00 is 60
    // hours, so days is 2 and three dates come out. An end a full day or more before the start
    // gives an empty list.
    const qint64 days = range.start.msecsTo(*range.end) / dayMs;
    for (qint64 i = 0; i <= days; ++i)
        out.push_back(range.start.addMSecs(i * dayMs));
    return out;
}

bool isInTheSameDayScheduleItem(const routes::ScheduleItem& item, const DateList& dates, const QDateTime& now)
{
    const int cycle = item.weeks_in_rotation() * 7;
    // A rotation of 0 weeks would make the modulo below divide by zero, so such an item matches no
    // day.
    if (cycle <= 0)
        return false;
    const DateList picked = dates.empty() ? DateList{now.toUTC()} : dates;
    const UIDateRange range = rangeOfDates(picked, now);
    // The selected days as local calendar dates; the item's start as its UTC date.
    const QDate first = range.start.toLocalTime().date();
    const QDate last = range.end ? range.end->toLocalTime().date() : first;
    const QDate start = timestampToDateTime(item.start_date()).date();
    bool matches = false;
    for (QDate day = first; day <= last && !matches; day = day.addDays(1)) {
        const qint64 n = start.daysTo(day);
        // C++ leaves a negative remainder for days before the start, hence the second step. With 2
        // weeks the cycle is 14: 17 days after the start gives 3, and 3 days before it gives 11.
        // day_in_cycle therefore counts from 0, the start date itself.
        const qint64 m = ((n % cycle) + cycle) % cycle;
        matches = m == item.day_in_cycle();
    }
    if (!matches)
        return false;
    const std::optional<QDate> rangeStart = calendarDate(item.range_start());
    const std::optional<QDate> rangeEnd = calendarDate(item.range_end());
    const bool afterStart = !rangeStart || first > *rangeStart;
    const bool beforeEnd = rangeEnd && last < *rangeEnd;
    return afterStart && beforeEnd;
}

// Counts distinct pairs of route and point of sale, so a stop both scheduled and added by an
// override counts once. Cancellations are subtracted last and win over both. With stops 5 and 6
// scheduled, 7 added and 6 cancelled on one route, the result is 2. Overrides count only for
// routes that have a summary, so the summaries should be built for the same dates.
int bagsToCollect(const std::vector<std::shared_ptr<UIRouteWithDate>>& summaries,
                  const std::vector<Shared<routes::OneDayOverride>>& overrides, const DateList& dates, const QDateTime& now)
{
    const UIDateRange window = rangeOfDates(dates, now);
    QSet<int> routeIds;
    for (const auto& s : summaries)
        if (s->route && s->route->id)
            routeIds.insert(*s->route->id);
    QSet<PairKey> added;
    QSet<PairKey> cancelled;
    for (const auto& o : overrides) {
        if (!o || !routeIds.contains(o->route_id()))
            continue;
        if (!strictlyInside(timestampToDateTime(o->planned_date()), window))
            continue;
        const PairKey key(o->route_id(), o->point_of_sale_id());
        if (o->canceled())
            cancelled.insert(key);
        else if (qs(o->type_of_work()) == QLatin1String("collect"))
            added.insert(key);
    }
    QSet<PairKey> keys = added;
    for (const auto& s : summaries) {
        if (!s->route || !s->route->schedules)
            continue;
        for (const auto& item : *s->route->schedules)
            if (qs(item.type_of_work()) == QLatin1String("collect") && isInTheSameDayScheduleItem(item, dates, now))
                keys.insert(PairKey(item.route_id(), item.point_of_sale_id()));
    }
    keys.subtract(cancelled);
    return static_cast<int>(keys.size());
}

std::vector<std::shared_ptr<UICountMoneyOperation>> abandonedByDate(const CountOperationList& operations,
                                                                    const UIDateRange& range,
                                                                    const IdMap<routes::Route>& routes)
{
    // A real range is widened by 24 hours on each side, ends excluded: 2 March 00:00 to 3 March
    // 00:00 UTC keeps what lies after 1 March 00:00 and before 4 March 00:00. A missing end, or
    // one equal to the start, selects a single calendar day instead.
    const bool span = range.end && !sameDateTime(range.start, *range.end);
    std::vector<std::shared_ptr<UICountMoneyOperation>> out;
    for (const auto& op : operations) {
        auto c = std::make_shared<UICountMoneyOperation>(UICountMoneyOperation::from(op));
        // An operation whose route id is not in the map is still listed, just without a route
        // taken from it.
        if (const auto* r = routes.find(c->routeId))
            c->route = *r;
        bool keep = false;
        if (span)
            keep = c->timestamp > range.start.toUTC().addMSecs(-dayMs) && c->timestamp < range.end->toUTC().addMSecs(dayMs);
        else
            keep = c->timestamp.toUTC().date() == range.start.date();
        if (keep)
            out.push_back(std::move(c));
    }
    return out;
}

std::optional<UIDateRange> unassignedTileRange(const CountOperationList& operations)
{
    if (operations.empty())
        return std::nullopt;
    // The extremes start out reversed so that the first operation sets both.
    std::int64_t first = std::numeric_limits<std::int64_t>::max();
    std::int64_t last = std::numeric_limits<std::int64_t>::min();
    for (const auto& op : operations) {
        first = std::min<std::int64_t>(first, op.created_at().seconds());
        last = std::max<std::int64_t>(last, op.created_at().seconds());
    }
    UIDateRange r;
    r.start = utcFromSeconds(first);
    // The end lies 24 hours past the newest creation time: operations created at seconds 1000 and
    // 5000 give 1000 to 91400. Even a single operation thus yields an end that differs from the
    // start, and abandonedByDate treats it as a span.
    r.end = utcFromSeconds(last).addMSecs(dayMs);
    return r;
}

} // namespace olp::moneyroom
