#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "core/rx/Future.h"

// A warehouse's purchase order and inventory transfer as landscape PDFs and as one-sheet
// XLSX workbooks. The rows are the lines as the page shows them (filtered and sorted);
// the totals come from the order's own lines. The PDF saves are queued; the workbooks
// wait for the save dialog.

namespace olp {

class OrderDocumentItem;
class UIInventoryTransfer;
class UIInventoryTransferItem;
class UIPurchaseOrder;
using OrderDocumentItems = std::vector<std::shared_ptr<OrderDocumentItem>>;

// Fail when the order date is no date.
rx::Future<rx::Unit> createWarehousePurchaseOrderReportPdf(const UIPurchaseOrder& order, const OrderDocumentItems& rows);
rx::Future<rx::Unit> createWarehousePurchaseOrderReportXls(const UIPurchaseOrder& order, const OrderDocumentItems& rows);

rx::Future<rx::Unit> createWarehouseTransfersReportPdf(const UIInventoryTransfer& transfer, const std::vector<UIInventoryTransferItem>& rows);
rx::Future<rx::Unit> createWarehouseTransfersReportXls(const UIInventoryTransfer& transfer, const std::vector<UIInventoryTransferItem>& rows);

// "In Progress", "Completed" or "Draft" of a purchase order's status.
QString purchaseOrderStatusText(const QString& status);
// "Ready To Transfer", "Completed" or "Draft" of a transfer's status.
QString transferStatusText(const QString& status);
// The quantities by unit: "CASE: 12, EACH: 3"; a line break after the second entry and
// after every fifteenth one from there.
QStringList quantityEntries(const UIPurchaseOrder& order);

} // namespace olp
