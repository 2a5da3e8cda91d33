#pragma once

// The rates table of a commission rule: rows of families (with the row "All") and of
// products, each with the first line of its Vending, Micromarket and Delivery columns.

#include <array>
#include <variant>
#include <vector>

#include <QString>

#include "models/UICommissionSubsidy.h"

namespace olp::commissionrates {

// Where a rate is shown: the editor grid shows "" for a missing one, the details table and
// the card "X".
enum class RateForm { editor, details };

// "X" (or "" in the editor) without a line or a rate; "12.50%" for a percentage; the
// rate in the locale's currency with two decimals otherwise.
QString itemRateString(const UICommissionSubsidyItem* item, RateForm form = RateForm::details);

struct Row {
    QString label;
    std::array<UICommissionSubsidyItemPtr, 3> cells; // vending, market, delivery
    // The row's product or family; none for "All".
    std::variant<std::monostate, products::Product, products::ProductFamily> scope;
};

// The family rows of the kind: "All" (lines without product or family) and one per
// family; a search of two characters or more keeps the families whose name contains it
// (and drops "All"). One row per family id (two families of one name are two rows).
// Sorted by the rate of the column (an empty cell counts as 0): highest first, or lowest
// first when ascending.
std::vector<Row> familyRows(const UICommissionSubsidy& rule, CommissionSubsidyType kind, const QString& search, int sortColumn,
                            bool ascending);

// The product rows of the kind, one per product id in order of first occurrence, labelled
// by product title.
std::vector<Row> productRows(const UICommissionSubsidy& rule, CommissionSubsidyType kind);

// The rule editor's grid of the kind: the family rows ("All" and the families) in order of
// first occurrence, then the product rows likewise.
struct EditorGrid {
    std::vector<Row> rows;
    // What the item picker leaves out: the families of the rows (0 for "All") and the
    // products.
    std::vector<int> familyIds;
    std::vector<int> productIds;
};
EditorGrid editorGrid(const UICommissionSubsidy& rule, CommissionSubsidyType kind);

// How a line's rate applies, as the line editor and its picker name it: "Rate" for a
// percentage, "Value Per Item" for an amount per unit.
QString rateTypeLabel(CommissionSubsidyItemRateType type);

// What the item editor's rate field keeps of a text: its leading digits, at most one
// point and two more digits ("12.345" gives "12.34"); "" when it does not start with a
// digit.
QString leadingRateText(const QString& text);

} // namespace olp::commissionrates
