/*
 * Keeps the live route list and the state of the route editor, joining backend streams to the pure
 * functions in routerules. Backend values are forwarded into the bloc's own subjects, combined
 * into a list, and then indexed by id. Editing starts with createRoute or editRoute; until then
 * the setters do nothing and validateRoute and uploadRoute give false. The setters change the one
 * shared editing object in place and publish it again. Saving takes two calls, since uploadRoute
 * does not validate.
 */
#include "blocs/routes/RoutesBloc.h"

#include <QElapsedTimer>

#include "clients/Ridozudo.h"
#include "models/UIRoute.h"
#include "models/UITruck.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

// Leaves the clock unset, which the constructor fills in. The update and archive calls reduce the
// server's response to its success flag.
RoutesBackend RoutesBackend::ridozudo()
{
    RoutesBackend b;
    auto& client = Ridozudo::instance();
    b.routes = client.routes.stream();
    b.users = client.users.stream();
    b.customers = client.customers.stream();
    b.locations = client.locationsBySkuLocationId.stream();
    b.updateRoute = [](const routes::Route& route) {
        return Ridozudo::instance().updateRoute(route).map([](const UpsertResponse<routes::Route>& r) { return r.success; });
    };
    b.archiveRoute = [](int routeId) {
        return Ridozudo::instance().archiveRoute(routeId).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.loadRoutes = []() { return Ridozudo::instance().loadRoutes(); };
    return b;
}

RoutesBloc::RoutesBloc(RoutesBackend backend, QObject* parent) : QObject(parent), backend_(std::move(backend))
{
    // Must come before the clock is copied for the route list below.
    if (!backend_.now)
        backend_.now = []() { return Platform::instance().clock().now(); };
    // Until the actions-log card gives audit logs, the route details go without them.
    auditLogByRouteId_.add(std::make_shared<const OrderedMap<int, std::shared_ptr<UIAuditLog>>>());
    // The route list does not wait for the first visits.
    visits_.add(std::make_shared<const UIVisitList>());

    // Each callback holds its own copy of the target subject, so this relies on copies of a
    // subject sharing one state.
    auto forward = [this](const auto& source, auto& target) {
        subscriptions_ += source.listen([target](const auto& v) mutable { target.add(v); },
                                        [target](const rx::Error& e) mutable { target.addError(e); });
    };
    forward(backend_.routes, routes_);
    forward(backend_.users, users_);
    forward(backend_.customers, customers_);
    forward(backend_.locations, locations_);

    // The route list; customers and locations only start and repeat the computation.
    auto now = backend_.now;
    // combineLatest gives nothing until all eight inputs have a value, then recomputes on each
    // change of any of them. The clock is read on every run, but the passing of time alone starts
    // none, so a stop becoming due shows up only with the next input.
    auto fresh = rx::combineLatest(posesById_.stream(), routes_.stream(), users_.stream(), visits_.stream(), customers_.stream(),
                                   locations_.stream(), trucks_.stream(), warehouses_.stream(),
                                   [now](const UIPosesById& poses, const SharedIdMap<routes::Route>& routes,
                                         const SharedIdMap<users::User>& users, const SharedUIVisits& visits,
                                         const SharedIdMap<customers::Customer>&, const SharedIdMap<locations::Location>&,
                                         const UITruckList& trucks, const UIWarehouseList& warehouses) {
                                       QElapsedTimer timer;
                                       timer.start();
                                       routerules::RouteListInputs inputs{poses, routes, users, visits, trucks, warehouses};
                                       auto list = routerules::buildRoutes(inputs, now());
                                       consolePrint(QStringLiteral("Fresh route combiner took %1s").arg(double(timer.elapsed()) / 1000.0));
                                       return list;
                                   });
    forward(fresh, uiRoutes_);
    subscriptions_ += uiRoutes_.stream().listen(
        [this](const UIRouteList& list) {
            // A new map is built for each list instead of changing the published one, so a reader
            // holding the earlier map sees it unchanged. Routes without an id are left out.
            auto byId = std::make_shared<OrderedMap<int, std::shared_ptr<UIRoute>>>();
            for (const auto& route : list)
                if (route && route->id)
                    byId->insert(*route->id, route);
            uiRoutesById_.add(byId);
        },
        [](const rx::Error&) {});
}

RoutesBloc::~RoutesBloc() = default;

rx::Stream<std::shared_ptr<UIRoute>> RoutesBloc::currentRouteDetails() const
{
    return rx::combineLatest(currentRouteId_.stream(), uiRoutes_.stream(), auditLogByRouteId_.stream(),
                             [](int routeId, const UIRouteList& routes, const AuditLogsByRouteId& logs) {
                                 // This returns a fresh copy, so setting the audit log below does
                                 // not touch the route in the shared list. For an unknown id the
                                 // stream carries a null route, which listeners must expect.
                                 auto route = routerules::routeDetailsOf(routes, routeId);
                                 if (!route) {
                                     consolePrint(QStringLiteral("cannot find route with current route id"));
                                     return route;
                                 }
                                 if (logs)
                                     if (const auto* log = logs->find(routeId))
                                         route->auditLog = *log;
                                 return route;
                             });
}

rx::Stream<RouteTagChoices> RoutesBloc::allTags() const
{
    // Publishing the edited route again also recomputes the choices, so the marks follow setTags.
    // With no route being edited the choices are empty.
    return rx::combineLatest(routeTags_.stream(), editingRoute_.stream(),
                             [](const std::vector<accounts::Tag>& tags, const std::shared_ptr<UIRoute>& route) {
                                 return route ? routerules::routeTagChoices(tags, *route) : RouteTagChoices();
                             });
}

void RoutesBloc::inVisits(const SharedUIVisits& visits)
{
    // Null is replaced by an empty list, so listeners of this subject need no null check for
    // values that come through here.
    visits_.add(visits ? visits : std::make_shared<const UIVisitList>());
}

void RoutesBloc::createRoute()
{
    editingRoute_.add(std::make_shared<UIRoute>());
}

// Edits go to a detached copy, so the route list keeps showing the old values while the user
// types.
void RoutesBloc::editRoute(const UIRoute& route)
{
    editingRoute_.add(routerules::editingCopyOf(route));
}

// The setters alter the object behind the pointer, which the subject cannot notice, hence the
// refresh. Clearing the errors drops messages that belong to the values before the edit.
void RoutesBloc::republishEditing()
{
    editingRoute_.refresh();
    routeErrors_.add(std::nullopt);
}

void RoutesBloc::changeRouteCode(const QString& code)
{
    if (auto route = editingRoute_.valueOr(nullptr)) {
        route->code = code;
        republishEditing();
    }
}

void RoutesBloc::setTruck(const std::shared_ptr<UITruck>& truck)
{
    if (auto route = editingRoute_.valueOr(nullptr)) {
        route->truck = truck;
        republishEditing();
    }
}

// A null truck is a valid editing state; validateRoute then reports emptyTruck unless the truck is
// optional.
void RoutesBloc::clearTruck()
{
    setTruck(nullptr);
}

void RoutesBloc::setWarehouse(const std::shared_ptr<UIWarehouse>& warehouse)
{
    if (auto route = editingRoute_.valueOr(nullptr)) {
        route->warehouse = warehouse;
        republishEditing();
    }
}

void RoutesBloc::setTags(const TagMap& chosen)
{
    if (auto route = editingRoute_.valueOr(nullptr)) {
        // The merge reads the route's present tags and its result then replaces them. Before any
        // offered tags have arrived, no category counts as offered, so the route keeps all its own
        // and the chosen ones are added.
        route->tags = routerules::mergeOfferedTags(route->tags, chosen, routeTags_.valueOr({}));
        republishEditing();
    }
}

bool RoutesBloc::validateRoute(bool truckOptional)
{
    const auto route = editingRoute_.valueOr(nullptr);
    // False without any published errors, unlike a failed check below.
    if (!route)
        return false;
    auto errors = routerules::validateRoute(*route, routes_.valueOr(nullptr), truckOptional);
    // Success publishes nothing; errors from an earlier attempt are cleared by the next edit
    // through republishEditing.
    if (errors.empty())
        return true;
    routeErrors_.add(std::move(errors));
    return false;
}

rx::Future<bool> RoutesBloc::uploadRoute()
{
    const auto route = editingRoute_.valueOr(nullptr);
    // With nothing to save or no backend call, the caller gets a finished false instead of a
    // future that never completes.
    if (!route || !backend_.updateRoute)
        return rx::Future<bool>::ready(false);
    return backend_.updateRoute(route->toGrpc());
}

void RoutesBloc::reloadRoutes()
{
    // The returned future is dropped, so the caller learns neither when the load ends nor whether
    // it failed.
    if (backend_.loadRoutes)
        (void)backend_.loadRoutes();
}

// Archives first and reloads only once that call has finished, so the load can see its effect. The
// future resolves after the reload whatever the outcome, so a caller cannot tell from it whether
// the route was archived.
rx::Future<rx::Unit> RoutesBloc::archiveRoute(int routeId)
{
    rx::Promise<rx::Unit> done;
    // Copied so that the callbacks do not need the bloc, which may be gone by the time the backend
    // answers.
    auto load = backend_.loadRoutes;
    auto reload = [load, done]() {
        if (!load) {
            done.resolve(rx::Unit{});
            return;
        }
        load().then([done](const rx::Unit&) { done.resolve(rx::Unit{}); }, [done](const rx::Error&) { done.resolve(rx::Unit{}); });
    };
    if (!backend_.archiveRoute)
        reload();
    else
        backend_.archiveRoute(routeId).then([reload](bool) { reload(); }, [reload](const rx::Error&) { reload(); });
    return done.future();
}

void RoutesBloc::clearPosId(int posId)
{
    auto route = editingRoute_.valueOr(nullptr);
    if (!route)
        return;
    // Filters into a new list and keeps the order; an unset schedule becomes an empty one.
    // allPoses is left as it is, so the point of sale loses its schedule items but stays listed
    // there.
    std::vector<routes::ScheduleItem> kept;
    for (const auto& item : route->schedules.value_or(std::vector<routes::ScheduleItem>()))
        if (item.point_of_sale_id() != posId)
            kept.push_back(item);
    route->schedules = std::move(kept);
    // Refreshes directly instead of through republishEditing, so shown errors stay; validation
    // does not look at the schedule.
    editingRoute_.refresh();
}

} // namespace olp
