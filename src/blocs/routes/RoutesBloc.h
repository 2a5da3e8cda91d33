#pragma once

// The routes bloc: the application's route list (one UIRoute per cached route, with its
// truck, driver, warehouse, points of sale, those due today and today's completed
// visits), the same by id, the route shown by the route details page, and the route
// editor's state with its validation, save and archive. Its state is private: pages read
// the streams and call the named actions.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QObject>

#include "blocs/routes/RouteRules.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "customers.pb.h"
#include "locations.pb.h"

namespace olp {

class UIAuditLog;

using UIRoutesById = std::shared_ptr<const OrderedMap<int, std::shared_ptr<UIRoute>>>;
using AuditLogsByRouteId = std::shared_ptr<const OrderedMap<int, std::shared_ptr<UIAuditLog>>>;
using RouteTagChoices = OrderedMap<QString, std::vector<UITag>>;

// What the bloc reads of the backend: the application's client, or a stand-in in tests.
struct RoutesBackend {
    rx::Stream<SharedIdMap<routes::Route>> routes;
    rx::Stream<SharedIdMap<users::User>> users;
    rx::Stream<SharedIdMap<customers::Customer>> customers;
    rx::Stream<SharedIdMap<locations::Location>> locations;
    // Saves the whole route (marked active); true on success.
    std::function<rx::Future<bool>(const routes::Route&)> updateRoute;
    std::function<rx::Future<bool>(int routeId)> archiveRoute;
    // Replaces the route cache.
    std::function<rx::Future<rx::Unit>()> loadRoutes;
    // The device clock (the platform's when empty).
    std::function<QDateTime()> now;

    static RoutesBackend ridozudo();
};

class RoutesBloc : public QObject {
    Q_OBJECT
public:
    explicit RoutesBloc(RoutesBackend backend, QObject* parent = nullptr);
    ~RoutesBloc() override;

    // ---- outputs ------------------------------------------------------------------------
    // The route list in the order of the route cache; nothing until every input has a value.
    rx::ValueStream<UIRouteList> uiRoutes() const { return uiRoutes_; }
    rx::ValueStream<UIRoutesById> uiRoutesById() const { return uiRoutesById_; }
    // The route of setCurrentRouteId, prepared for the route details page: allPoses holds
    // the points of sale not due today. None when no route has the id. Built on the route
    // list above (no second rebuild); a new stream per call.
    rx::Stream<std::shared_ptr<UIRoute>> currentRouteDetails() const;
    // The route tag categories with the edited route's values marked; a new stream per call.
    rx::Stream<RouteTagChoices> allTags() const;
    rx::ValueStream<std::shared_ptr<UIRoute>> editingRoute() const { return editingRoute_; }
    // None after a field action.
    rx::ValueStream<std::optional<std::vector<EditRouteError>>> routeErrors() const { return routeErrors_; }
    rx::ValueStream<std::vector<accounts::Tag>> routeTags() const { return routeTags_; }

    // ---- actions ------------------------------------------------------------------------
    void setCurrentRouteId(int routeId) { currentRouteId_.add(routeId); }
    void auditLogByRouteIdSink(const AuditLogsByRouteId& logs) { auditLogByRouteId_.add(logs); }
    void createRoute();
    void editRoute(const UIRoute& route);
    void changeRouteCode(const QString& code);
    void setTruck(const std::shared_ptr<UITruck>& truck);
    void clearTruck();
    void setWarehouse(const std::shared_ptr<UIWarehouse>& warehouse);
    // The tag page's choices: the categories the account offers take them, the others keep
    // the route's own values.
    void setTags(const TagMap& chosen);
    bool validateRoute(bool truckOptional);
    rx::Future<bool> uploadRoute();
    // Archives, then reloads the routes whether or not the archive succeeded.
    rx::Future<rx::Unit> archiveRoute(int routeId);
    // Reads the routes from the backend again (a page that shows them asks first).
    void reloadRoutes();
    // Drops the point of sale's schedule items from the edited route (nothing is sent).
    void clearPosId(int posId);

    // ---- inputs the registry pipes in ---------------------------------------------------
    void inPosesById(const UIPosesById& poses) { posesById_.add(poses); }
    // Absent counts as empty, so the route list never waits for the visits.
    void inVisits(const SharedUIVisits& visits);
    void inTrucks(const UITruckList& trucks) { trucks_.add(trucks); }
    void inWarehouses(const UIWarehouseList& warehouses) { warehouses_.add(warehouses); }
    void inRouteTags(const std::vector<accounts::Tag>& tags) { routeTags_.add(tags); }

private:
    void republishEditing();

    RoutesBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<SharedIdMap<routes::Route>> routes_;
    rx::BehaviorSubject<SharedIdMap<users::User>> users_;
    rx::BehaviorSubject<UIPosesById> posesById_;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations_;
    rx::BehaviorSubject<UIWarehouseList> warehouses_;
    rx::BehaviorSubject<SharedIdMap<customers::Customer>> customers_;
    rx::BehaviorSubject<SharedUIVisits> visits_;
    rx::BehaviorSubject<int> currentRouteId_;
    rx::BehaviorSubject<std::shared_ptr<UIRoute>> editingRoute_;
    rx::BehaviorSubject<std::optional<std::vector<EditRouteError>>> routeErrors_;
    rx::BehaviorSubject<UITruckList> trucks_;
    rx::BehaviorSubject<std::vector<accounts::Tag>> routeTags_;
    rx::BehaviorSubject<UIRouteList> uiRoutes_;
    rx::BehaviorSubject<UIRoutesById> uiRoutesById_;
    rx::BehaviorSubject<AuditLogsByRouteId> auditLogByRouteId_;
};

} // namespace olp
