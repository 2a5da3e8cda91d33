#pragma once

#include "clients/calls/CallFamily.h"

namespace olp {

// Customers (the pages' "Accounts") and their locations.
class CustomerCalls {
public:
    rx::Future<rx::Unit> loadCustomers();
};

} // namespace olp
