#pragma once

// The rows of a table source one page at a time, with a footer for paging ("1–100 of 250",
// Previous, Next). 100 rows a page unless the owner says otherwise; the last page is padded
// with blank rows. Rows are fetched from the source once and kept until the source changes.
//
//     PaginatedZizidDataTableOptions options;   // 100 rows a page, rows 28 high
//     auto* table = new PaginatedZizidDataTable(ZizidTableData{columns, source}, options, this);
//     ...
//     table->setData(ZizidTableData{columns, newSource});   // after the page re-sorted its rows
//     exportCsv(table->data());                            // the writers read the same data
//
// A new, shorter source moves the table to the page of its last row.

#include <map>
#include <optional>

#include <QWidget>

#include "core/rx/Subscription.h"
#include "models/ZizidTableData.h"
#include "ui/ZizidDataTable.h"

class QLabel;
class QToolButton;

namespace olp {

struct PaginatedZizidDataTableOptions {
    int columnSpacing = 8;
    int dataRowHeight = 28;
    int rowsPerPage = 100;
    bool sortAscending = true;
    std::optional<int> sortColumnIndex;
    // Blank rows fill the last page up to a whole page.
    bool padLastPage = true;
    // The columns share the free width (ZizidDataTableOptions::fillsWidth).
    bool fillsWidth = false;
};

class PaginatedZizidDataTable : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeadingRowHeight = 36;
    static constexpr int kFooterHeight = 56;

    explicit PaginatedZizidDataTable(ZizidTableData data, PaginatedZizidDataTableOptions options = {}, QWidget* parent = nullptr);

    // New columns and source (the page keeps its place unless it is past the new last row).
    void setData(ZizidTableData data);
    void setSort(std::optional<int> column, bool ascending);
    void setRowsPerPage(int rowsPerPage);
    void setCellFactory(int column, ZizidCellFactory factory);

    const ZizidTableData& data() const { return data_; }
    // Every row of the source, whatever page is shown.
    std::vector<ZizidDataRow> getRows() const { return data_.getRows(); }
    const std::vector<ZizidDataColumn>& getColumns() const { return data_.getColumns(); }

    // Shows the page that holds the row index.
    void pageTo(int rowIndex);
    const TablePager& pager() const { return pager_; }
    QString pageLabel() const;
    bool canPrevious() const;
    bool canNext() const;
    void previousPage();
    void nextPage();

    ZizidDataTable* table() const { return table_; }
    QToolButton* previousButton() const { return previous_; }
    QToolButton* nextButton() const { return next_; }
    // How often the source was asked for a row (rows are kept once fetched).
    int rowFetches() const { return fetches_; }

private:
    void showPage();
    void updateHeight();
    void listenToSource();

    ZizidTableData data_;
    PaginatedZizidDataTableOptions options_;
    TablePager pager_;
    std::map<int, const ZizidDataRow*> cache_;
    int fetches_ = 0;
    ZizidDataTable* table_ = nullptr;
    QLabel* label_ = nullptr;
    QToolButton* previous_ = nullptr;
    QToolButton* next_ = nullptr;
    rx::Subscription sourceChanges_;
};

} // namespace olp
