#pragma once

#include "clients/calls/CallFamily.h"

namespace olp {

// Warehouses, their stock, counts and transfers, and trucks.
class WarehouseCalls {
public:
    rx::Future<rx::Unit> loadWarehouseTransfers();
};

} // namespace olp
