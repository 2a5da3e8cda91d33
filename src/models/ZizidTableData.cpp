/*
 * Builds table cells and columns, splits entity texts into id and name for exports, hands out rows
 * by index, and works out which page a paginated table shows. A cell keeps its exported text apart
 * from the shown one, and the title helpers work on the exported text. A row source fixes its
 * count when it is built, and getRows walks that count through the virtual getRow. The pager is a
 * plain value: its moves return a copy, and pageTo is where a row index is aligned to a page
 * start.
 */
#include "models/ZizidTableData.h"

#include <algorithm>

#include <QRegularExpression>

namespace olp {

ZizidDataCell ZizidDataCell::plain(QString text, std::optional<ZizidCellStyle> style)
{
    ZizidDataCell cell;
    cell.text = std::move(text);
    cell.style = style;
    return cell;
}

ZizidDataCell ZizidDataCell::showing(QString shown, QString text, std::optional<ZizidCellStyle> style)
{
    ZizidDataCell cell = plain(std::move(text), style);
    cell.shown = std::move(shown);
    return cell;
}

ZizidDataCell ZizidDataCell::custom(QString text, QVariant value, std::function<void()> onTap)
{
    ZizidDataCell cell;
    cell.kind = Kind::Custom;
    cell.text = std::move(text);
    cell.value = std::move(value);
    cell.onTap = std::move(onTap);
    return cell;
}

const ZizidDataCell& ZizidDataCell::empty()
{
    static const ZizidDataCell cell = [] {
        ZizidDataCell c;
        c.kind = Kind::Empty;
        return c;
    }();
    return cell;
}

QString ZizidDataCell::getTitle(const QString& text)
{
    // Only the exact entity form counts: a name may itself hold ":" or "|", and a product
    // called "Idaho Name Tag" is a plain text.
    static const QRegularExpression entity(QStringLiteral("^Id:( -?\\d+(?:\\.\\d+)?) \\| Name:( .*)$"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = entity.match(text);
    if (!match.hasMatch())
        return text;
    const QString name = match.captured(2);
    // A lone blank is what an entity without a name leaves after "Name:", so its number stands in:
    // "Id: 12.0 | Name: " gives " 12".
    if (name != QLatin1String(" "))
        return name;
    const QString id = match.captured(1);
    const qsizetype dot = id.indexOf(QLatin1Char('.'));
    return dot < 0 ? id : id.left(dot);
}

QString ZizidDataCell::getId(const QString& text)
{
    // The piece keeps its blanks: "Id: 12 | Name: Tag" gives " 12 ". Without a "|" the whole text
    // is searched for the ":".
    const QStringList pieces = text.split(QLatin1Char('|')).first().split(QLatin1Char(':'));
    return pieces.size() >= 2 ? pieces.at(1) : QString();
}

QString ZizidDataCell::getName(const QString& text)
{
    const QStringList pieces = text.split(QLatin1Char('|'));
    if (pieces.size() < 2)
        return QString();
    const QStringList parts = pieces.at(1).split(QLatin1Char(':'));
    return parts.size() >= 2 ? parts.at(1) : QString();
}

std::optional<ZizidCellStyle> ZizidDataCell::getStyle() const
{
    if (kind != Kind::Text)
        return std::nullopt;
    return style;
}

ZizidDataColumn ZizidDataColumn::plain(QString text, std::optional<Argb> color)
{
    ZizidDataColumn column;
    column.label = text;
    column.text = std::move(text);
    column.color = color;
    return column;
}

ZizidDataTableSource::ZizidDataTableSource(Rows rows) : rows_(std::move(rows))
{
    rowCount_ = rows_ ? static_cast<int>(rows_->size()) : 0;
}

const ZizidDataRow* ZizidDataTableSource::getRow(int index) const
{
    if (!rows_ || index < 0 || index >= static_cast<int>(rows_->size()))
        return nullptr;
    // The pointer leads into the shared vector, so it must not be used after the last owner of the
    // vector is gone.
    return &(*rows_)[static_cast<std::size_t>(index)];
}

std::vector<ZizidDataRow> ZizidDataTableSource::getRows() const
{
    std::vector<ZizidDataRow> out;
    out.reserve(static_cast<std::size_t>(rowCount()));
    // Going through getRow lets a derived source that makes its rows on demand be exported too.
    // The rows are copied, so the result outlives the source.
    for (int i = 0; i < rowCount(); ++i)
        if (const ZizidDataRow* row = getRow(i))
            out.push_back(*row);
    return out;
}

bool sortTapAscending(int tappedColumn, std::optional<int> sortColumn, bool sortAscending)
{
    // Sorted by column 2 ascending, a tap on 2 gives false; sorted by 2 descending, or by another
    // column, it gives true.
    return !(sortColumn && *sortColumn == tappedColumn && sortAscending);
}

QString TablePager::label() const
{
    // The rows the page really holds: a short last page ends at the last row, and a page that
    // holds none (no rows, no rows a page, past the end) reads 0–0.
    const int first = firstRowIndex + 1;
    const int last = std::min(firstRowIndex + pageRowCount(), rowCount);
    const bool none = last < first;
    return QString::number(none ? 0 : first) + QChar(0x2013) + QString::number(none ? 0 : last) + QStringLiteral(" of ") +
           QString::number(rowCount);
}

TablePager TablePager::previous() const
{
    return canPrevious() ? pageTo(std::max(0, firstRowIndex - rowsPerPage)) : *this;
}

TablePager TablePager::next() const
{
    return canNext() ? pageTo(firstRowIndex + rowsPerPage) : *this;
}

TablePager TablePager::pageTo(int rowIndex) const
{
    // Integer division drops the remainder: row 149 at 100 a page gives 149 / 100 * 100 = 100. A
    // negative index counts as row 0.
    TablePager out = *this;
    // No rows a page: there is only the first page.
    out.firstRowIndex = rowsPerPage > 0 ? std::max(0, rowIndex) / rowsPerPage * rowsPerPage : 0;
    return out;
}

TablePager TablePager::withRowCount(int count) const
{
    TablePager out = *this;
    out.rowCount = std::max(0, count);
    // With the first row at 200, a drop from 250 to 150 rows asks for the page of row 149, which
    // starts at 100.
    if (out.firstRowIndex >= out.rowCount)
        out = out.pageTo(out.rowCount > 0 ? out.rowCount - 1 : 0);
    return out;
}

} // namespace olp
