#pragma once

#include "clients/calls/CallFamily.h"

namespace olp {

// Purchase orders and receipts.
class PurchasingCalls {
public:
    rx::Future<rx::Unit> loadPurchaseOrders();
    rx::Future<rx::Unit> loadReceipts();
};

} // namespace olp
