#pragma once

// Picker feeds filled straight from the backend client's caches, through the same view
// models, for the blocs that do not exist yet. Each bloc, once built, fills its feed itself
// and its interim function goes. The registry makes them (BlocProvider::pickerFeeds());
// tests call them on a client whose caches they filled.
//
// The feeds of the calendar sequence, the money room, the location information, the price
// entities, the invoices, the purchase orders and the prekit-zone editing are left
// unconnected here: only their own blocs can fill them.

#include "blocs/PickerFeeds.h"
#include "blocs/pos/LocationInfoRules.h"
#include "blocs/pos/PosRules.h"

namespace customers {
class Customer;
}
namespace products {
class Product;
class ProductImage;
}
namespace routes {
class Route;
}
namespace users {
class User;
}

namespace olp {

class RidozudoCore;

namespace interim {

// ---- the feeds ---------------------------------------------------------------------

// Every feed that an interim function fills; the points of sale are the given ones.
PickerFeeds pickerFeeds(const RidozudoCore& client, const rx::Stream<UIPosList>& poses);

VendorsPickerFeed vendorsFeed(const RidozudoCore& client);

// ---- the rules they follow -----------------------------------------------------------

// The vendors whose title, lower-cased, contains the lower-cased text, when the text is
// not blank; otherwise all of them.
UIVendorList filterVendors(const UIVendorList& vendors, const QString& text);

// The warehouse locations (kind "warehouse" in any case), in the map's order, whose
// warehouse description or code contains the text ignoring case (all for an empty text).
LocationMessageList filterWarehouses(const IdMap<locations::Location>& locations, const QString& text);


} // namespace interim
} // namespace olp
