/*
 * Mirrors the backend's streams in subjects of its own, so that the latest value of each can be
 * read at once. The constructor opens the subscriptions and derives the customer locations from
 * the customers; lookups() and locations() then read whatever the subjects hold at that moment.
 */
#include "blocs/visits/VisitCachesState.h"

#include "models/UIPos.h"

namespace olp {

namespace {

// Passes values and errors on alike. The listeners hold a reference to the target subject, so the
// subscription must end before the subject does.
template <class M>
void pipeVisitCache(rx::SubscriptionBag& bag, const rx::Stream<M>& from, rx::BehaviorSubject<M>& to)
{
    bag += from.listen([&to](const M& value) { to.add(value); }, [&to](const rx::Error& e) { to.addError(e); });
}

} // namespace

VisitCachesState::VisitCachesState(VisitCachesBackend backend) : backend_(std::move(backend))
{
    pipeVisitCache(subscriptions_, backend_.users, users_);
    pipeVisitCache(subscriptions_, backend_.locationsBySkuLocationId, locationsBySkuLocationId_);
    pipeVisitCache(subscriptions_, backend_.routes, routes_);
    pipeVisitCache(subscriptions_, backend_.customers, customers_);
    pipeVisitCache(subscriptions_, backend_.productsBySkuId, productsBySkuId_);
    pipeVisitCache(subscriptions_, backend_.defaultVisits, defaultVisits_);
    pipeVisitCache(subscriptions_, backend_.productImages, productImages_);
    pipeVisitCache(subscriptions_, backend_.oneDayOverrides, oneDayOverrides_);
    pipeVisitCache(subscriptions_, backend_.account, account_);

    // The customer locations follow the customers before anything else hears of them.
    subscriptions_ += customers_.listen([this](const SharedIdMap<customers::Customer>& map) {
        uiLocationsById_.add(map ? customerLocationsById(*map) : std::make_shared<UILocationsById>());
    });
}

VisitCachesState::~VisitCachesState()
{
    // subscriptions_ is declared before the subjects and would be destroyed after them, so the
    // listeners have to go here while their targets still exist.
    subscriptions_.clear();
}

VisitLookups VisitCachesState::lookups(bool withProducts) const
{
    VisitLookups l;
    // Gives a plain pointer, null when nothing or a null map was published. The subject keeps the
    // ownership, so the result is for immediate use: a newer value may free the old map.
    auto ptr = [](const auto& subject) { return subject.hasValue() && subject.value() ? subject.value().get() : nullptr; };
    l.routes = ptr(routes_);
    l.locations = ptr(locationsBySkuLocationId_);
    l.customers = ptr(customers_);
    l.customerLocations = ptr(uiLocationsById_);
    if (withProducts) {
        l.productsBySkuId = ptr(productsBySkuId_);
        l.productImages = ptr(productImages_);
    }
    return l;
}

std::vector<std::shared_ptr<UILocation>> VisitCachesState::locations() const
{
    // This copy shares ownership of the map while the list is built; before the first customers
    // arrive the list is empty.
    const auto map = uiLocationsById_.valueOr(nullptr);
    return map ? locationsOf(*map) : std::vector<std::shared_ptr<UILocation>>();
}

} // namespace olp
