#pragma once

#include <cstdint>
#include <functional>

#include <QString>

#include "locations.pb.h"
#include "models/UIVisit.h"
#include "visits.pb.h"

// A visit recorded by hand: the new visit made from a point of sale's stock lines and the
// PushVisit that sends it. Free of streams and widgets.

namespace olp {

// A new service visit of the sku location with one line per stock line of the location,
// in the location's order (each line's product looked up by its SKU; it may be missing).
// Without a location the visit has no lines.
UIVisit newVisitForLocation(int skuLocationId, const locations::LocationV2* location, const ProductsBySkuId* productsBySkuId);

// One line as sent: a new uuid, the counts, position, SKU and price.
visits::PushVisitItem pushVisitItemOf(const UIVisitItem& item, const QString& uuid);

// The completed visit as sent, at the given time (whole seconds): a new uuid, the lines in
// the visit's order (each with a new uuid), the cash bag number for a collect visit only.
visits::PushVisit buildPushVisit(const UIVisit& visit, std::int64_t nowSeconds, const std::function<QString()>& newUuidText);

} // namespace olp
