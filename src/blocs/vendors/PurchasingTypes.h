#pragma once

// The shared names of the vendors bloc and its helpers: the purchase orders and receipts as
// the lists and editors hold them, their lines, and the backend's purchasing records.

#include <memory>
#include <vector>

#include "models/OrderDocument.h"
#include "vendors.pb.h"

namespace olp {

class UIProduct;
class UIInventoryTransfer;

using UIPurchaseOrderPtr = std::shared_ptr<UIPurchaseOrder>;
using UIReceiptPtr = std::shared_ptr<UIReceipt>;
using UIPurchaseOrderPtrList = std::vector<UIPurchaseOrderPtr>;
using UIReceiptPtrList = std::vector<UIReceiptPtr>;
using OrderDocumentItemPtr = std::shared_ptr<OrderDocumentItem>;
using UIProductPtrList = std::vector<std::shared_ptr<UIProduct>>;
using UITransferPtrList = std::vector<std::shared_ptr<UIInventoryTransfer>>;
using LastReceiptCosts = std::vector<vendors::LastReceiptCost>;
using PurchaseRecommendations = std::vector<vendors::PurchaseRecommendationItem>;

} // namespace olp
