#include "documents/ReceiptExport.h"

#include "documents/Workbook.h"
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
        return line.sku ? QString::fromStdString(line.sku->unit_of_measure()) + QLatin1Char('-') + QString::number(line.sku->conversion_factor())
                        : QString();
    case 6:
        return currencyTextFromCents(line.cost.value_or(0));
    case 7:
        return currencyText(static_cast<double>(line.qty.value_or(0)) * line.cost.value_or(0) / 100.0);
    default:
        return QString();
    }
}

QString headerText(const QString& text, const UIReceipt& receipt)
{
    QStringList parts{text};
    if (!receipt.poNumber.trimmed().isEmpty())
        parts << QStringLiteral("Purchase #: ") + receipt.poNumber;
    if (!receipt.vendorPoNumber.trimmed().isEmpty())
        parts << QStringLiteral("Vendor Invoice #: ") + receipt.vendorPoNumber;
    double total = 0;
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
    for (QChar c : {QLatin1Char('-'), QLatin1Char(' '), QLatin1Char('('), QLatin1Char(')')})
        clean.replace(c, QLatin1Char('_'));
    return QStringLiteral("report_") + clean + QLatin1Char('_') + now.toString(QStringLiteral("yyyy_MM_d"));
}

std::vector<QStringList> rows(const OrderDocumentItems& lines, const UIReceipt& receipt)
{
    std::vector<QStringList> out;
    out.reserve(lines.size());
    for (const auto& line : lines) {
        if (!line)
            continue;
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
        const QByteArray bytes = writeSummaryWorkbook(headerText(text, receipt), columnTitles(), rows(lines, receipt));
        if (bytes.isEmpty())
            return rx::Future<rx::Unit>::failed(std::make_exception_ptr(std::runtime_error("The workbook could not be written")));
        FileUtils::instance().saveXls(fileName(title, QDateTime::currentDateTime()), bytes);
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    } catch (...) {
        return rx::Future<rx::Unit>::failed(std::current_exception());
    }
}

} // namespace olp::receiptexport
