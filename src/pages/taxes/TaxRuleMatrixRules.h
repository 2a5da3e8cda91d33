#pragma once

// The rule matrix of a tax: one row per product family, one per product with rules of its
// own (labelled with the product's title) and the row "All" for the rules of every item;
// one column per sale type, each cell the first rule of its row and column.

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "models/UITax.h"

namespace olp::taxmatrix {

// "Vending", "Micromarket", "Delivery".
const QStringList& saleTypes();

struct Row {
    // The family's name, the product's title, or "All".
    QString label;
    // The family of a family row.
    std::optional<products::ProductFamily> family;
    // The product of a product row (its id; the product itself when it is loaded).
    int productId = 0;
    UIProductPtr product;
    bool isAll() const { return !family && productId == 0; }
    bool isProduct() const { return productId != 0; }
};

// True for a rule of the row "All": no family, no product and item type "All".
bool isAllRule(const UITaxItem& rule);
// The product of a product rule (no family, a product or product id); 0 for any other rule.
int productOf(const UITaxItem& rule);
// A product row's label: the product's title, or "Product " and its id while the product is
// not loaded. A rule of a family that is not loaded belongs to no row and is saved as it is.
QString productLabel(const UITaxItem& rule);

// The rows of the tax's rules, in order of first occurrence; then, in the editor, each
// added family without a row yet (the family of id -1 stands for "All"). Families are
// compared field for field, products by id.
std::vector<Row> rows(const UITax& tax, const std::vector<products::ProductFamily>* added = nullptr);

// The first rule of the row whose sale type is the column's text; none for an empty cell.
UITaxItemPtr cellRule(const UITax& tax, const Row& row, const QString& saleType);

// "8.250%" for a percentage, "$0.100" (the locale's currency sign) for any other rule type.
QString cellText(const UITaxItem& rule);

// The rule editor's title: the row label and " - Vending", " - Market" or " - Delivery".
QString editorTitle(const Row& row, const QString& saleType);

} // namespace olp::taxmatrix
