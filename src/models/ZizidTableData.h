#pragma once

// The plain data of a data table: columns, cells, rows and the row source, as the table
// widget shows them and as the CSV, XLSX and report writers read them. No widget header:
// the writers read this on any thread.
//
// Usage:
//     std::vector<ZizidDataColumn> columns{ZizidDataColumn::plain(QStringLiteral("Product")),
//                                          ZizidDataColumn::plain(QStringLiteral("Qty"))};
//     columns[0].onSort = [this](int column, bool ascending) { resort(column, ascending); };
//     auto rows = std::make_shared<std::vector<ZizidDataRow>>();
//     ZizidDataRow row;
//     row.cells = {ZizidDataCell::plain(name), ZizidDataCell::plain(qty)};
//     rows->push_back(std::move(row));
//     ZizidTableData data{columns, std::make_shared<ZizidDataTableSource>(rows)};
//     // exports: data.getColumns()[i].text, data.getRows()[r].cells[i].text,
//     //          cell.getTitle(), cell.getStyle(), row.color
//
// A cell shows a text (its `shown` text, else its `text`), nothing (an empty box), or a
// widget that the table widget makes with the factory its owner gave for that column
// (`ZizidDataCell::custom`, with the cell's `value` for the factory to read).

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QVariant>

#include "core/rx/Subject.h"

namespace olp {

// A colour as a 32-bit ARGB value (0xAARRGGBB).
using Argb = quint32;

// The explicit style of a cell's text: size in pixels, weight and colour. Unset parts
// take the table's defaults.
struct ZizidCellStyle {
    std::optional<double> fontSize;
    bool bold = false;
    std::optional<Argb> color;

    bool operator==(const ZizidCellStyle&) const = default;
};

struct ZizidDataCell {
    enum class Kind {
        Text,   // shows `shown` (or `text` when unset) in `style`
        Empty,  // shows an empty box of no size
        Custom, // shows the widget of its column's cell factory
    };

    Kind kind = Kind::Text;
    // The plain text the exports read; it may differ from what the cell shows.
    QString text;
    // What a text cell shows when it is not `text` (a notes cell shows "" and keeps "Notes").
    std::optional<QString> shown;
    // The style of a text cell; none for the table's default text.
    std::optional<ZizidCellStyle> style;
    // Runs when the cell is tapped; a cell without it passes the tap to its row.
    std::function<void()> onTap;
    // Whatever a custom cell's factory needs to build its widget.
    QVariant value;

    static ZizidDataCell plain(QString text, std::optional<ZizidCellStyle> style = std::nullopt);
    // A cell that shows one text and exports another.
    static ZizidDataCell showing(QString shown, QString text, std::optional<ZizidCellStyle> style = std::nullopt);
    static ZizidDataCell custom(QString text, QVariant value = {}, std::function<void()> onTap = {});
    // The shared empty cell: an empty box, text "".
    static const ZizidDataCell& empty();

    // What a text cell shows.
    QString shownText() const { return shown.value_or(text); }

    // The export title of the cell's text: for an entity written as
    // "Id: <number> | Name: <name>", the name with its leading blank, or the number's
    // whole part with its leading blank when the name is empty; any other text unchanged.
    QString getTitle() const { return getTitle(text); }
    static QString getTitle(const QString& text);
    // The piece after the first ":" of the text before the first "|" ("" when none).
    static QString getId(const QString& text);
    // The piece after the first ":" of the text between the first and second "|" ("" when none).
    static QString getName(const QString& text);
    // The style of a text cell that has one; none otherwise.
    std::optional<ZizidCellStyle> getStyle() const;
};

struct ZizidDataRow {
    // The row's identity in the table (none: its index).
    QVariant key;
    // Called with true when a cell of the row without its own tap action is tapped.
    std::function<void(bool)> onSelectChanged;
    // One per column, in column order.
    std::vector<ZizidDataCell> cells;
    // The row's background; none for transparent.
    std::optional<Argb> color;
};

struct ZizidDataColumn {
    // What the heading shows (usually `text`).
    QString label;
    // The plain heading text the exports write.
    QString text;
    // The heading cell's background.
    std::optional<Argb> color;
    // Called with the column's index and the ascending flag to apply; none: not sortable.
    std::function<void(int column, bool ascending)> onSort;

    static ZizidDataColumn plain(QString text, std::optional<Argb> color = std::nullopt);
};

// The rows of a table, given once and never copied. The row count is taken at
// construction. Pages build a new source when their data changes.
class ZizidDataTableSource {
public:
    using Rows = std::shared_ptr<const std::vector<ZizidDataRow>>;

    explicit ZizidDataTableSource(Rows rows);
    virtual ~ZizidDataTableSource() = default;

    int rowCount() const { return rowCount_; }
    bool isRowCountApproximate() const { return false; }
    int selectedRowCount() const { return 0; }
    // The row at the index; null when the source has none there.
    virtual const ZizidDataRow* getRow(int index) const;
    // Every row, getRow(0) to getRow(rowCount - 1); a missing row is skipped.
    std::vector<ZizidDataRow> getRows() const;

    // Tells the tables that show the source to fetch its rows again.
    void notifyListeners() { changed_.add(rx::Unit{}); }
    rx::Stream<rx::Unit> changes() const { return changed_; }

protected:
    // A source that makes its rows itself, when they are asked for (getRow).
    explicit ZizidDataTableSource(int rowCount) : rowCount_(rowCount) {}

private:
    Rows rows_;
    int rowCount_ = 0;
    rx::PublishSubject<rx::Unit> changed_;
};

// The ascending flag a tap on a column's heading asks for: the sort column reverses its
// direction, any other column asks for ascending.
bool sortTapAscending(int tappedColumn, std::optional<int> sortColumn, bool sortAscending);

// What a paginated table shows and its exports read: the columns and the row source.
struct ZizidTableData {
    std::vector<ZizidDataColumn> columns;
    std::shared_ptr<const ZizidDataTableSource> source;

    const std::vector<ZizidDataColumn>& getColumns() const { return columns; }
    std::vector<ZizidDataRow> getRows() const { return source ? source->getRows() : std::vector<ZizidDataRow>{}; }
    int rowCount() const { return source ? source->rowCount() : 0; }
};

// Which rows a paginated table shows: pages of `rowsPerPage` rows starting at
// `firstRowIndex`. The last page is padded with blank rows to a full page.
struct TablePager {
    int rowCount = 0;
    int rowsPerPage = 100;
    int firstRowIndex = 0;

    // "1–100 of 250": the first and the last row number the page holds, an en dash between
    // them, " of " and the row count; "201–250 of 250" on a short last page, "1–7 of 7" for
    // seven rows, and "0–0 of N" for a page that holds no row.
    QString label() const;
    bool canPrevious() const { return rowsPerPage > 0 && firstRowIndex > 0; }
    bool canNext() const { return rowsPerPage > 0 && firstRowIndex + rowsPerPage < rowCount; }
    TablePager previous() const;
    TablePager next() const;
    // The page that holds the row index (not clamped to the row count).
    TablePager pageTo(int rowIndex) const;
    // The same page over a new row count; a page past the new last row moves to the page
    // that holds it (the first page when there are no rows).
    TablePager withRowCount(int count) const;

    // Row indexes of the page, one per shown row; an index at or past the row count is a
    // blank row.
    int pageRowCount() const { return rowsPerPage > 0 ? rowsPerPage : 0; }
    bool isBlank(int rowIndex) const { return rowIndex >= rowCount; }

    bool operator==(const TablePager&) const = default;
};

} // namespace olp
