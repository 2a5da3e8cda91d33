/*
 * Flattens the product catalogue into a six-column sheet, in two ways that must stay in step. One
 * builds rows of strings first and then writes them to a sheet; the other writes each product
 * directly and spares the conversion of UTF-8 message texts. Both skip null and inactive products
 * as well as inactive SKUs, and both take their titles from the same list, whose order fixes the
 * column numbers.
 */
#include "documents/ProductsToXlsConverter.h"

#include <algorithm>
#include <string>

#include "documents/Workbook.h"
#include "models/ProtoStrings.h"

namespace olp {

const QStringList& ProductsToXlsConverter::headers()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const QStringList titles = {QStringLiteral("Product Code"),        QStringLiteral("Product Title"),
                                       QStringLiteral("Product Family"),      QStringLiteral("Unit of Measurement"),
                                       QStringLiteral("Conversion Factor"),   QStringLiteral("UPC Code")};
    return titles;
}

std::vector<QStringList> ProductsToXlsConverter::rows(const std::vector<UIProductPtr>& products)
{
    std::vector<QStringList> out;
    out.reserve(products.size() * 2);
    for (const auto& product : products) {
        if (!product || !product->active)
            continue;
        const QString family = product->family ? qs(product->family->name()) : QString();
        // Only a product with no SKUs at all gets this row with three blank cells. A product whose
        // SKUs are all inactive passes this test, and the loop below then adds nothing for it.
        if (product->skus.empty()) {
            out.push_back({product->code, product->title, family, QString(), QString(), QString()});
            continue;
        }
        for (const auto& sku : product->skus) {
            if (!sku->active())
                continue;
            QStringList codes;
            for (const auto& code : sku->barcodes())
                codes << qs(code);
            out.push_back({product->code, product->title, family, qs(sku->unit_of_measure()),
                           QString::number(sku->conversion_factor()), codes.join(QStringLiteral(", "))});
        }
    }
    return out;
}

QString ProductsToXlsConverter::fileName(const QDate& day)
{
    // A single "d" gives the day without a leading zero: the fifth ends in "_5", not "_05".
    return QStringLiteral("report_list_products_") + day.toString(QStringLiteral("yyyy_MM_d"));
}

QByteArray ProductsToXlsConverter::workbook(const std::vector<QStringList>& rows)
{
    XlsxSheet sheet;
    const auto& titles = headers();
    // Rows and columns count from 0, so index 1 is the sheet's second row and the data starts at
    // index 2.
    for (int c = 0; c < titles.size(); ++c)
        sheet.text(1, c, titles[c]);
    int r = 2;
    for (const auto& row : rows) {
        for (int c = 0; c < row.size(); ++c)
            sheet.text(r, c, row[c]);
        ++r;
    }
    return sheet.finish();
}

namespace {

// A message's text: plain ASCII as it is, anything else read as the other cells are, so
// that a malformed sequence is replaced and never reaches the sheet.
void messageText(XlsxSheet& sheet, int row, int column, const std::string& text)
{
    if (text.empty())
        return;
    // The cast matters where char is signed: a byte from 0x80 up would be negative there and pass
    // as ASCII.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        sheet.textUtf8(row, column, text.c_str(), text.size());
    else
        sheet.text(row, column, QString::fromStdString(text));
}

} // namespace

QByteArray ProductsToXlsConverter::catalogueWorkbook(const std::vector<UIProductPtr>& products)
{
    XlsxSheet sheet;
    const auto& titles = headers();
    for (int c = 0; c < titles.size(); ++c)
        sheet.text(1, c, titles[c]);
    int r = 2;
    std::string codes;
    for (const auto& product : products) {
        if (!product || !product->active)
            continue;
        // Converted once per product, since the same two texts are repeated on each of its SKU
        // rows.
        const QByteArray code = product->code.toUtf8();
        const QByteArray title = product->title.toUtf8();
        // Captures `r` by reference and so writes to the row that is current at the call; `r` must
        // move on only after a row's last cell.
        auto productCells = [&]() {
            sheet.text(r, 0, code);
            sheet.text(r, 1, title);
            if (product->family)
                messageText(sheet, r, 2, product->family->name());
        };
        if (product->skus.empty()) {
            productCells();
            ++r;
            continue;
        }
        for (const auto& sku : product->skus) {
            if (!sku->active())
                continue;
            productCells();
            messageText(sheet, r, 3, sku->unit_of_measure());
            const std::string factor = std::to_string(sku->conversion_factor());
            sheet.textUtf8(r, 4, factor.c_str(), factor.size());
            // The buffer is reused between SKUs to save allocations; without the clear, a row
            // would also list the barcodes of the rows before it.
            codes.clear();
            for (const auto& barcode : sku->barcodes()) {
                if (!codes.empty())
                    codes += ", ";
                codes += barcode;
            }
            messageText(sheet, r, 5, codes);
            ++r;
        }
    }
    return sheet.finish();
}

} // namespace olp
