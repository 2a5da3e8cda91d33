/*
 * Turns a purchase order or an inventory transfer into a PDF or a workbook. The create functions
 * first reduce the document to header facts (orderFacts, transferFacts), then the shown rows to
 * lists of strings (orderLine, transferLine), and pass both to queuePdf or saveWorkbook, which
 * leave the heavy work to a worker. Strings and columns are matched by position alone, so a change
 * to a line function must be repeated in the column list of the PDF and the headers of the
 * workbook. Exceptions raised while preparing come back as failed futures.
 */
#include "documents/WarehouseReports.h"

#include "documents/OffThreadBytes.h"

#include <stdexcept>

#include "documents/DocumentCommon.h"
#include "documents/DocumentSave.h"
#include "documents/Workbook.h"
#include "models/Money.h"
#include "models/OrderDocument.h"
#include "models/ProtoStrings.h"
#include "models/UIProduct.h"
#include "models/UIVendor.h"
#include "models/UIWarehouse.h"
#include "utils/DateText.h"
#include "utils/FileUtils.h"
#include "utils/TextUtils.h"

namespace olp {

namespace warehousedocs {

using namespace olp::pdf;

// Describes one PDF column: its header text, how many lines the header may take, and whether its
// body cells get the wide layout. The constructor lets the column lists below leave out the flag
// for ordinary columns.
struct Column {
    Column(QString h, int lines, bool w = false) : header(std::move(h)), headerLines(lines), wide(w) {}
    QString header;
    int headerLines;
    // One line, centred, with 16 pt on each side.
    bool wide;
};

// The table of both documents: header cells bold and centred, body cells centred with
// 4 pt above and below, every row set at its bottom, widths by content.
BlockPtr documentTable(const DocumentTheme& t, const std::vector<Column>& columns, const std::vector<QStringList>& rows)
{
    TableRow head;
    head.align = CellAlign::bottom;
    for (const Column& c : columns)
        head.cells.push_back(center(text(c.header, t.base.withSize(10).withBold(), TextOptions{TextAlign::center, c.headerLines})));
    std::vector<TableRow> out{head};
    for (const QStringList& r : rows) {
        TableRow row;
        row.align = CellAlign::bottom;
        // Stops at the shorter of row and columns: a cell beyond the last column is dropped, and a
        // short row simply gets fewer cells.
        for (int i = 0; i < r.size() && i < static_cast<int>(columns.size()); ++i) {
            const bool wide = columns[static_cast<std::size_t>(i)].wide;
            // Wide columns trade the second text line for 16 pt of air at the sides; the others
            // have no side padding but may wrap onto two lines.
            const EdgeInsets inset = wide ? EdgeInsets::only(16, 4, 16, 4) : EdgeInsets::only(0, 4, 0, 4);
            row.cells.push_back(box(BoxSpec().withPadding(inset).withAlignment(Alignment::bottomCenter()),
                                    text(r[i], t.base.withSize(8), TextOptions{TextAlign::center, wide ? 1 : 2})));
        }
        out.push_back(std::move(row));
    }
    return table(std::move(out), TableSpec{});
}

// Label and value are spans of one rich text, so they flow as a single paragraph with just the
// label in bold.
BlockPtr labelled(const DocumentTheme& t, const QString& label, const QString& value)
{
    return richText({TextSpan{label, t.base.withSize(10).withBold()}, TextSpan{value, t.base.withSize(10)}});
}

BlockPtr dateAndStatus(const DocumentTheme& t, const QString& date, const QString& status)
{
    const TextStyle b = t.base.withSize(10).withBold();
    return row({text(date, b), text(status, b)}, FlexSpec{MainAxisAlignment::spaceBetween, CrossAxisAlignment::start});
}

// Shared end of both PDF functions. The title, columns and rows are captured by copy because the
// job runs on a worker and must not lean on the caller's references.
rx::Future<rx::Unit> queuePdf(const QString& fileName, const QString& title, std::vector<BlockPtr> headerParts,
                              const std::vector<Column>& columns, const std::vector<QStringList>& rows)
{
    // The header's blocks are made here from the document's texts; the table of the lines,
    // the pages and the bytes on a worker.
    auto parts = std::make_shared<std::vector<BlockPtr>>(std::move(headerParts));
    return visitsreport::writeNewDataOffThread(fileName, [title, parts, columns, rows]() {
        const DocumentTheme t = DocumentTheme::standard();
        std::vector<BlockPtr> frame{center(text(title, t.base.withBold(), TextOptions{TextAlign::center, 1})), vspace(16)};
        // Moves the blocks out of the shared vector, so the job can build its document just once;
        // a second run would find emptied blocks.
        for (auto& p : *parts)
            frame.push_back(std::move(p));
        PdfDocument doc;
        doc.addSection(Section{PageFormat::a4().landscape(),
                               {headingFrame(std::move(frame)), vspace(16), documentTable(t, columns, rows), vspace(20)},
                               leftPageNumberFooter(t)});
        return doc;
    });
}

rx::Future<rx::Unit> saveWorkbook(const QString& fileName, const QString& summary, const QStringList& headers,
                                  const std::vector<QStringList>& rows)
{
    // The bytes are made on a worker; the save dialog opens once they are in.
    return offthread::saveSummaryWorkbook(fileName, summary, headers, rows);
}

// ---------------------------------------------------------------------------------------
// Purchase orders
// ---------------------------------------------------------------------------------------

struct OrderFacts {
    QString number;
    QString status;
    QString vendor;
    QString total;
    QStringList quantities;
    QString fileName;
};

// Throws when no order number can be formed from the order date; the create functions turn that
// into a failed future. A missing vendor, or one without a title, gives an empty text.
OrderFacts orderFacts(const UIPurchaseOrder& o)
{
    OrderFacts f;
    f.number = purchaseOrderNumber(o.orderDate, o.id);
    if (f.number.isEmpty())
        throw std::invalid_argument("The purchase order has no valid order date");
    f.status = purchaseOrderStatusText(o.status.value_or(QString()));
    f.vendor = o.vendor ? o.vendor->title.value_or(QString()) : QString();
    long long cents = 0;
    // Sums whole cents and divides once at the end, so no rounding builds up: 4 at 250 and 3 at
    // 199 make 1000 + 597 = 1597, shown as 15.97. The cost is widened before the multiplication to
    // keep a large line from overflowing int. Null items are skipped, and a missing cost or
    // quantity counts 0.
    for (const auto& item : o.items)
        if (item)
            cents += static_cast<long long>(item->cost.value_or(0)) * item->qty.value_or(0);
    f.total = currencyText(cents / 100.0);
    f.quantities = quantityEntries(o);
    f.fileName = QStringLiteral("warehouse_purchase_order_") + o.orderDate.value_or(QString());
    return f;
}

// The code under which the order's own vendor sells the product. The first entry with that
// vendor's id wins; without a vendor id, a product or a match the cell stays empty.
QString vendorCode(const UIPurchaseOrder& o, const OrderDocumentItem& line)
{
    if (!o.vendor || !o.vendor->id || !line.product)
        return {};
    for (const VendorProduct& vp : line.product->vendorProducts)
        if (vp.vendor && vp.vendor->id() == *o.vendor->id)
            return vp.vendorCode;
    return {};
}

// Unit name and conversion factor in one cell: a unit "CASE" with factor 12 reads "CASE - 12".
// Without a sku the cell is empty.
QString unitText(const std::optional<products::ProductSku>& sku)
{
    return sku ? qs(sku->unit_of_measure()) + QStringLiteral(" - ") + QString::number(sku->conversion_factor()) : QString();
}

// Eight cells in the order of the purchase order's columns. Missing numbers count as 0, but a
// missing sequence number or product leaves its cells blank. The flag changes the unit cost alone:
// the workbook gets a dollar sign and two fixed decimals, the PDF goes through currencyText.
QStringList orderLine(const UIPurchaseOrder& o, const OrderDocumentItem& line, bool forWorkbook)
{
    const int qty = line.qty.value_or(0);
    const int cost = line.cost.value_or(0);
    return {line.sequenceNumber ? QString::number(*line.sequenceNumber) : QString(),
            line.product ? line.product->code : QString(),
            vendorCode(o, line),
            line.product ? line.product->title : QString(),
            unitText(line.sku),
            QString::number(qty),
            forWorkbook ? QStringLiteral("$") + fixedText(cost / 100.0, 2) : currencyText(cost / 100.0),
            currencyText(static_cast<double>(qty) * cost / 100.0)};
}

// ---------------------------------------------------------------------------------------
// Transfers
// ---------------------------------------------------------------------------------------

struct TransferFacts {
    QString shownDate;
    QString status;
    QString total;
    QString fileName;
};

TransferFacts transferFacts(const UIInventoryTransfer& tr)
{
    TransferFacts f;
    const QString status = tr.status.value_or(QString());
    const bool completed = status.toLower() == QStringLiteral("completed");
    // The completion time is shown just when the status also says completed, compared without
    // regard to case. In other cases the heading carries the creation date.
    const QDateTime shown = completed && tr.completedAt ? *tr.completedAt : tr.createdAt;
    f.shownDate = formatDatePattern(shown, QStringLiteral("MMMM d, yyyy"));
    f.status = transferStatusText(status);
    // Taken from the transfer's stored total, not added up from its lines. It is already in
    // currency units, so there is no division by 100 as in the orders.
    f.total = currencyText(tr.totalCost.value_or(0.0));
    // The file name looks at the completion time alone, whatever the status, so its day can differ
    // from the date in the heading. A missing warehouse leaves its place between the underscores
    // empty.
    const QDateTime fileDay = tr.completedAt ? *tr.completedAt : tr.createdAt;
    f.fileName = QStringLiteral("warehouse_transfer_") + (tr.srcWarehouse ? tr.srcWarehouse->code : QString()) + QLatin1Char('_')
                 + (tr.dstWarehouse ? tr.dstWarehouse->code : QString()) + QLatin1Char('_')
                 + formatDatePattern(fileDay, QStringLiteral("MM_d_yyyy"));
    return f;
}

// Six cells in the order of the transfer's columns. The last one is the cost of the whole line, in
// currency units: 8 at 1.25 gives 10.00.
QStringList transferLine(const UIInventoryTransferItem& line)
{
    // Stays unset for a line without a sku, so showFormattedQuantity gets the amount with no unit
    // to express it in.
    std::optional<SkuUnit> unit;
    if (line.sku)
        unit = SkuUnit::of(*line.sku);
    return {line.sequenceNumber ? QString::number(*line.sequenceNumber) : QString(),
            line.product ? line.product->code : QString(),
            line.product ? line.product->title : QString(),
            line.sku ? qs(line.sku->unit_of_measure()) + QStringLiteral(" - ") + QString::number(line.sku->conversion_factor()) : QString(),
            showFormattedQuantity(line.amount, unit),
            currencyText(line.cost.value_or(0.0) * line.amount)};
}

// Code first, then the description in brackets if it is not blank: "W1 (Main)". A blank
// description leaves the code with its trailing space, and a missing warehouse a single space.
QString warehouseInPdf(const UIWarehouse* w)
{
    if (!w)
        return QStringLiteral(" ");
    QString s = w->code + QLatin1Char(' ');
    if (!w->description.trimmed().isEmpty())
        s += QLatin1Char('(') + w->description + QLatin1Char(')');
    return s;
}

// The workbook puts the description first and keeps the brackets in every case: "Main(W1)", or
// "()" without a warehouse.
QString warehouseInWorkbook(const UIWarehouse* w)
{
    return (w ? w->description : QString()) + QLatin1Char('(') + (w ? w->code : QString()) + QLatin1Char(')');
}

} // namespace warehousedocs

// Compares in lower case, so "InProgress" and "inprogress" read the same. An empty or unknown
// status falls through to the draft label.
QString purchaseOrderStatusText(const QString& status)
{
    const QString s = status.toLower();
    if (s == QStringLiteral("inprogress"))
        return QStringLiteral("In Progress");
    if (s == QStringLiteral("completed"))
        return QStringLiteral("Completed");
    return QStringLiteral("Draft");
}

// Follows the same rule as purchaseOrderStatusText but knows a different open state, so the two
// are not interchangeable: "inprogress" reads as a draft here.
QString transferStatusText(const QString& status)
{
    const QString s = status.toLower();
    if (s == QStringLiteral("readytotransfer"))
        return QStringLiteral("Ready To Transfer");
    if (s == QStringLiteral("completed"))
        return QStringLiteral("Completed");
    return QStringLiteral("Draft");
}

// Separators are part of the entries, so a caller joins them with nothing in between. The last
// entry gets none, which is why the position is compared with the count.
QStringList quantityEntries(const UIPurchaseOrder& order)
{
    const auto totals = order.totalsBySku();
    QStringList out;
    int i = 0;
    const int count = static_cast<int>(totals.size());
    for (const auto& [unit, qty] : totals) {
        QString entry = unit + QStringLiteral(": ") + QString::number(qty);
        // The remainder is 1 for positions 1, 16, 31 and so on, counted from 0. With 18 units the
        // line breaks come after the second and the seventeenth entry, and the rest are parted by
        // commas.
        if (i < count - 1)
            entry += i % 15 == 1 ? QStringLiteral("\n") : QStringLiteral(", ");
        out.append(entry);
        ++i;
    }
    return out;
}

rx::Future<rx::Unit> createWarehousePurchaseOrderReportPdf(const UIPurchaseOrder& order, const OrderDocumentItems& rows)
{
    using namespace warehousedocs;
    try {
        const OrderFacts f = orderFacts(order);
        const DocumentTheme t = DocumentTheme::standard();
        std::vector<BlockPtr> details{labelled(t, QStringLiteral("Purchase #: "), f.number), labelled(t, QStringLiteral("Vendor: "), f.vendor)};
        // Vendor PO and notes get a line in the PDF just when they hold more than blanks; the
        // workbook's summary prints both labels regardless.
        if (!order.vendorPoNumber.trimmed().isEmpty())
            details.push_back(labelled(t, QStringLiteral("Vendor PO: "), order.vendorPoNumber));
        if (!order.notes.trimmed().isEmpty())
            details.push_back(labelled(t, QStringLiteral("Notes: "), order.notes));
        std::vector<BlockPtr> quantity{text(QStringLiteral("Quantity: "), t.base.withSize(10).withBold())};
        for (const QString& e : f.quantities)
            quantity.push_back(text(e, t.base.withSize(10), TextOptions{TextAlign::left, 0, false}));
        std::vector<BlockPtr> header{dateAndStatus(t, order.orderDate.value_or(QString()), f.status), vspace(8),
                                     column(std::move(details)), vspace(8),
                                     column({labelled(t, QStringLiteral("Totals: "), f.total),
                                             row(std::move(quantity), FlexSpec{MainAxisAlignment::start, CrossAxisAlignment::start, MainAxisSize::min})}),
                                     vspace(8)};
        std::vector<QStringList> lines;
        // Null lines are passed over here without a gap in the table, since the sequence number
        // comes from the line itself and is not counted here.
        for (const auto& r : rows)
            if (r)
                lines.push_back(orderLine(order, *r, false));
        // Must match the cells of orderLine one for one. Vendor code and title are the wide ones
        // and so stay on one line in the body.
        const std::vector<Column> columns{{QStringLiteral("#"), 1},
                                          {QStringLiteral("Product Code"), 1},
                                          {QStringLiteral("Vendor Product"), 1, true},
                                          {QStringLiteral("Product Title"), 2, true},
                                          {QStringLiteral("Unit Of Measure"), 2},
                                          {QStringLiteral("Quantity"), 2},
                                          {QStringLiteral("Cost"), 2},
                                          {QStringLiteral("Subtotal"), 2}};
        return queuePdf(f.fileName, QStringLiteral("Purchase Order"), std::move(header), columns, lines);
    } catch (...) {
        return rx::Future<rx::Unit>::failed(std::current_exception());
    }
}

rx::Future<rx::Unit> createWarehousePurchaseOrderReportXls(const UIPurchaseOrder& order, const OrderDocumentItems& rows)
{
    using namespace warehousedocs;
    try {
        const OrderFacts f = orderFacts(order);
        // The whole heading is a single text with line breaks, which the workbook writer puts into
        // one cell above the table. The quantities are joined with an empty string because they
        // carry their own separators.
        const QString summary = QStringLiteral("Purchase Order ") + f.number + QStringLiteral(" on ") + order.orderDate.value_or(QString())
                                + QStringLiteral(", ") + f.status + QLatin1Char('\n') + QStringLiteral("Vendor: ") + f.vendor + QLatin1Char('\n')
                                + QStringLiteral("Vendor PO: ") + order.vendorPoNumber + QLatin1Char('\n') + QStringLiteral("Notes: ") + order.notes
                                + QLatin1Char('\n') + QStringLiteral("Totals: ") + f.total + QLatin1Char('\n') + QStringLiteral("Quantity: ")
                                + f.quantities.join(QString());
        std::vector<QStringList> lines;
        for (const auto& r : rows)
            if (r)
                lines.push_back(orderLine(order, *r, true));
        return saveWorkbook(f.fileName, summary,
                            {QStringLiteral("#"), QStringLiteral("Product Code"), QStringLiteral("Vendor Product"), QStringLiteral("Product Title"),
                             QStringLiteral("Unit of Measure"), QStringLiteral("Quantity"), QStringLiteral("Cost"), QStringLiteral("Subtotal")},
                            lines);
    } catch (...) {
        return rx::Future<rx::Unit>::failed(std::current_exception());
    }
}

rx::Future<rx::Unit> createWarehouseTransfersReportPdf(const UIInventoryTransfer& transfer, const std::vector<UIInventoryTransferItem>& rows)
{
    using namespace warehousedocs;
    try {
        const TransferFacts f = transferFacts(transfer);
        const DocumentTheme t = DocumentTheme::standard();
        std::vector<BlockPtr> header{dateAndStatus(t, f.shownDate, f.status), vspace(8),
                                     column({labelled(t, QStringLiteral("From: "), warehouseInPdf(transfer.srcWarehouse.get())),
                                             labelled(t, QStringLiteral("To: "), warehouseInPdf(transfer.dstWarehouse.get()))}),
                                     vspace(8), labelled(t, QStringLiteral("Totals: "), f.total), vspace(8)};
        std::vector<QStringList> lines;
        for (const auto& r : rows)
            lines.push_back(transferLine(r));
        // Must match the six cells of transferLine; the title is the one wide column.
        const std::vector<Column> columns{{QStringLiteral("#"), 1},
                                          {QStringLiteral("Product Code"), 1},
                                          {QStringLiteral("Product Title"), 2, true},
                                          {QStringLiteral("Unit Of Measure"), 2},
                                          {QStringLiteral("Quantity"), 2},
                                          {QStringLiteral("Cost"), 2}};
        return queuePdf(f.fileName, QStringLiteral("Warehouse Transfer"), std::move(header), columns, lines);
    } catch (...) {
        return rx::Future<rx::Unit>::failed(std::current_exception());
    }
}

rx::Future<rx::Unit> createWarehouseTransfersReportXls(const UIInventoryTransfer& transfer, const std::vector<UIInventoryTransferItem>& rows)
{
    using namespace warehousedocs;
    try {
        const TransferFacts f = transferFacts(transfer);
        // Uses the same facts as the PDF, but the warehouses are written by warehouseInWorkbook,
        // so their texts differ between the two documents.
        const QString summary = QStringLiteral("Warehouse Transfer on ") + f.shownDate + QStringLiteral(", ") + f.status + QLatin1Char('\n')
                                + QStringLiteral("From: ") + warehouseInWorkbook(transfer.srcWarehouse.get()) + QLatin1Char('\n')
                                + QStringLiteral("To: ") + warehouseInWorkbook(transfer.dstWarehouse.get()) + QLatin1Char('\n')
                                + QStringLiteral("Totals: ") + f.total;
        std::vector<QStringList> lines;
        for (const auto& r : rows)
            lines.push_back(transferLine(r));
        return saveWorkbook(f.fileName, summary,
                            {QStringLiteral("#"), QStringLiteral("Product Code"), QStringLiteral("Product Title"), QStringLiteral("Unit of Measure"),
                             QStringLiteral("Quantity"), QStringLiteral("Cost")},
                            lines);
    } catch (...) {
        return rx::Future<rx::Unit>::failed(std::current_exception());
    }
}

} // namespace olp
