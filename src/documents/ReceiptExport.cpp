/*
 * Exports a receipt as a workbook or as a landscape PDF, both made from the same texts. The
 * header, the file name and the rows of eight cells are first read from the receipt and its lines
 * on the calling thread; only these plain strings go on to the code that builds and saves the
 * result on a worker. The column order is shared by the titles, the cell switch and the row loop,
 * so a new column has to be added to all three.
 */
#include "documents/ReceiptExport.h"

#include "documents/DocumentCommon.h"
#include "documents/DocumentSave.h"
#include "documents/OffThreadBytes.h"
#include "documents/Workbook.h"
#include "documents/pdf/Blocks.h"
#include "documents/pdf/Document.h"
#include "models/Money.h"
#include "models/OrderDocument.h"
#include "models/UIProduct.h"
#include "utils/FileUtils.h"

namespace olp::receiptexport {

const QStringList& columnTitles()
{
    static const QStringList titles{QStringLiteral("#"),        QStringLiteral("Product Code"),    QStringLiteral("Vendor Product"),
                                    QStringLiteral("Product Title"), QStringLiteral("Quantity"), QStringLiteral("Unit Of Measure"),
                                    QStringLiteral("Cost"),     QStringLiteral("Subtotal")};
    return titles;
}

const VendorProduct* vendorProductOf(const OrderDocumentItem& line, const UIReceipt& receipt)
{
    // Without a vendor id there is nothing to compare with, and the id must be present before it
    // is dereferenced in the loop.
    if (!receipt.vendor || !receipt.vendor->id || !line.product)
        return nullptr;
    for (const auto& vp : line.product->vendorProducts)
        if (vp.vendor && vp.vendor->id() == *receipt.vendor->id)
            return &vp;
    return nullptr;
}

QString cellText(const OrderDocumentItem& line, const VendorProduct* vendorProduct, int column)
{
    switch (column) {
    case 0:
        return line.sequenceNumber ? QString::number(*line.sequenceNumber) : QString();
    case 1:
        return line.product ? line.product->code : QString();
    case 2:
        return vendorProduct ? vendorProduct->vendorCode : QString();
    case 3:
        return line.product ? line.product->title : QString();
    case 4:
        return line.qty ? QString::number(*line.qty) : QString();
    case 5:
        // Unit and factor are joined by a dash: unit "CS" with factor 12 gives "CS-12".
        return line.sku ? QString::fromStdString(line.sku->unit_of_measure()) + QLatin1Char('-') + QString::number(line.sku->conversion_factor())
                        : QString();
    case 6:
        // A missing cost is shown as a zero amount, whereas a missing quantity leaves its cell
        // blank.
        return currencyTextFromCents(line.cost.value_or(0));
    case 7:
        // The cast comes before the product, so large values cannot overflow an integer. A
        // quantity of 3 at 250 cents gives 750 / 100.0, that is 7.50.
        return currencyText(static_cast<double>(line.qty.value_or(0)) * line.cost.value_or(0) / 100.0);
    default:
        return QString();
    }
}

QString headerText(const QString& text, const UIReceipt& receipt)
{
    QStringList parts{text};
    // Trimming only decides whether the number is shown; it is printed with its blanks as entered.
    if (!receipt.poNumber.trimmed().isEmpty())
        parts << QStringLiteral("Purchase #: ") + receipt.poNumber;
    if (!receipt.vendorPoNumber.trimmed().isEmpty())
        parts << QStringLiteral("Vendor Invoice #: ") + receipt.vendorPoNumber;
    double total = 0;
    // Sums the receipt's own items and not the lines passed to the export, so the total covers the
    // whole receipt even when fewer lines are listed. The sum is kept in cents and divided once at
    // the end.
    for (const auto& line : receipt.items)
        if (line)
            total += static_cast<double>(line->qty.value_or(0)) * line->cost.value_or(0);
    parts << QStringLiteral("Total: ") + currencyText(total / 100.0);
    const auto totals = receipt.totalsBySku();
    if (!totals.empty()) {
        QStringList entries;
        for (const auto& [unit, quantity] : totals)
            entries << unit + QStringLiteral(": ") + QString::number(quantity);
        parts << QStringLiteral("Quantity: ") + entries.join(QStringLiteral(", "));
    }
    return parts.join(QLatin1Char('\n'));
}

QString fileName(const QString& title, const QDateTime& now)
{
    QString clean = title;
    // Each character is replaced on its own, so neighbours are not merged: "Receipt (A-1)" becomes
    // "Receipt__A_1_".
    for (QChar c : {QLatin1Char('-'), QLatin1Char(' '), QLatin1Char('('), QLatin1Char(')')})
        clean.replace(c, QLatin1Char('_'));
    return QStringLiteral("report_") + clean + QLatin1Char('_') + now.toString(QStringLiteral("yyyy_MM_d"));
}

std::vector<QStringList> rows(const OrderDocumentItems& lines, const UIReceipt& receipt)
{
    std::vector<QStringList> out;
    out.reserve(lines.size());
    for (const auto& line : lines) {
        // Null lines are dropped, so there can be fewer rows than lines.
        if (!line)
            continue;
        // Looked up once per line and passed on, which spares cellText the search.
        const auto* vp = vendorProductOf(*line, receipt);
        QStringList row;
        for (int c = 0; c < 8; ++c)
            row << cellText(*line, vp, c);
        out.push_back(std::move(row));
    }
    return out;
}

rx::Future<rx::Unit> exportReceiptXls(const OrderDocumentItems& lines, const QString& text, const QString& title, const UIReceipt& receipt)
{
    try {
        // The arguments are finished texts before the call is made, so the saving code needs
        // neither the lines nor the receipt. An exception while reading them becomes a failed
        // future.
        return offthread::saveSummaryWorkbook(fileName(title, QDateTime::currentDateTime()), headerText(text, receipt), columnTitles(),
                                              rows(lines, receipt));
    } catch (...) {
        return rx::Future<rx::Unit>::failed(std::current_exception());
    }
}

namespace {

// The document of the receipt's texts alone, so a worker can make it.
pdf::PdfDocument receiptDocumentOfTexts(const QString& delivery, const QString& header, const std::vector<QStringList>& cellRows)
{
    using namespace pdf;
    const DocumentTheme t = DocumentTheme::standard();
    std::vector<BlockPtr> body{column({vspace(2), pdf::text(QStringLiteral("Delivery Date: ") + delivery, t.base), vspace(12), pdf::text(header, t.base)}),
                               vspace(20)};
    // Titles and values go through the same helper with the same flex of 4, which keeps every
    // title above its column; only style, side padding and alignment differ.
    const auto cell = [](const pdf::TextStyle& style, const QString& value, double side, Alignment alignment) {
        return expanded(sized(std::nullopt, 25, align(padding(EdgeInsets::only(side, 0, side, 0), pdf::text(value, style)), alignment)), 4);
    };
    std::vector<BlockPtr> titles;
    for (const QString& title : columnTitles())
        titles.push_back(cell(t.base.withSize(8).withUnderline(), title, 4, Alignment::bottomLeft()));
    body.push_back(row(std::move(titles)));
    for (const auto& cells : cellRows) {
        std::vector<BlockPtr> children;
        for (const QString& value : cells)
            children.push_back(cell(t.base.withSize(8), value, 2, Alignment::centerLeft()));
        body.push_back(row(std::move(children)));
    }
    body.push_back(vspace(20));
    PageFormat format = PageFormat::a4().landscape();
    format.margin = EdgeInsets::all(12);
    PdfDocument doc;
    doc.addSection(Section{format, std::move(body), pageNumberFooter(t)});
    return doc;
}

QString receiptDeliveryText(const UIReceipt& receipt, const QDateTime& now)
{
    // The receipt's own date is text and is printed as it stands; only the fallback is formatted
    // here.
    return receipt.orderDate ? *receipt.orderDate : now.toString(QStringLiteral("yyyy_MM_d"));
}

} // namespace

pdf::PdfDocument receiptDocument(const OrderDocumentItems& lines, const QString& text, const UIReceipt& receipt, const QDateTime& now)
{
    // Builds on the calling thread from the same texts as exportReceiptPdf, with `now` supplied by
    // the caller.
    return receiptDocumentOfTexts(receiptDeliveryText(receipt, now), headerText(text, receipt), rows(lines, receipt));
}

rx::Future<rx::Unit> exportReceiptPdf(const OrderDocumentItems& lines, const QString& text, const QString& title, const UIReceipt& receipt)
{
    try {
        // The texts are read here, where the receipt lives; the document is made on a worker.
        const QDateTime now = QDateTime::currentDateTime();
        const QString delivery = receiptDeliveryText(receipt, now);
        const QString header = headerText(text, receipt);
        // Shared and const: copying the callback copies a pointer and not the rows, and the worker
        // can only read them.
        auto cellRows = std::make_shared<const std::vector<QStringList>>(rows(lines, receipt));
        return visitsreport::writeNewDataOffThread(fileName(title, now), [delivery, header, cellRows]() {
            return receiptDocumentOfTexts(delivery, header, *cellRows);
        });
    } catch (...) {
        return rx::Future<rx::Unit>::failed(std::current_exception());
    }
}

} // namespace olp::receiptexport
