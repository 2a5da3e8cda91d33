/*
 * Gathers the caches a visit's view model needs and builds the model from them. heldLookups keeps
 * shared pointers, view() lends them out as raw ones, and invoiceVisit uses that view for a single
 * call.
 */
#include "blocs/accounts/CustomerVisitRules.h"

#include "models/UIVisit.h"

namespace olp::customervisits {

VisitLookups HeldVisitLookups::view() const
{
    // The raw pointers own nothing, so the held object must outlive this view.
    VisitLookups l;
    l.routes = routes.get();
    l.locations = locations.get();
    l.customerLocations = customerLocations.get();
    l.customers = customers.get();
    l.productsBySkuId = products.get();
    return l;
}

HeldVisitLookups heldLookups(const SharedIdMap<products::Product>& products, const SharedIdMap<locations::Location>& locations,
                             const SharedIdMap<customers::Customer>& customers, const SharedIdMap<routes::Route>& routes)
{
    HeldVisitLookups held;
    held.products = products;
    held.locations = locations;
    held.customers = customers;
    // Null customers give null customer locations.
    held.customerLocations = customers ? customerLocationsById(*customers) : nullptr;
    held.routes = routes;
    return held;
}

std::shared_ptr<UIVisit> invoiceVisit(const visits::Visit& visit, const HeldVisitLookups& lookups)
{
    return buildVisitViewModel(visit, lookups.view(), VisitListKind::other);
}

} // namespace olp::customervisits
