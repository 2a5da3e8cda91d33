#pragma once

// The catalogue export: every active product, one row per active SKU (one row for a product
// without SKUs), as text cells under a blank first row and the column titles.

#include <vector>

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include "models/UIProduct.h"

namespace olp {

class ProductsToXlsConverter {
public:
    // "Product Code", "Product Title", "Product Family", "Unit of Measurement",
    // "Conversion Factor", "UPC Code".
    static const QStringList& headers();
    // The data rows, in the products' order.
    static std::vector<QStringList> rows(const std::vector<UIProductPtr>& products);
    // "report_list_products_" and the date as yyyy_MM_d (no extension).
    static QString fileName(const QDate& day);
    // The workbook: an empty row 1, the titles in row 2, the rows from row 3.
    static QByteArray workbook(const std::vector<QStringList>& rows);
    // The workbook of rows(products), written straight from the products: the texts the
    // messages hold in UTF-8 go to the sheet as they are.
    static QByteArray catalogueWorkbook(const std::vector<UIProductPtr>& products);
};

} // namespace olp
