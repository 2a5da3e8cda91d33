#pragma once

// A receipt of goods as a workbook: a header (the page's text, the purchase and invoice
// numbers, the total, the quantities by unit), eight column titles and one row of texts per
// line. Every cell is text.

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "core/rx/Future.h"

namespace olp {

namespace pdf {
class PdfDocument;
}

class OrderDocumentItem;
class UIReceipt;
class VendorProduct;
using OrderDocumentItems = std::vector<std::shared_ptr<OrderDocumentItem>>;

namespace receiptexport {

// "#", "Product Code", "Vendor Product", "Product Title", "Quantity", "Unit Of Measure",
// "Cost", "Subtotal".
const QStringList& columnTitles();
// The vendor's own line of the product: the first whose vendor is the receipt's vendor;
// none without a receipt vendor.
const VendorProduct* vendorProductOf(const OrderDocumentItem& line, const UIReceipt& receipt);
// The text of a column (0 to 7; "" for another index).
QString cellText(const OrderDocumentItem& line, const VendorProduct* vendorProduct, int column);
// The header: the text, then "Purchase #: ", "Vendor Invoice #: " (when not blank), "Total: "
// and "Quantity: UNIT: n, …" (when there are units), one per line.
QString headerText(const QString& text, const UIReceipt& receipt);
// "report_" + the title with "-", blanks and brackets as "_" + "_" + the date "yyyy_MM_d".
QString fileName(const QString& title, const QDateTime& now);
// The rows of the lines.
std::vector<QStringList> rows(const OrderDocumentItems& lines, const UIReceipt& receipt);

// Builds the workbook on a worker thread and offers it for saving; fails when the workbook
// cannot be made.
rx::Future<rx::Unit> exportReceiptXls(const OrderDocumentItems& lines, const QString& text, const QString& title, const UIReceipt& receipt);

// The landscape A4 of the receipt: "Delivery Date: " (the receipt's, else the day
// "yyyy_MM_d" of `now`), the header, the eight columns (titles underlined), "Page n" below.
pdf::PdfDocument receiptDocument(const OrderDocumentItems& lines, const QString& text, const UIReceipt& receipt, const QDateTime& now);
// Offers the PDF for saving; fails when it cannot be made.
rx::Future<rx::Unit> exportReceiptPdf(const OrderDocumentItems& lines, const QString& text, const QString& title, const UIReceipt& receipt);

} // namespace receiptexport
} // namespace olp
