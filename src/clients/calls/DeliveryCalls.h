#pragma once

#include <optional>

#include "clients/calls/CallFamily.h"
#include "delivery.pb.h"

namespace olp {

// The pending delivery order of a point of sale, for its next delivery. Both calls log
// without the "[Network]" prefix and treat every failure alike.
class DeliveryCalls {
public:
    // The pending order; an empty order (no uuid) when there is none; none after a failure.
    rx::Future<std::optional<delivery::DeliveryOrder>> getPendingDeliveryOrder(int pointOfSaleId);
    // Saves (or replaces) the order; false after any failure, which reaches no error stream.
    rx::Future<bool> upsertNextDeliveryOrder(const delivery::DeliveryOrder& deliveryOrder);
};

} // namespace olp
