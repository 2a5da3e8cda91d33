/*
 * Lays out, paints and divides rows of cells that stand under one shared set of column widths. A
 * layout first settles the widths from the column kinds and the room given, then takes each row's
 * height from its tallest cell. Painting and splitting read those heights, so a layout has to come
 * before either. The parts made by a split hold the same Data as the whole, widths included, and
 * differ in the list of row indexes they show.
 */
#include "documents/pdf/Table.h"

#include <algorithm>
#include <numeric>

namespace olp::pdf {

namespace tablelayout {
// Sums of heights carry rounding errors; with this slack a row that ends at 100.004 still fits a
// height of 100.
constexpr double kFitTolerance = 0.01;
}

TableBlock::TableBlock(std::vector<TableRow> rows, TableSpec spec) : data_(std::make_shared<Data>())
{
    data_->rows = std::move(rows);
    data_->spec = std::move(spec);
    for (const auto& r : data_->rows)
        data_->columnCount = std::max(data_->columnCount, static_cast<int>(r.cells.size()));
    // Taking the larger of the longest row and the column list gives widths an entry for each cell
    // of a ragged row and also for a column without cells.
    data_->columnCount = std::max(data_->columnCount, static_cast<int>(data_->spec.columns.size()));
    // Counting stops at the first unmarked row: marks of yes, yes, no, yes give 2, and the last
    // mark has no effect.
    while (data_->repeatCount < static_cast<int>(data_->rows.size()) && data_->rows[static_cast<std::size_t>(data_->repeatCount)].repeat)
        ++data_->repeatCount;
    rows_.resize(data_->rows.size());
    std::iota(rows_.begin(), rows_.end(), 0);
}

// Makes a part over rows already held in the shared data; its own heights stay empty until it is
// laid out.
TableBlock::TableBlock(std::shared_ptr<Data> data, std::vector<int> rows) : data_(std::move(data)), rows_(std::move(rows)) {}

void TableBlock::computeWidths(const Constraints& c)
{
    Data& d = *data_;
    // Once the table has been split the widths must not change, or the columns of one part would
    // no longer line up with those of the others.
    if (d.frozen)
        return;
    const int n = d.columnCount;
    std::vector<ColumnWidth> kinds(static_cast<std::size_t>(n));
    for (int i = 0; i < n && i < static_cast<int>(d.spec.columns.size()); ++i)
        kinds[static_cast<std::size_t>(i)] = d.spec.columns[static_cast<std::size_t>(i)];

    std::vector<double> natural(static_cast<std::size_t>(n), 0.0);
    for (const TableRow& r : d.rows) {
        for (std::size_t i = 0; i < r.cells.size(); ++i) {
            if (!r.cells[i] || kinds[i].kind == ColumnWidth::Kind::fixed)
                continue;
            // A flex column needs no measuring when there is a width to share out; without one it
            // falls back to its natural width below.
            if (kinds[i].kind == ColumnWidth::Kind::flex && c.hasBoundedWidth())
                continue;
            natural[i] = std::max(natural[i], r.cells[i]->layout(Constraints::unbounded()).width());
        }
    }
    double fixedSum = 0, naturalFixedSum = 0, naturalSum = 0, flexTotal = 0;
    int naturalCount = 0;
    for (int i = 0; i < n; ++i) {
        const auto k = kinds[static_cast<std::size_t>(i)];
        switch (k.kind) {
        case ColumnWidth::Kind::fixed:
            fixedSum += k.value;
            break;
        case ColumnWidth::Kind::naturalFixed:
            naturalFixedSum += natural[static_cast<std::size_t>(i)];
            break;
        case ColumnWidth::Kind::natural:
            naturalSum += natural[static_cast<std::size_t>(i)];
            ++naturalCount;
            break;
        case ColumnWidth::Kind::flex:
            flexTotal += k.value;
            break;
        }
    }
    d.widths.assign(static_cast<std::size_t>(n), 0.0);
    const bool bounded = c.hasBoundedWidth();
    const double room = bounded ? c.maxWidth : kUnbounded;
    double naturalFactor = 1;
    if (flexTotal <= 0 && bounded) {
        const double left = std::max(0.0, room - fixedSum - naturalFixedSum);
        // Here natural columns grow as well as shrink. With room 500, a fixed column of 100 and
        // natural widths 50 and 150, left is 400, the factor is 2 and the widths become 100 and
        // 300.
        if (d.spec.fillWidth && naturalSum > 0)
            naturalFactor = left / naturalSum;
        else if (naturalSum > left && naturalSum > 0)
            naturalFactor = left / naturalSum;
    } else if (flexTotal > 0 && bounded && naturalSum > 0) {
        const double left = std::max(0.0, room - fixedSum - naturalFixedSum);
        // Beside flex columns the natural ones only shrink, because the flex columns take up
        // whatever is spare.
        if (naturalSum > left)
            naturalFactor = left / naturalSum;
    }
    // With room 500, 100 fixed and 100 natural, 300 remains, which flex(3) and flex(1) share as
    // 225 and 75.
    const double flexRoom = bounded ? std::max(0.0, room - fixedSum - naturalFixedSum - naturalSum * naturalFactor) : 0.0;
    for (int i = 0; i < n; ++i) {
        const auto k = kinds[static_cast<std::size_t>(i)];
        double& w = d.widths[static_cast<std::size_t>(i)];
        switch (k.kind) {
        case ColumnWidth::Kind::fixed:
            w = k.value;
            break;
        case ColumnWidth::Kind::naturalFixed:
            w = natural[static_cast<std::size_t>(i)];
            break;
        case ColumnWidth::Kind::natural:
            w = natural[static_cast<std::size_t>(i)] * naturalFactor;
            // Natural columns that all measure 0 cannot be scaled, so they share the remaining
            // room equally: 400 between two columns gives 200 each.
            if (d.spec.fillWidth && bounded && naturalSum <= 0 && flexTotal <= 0 && naturalCount > 0)
                w = std::max(0.0, room - fixedSum - naturalFixedSum) / naturalCount;
            break;
        case ColumnWidth::Kind::flex:
            w = bounded ? flexRoom * k.value / flexTotal : natural[static_cast<std::size_t>(i)];
            break;
        }
    }
}

QSizeF TableBlock::performLayout(const Constraints& c)
{
    computeWidths(c);
    const Data& d = *data_;
    heights_.assign(rows_.size(), 0.0);
    for (std::size_t ri = 0; ri < rows_.size(); ++ri) {
        const TableRow& r = d.rows[static_cast<std::size_t>(rows_[ri])];
        double h = 0;
        for (std::size_t i = 0; i < r.cells.size(); ++i) {
            if (!r.cells[i])
                continue;
            const double w = d.widths[i];
            // The width is forced and the height left open, so the cell reports the height it
            // needs at that width.
            h = std::max(h, r.cells[i]->layout(Constraints{w, w, 0, kUnbounded}).height());
        }
        // Stretching takes a second layout, since the row height is known only after all its cells
        // have been measured.
        if (r.align == CellAlign::full) {
            for (std::size_t i = 0; i < r.cells.size(); ++i)
                if (r.cells[i])
                    r.cells[i]->layout(Constraints::tight(d.widths[i], h));
        }
        heights_[ri] = h;
    }
    const double width = std::accumulate(d.widths.begin(), d.widths.end(), 0.0);
    const double height = std::accumulate(heights_.begin(), heights_.end(), 0.0);
    return c.constrain(QSizeF(width, height));
}

bool TableBlock::blank() const
{
    // Lines are drawn even around empty cells, so a ruled table never counts as blank.
    if (data_->spec.lines)
        return false;
    return std::all_of(rows_.begin(), rows_.end(), [this](int index) {
        const TableRow& r = data_->rows[static_cast<std::size_t>(index)];
        return !r.fill.isValid() && std::all_of(r.cells.begin(), r.cells.end(), [](const BlockPtr& c) { return !c || c->blank(); });
    });
}

void TableBlock::paint(Canvas& canvas, const QPointF& origin) const
{
    const Data& d = *data_;
    const double width = std::accumulate(d.widths.begin(), d.widths.end(), 0.0);
    double y = origin.y();
    for (std::size_t ri = 0; ri < rows_.size(); ++ri) {
        const TableRow& r = d.rows[static_cast<std::size_t>(rows_[ri])];
        const double h = heights_[ri];
        // The fill goes first so that the cells are drawn on top of it.
        if (r.fill.isValid())
            canvas.box(QRectF(origin.x(), y, width, h), r.fill, QColor(), 0, 0);
        double x = origin.x();
        for (std::size_t i = 0; i < d.widths.size(); ++i) {
            if (i < r.cells.size() && r.cells[i]) {
                const double ch = r.cells[i]->size().height();
                double dy = 0;
                // In a row 30 high, a cell 20 high moves down by 5 for middle and by 10 for
                // bottom; top and full keep 0.
                if (r.align == CellAlign::middle)
                    dy = (h - ch) / 2;
                else if (r.align == CellAlign::bottom)
                    dy = h - ch;
                r.cells[i]->paint(canvas, QPointF(x, y + dy));
            }
            // The position advances for a missing cell too, which keeps later cells under their
            // own columns.
            x += d.widths[i];
        }
        y += h;
    }
    // Rules come last so that no row fill covers them. There is one more horizontal rule than
    // rows, and one more vertical rule than columns.
    if (d.spec.lines) {
        const TableLines& l = *d.spec.lines;
        const double top = origin.y();
        const double bottom = y;
        const double left = origin.x();
        const double right = origin.x() + width;
        canvas.rule(QPointF(left, top), QPointF(right, top), l.width, l.color);
        double ry = top;
        for (double h : heights_) {
            ry += h;
            canvas.rule(QPointF(left, ry), QPointF(right, ry), l.width, l.color);
        }
        double cx = left;
        canvas.rule(QPointF(cx, top), QPointF(cx, bottom), l.width, l.color);
        for (double w : d.widths) {
            cx += w;
            canvas.rule(QPointF(cx, top), QPointF(cx, bottom), l.width, l.color);
        }
    }
}

// Cuts between rows using the heights of the last layout. With one repeated row and four rows of
// 20, a height of 65 takes three rows: the head shows rows 0, 1, 2 and the tail rows 0, 3.
SpanSplit TableBlock::split(double height, const Constraints&)
{
    // The repeated rows at the top of this part.
    std::size_t leading = 0;
    while (leading < rows_.size() && rows_[leading] < data_->repeatCount)
        ++leading;
    std::size_t fit = 0;
    double used = 0;
    while (fit < rows_.size() && used + heights_[fit] <= height + tablelayout::kFitTolerance) {
        used += heights_[fit];
        ++fit;
    }
    if (fit >= rows_.size())
        return {nullptr, nullptr};
    // A head of repeated rows alone would leave a tail with the same rows as before, and splitting
    // would make no progress.
    if (fit <= leading)
        return {};
    data_->frozen = true;
    std::vector<int> head(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(fit));
    std::vector<int> tail;
    // The tail carries the repeated rows at its front, which is where the count of leading rows
    // finds them when the tail is split again.
    for (int i = 0; i < data_->repeatCount; ++i)
        tail.push_back(i);
    tail.insert(tail.end(), rows_.begin() + static_cast<std::ptrdiff_t>(fit), rows_.end());
    SpanSplit out;
    // The constructor for parts is private, so make_shared cannot call it.
    out.head = BlockPtr(new TableBlock(data_, std::move(head)));
    out.tail = BlockPtr(new TableBlock(data_, std::move(tail)));
    return out;
}

BlockPtr table(std::vector<TableRow> rows, TableSpec spec)
{
    return std::make_shared<TableBlock>(std::move(rows), std::move(spec));
}

BlockPtr textTable(const std::vector<QStringList>& rows, const TextTableSpec& spec)
{
    std::vector<TableRow> out;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        TableRow row;
        // Stretched cells let the box of a short text fill the row, so its alignment works within
        // the full row height.
        row.align = CellAlign::full;
        row.repeat = r == 0;
        for (const QString& cell : rows[r]) {
            BoxSpec b;
            b.padding = EdgeInsets::all(5);
            b.alignment = r == 0 ? Alignment::center() : spec.cellAlignment;
            // The sign of the horizontal alignment also picks the text alignment, so the lines
            // inside a wrapped cell follow the same side as the block itself.
            const double ax = r == 0 ? 0.0 : spec.cellAlignment.x;
            const TextOptions opts{ax < 0 ? TextAlign::left : (ax > 0 ? TextAlign::right : TextAlign::center)};
            row.cells.push_back(box(b, text(cell, r == 0 ? spec.headerStyle : spec.cellStyle, opts)));
        }
        out.push_back(std::move(row));
    }
    TableSpec t;
    t.columns = spec.columns;
    if (spec.lines)
        t.lines = TableLines{};
    return table(std::move(out), std::move(t));
}

} // namespace olp::pdf
