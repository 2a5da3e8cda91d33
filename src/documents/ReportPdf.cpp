/*
 * Prints a report table as a PDF in one of two layouts: a single table in one section, or a new
 * section for each group of rows. Both build the whole document first, with the same heading and
 * footer, and then pass it to a common save step. Errors do not reach the caller through the
 * future: they are printed, the completion callback is run, and the future resolves as it does
 * after a successful save. A caller that must know the outcome cannot learn it from the result.
 */
#include "documents/ReportPdf.h"

#include "documents/DocumentCommon.h"
#include "documents/DocumentSave.h"
#include "models/ReportTypes.h"
#include "models/UIDateRange.h"
#include "models/ZizidTableData.h"
#include "utils/DateText.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace reportpdf {

using namespace olp::pdf;

QColor rowColor(const ZizidDataRow& row)
{
    // The stored value keeps its alpha channel. A row without a colour is filled with white and
    // not left unfilled.
    return row.color ? QColor::fromRgba(*row.color) : QColor(Qt::white);
}

BlockPtr headingBlock(const DocumentTheme& t, const QString& title, const QString& dateLine)
{
    const TextStyle black = t.base.withColor(Qt::black);
    return headingFrame({center(text(title, black.withSize(20).withBold(), TextOptions{TextAlign::center})), vspace(2),
                         padding(EdgeInsets::only(0, 2, 0, 0), center(text(dateLine, black.withSize(9).withBold(), TextOptions{TextAlign::center}))),
                         vspace(10)});
}

FooterBuilder reportFooter(const DocumentTheme& t, const QString& printed)
{
    const TextStyle s = t.base.withSize(10).withBold();
    // Style and print date are captured by value because the builder is called for the pages after
    // this function has returned; the total number of pages is known only then.
    return [s, printed](int page, int count) {
        return column({padding(EdgeInsets::only(0, 6, 0, 6), line(0.5)),
                       row({text(QStringLiteral("Date Printed: ") + printed, s),
                            text(QStringLiteral("Page ") + QString::number(page) + QStringLiteral(" of ") + QString::number(count), s)},
                           FlexSpec{MainAxisAlignment::spaceBetween})},
                      FlexSpec{MainAxisAlignment::start, CrossAxisAlignment::stretch, MainAxisSize::min});
    };
}

PageFormat orientated(const PageFormat& f, const QString& orientation)
{
    // The comparison is exact, so any other text, such as "Landscape" or an empty one, leaves the
    // page as it is.
    return orientation == QStringLiteral("landscape") ? f.landscape() : f;
}

// `_numericWidget` and `_notNumericWidget`.
BlockPtr dataCell(const ZizidDataCell& cell, const QColor& fill)
{
    const QString value = cell.getTitle().trimmed();
    // Only the presence of a cell style counts here: it makes the text bold, and nothing else is
    // read from it.
    const TextStyle style = TextStyle{}.withSize(7).withBold(cell.getStyle().has_value());
    // A number is kept on one line and shrunk to fit, since a wrapped figure could be misread;
    // other text may wrap and stands on the left.
    BlockPtr content = isNumericReportText(value)
                           ? fitDown(text(value, style, TextOptions{TextAlign::right, 1, false}), Alignment::centerRight())
                           : text(value, style, TextOptions{TextAlign::left, 3});
    const Alignment a = isNumericReportText(value) ? Alignment::centerRight() : Alignment::centerLeft();
    return box(BoxSpec().withHeight(22).withFill(fill).withPadding(EdgeInsets::all(2)).withAlignment(a), content);
}

// `_addDataRow`.
BlockPtr groupCell(const ZizidDataCell& cell, const QColor& fill, bool first)
{
    const bool styled = cell.getStyle().has_value();
    // A styled cell gets size 9 wherever it stands; otherwise the first column gets 8 and the
    // others 7.
    const TextStyle style = TextStyle{}.withSize(styled ? 9 : (first ? 8 : 7)).withBold(styled);
    const Alignment a = first ? Alignment::bottomLeft() : Alignment::bottomRight();
    return box(BoxSpec().withFill(fill).withPadding(EdgeInsets::all(6)),
               box(BoxSpec().withHeight(10).withAlignment(a), text(cell.getTitle(), style, TextOptions{first ? TextAlign::left : TextAlign::right, 1})));
}

TableRow groupHeader(const ZizidTableData& table)
{
    TableRow head;
    const auto& columns = table.getColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // The first column is set left and the others right, as in groupCell, so that titles stand
        // over their values.
        const Alignment a = i == 0 ? Alignment::centerLeft() : Alignment::centerRight();
        head.cells.push_back(box(BoxSpec().withHeight(30).withPadding(EdgeInsets::all(6)).withBorder(Border::bottomOnly(1)).withAlignment(a),
                                 text(columns[i].text, TextStyle{}.withSize(9).withBold(), TextOptions{i == 0 ? TextAlign::left : TextAlign::right, 2})));
    }
    return head;
}

// Prints the error, shows the one a user must know of, and runs the completion.
void finish(const std::function<void()>& completion)
{
    // Calling an empty std::function throws, so a caller may leave the completion out.
    if (completion)
        completion();
}

rx::Future<rx::Unit> saveAndComplete(const PdfDocument& doc, const QString& fileName, const std::function<void()>& completion)
{
    rx::Promise<rx::Unit> done;
    pdffiles::writeReportData(doc, fileName)
        .then([done, completion](const rx::Unit&) {
            // The completion runs before the future resolves, here and on the error path, so
            // whoever waits on the future can rely on it having run.
            finish(completion);
            done.resolve(rx::Unit{});
        },
              [done, completion](const rx::Error& e) {
                  const QString message = rx::errorMessage(e);
                  consolePrint(message);
                  try {
                      // An exception_ptr does not show its type, so it is thrown again to sort it.
                      // Only NothingToPrint gets an alert; the last handler swallows the rest,
                      // which has already been printed.
                      std::rethrow_exception(e);
                  } catch (const NothingToPrint&) {
                      platform().alerts().showError(message);
                  } catch (...) {
                  }
                  finish(completion);
                  done.resolve(rx::Unit{});
              });
    return done.future();
}

rx::Future<rx::Unit> failed(const std::exception_ptr& e, const std::function<void()>& completion)
{
    // For errors raised while the document is still being built. They are treated like save
    // errors, except that no alert is shown.
    consolePrint(rx::errorMessage(e));
    finish(completion);
    return rx::Future<rx::Unit>::ready(rx::Unit{});
}

} // namespace reportpdf

QString reportDateLine(const ReportPdfRequest& r)
{
    const QString prefix = r.dateType == ReportDateType::Single ? QStringLiteral("Exact Date: ") : QStringLiteral("Date Range: ");
    // An end date decides first and replaces the prefix, whatever the date type. Without one, a
    // valid start gives a single date, then comes the text of the range type, and last "Last
    // Month".
    if (r.range && r.range->end)
        return QStringLiteral("For Transactions Made Between: ") + formatDatePattern(r.range->start, QStringLiteral("MM/dd/yyyy"))
               + QStringLiteral(" and ") + formatDatePattern(*r.range->end, QStringLiteral("MM/dd/yyyy"));
    if (r.range && r.range->start.isValid())
        return prefix + formatDatePattern(r.range->start, QStringLiteral("MMM dd, yyyy"));
    if (!r.rangeTypeText)
        return prefix + QStringLiteral("Last Month");
    return prefix + *r.rangeTypeText;
}

bool isNumericReportText(const QString& text)
{
    const QString t = text.trimmed().toLower();
    if (t.isEmpty())
        return false;
    // After lower-casing, only the letters a to z make a text non-numeric. "$1,250.00", "-5%" and
    // a lone "-" count as numbers, "N/A" does not, and letters of other alphabets do not change
    // the result.
    for (const QChar c : t)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            return false;
    return true;
}

rx::Future<rx::Unit> createReportsPdf(const ZizidTableData& table, const QString& title, const ReportPdfRequest& request,
                                      std::function<void()> completion)
{
    using namespace reportpdf;
    try {
        const DocumentTheme t = DocumentTheme::standard();
        TableRow head;
        for (const auto& c : table.getColumns())
            head.cells.push_back(box(BoxSpec().withHeight(30).withBorder(Border::bottomOnly(1)).withAlignment(Alignment::center()),
                                     text(c.text.trimmed(), TextStyle{}.withSize(6.7).withBold(), TextOptions{TextAlign::center, 2})));
        // The title row goes in first, so a report without data still has its heading and column
        // titles.
        std::vector<TableRow> rows{head};
        for (const ZizidDataRow& r : table.getRows()) {
            TableRow row;
            const QColor fill = rowColor(r);
            for (const auto& cell : r.cells)
                row.cells.push_back(dataCell(cell, fill));
            rows.push_back(std::move(row));
        }
        PdfDocument doc;
        const QString printed = formatDatePattern(platform().clock().now(), QStringLiteral("MM/dd/yyyy"));
        doc.addSection(Section{orientated(PageFormat::a4().withMargins(EdgeInsets::all(mm(7))), request.orientation),
                               {headingBlock(t, title, reportDateLine(request)), vspace(10), pdf::table(std::move(rows), TableSpec{}), vspace(20)},
                               reportFooter(t, printed)});
        return saveAndComplete(doc, reportFileName(title), completion);
    } catch (...) {
        return failed(std::current_exception(), completion);
    }
}

rx::Future<rx::Unit> createReportsPdfOnMultiplePages(const ZizidTableData& table, const QString& title, const ReportPdfRequest& request,
                                                     std::function<void()> completion)
{
    using namespace reportpdf;
    try {
        const DocumentTheme t = DocumentTheme::standard();
        const QString printed = formatDatePattern(platform().clock().now(), QStringLiteral("MM/dd/yyyy"));
        const QString dateLine = reportDateLine(request);
        const PageFormat format = orientated(PageFormat::a4().withMargins(EdgeInsets::only(cm(2), cm(2), cm(2), cm(1))), request.orientation);
        TableSpec spec;
        // The first column is half as wide again as each of the others: with four columns the
        // shares are 3, 2, 2 and 2 of 9.
        spec.columns.push_back(ColumnWidth::flex(3));
        for (std::size_t i = 1; i < table.getColumns().size(); ++i)
            spec.columns.push_back(ColumnWidth::flex(2));
        PdfDocument doc;
        std::vector<TableRow> group;
        // `_addNewPage`.
        auto addNewPage = [&] {
            doc.addSection(Section{format, {headingBlock(t, title, dateLine), vspace(10), pdf::table(std::move(group), spec), vspace(20)},
                                   reportFooter(t, printed)});
            // A moved-from vector is valid but its content is unspecified; clearing it makes sure
            // the next group starts empty.
            group.clear();
        };
        const std::vector<ZizidDataRow> rows = table.getRows();
        // Takes the raw text, untrimmed, and treats a row without cells as empty. A first cell
        // holding just a blank therefore marks a detail row.
        auto firstText = [&](std::size_t i) { return rows[i].cells.empty() ? QString() : rows[i].cells.front().text; };
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QString first = firstText(i);
            // Skipped before the grouping, so such a row neither opens nor closes a group itself,
            // though it does end a run of summary rows in the look-ahead below.
            if (first == QStringLiteral("Totals:"))
                continue;
            TableRow row;
            const QColor fill = rowColor(rows[i]);
            for (std::size_t c = 0; c < rows[i].cells.size(); ++c)
                row.cells.push_back(groupCell(rows[i].cells[c], fill, c == 0));
            // An empty first cell marks a summary row, and a group closes after the last summary
            // row in a run. First cells "A", "B", "", "", "C", "" give two sections: A and B with
            // two summary rows, then C with one.
            if (first.isEmpty()) {
                group.push_back(std::move(row));
                // The size test must come first, as it keeps firstText from reading past the last
                // row.
                if (i + 1 == rows.size() || !firstText(i + 1).isEmpty())
                    addNewPage();
            } else {
                // The column titles are added with the first detail row of a group, so each
                // section that starts with one repeats them.
                if (group.empty())
                    group.push_back(groupHeader(table));
                group.push_back(std::move(row));
            }
        }
        // Detail rows after the last summary rows make a last group.
        if (!group.empty())
            addNewPage();
        return saveAndComplete(doc, reportFileName(title), completion);
    } catch (...) {
        return failed(std::current_exception(), completion);
    }
}

} // namespace olp
