#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "clients/calls/CallFamily.h"

namespace olp {

// Purchase orders, receipts, purchase recommendations and last receipt costs.
class PurchasingCalls {
public:
    // The active purchase orders and receipts replace their caches.
    rx::Future<rx::Unit> loadPurchaseOrders();
    rx::Future<rx::Unit> loadReceipts();
    rx::Future<std::optional<vendors::PurchaseOrder>> loadPurchaseOrder(int purchaseOrderId);
    rx::Future<std::optional<vendors::Receipt>> loadReceipt(int receiptId);

    // A failed purchase-order save goes to the collapsible error stream, not the text one.
    rx::Future<UpsertResponse<NoData>> upsertPurchaseOrder(const vendors::PurchaseOrder& purchaseOrder);
    rx::Future<UpsertResponse<NoData>> archivePurchase(int purchaseOrderId);
    rx::Future<UpsertResponse<NoData>> upsertReceipt(const vendors::Receipt& receipt);
    rx::Future<UpsertResponse<NoData>> archiveReceipt(int receiptId);

    // What to order for the warehouse on the day (date text sent as given); shows the
    // upload indicator while it runs.
    rx::Future<std::optional<std::vector<vendors::PurchaseRecommendationItem>>> loadPurchaseRecommendations(int skuLocationId,
                                                                                                        const QString& onDate);
    rx::Future<std::optional<std::vector<vendors::LastReceiptCost>>> loadListLastReceiptCosts(int warehouseId);
};

} // namespace olp
