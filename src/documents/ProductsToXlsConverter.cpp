#include "documents/ProductsToXlsConverter.h"

#include "documents/Workbook.h"
#include "models/ProtoStrings.h"

namespace olp {

const QStringList& ProductsToXlsConverter::headers()
{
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
    return QStringLiteral("report_list_products_") + day.toString(QStringLiteral("yyyy_MM_d"));
}

QByteArray ProductsToXlsConverter::workbook(const std::vector<QStringList>& rows)
{
    XlsxSheet sheet;
    const auto& titles = headers();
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

} // namespace olp
