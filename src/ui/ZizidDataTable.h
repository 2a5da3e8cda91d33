#pragma once

// A table of plain values: a heading row and data rows, drawn from the widget-free table
// data of models/ZizidTableData (columns, rows, cells). The table never sorts: a tap on a
// sortable heading calls the column's onSort with the direction to apply, and the page
// sorts its data and gives the table its new rows and sort (setSort).
//
//     ZizidDataTableOptions options;
//     options.sortColumnIndex = 1;
//     auto* table = new ZizidDataTable(columns, rows, options);
//     table->setCellFactory(3, [](const ZizidDataCell& cell, const ZizidDataRow&, QWidget* parent) {
//         return new QuantityStepper(cell.value.toInt(), parent);
//     });
//
// Text cells are painted; custom cells get a widget from their column's factory; a cell
// with onTap runs it when tapped, any other cell calls its row's onSelectChanged(true).
// PaginatedZizidDataTable shows a row source a page at a time on top of this.

#include <map>
#include <optional>
#include <vector>

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>

#include "models/ZizidTableData.h"

class QVariantAnimation;

namespace olp {

using ZizidCellFactory = std::function<QWidget*(const ZizidDataCell& cell, const ZizidDataRow& row, QWidget* parent)>;

struct ZizidDataTableOptions {
    std::optional<int> sortColumnIndex;
    bool sortAscending = true;
    int columnSpacing = 8;
    int dataRowHeight = 48;
    int headingRowHeight = 56;
    // Columns share the width their cells leave free, so that the table spans the view.
    bool fillsWidth = false;
};

// The rows of one table as a Qt model (one row per ZizidDataRow, one column per column).
class ZizidDataTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ZizidDataTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void setColumns(std::vector<ZizidDataColumn> columns);
    // The rows; a row marked as loading shows a progress indicator in every cell.
    void setRows(std::vector<ZizidDataRow> rows, std::vector<bool> loading = {});

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const std::vector<ZizidDataColumn>& columns() const { return columns_; }
    const std::vector<ZizidDataRow>& rows() const { return rows_; }
    bool isLoadingRow(int row) const;
    // The cell at the place (the shared empty cell where a row has fewer cells).
    const ZizidDataCell& cellAt(int row, int column) const;

private:
    std::vector<ZizidDataColumn> columns_;
    std::vector<ZizidDataRow> rows_;
    std::vector<bool> loading_;
};

// The heading row: labels, heading colours and the sort arrow.
class ZizidDataTableHeading : public QHeaderView {
    Q_OBJECT
public:
    static constexpr int kArrowMs = 150;

    explicit ZizidDataTableHeading(QWidget* parent = nullptr);

    void setModelRef(const ZizidDataTableModel* model) { model_ = model; }
    void setPadding(int columnSpacing) { spacing_ = columnSpacing; }
    void setSort(std::optional<int> column, bool ascending, bool animate);
    // The arrow of a column as drawn now: its opacity and its angle in degrees (0 points
    // down, for ascending; 180 up).
    double arrowOpacity(int column) const;
    double arrowAngle(int column) const;
    bool isAnimating() const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    const ZizidDataTableModel* model_ = nullptr;
    int spacing_ = 8;
    std::optional<int> sortColumn_;
    bool ascending_ = true;
    // The column whose arrow fades out after the sort moved away from it.
    std::optional<int> fadingColumn_;
    double fadeIn_ = 1.0;
    double turn_ = 0.0;  // the running half turn, 0 to 180
    double angle_ = 0.0; // the arrow's resting angle
    double turnFrom_ = 0.0;
    QVariantAnimation* fade_ = nullptr;
    QVariantAnimation* turning_ = nullptr;
};

class ZizidDataTable : public QTableView {
    Q_OBJECT
public:
    ZizidDataTable(std::vector<ZizidDataColumn> columns, std::vector<ZizidDataRow> rows, ZizidDataTableOptions options = {},
                   QWidget* parent = nullptr);

    void setColumns(std::vector<ZizidDataColumn> columns);
    void setRows(std::vector<ZizidDataRow> rows, std::vector<bool> loading = {});
    // A new sort column and direction (the arrow fades or turns to show it).
    void setSort(std::optional<int> column, bool ascending);
    void setCellFactory(int column, ZizidCellFactory factory);
    // Measures the texts of rows this table will be given later (the other pages, the rows
    // in another order) on worker threads, so that sizing them then lays out no text.
    void measureAhead(const ZizidDataTableSource& rows);

    const std::vector<ZizidDataColumn>& columns() const { return model_->columns(); }
    const std::vector<ZizidDataRow>& rows() const { return model_->rows(); }
    const ZizidDataTableOptions& options() const { return options_; }
    ZizidDataTableModel* tableModel() const { return model_; }
    ZizidDataTableHeading* heading() const { return heading_; }
    // The height of the heading and every row.
    int naturalHeight() const;
    // The place of a cell in the viewport.
    QRect cellRect(int row, int column) const { return visualRect(model_->index(row, column)); }

private:
    void placeWidgets();
    void tap(const QModelIndex& index);
    void updateColumnSizing();
    // With fillsWidth: every column its cells' width and an even share of what is left.
    void spreadColumns();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ZizidDataTableOptions options_;
    ZizidDataTableModel* model_ = nullptr;
    ZizidDataTableHeading* heading_ = nullptr;
    std::map<int, ZizidCellFactory> factories_;
};

} // namespace olp
