#pragma once

// The one assembly of a visit's view model the customers bloc gives other pages (its
// visits by id and the selected invoice's visit): the route, point of sale ("Unknown" for
// a SKU location not known), customer location and customer looked up in the caches, and
// the visit's lines with their products.

#include <memory>

#include "blocs/visits/VisitListRules.h"
#include "clients/Caches.h"

namespace olp::customervisits {

// The caches a view model is looked up in, held while it is built.
struct HeldVisitLookups {
    SharedIdMap<products::Product> products;
    SharedIdMap<locations::Location> locations;
    SharedIdMap<customers::Customer> customers;
    SharedUILocationsById customerLocations;
    SharedIdMap<routes::Route> routes;
    VisitLookups view() const;
};
// The customer locations are made from the customers.
HeldVisitLookups heldLookups(const SharedIdMap<products::Product>& products, const SharedIdMap<locations::Location>& locations,
                             const SharedIdMap<customers::Customer>& customers, const SharedIdMap<routes::Route>& routes);

// A full visit as the invoice page and the other pages see it, with its lines.
std::shared_ptr<UIVisit> invoiceVisit(const visits::Visit& visit, const HeldVisitLookups& lookups);

} // namespace olp::customervisits
