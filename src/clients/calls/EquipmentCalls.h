#pragma once

#include <optional>
#include <vector>

#include "clients/calls/CallFamily.h"

namespace olp {

// Equipment, its placements, and service calls.
class EquipmentCalls {
public:
    // Every piece of equipment: replaces the equipment cache.
    rx::Future<rx::Unit> loadEquipment();
    // The full record of one piece of equipment (with its service calls); the cache is not
    // touched. None after a failure.
    rx::Future<std::optional<equipment::Equipment>> getEquipment(int equipmentId);
    // Saves the one record; the caller reloads.
    rx::Future<UpsertResponse<NoData>> upsertEquipment(const equipment::Equipment& record);
    // Archives the equipment; the caller reloads.
    rx::Future<UpsertResponse<NoData>> archiveEquipments(const std::vector<int>& equipmentIds);
    // The first page (1000) of service calls, then their history: replaces both caches.
    rx::Future<rx::Unit> loadServiceCalls();
    // Saves the one service call; the caches are left to the caller's reload.
    rx::Future<UpsertResponse<NoData>> upsertServiceCall(const service_calls::ServiceCall& serviceCall);

    static service_calls::ListServiceCallsRequest serviceCallsRequest();
};

} // namespace olp
