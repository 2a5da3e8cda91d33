#pragma once

#include <functional>
#include <vector>

#include <QWidget>

class QLabel;

#include "pages/visits/VisitItemsTableModel.h"

namespace olp {

class PaginatedZizidDataTable;
class VisitItemCellsDelegate;

// The table of one visit's items over the paginated table: its layout follows the visit it
// was made with; a tap on a row (not in the delivery layout) calls onRowTap with the line.
class VisitItemsTableWidget : public QWidget {
    Q_OBJECT
public:
    VisitItemsTableWidget(const UIVisit& visit, std::vector<UIVisitItem> items, bool hideItemsWithZeroMax,
                   std::function<void(const UIVisitItem&)> onRowTap, VisitItemsVariant variant = VisitItemsVariant::details,
                   QWidget* parent = nullptr);

    // New lines (the page's search) and the zero-max switch; the sort arrow stays.
    void setItems(std::vector<UIVisitItem> items, bool hideItemsWithZeroMax);
    // What "Save to XLS" exports.
    const ZizidTableData& tableData() const { return data_; }
    PaginatedZizidDataTable* table() const { return table_; }
    // The lines in their first order (a sort only changes the order they are shown in).
    const std::vector<UIVisitItem>& items() const { return items_; }

private:
    void rebuild();
    void sortBy(int column, bool ascending);
    void showOrder();

    VisitItemsTableModel model_;
    std::vector<UIVisitItem> items_;
    // The order the lines are shown in (indexes into items_) and their rows, made once per
    // set of lines: a sort hands the table the same rows in the new order.
    std::vector<int> order_;
    ZizidTableData built_;
    bool hideZeroMax_ = false;
    std::function<void(const UIVisitItem&)> onRowTap_;
    ZizidTableData data_;
    PaginatedZizidDataTable* table_ = nullptr;
    // The painted product and multicolour cells, and the columns each paints.
    VisitItemCellsDelegate* products_ = nullptr;
    VisitItemCellsDelegate* spans_ = nullptr;
    std::vector<int> productColumns_;
    std::vector<int> spanColumns_;
};

// Draws a cell of coloured spans (the Start and mismatched Price cells).
QWidget* visitItemSpansCell(const ZizidDataCell& cell, QWidget* parent);
// What the label of a spans cell shows: the spans as rich text, else the cell's text.
QString visitItemSpansHtml(const ZizidDataCell& cell);
// Shows the cell's spans on a label made by visitItemSpansCell.
void showVisitItemSpans(QLabel* label, const ZizidDataCell& cell);
// Draws a product cell: the thumbnail of the cell's "thumbnail" address, then its text.
QWidget* visitItemProductCell(const ZizidDataCell& cell, QWidget* parent);

} // namespace olp
