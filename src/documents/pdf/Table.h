#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QColor>
#include <QString>
#include <QStringList>

#include "documents/pdf/Blocks.h"

// Tables: rows of cells under shared column widths. A table breaks between its rows
// across pages, never inside one; leading rows marked `repeat` stand again at the top of
// every continuation (the header of a text table).
//
//   auto t = table({{text("A", s), text("B", s)}, ...}, TableSpec{.columns = {ColumnWidth::flex(3), ColumnWidth::flex(1)}});

namespace olp::pdf {

struct ColumnWidth {
    enum class Kind {
        natural,      // the widest cell on one line; scaled with the others to fill the table
        naturalFixed, // the widest cell on one line, never scaled
        flex,         // a share of what the other columns leave
        fixed,        // that many points
    };
    Kind kind = Kind::natural;
    double value = 1;

    static ColumnWidth natural() { return {Kind::natural, 1}; }
    static ColumnWidth naturalFixed() { return {Kind::naturalFixed, 1}; }
    static ColumnWidth flex(double shares) { return {Kind::flex, shares}; }
    static ColumnWidth fixed(double points) { return {Kind::fixed, points}; }
};

// How the cells of a row stand in its height.
enum class CellAlign { top, middle, bottom, full };

struct TableRow {
    std::vector<BlockPtr> cells;
    CellAlign align = CellAlign::top;
    QColor fill; // invalid: none
    // Stands again at the top of each page the table continues on (leading rows only).
    bool repeat = false;
};

struct TableLines {
    double width = 1;
    QColor color = Qt::black;
};

struct TableSpec {
    // Missing entries are natural.
    std::vector<ColumnWidth> columns;
    // None: no lines; otherwise around the table and between all rows and columns.
    std::optional<TableLines> lines;
    // Takes the full width it is given (a table in a row is given none and keeps its
    // natural widths).
    bool fillWidth = true;
};

class TableBlock : public Block {
public:
    TableBlock(std::vector<TableRow> rows, TableSpec spec);

    void paint(Canvas& canvas, const QPointF& origin) const override;
    bool canSpan() const override { return true; }
    SpanSplit split(double height, const Constraints& constraints) override;
    bool blank() const override;

    const std::vector<double>& columnWidths() const { return data_->widths; }
    // The indexes (into the rows given) of the rows this part shows.
    const std::vector<int>& rowIndexes() const { return rows_; }
    std::vector<double> rowHeights() const { return heights_; }

protected:
    QSizeF performLayout(const Constraints& constraints) override;

private:
    struct Data {
        std::vector<TableRow> rows;
        TableSpec spec;
        int columnCount = 0;
        int repeatCount = 0;
        std::vector<double> widths;
        bool frozen = false;
    };
    TableBlock(std::shared_ptr<Data> data, std::vector<int> rows);
    void computeWidths(const Constraints& constraints);

    std::shared_ptr<Data> data_;
    std::vector<int> rows_;
    std::vector<double> heights_;
};

BlockPtr table(std::vector<TableRow> rows, TableSpec spec = {});

// The theme's text table: the first row is a bold, centred header row repeated on every
// page, the others in the cell style aligned as asked; every cell padded 5 pt and
// stretched to its row's height; 1 pt black lines unless switched off.
struct TextTableSpec {
    TextTableSpec(TextStyle header, TextStyle cell) : headerStyle(std::move(header)), cellStyle(std::move(cell)) {}
    TextStyle headerStyle;
    TextStyle cellStyle;
    Alignment cellAlignment = Alignment::topLeft();
    bool lines = true;
    std::vector<ColumnWidth> columns;
};
BlockPtr textTable(const std::vector<QStringList>& rows, const TextTableSpec& spec);

} // namespace olp::pdf
