#pragma once

// The pure rules of the purchase order and receipt detail pages: which lines the table shows
// (search and header sorts), a line's cells, the summary's unit chips and purchase number,
// and the texts of the pages' dialogs.

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "blocs/vendors/VendorRules.h"
#include "models/OrderDocument.h"

namespace olp::orderlines {

// The table's columns: 0 "#", 1 "Product Code", 2 "Vendor Product" (not sortable),
// 3 "Product Title", 4 "Package", 5 "Quantity", 6 "Cost", 7 "Subtotal".
const QStringList& columnTitles();
constexpr int kVendorProductColumn = 2;
// The sort a detail page opens with: quantity, descending.
constexpr int kFirstSortColumn = 5;
constexpr int kUnsorted = -1;

// The table's sort state: a header tap chooses its column and flips the one direction flag;
// the "Vendor Product" header does nothing.
struct LineSort {
    int column = kFirstSortColumn;
    bool ascending = false;
    void tap(int column);
};

// The lines whose product title or code contains the text, both lower-cased, the text not
// trimmed; an empty text keeps every line.
OrderDocumentItems searchLines(const OrderDocumentItems& lines, const QString& text);
// Sorts by a column (kUnsorted leaves the order); equal keys keep no defined order.
void sortLines(OrderDocumentItems& lines, int column, bool ascending);

struct LineCells {
    QString sequence;
    QString code;
    QString vendorProduct;
    QString title;
    bool archived = false;
    QString package;
    QString quantity;
    QString cost;
    QString subtotal;
};
// The cells of a line in a document of the vendor (0: none). A distributor line without a
// product shows its vendor product's title and code.
LineCells lineCells(const OrderDocumentItem& line, int vendorId);

// The summary's "Quantity:" chips ("CASE: 12", in the order of first appearance) and, when
// more than 8 are cut off, the "+ N" text after the first 8.
struct QuantityChips {
    QStringList chips;
    QString more;
    // More than 8 units: the "Show" / "Hide" link applies.
    bool canExpand = false;
};
QuantityChips quantityChips(const OrderDocumentItems& lines, bool showAll);

// "MMdd-id" of the order date; empty without a date.
QString poNumber(const std::optional<QString>& orderDate, int id);

// The text of the invalid-document dialog: the last error of the list.
QString invalidDocumentText(const std::vector<OrderDocumentErrors>& errors, OrderDocumentType type);

// The lines a save would keep at quantity 0 (a line without a quantity does not count).
OrderDocumentItems zeroQuantityLines(const OrderDocumentItems& lines);

} // namespace olp::orderlines
