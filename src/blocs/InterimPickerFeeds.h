#pragma once

// Picker feeds filled straight from the backend client's caches, through the same view
// models, for the blocs that do not exist yet. Each bloc, once built, fills its feed itself
// and its interim function goes. The registry makes them (BlocProvider::pickerFeeds());
// tests call them on a client whose caches they filled.
//
// The feeds of the money room, the location information, the price
// entities, the invoices and the prekit-zone editing are left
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

} // namespace interim
} // namespace olp
