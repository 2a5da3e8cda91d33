#pragma once

// The rule matrix of a tax: one row per product family (the rules of every item make the
// row "All"), one column per sale type, each cell the first rule of its row and column.

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "models/UITax.h"

namespace olp::taxmatrix {

// "Vending", "Micromarket", "Delivery".
const QStringList& saleTypes();

struct Row {
    // The family's name, or "All".
    QString label;
    // None for the row "All".
    std::optional<products::ProductFamily> family;
    bool isAll() const { return !family; }
};

// True for a rule of the row "All": no family and item type "All". A product rule, or one
// of a family that is not loaded, belongs to no row and is saved as it is.
bool isAllRule(const UITaxItem& rule);

// The rows of the tax's rules, in order of first occurrence; then, in the editor, each
// added family without a row yet (the family of id -1 stands for "All"). Families are
// compared field for field.
std::vector<Row> rows(const UITax& tax, const std::vector<products::ProductFamily>* added = nullptr);

// The first rule of the row whose sale type is the column's text; none for an empty cell.
UITaxItemPtr cellRule(const UITax& tax, const Row& row, const QString& saleType);

// "8.250%" for a percentage, "$0.100" (the locale's currency sign) for any other rule type.
QString cellText(const UITaxItem& rule);

// The rule editor's title: the row label and " - Vending", " - Market" or " - Delivery".
QString editorTitle(const Row& row, const QString& saleType);

} // namespace olp::taxmatrix
