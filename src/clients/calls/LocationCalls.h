#pragma once

#include "clients/calls/CallFamily.h"

namespace olp {

// Locations and points of sale.
class LocationCalls {
public:
    rx::Future<rx::Unit> loadSkuLocations();
};

} // namespace olp
