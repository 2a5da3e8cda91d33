/*
 * Passes the chosen route and day on to the calendar and turns the stops that come back into rows
 * completed with pick orders and totals. Incoming row lists are published at once without orders,
 * then queued; one list at a time is loaded, pick orders first and totals after them. A generation
 * counter, raised when the route is dropped or the page is hidden, makes the answer of a load
 * already running count for nothing. Status taps take a separate path: save an override, reload
 * the overrides around the day, then report whether the save worked.
 */
#include "blocs/routes/ManualScheduleBloc.h"

#include <algorithm>

#include <QHash>
#include <QPointer>

#include "blocs/routes/CalendarScheduleBloc.h"
#include "clients/Ridozudo.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

constexpr qint64 kDaySeconds = 86400;
constexpr int kWindowDays = 150;
constexpr int kReloadDays = 30;

} // namespace

// Leaves `today` empty, which the constructor of the bloc fills with the platform clock. The save
// result is reduced to its success flag.
ManualScheduleBackend ManualScheduleBackend::ridozudo()
{
    ManualScheduleBackend b;
    b.loadPickOrders = [](const QDateTime& day) { return Ridozudo::instance().loadPickOrders(day); };
    b.loadEstimatedTotals = [](const QDateTime& day, const std::vector<int>& ids) {
        return Ridozudo::instance().loadEstimatePickOrdersTotals(day, ids);
    };
    b.setOneDayOverrides = [](const std::vector<routes::OneDayOverride>& overrides) {
        return Ridozudo::instance().setOneDayOverrides(overrides).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.loadOneDayOverrides = [](const QDateTime& from, const QDateTime& to) { return Ridozudo::instance().loadOneDayOverrides(from, to); };
    return b;
}

namespace manualschedule {

// Relabels the local date as UTC and does not convert the instant: at 23:00 on 5 May in a zone
// five hours behind UTC the result is 5 May 00:00 UTC, although it is already 6 May there.
QDateTime midnightOf(const QDate& localDate)
{
    return QDateTime(localDate, QTime(0, 0), Qt::UTC);
}

// The rows are shared with the stops, not copied, so later changes to a row are seen through both.
ScheduleRowList rowsOf(const std::vector<std::shared_ptr<UIScheduleItemStop>>& stops)
{
    ScheduleRowList out;
    for (const auto& stop : stops)
        if (stop)
            for (const auto& row : stop->poses())
                out.push_back(row);
    return out;
}

ScheduleRowList withPickOrders(const ScheduleRowList& rows, const std::vector<pick_orders::PickOrder>& pickOrders,
                               const std::vector<pick_orders::EstimatedOrderTotals>& totals)
{
    // One row per point of sale; a later row keeps the earlier one's place.
    ScheduleRowList unique;
    QHash<int, std::size_t> placeOf;
    for (const auto& row : rows) {
        if (!row)
            continue;
        // Rows without a point of sale all use id 0 and collapse into one. For the ids 4, 9, 4 the
        // result has two rows: the second 4 in first place, then 9.
        const int id = row->pos ? row->pos->id : 0;
        if (auto it = placeOf.constFind(id); it != placeOf.constEnd())
            unique[*it] = row;
        else {
            placeOf.insert(id, unique.size());
            unique.push_back(row);
        }
    }
    QHash<int, const pick_orders::PickOrder*> orderOf;
    // Inserting replaces, so if a point of sale has several orders the last one wins. The map
    // holds pointers into the argument, valid only during this call.
    for (const auto& order : pickOrders)
        orderOf.insert(order.point_of_sale_id(), &order);
    QHash<int, const pick_orders::EstimatedOrderTotals*> totalsOf;
    for (const auto& t : totals)
        totalsOf.insert(t.point_of_sale_id(), &t);
    // Writes into the shared rows, so other holders of the same rows see it too. Both fields are
    // set even when nothing was found, which clears values left from an earlier load.
    for (const auto& row : unique) {
        const int id = row->pos ? row->pos->id : 0;
        const auto* order = orderOf.value(id);
        row->pickOrder = order ? std::optional<pick_orders::PickOrder>(*order) : std::nullopt;
        const auto* t = totalsOf.value(id);
        row->estimatedOrderTotals = t ? std::optional<pick_orders::EstimatedOrderTotals>(*t) : std::nullopt;
    }
    return unique;
}

routes::OneDayOverride toggleOverride(const SchedulePos1& row, const QDateTime& day)
{
    routes::OneDayOverride o;
    if (row.route && row.route->id)
        o.set_route_id(*row.route->id);
    if (row.pos)
        o.set_point_of_sale_id(row.pos->id);
    o.set_type_of_work("collect");
    o.set_inventory(false);
    o.set_skip_pick_order(false);
    // The override is the opposite of the present state: a scheduled row gets a cancellation, an
    // unscheduled one gets an added visit, and only the latter carries a number of visits.
    o.set_canceled(row.isScheduledForDate);
    o.mutable_planned_date()->set_seconds(day.toSecsSinceEpoch());
    if (!row.isScheduledForDate)
        o.mutable_number_of_visits()->set_value(1);
    return o;
}

} // namespace manualschedule

ManualScheduleBloc::ManualScheduleBloc(ManualScheduleBackend backend, std::weak_ptr<CalendarScheduleBloc> calendar, QObject* parent)
    : QObject(parent), backend_(std::move(backend)), calendar_(std::move(calendar))
{
    // Has to come before the first use of today(), which calls this function to set the starting
    // date.
    if (!backend_.today)
        backend_.today = []() { return Platform::instance().clock().now().toLocalTime().date(); };
    chosenDate_.add(today());
    loading_.add(false);
}

ManualScheduleBloc::~ManualScheduleBloc() = default;

QDateTime ManualScheduleBloc::today() const
{
    return manualschedule::midnightOf(backend_.today());
}

// A route without an id counts as not chosen, just like no route at all.
bool ManualScheduleBloc::routeChosen() const
{
    const auto route = chosenRoute_.valueOr(nullptr);
    return route && route->id;
}

void ManualScheduleBloc::selectRoute(const std::shared_ptr<UIRoute>& route)
{
    if (auto c = calendar_.lock())
        c->filters().selectFilterRoutes(route ? UIRouteList{route} : UIRouteList{});
    // Raising the generation voids a load still running. `busy_` is left alone, because that load
    // still ends in its own callback, which releases it.
    if (!route || !route->id) {
        // The rows of another route are no longer the answer.
        ++generation_;
        queue_.clear();
        latest_.reset();
        withPickOrders_.forget();
        withoutPickOrders_.forget();
    }
    // Announced after the lists are forgotten, so a listener that hears of the missing route does
    // not find old rows.
    chosenRoute_.add(route);
}

// Searches the list piped in from outside, so a call before that list has arrived changes nothing.
void ManualScheduleBloc::selectRouteById(int routeId)
{
    for (const auto& route : routeList_)
        if (route && route->id && *route->id == routeId) {
            chosenRoute_.add(route);
            if (auto c = calendar_.lock())
                c->filters().selectFilterRoutes(UIRouteList{route});
            return;
        }
}

void ManualScheduleBloc::selectDate(const QDateTime& date)
{
    // Set before the calendar is told, because a load started by the calendar's new rows reads its
    // day from here.
    chosenDate_.add(date);
    if (auto c = calendar_.lock())
        c->selectDate(date);
}

void ManualScheduleBloc::selectPreviousDate()
{
    // Adding seconds moves by exactly one calendar day because the chosen dates are UTC midnights,
    // where no day is shorter or longer.
    selectDate(chosenDate_.value().addSecs(-kDaySeconds));
}

void ManualScheduleBloc::selectNextDate()
{
    selectDate(chosenDate_.value().addSecs(kDaySeconds));
}

void ManualScheduleBloc::setDefault()
{
    ++generation_;
    queue_.clear();
    latest_.reset();
    withPickOrders_.forget();
    withoutPickOrders_.forget();
    chosenRoute_.add(nullptr);
    // Read once, so the chosen date and the window start agree even if midnight passes in between.
    const QDateTime day = today();
    selectDate(day);
    if (auto c = calendar_.lock()) {
        c->filters().clearAllFilters();
        c->setWindow(day, day.addSecs(kWindowDays * kDaySeconds), true);
    }
}

rx::Future<bool> ManualScheduleBloc::toggleSchedule(const std::shared_ptr<SchedulePos1>& row)
{
    if (!row || !chosenDate_.hasValue()) {
        consolePrint(QStringLiteral("Selected date is null."));
        return rx::Future<bool>::ready(false);
    }
    // Fixed at the start: a change of the chosen date while the save is running does not move the
    // reload to another day.
    const QDateTime day = chosenDate_.value();
    auto o = manualschedule::toggleOverride(*row, day);
    // The row's own route comes first; the chosen route only fills in for a row that has none.
    if (!o.has_route_id())
        if (const auto route = chosenRoute_.valueOr(nullptr); route && route->id)
            o.set_route_id(*route->id);
    rx::Promise<bool> done;
    if (!backend_.setOneDayOverrides) {
        done.resolve(false);
        return done.future();
    }
    // Saved or not, the overrides around the day are read again, so the rows show what the
    // backend holds (a refused save has told the user already, through the client).
    auto reloadThen = [done, reload = backend_.loadOneDayOverrides, day](bool saved) {
        // Without a reload function the result of the save is the whole answer.
        if (!reload) {
            done.resolve(saved);
            return;
        }
        // Covers 30 days on either side: for 15 June, 16 May to 15 July. A failed reload does not
        // change the answer, which speaks of the save alone.
        reload(day.addDays(-kReloadDays), day.addDays(kReloadDays))
            .then(
                [done, saved](const rx::Unit&) {
                    if (saved)
                        consolePrint(QStringLiteral("Success call toggle"));
                    done.resolve(saved);
                },
                // The calendar catches up on its next reload.
                [done, saved](const rx::Error&) { done.resolve(saved); });
    };
    // A refused save and a failed one both go on to the reload. The callbacks hold copies and not
    // `this`, so the future is still answered if the bloc is gone by then.
    backend_.setOneDayOverrides({o}).then(
        [reloadThen](bool saved) {
            if (!saved)
                consolePrint(QStringLiteral("Error toggling schedule: the override was not saved"));
            reloadThen(saved);
        },
        [reloadThen](const rx::Error& e) {
            consolePrint(QStringLiteral("Error toggling schedule: ") + rx::errorMessage(e));
            reloadThen(false);
        });
    return done.future();
}

void ManualScheduleBloc::inScheduleStops(const std::vector<std::shared_ptr<UIScheduleItemStop>>& stops)
{
    updateScheduleCache(manualschedule::rowsOf(stops));
}

void ManualScheduleBloc::setShown(bool shown)
{
    if (shown == shown_)
        return;
    shown_ = shown;
    // Hiding does not stop a running load, it only makes its answer void. While one runs,
    // `loading_` is left for that load's end to update.
    if (!shown) {
        ++generation_;
        queue_.clear();
        if (!busy_)
            loading_.add(false);
        return;
    }
    // If the load from before hiding is still running, the list waits in the queue and is picked
    // up when that load ends.
    if (latest_ && routeChosen()) {
        queue_.push_back(*latest_);
        processNext();
    }
}

// Rows that arrive with no route chosen are dropped. While the page is hidden they are still
// published without orders and remembered in `latest_`, but no load starts.
void ManualScheduleBloc::updateScheduleCache(const ScheduleRowList& rows)
{
    if (!routeChosen())
        return;
    withoutPickOrders_.add(rows);
    latest_ = rows;
    if (!shown_)
        return;
    queue_.push_back(rows);
    processNext();
}

void ManualScheduleBloc::processNext()
{
    // Called after each change to the queue and at the end of each load; this guard keeps it to
    // one load at a time.
    if (busy_ || queue_.empty() || !shown_)
        return;
    // Only the newest waiting list matters once the loads of the one before have ended.
    while (queue_.size() > 1)
        queue_.pop_front();
    // Raised before any load starts: a load that answers at once would lower it in `finish`, and
    // raising it afterwards would block the queue for good.
    busy_ = true;
    loading_.add(true);
    const ScheduleRowList rows = queue_.front();
    queue_.pop_front();
    // Day and generation are noted now, since both may change before the answers arrive.
    const QDateTime day = chosenDate_.value();
    const int generation = generation_;
    std::vector<int> ids;
    for (const auto& row : rows)
        if (row && row->pos && std::find(ids.begin(), ids.end(), row->pos->id) == ids.end())
            ids.push_back(row->pos->id);

    // Becomes null when the bloc is deleted, so a late answer is ignored instead of touching a
    // dead object.
    QPointer<ManualScheduleBloc> self(this);
    auto finish = [self, rows, generation](const std::vector<pick_orders::PickOrder>& orders,
                                           const std::vector<pick_orders::EstimatedOrderTotals>& totals) {
        if (!self)
            return;
        // Released even if the answer is void, or no later list would ever load. Example: started
        // in generation 4 and now at 5, the rows are not published but the next list starts.
        self->busy_ = false;
        if (generation == self->generation_ && self->routeChosen())
            self->withPickOrders_.add(manualschedule::withPickOrders(rows, orders, totals));
        // Stays true while another list waits, so the indicator does not drop between two loads.
        self->loading_.add(!self->queue_.empty());
        self->processNext();
    };
    // Copied out of `backend_`, because the pick orders may arrive after the bloc and its members
    // are gone.
    auto totalsLoad = backend_.loadEstimatedTotals;
    auto loadTotals = [totalsLoad, day, ids, finish](const std::vector<pick_orders::PickOrder>& orders) {
        if (!totalsLoad) {
            finish(orders, {});
            return;
        }
        // Missing totals, by failure or by an empty answer, become an empty list, so the rows are
        // still published with their pick orders.
        totalsLoad(day, ids)
            .then([finish, orders](const std::optional<std::vector<pick_orders::EstimatedOrderTotals>>& totals) {
                finish(orders, totals.value_or(std::vector<pick_orders::EstimatedOrderTotals>{}));
            },
                  [finish, orders](const rx::Error&) { finish(orders, {}); });
    };
    if (!backend_.loadPickOrders) {
        loadTotals({});
        return;
    }
    // Totals are requested whether or not the pick orders came; a failure here just means rows
    // without pick orders.
    backend_.loadPickOrders(day).then(
        [loadTotals](const std::optional<std::vector<pick_orders::PickOrder>>& orders) {
            loadTotals(orders.value_or(std::vector<pick_orders::PickOrder>{}));
        },
        [loadTotals](const rx::Error&) { loadTotals({}); });
}

} // namespace olp
