/*
 * Builds the money room out of four parts and connects them. The caches come first, then the
 * collect visits that read them, then the route summaries, and last the bags, which read from all
 * three. Data flows down this chain as streams, while requests go back up through callbacks: the
 * summaries ask for a download, the bags for a resync. Each part takes its streams when it is
 * made, so the order of construction must stay.
 */
#include "blocs/money_room/MoneyRoomBloc.h"

#include "blocs/visits/VisitsBloc.h"
#include "clients/Ridozudo.h"
#include "models/UIRoute.h"
#include "models/Uuids.h"
#include "utils/platform/Platform.h"

namespace olp {

MoneyRoomBackend MoneyRoomBackend::ridozudo()
{
    Ridozudo& r = Ridozudo::instance();
    // The cache streams are taken over from the visits backend, so both blocs read the same
    // sources.
    const VisitsBackend v = VisitsBackend::ridozudo();
    MoneyRoomBackend b;
    b.users = v.users;
    b.locationsBySkuLocationId = v.locationsBySkuLocationId;
    b.routes = v.routes;
    b.customers = v.customers;
    b.productsBySkuId = v.productsBySkuId;
    b.productImages = v.productImages;
    b.oneDayOverrides = v.oneDayOverrides;
    (void)r;
    // The requests look the client up at each call and capture nothing, so copies of this backend
    // hold no reference to it.
    b.loadVisits = [](const visits::ListVisitsRequest& request) { return Ridozudo::instance().loadVisits(request); };
    b.loadVisitsOrNone = [](const visits::ListVisitsRequest& request) { return Ridozudo::instance().loadVisitsOrNone(request); };
    b.loadAbandonedCountOperations = []() { return Ridozudo::instance().loadAbandonedCountOperations(); };
    b.deleteBag = [](const visits::DeleteAbandonedCountOperationsRequest& request) { return Ridozudo::instance().deleteBag(request); };
    return b;
}

MoneyRoomClock MoneyRoomClock::standard()
{
    MoneyRoomClock c;
    c.now = []() { return Platform::instance().clock().now(); };
    c.newUuid = []() { return olp::newUuid(); };
    return c;
}

MoneyRoomBloc::MoneyRoomBloc(MoneyRoomBackend backend, MoneyRoomClock clock, QObject* parent)
    : QObject(parent), backend_(std::move(backend)), clock_(std::move(clock))
{
    // Each missing source is filled in by itself, so a caller can fix the time and keep the
    // standard uuids.
    if (!clock_.now)
        clock_.now = MoneyRoomClock::standard().now;
    if (!clock_.newUuid)
        clock_.newUuid = MoneyRoomClock::standard().newUuid;
    // makeTimer decides for the whole set: without it the other timer sources given are replaced
    // too.
    if (!clock_.timers.makeTimer)
        clock_.timers = BlocTimeSources::standard();

    MoneyRoomCachesBackend caches;
    caches.users = backend_.users;
    caches.locationsBySkuLocationId = backend_.locationsBySkuLocationId;
    caches.routes = backend_.routes;
    caches.customers = backend_.customers;
    caches.productsBySkuId = backend_.productsBySkuId;
    caches.productImages = backend_.productImages;
    caches.oneDayOverrides = backend_.oneDayOverrides;
    // Must exist before the parts below, which take their users, locations, routes and customers
    // from here and not from the raw backend.
    caches_ = std::make_unique<MoneyRoomCachesState>(std::move(caches));

    // The downloads of the chosen days (today at once), the tick and the delayed refresh.
    CollectVisitsBackend collect;
    collect.loadVisits = backend_.loadVisits;
    collect.loadVisitsOrNone = backend_.loadVisitsOrNone;
    collect.loadAbandonedCountOperations = backend_.loadAbandonedCountOperations;
    collect.users = caches_->users();
    collect.locations = caches_->locations();
    collect.routes = caches_->routes();
    collect.customers = caches_->customers();
    collect.products = caches_->products();
    collect.images = caches_->images();
    collect.now = clock_.now;
    collect.timers = clock_.timers;
    collectVisits_ = std::make_unique<CollectVisitsState>(std::move(collect));

    RouteSummariesBackend summaries;
    summaries.refreshSignal = collectVisits_->refreshSignal();
    summaries.notCountedUIVisits = collectVisits_->notCountedUIVisits();
    summaries.countedUIVisits = collectVisits_->countedUIVisits();
    summaries.abandoned = collectVisits_->outAbandonedCountOperations();
    summaries.selectedDates = collectVisits_->outSelectedRoutesDate();
    summaries.overrides = caches_->overrides();
    summaries.routes = caches_->routes();
    summaries.now = clock_.now;
    // Called later, through the bloc; collectVisits_ is already set by then, and the part holding
    // this callback belongs to the bloc.
    summaries.triggerDownload = [this]() { collectVisits_->triggerDownload(); };
    routeSummaries_ = std::make_unique<RouteSummariesState>(std::move(summaries));

    // The selected route's bags follow the refresh signal; what changes them resyncs.
    MoneyRoomBagsBackend bags;
    bags.loadVisits = backend_.loadVisits;
    bags.deleteBag = backend_.deleteBag;
    bags.users = caches_->users();
    bags.locations = caches_->locations();
    bags.routes = caches_->routes();
    bags.customers = caches_->customers();
    bags.refreshSignal = collectVisits_->refreshSignal();
    bags.selectedDates = collectVisits_->outSelectedRoutesDate();
    bags.abandoned = collectVisits_->outAbandonedCountOperations();
    // The range comes from the summaries, which is why the bags are made after them; the bag
    // picker widens its days with it.
    bags.unassignedRange = routeSummaries_->unassignedRange();
    bags.now = clock_.now;
    bags.newUuid = clock_.newUuid;
    // Closes the circle: a changed bag asks for a resync here, the collect visits download and
    // then give the refresh signal, and that signal makes the bags load their route again.
    bags.resync = [this]() { resyncData(); };
    bags_ = std::make_unique<MoneyRoomBagsState>(std::move(bags));
}

MoneyRoomBloc::~MoneyRoomBloc() = default;

void MoneyRoomBloc::resyncData()
{
    // The one way the bags renew shared data; it relies on the constructor having made
    // collectVisits_ before the bags.
    collectVisits_->resync();
}

} // namespace olp
