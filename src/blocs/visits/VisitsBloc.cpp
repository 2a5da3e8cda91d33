/*
 * Builds the backend table from the application's client and assembles the helpers that live on
 * it. Construction runs in dependency order: the lookups come first, the selected days read the
 * lookups' streams, the filters read the days' streams, and connectHelpers then makes the
 * remaining helpers from these. Helpers receive streams and callbacks instead of pointers to one
 * another, and several callbacks capture the bloc and reach a helper through its member when they
 * run. Teardown starts by dropping the bloc's own subscriptions.
 */
#include "blocs/visits/VisitsBloc.h"

#include "clients/Ridozudo.h"
#include "clients/StorageClient.h"

namespace olp {

VisitsBackend VisitsBackend::ridozudo()
{
    // This reference serves the stream members copied below. The call lambdas capture nothing and
    // ask for the instance each time they run.
    Ridozudo& r = Ridozudo::instance();
    VisitsBackend b;
    b.users = r.users;
    b.locationsBySkuLocationId = r.locationsBySkuLocationId;
    b.productsBySkuId = r.productsBySkuId;
    b.productImages = r.productImages;
    b.routes = r.routes;
    b.customers = r.customers;
    b.oneDayOverrides = r.oneDayOverrides();
    b.defaultVisits = r.defaultVisits();
    b.recentVisitsFailed = r.recentVisitsFailed;
    b.account = r.account;
    b.loadVisitsOnDate = [](const std::vector<std::optional<QDateTime>>& dates) { return Ridozudo::instance().loadVisitsOnDate(dates); };
    b.loadPickOrders = [](const QDateTime& day) { return Ridozudo::instance().loadPickOrders(day); };
    b.loadOneDayOverrides = [](const QDateTime& from, const QDateTime& to) {
        return Ridozudo::instance().loadOneDayOverrides(from, to);
    };
    b.loadFullVisitsByUuid = [](const QStringList& uuids) { return Ridozudo::instance().loadFullVisitsByUuid(uuids); };
    // Supplies the loads for the details; connectHelpers takes a copy and sets its products,
    // product images and lookups from the caches helper.
    b.details = VisitDetailsBackend::ridozudo();
    b.updateVisitItems = [](const visits::UpdateVisitItemsRequest& r) { return Ridozudo::instance().updateVisitItems(r); };
    b.updateVisit = [](const visits::UpdateVisit& v) { return Ridozudo::instance().updateVisit(v); };
    b.pushVisit = [](const visits::PushVisit& v, std::optional<int> routeId) { return Ridozudo::instance().pushVisit(v, routeId); };
    b.getLocationsV2 = [](const std::vector<int>& ids) { return Ridozudo::instance().getLocationsV2(ids); };
    b.completeVisit = [](int visitId) { return Ridozudo::instance().completeVisit(visitId); };
    b.resendInvoice = [](int invoiceId) { return Ridozudo::instance().resendInvoice(invoiceId); };
    b.getPendingDeliveryOrder = [](int posId) { return Ridozudo::instance().getPendingDeliveryOrder(posId); };
    b.findPickOrder = [](const QDateTime& day, int posId) { return Ridozudo::instance().findPickOrder(day, posId); };
    b.getForecastPickOrder = [](int posId, const QDateTime& day) { return Ridozudo::instance().getForecastPickOrder(posId, day); };
    b.loadFullVisitById = [](int visitId) { return Ridozudo::instance().loadFullVisitById(visitId); };
    b.planDelivery = [](const PlannedDelivery& planned) { return Ridozudo::instance().planDelivery(planned); };
    b.upsertPickOrder = [](const pick_orders::PickOrder& order) { return Ridozudo::instance().upsertPickOrder(order); };
    b.upsertNextDeliveryOrder = [](const delivery::DeliveryOrder& order) {
        return Ridozudo::instance().upsertNextDeliveryOrder(order);
    };
    return b;
}

VisitsBloc::VisitsBloc(VisitsBackend backend, std::shared_ptr<StorageClient> storage, QObject* parent)
    : QObject(parent), backend_(std::move(backend))
{
    // The backend client's caches, which every list is built with.
    VisitCachesBackend caches;
    // These streams are copied, not moved, out of backend_, which has to stay whole: the days
    // helper and connectHelpers read from it later.
    caches.users = backend_.users;
    caches.locationsBySkuLocationId = backend_.locationsBySkuLocationId;
    caches.productsBySkuId = backend_.productsBySkuId;
    caches.productImages = backend_.productImages;
    caches.routes = backend_.routes;
    caches.customers = backend_.customers;
    caches.oneDayOverrides = backend_.oneDayOverrides;
    caches.defaultVisits = backend_.defaultVisits;
    caches.account = backend_.account;
    // Has to exist before the days are set up, since the lines below dereference caches_ to get
    // their streams.
    caches_ = std::make_unique<VisitCachesState>(std::move(caches));

    // The visits of the selected days: the first default visits select today; the lists
    // follow the lookups, and the visits of the chosen visit's location are built again with
    // them too.
    VisitDaysBackend days;
    days.loadVisitsOnDate = backend_.loadVisitsOnDate;
    days.loadPickOrders = backend_.loadPickOrders;
    days.loadOneDayOverrides = backend_.loadOneDayOverrides;
    days.users = caches_->users();
    days.locationsBySkuLocationId = caches_->locationsBySkuLocationId();
    days.routes = caches_->routes();
    days.customers = caches_->customers();
    days.oneDayOverrides = caches_->oneDayOverrides();
    days.defaultVisits = caches_->defaultVisits();
    // Taken straight from the backend, as the caches helper isn't given this stream.
    days.recentVisitsFailed = backend_.recentVisitsFailed;
    days.uiLocationsById = caches_->uiLocationsById();
    days.poses = caches_->poses();
    // Passed as a function, so each use fetches the lookups as they are at that moment and not as
    // they were during construction.
    days.lookups = [this]() { return caches_->lookups(); };
    days.lookupsChanged = [this]() {
        // The details are made later, in connectHelpers. A lookup change reported while the days
        // helper is being constructed finds this pointer null and is skipped.
        if (details_)
            details_->relabelSameLocationVisits();
    };
    days_ = std::make_unique<VisitDaysState>(std::move(days));

    // Their filters, exceptions and check-in data, and the stored divisions of the routes
    // filter.
    VisitFiltersBackend filters;
    filters.loadFullVisitsByUuid = backend_.loadFullVisitsByUuid;
    // The parameter is moved from here, so storage can't be used further down in this constructor.
    filters.storage = std::move(storage);
    // Both streams come from the days helper, so days_ must be made before the filters.
    filters.shownVisits = days_->visitsOnDateRangeResult();
    filters.selectedDays = days_->outSelectedDate();
    filters.productsBySkuId = caches_->productsBySkuId();
    filters_ = std::make_unique<VisitFiltersState>(std::move(filters));

    // The chosen visit's details and the helpers of the other visit pages
    // (VisitsBlocDetails.cpp).
    connectHelpers();
}

VisitsBloc::~VisitsBloc()
{
    // Members are destroyed in reverse order of declaration, and subscriptions_ is declared before
    // the helpers, so on its own it would outlive them. Clearing it first stops the listener set
    // up in connectHelpers from reaching itemEditor_ after that is destroyed.
    subscriptions_.clear();
}

} // namespace olp
