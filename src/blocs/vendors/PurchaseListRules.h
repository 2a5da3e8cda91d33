#pragma once

// The purchase-order and receipt lists of a warehouse page: which documents it lists, the
// search, the sort keys of the header taps and the texts of the cells.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QDateTime>
#include <QString>

#include "models/OrderDocument.h"

namespace olp::purchaselists {

using Orders = std::vector<std::shared_ptr<UIPurchaseOrder>>;
using Receipts = std::vector<std::shared_ptr<UIReceipt>>;

// The sort keys of the order list's headers (the two columns "Vendor" and "Warehouse" share
// the vendor key).
enum class OrderSortKey { OrderDate = 0, CreatedDate = 1, PoNumber = 2, ZizidNumber = 3, Vendor = 4, Total = 5, Status = 6, Notes = 7, VendorPoNumber = 8 };
// The order list's columns, in order, with their sort keys.
const std::vector<std::pair<QString, OrderSortKey>>& orderColumns();
const std::vector<int>& orderColumnFlex();
// The receipt list's columns, in order; a header sorts by its own column number.
const std::vector<QString>& receiptColumns();
const std::vector<int>& receiptColumnFlex();

// The documents of the warehouse's stock location (none without a location).
Orders ordersOfWarehouse(const Orders& orders, int skuLocationId);
Receipts receiptsOfWarehouse(const Receipts& receipts, int skuLocationId);

// A blank text keeps all; otherwise the vendor title, PO number, ID number or notes (orders),
// the vendor title, PO number, vendor invoice number, total or notes (receipts) contain the
// text ignoring case (the text is not trimmed).
Orders filterOrders(const Orders& orders, const QString& text);
Receipts filterReceipts(const Receipts& receipts, const QString& text);
// The orders of a warehouse with the texts their search reads, lowered once and joined a
// line each (vendor title, PO number, ID number, notes): a keystroke then compares one text
// an order. Filtered, it keeps what filterOrders of ordersOfWarehouse keeps, in the same
// order.
struct OrderSearch {
    Orders orders;
    std::vector<QString> texts;
};
OrderSearch orderSearchOf(const Orders& orders, int skuLocationId);
Orders filterOrders(const OrderSearch& search, const QString& text);

// The receipts of a warehouse with the texts their search reads, lowered once and joined a
// line each (vendor title, PO number, vendor invoice number, total, notes): a keystroke then
// compares one text a receipt. Filtered, it keeps what filterReceipts of receiptsOfWarehouse
// keeps, in the same order.
struct ReceiptSearch {
    Receipts receipts;
    std::vector<QString> texts;
    std::vector<std::pair<int, qint64>> createdOrder; // each created date's place in a sort
};
ReceiptSearch receiptSearchOf(const Receipts& receipts, int skuLocationId);
Receipts filterReceipts(const ReceiptSearch& search, const QString& text);
// The receipts the text finds, sorted as sortReceipts sorts them (the created dates read as
// numbers made once).
Receipts searchedReceipts(const ReceiptSearch& search, const QString& text, int column, bool ascending);
// The receipt total as the search reads it: 12345 cents "123.45", 300 "3.0", 1250 "12.5".
QString receiptTotalSearchText(std::optional<int> cents);

// Sorted by the key, texts by character codes; a stable sort.
void sortOrders(Orders& orders, OrderSortKey key, bool ascending);
void sortReceipts(Receipts& receipts, int column, bool ascending);

// ---- cells --------------------------------------------------------------------------
// "MMM dd, yy" of a date-time; "" without one.
QString shortDate(const std::optional<QDateTime>& when);
// "MMM dd, yy" of a "yyyy-MM-dd" text; "" for an empty or unreadable text.
QString shortDateOfText(const std::optional<QString>& text);
// The vendor's title, "Unknown Vendor" without a vendor or title.
QString vendorCell(const std::shared_ptr<UIVendor>& vendor);
// The variance of a receipt against its order: the amount (order total less received) and
// the share not received ("5.00%"); both empty unless both totals are known, the share empty
// for an order total below a cent.
std::pair<QString, QString> varianceTexts(std::optional<int> orderTotalCents, std::optional<int> receivedCents);

} // namespace olp::purchaselists
