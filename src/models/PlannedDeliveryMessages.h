#pragma once

#include "delivery.pb.h"
#include "pick_orders.pb.h"
#include "visits.pb.h"

// The three messages a planned delivery is saved as: a new delivery (or an invoice made
// at once), the day's pick order it updates, and its pending delivery order discarded.

namespace olp {

struct PlannedDelivery;

// The new delivery: route, point of sale, the picked local day as "yyyy-MM-dd", note, the
// invoice flag, and one line per planned line with its quantity as the pinned amount.
visits::CreateDeliveryRequest createDeliveryRequestOf(const PlannedDelivery& planned);
// The day's pick order it updates: its uuid and status as loaded, the day, point of sale,
// route and note, and every line pinned with its quantity (a line without position goes
// with its SKU id as position, one without price with 0). A line uuid that is no UUID is
// sent as a new one, so the order can still be saved.
pick_orders::PickOrder pickOrderOfPlannedDelivery(const PlannedDelivery& planned);
// The pending delivery order, discarded: status "Discarded", its uuid and point of sale,
// and its lines (a line without quantity goes with its planned add).
delivery::DeliveryOrder discardedDeliveryOrderOf(const PlannedDelivery& planned);

} // namespace olp
