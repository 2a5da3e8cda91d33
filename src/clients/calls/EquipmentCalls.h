#pragma once

#include "clients/calls/CallFamily.h"

namespace olp {

// Equipment, its placements, and service calls.
class EquipmentCalls {
public:
    rx::Future<rx::Unit> loadEquipment();
    rx::Future<rx::Unit> loadServiceCalls();

    static service_calls::ListServiceCallsRequest serviceCallsRequest();
};

} // namespace olp
