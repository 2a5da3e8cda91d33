/*
 * Exports a table of texts as a spreadsheet or, when the caller asks for it, as a PDF. The PDF is
 * built on the calling thread and its save is queued. The spreadsheet is built on a worker, which
 * also calls the function that produces the rows, and the finished bytes then go to the file
 * saver.
 */
#include "documents/InventoryToXlsConverter.h"

#include <memory>
#include <stdexcept>

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include "documents/DocumentCommon.h"
#include "documents/DocumentSave.h"
#include "documents/OffThreadBytes.h"
#include "documents/Workbook.h"
#include "documents/pdf/Blocks.h"
#include "documents/pdf/Document.h"
#include "documents/pdf/Table.h"
#include "utils/FileUtils.h"

namespace olp {

using namespace olp::pdf;

namespace {

// One cell: the text top-left with 2 pt on either side and 3 pt above and below; it wraps
// at blanks (and at the slash of a header).
BlockPtr inventoryCell(const pdf::TextStyle& style, const QString& text)
{
    return padding(EdgeInsets::only(2, 3, 2, 3), pdf::text(text, style));
}

} // namespace

// Row 0 holds the title, row 1 the column titles, and the data starts at row 2, so rows[3] lands
// in sheet row 5, counted from zero. Cells beyond the last title are still written, in columns
// whose width is not set here.
QByteArray InventoryToXlsConverter::workbook(const QString& title, const QStringList& titles, const std::vector<QStringList>& rows)
{
    XlsxSheet sheet;
    for (int c = 0; c < titles.size(); ++c)
        sheet.setColumnWidth(c, c == 0 ? 40 : 16);
    sheet.text(0, 0, title);
    for (int c = 0; c < titles.size(); ++c)
        sheet.text(1, c, titles[c]);
    int r = 2;
    for (const auto& cells : rows) {
        for (int c = 0; c < cells.size(); ++c)
            sheet.text(r, c, cells[c]);
        ++r;
    }
    return sheet.finish();
}

PdfDocument InventoryToXlsConverter::document(const QString& dateText, const QStringList& titles, const std::vector<QStringList>& rows)
{
    const DocumentTheme t = DocumentTheme::standard();
    // Across the page's width: the product three shares, every other column one.
    TableSpec spec;
    spec.fillWidth = true;
    spec.lines = TableLines{0.5, QColor(0xBDBDBD)};
    // With five titles the shares are 3, 1, 1, 1 and 1, so the first column takes 3 of 7 parts of
    // the width.
    for (int i = 0; i < titles.size(); ++i)
        spec.columns.push_back(ColumnWidth::flex(i == 0 ? 3 : 1));
    std::vector<TableRow> table;
    TableRow head;
    head.align = CellAlign::bottom;
    for (const QString& title : titles) {
        // "Expected/COG" breaks after its slash, never inside a word: in bold at the rows'
        // size the longest title line fits a one-share column.
        QString shown = title;
        shown.replace(QLatin1Char('/'), QStringLiteral("/\n"));
        head.cells.push_back(inventoryCell(t.base.withSize(8).withBold(), shown));
    }
    table.push_back(std::move(head));
    for (const auto& cells : rows) {
        TableRow row;
        // The loop runs over the titles, not the cells: a short row is filled up with empty cells
        // and a longer one is cut, so every row has one cell per column.
        for (int i = 0; i < titles.size(); ++i)
            row.cells.push_back(inventoryCell(t.base.withSize(8), i < cells.size() ? cells[i] : QString()));
        table.push_back(std::move(row));
    }
    std::vector<BlockPtr> body{vspace(2), pdf::text(QStringLiteral("Date: ") + dateText, t.base.withSize(20).withBold()), vspace(40),
                               pdf::table(std::move(table), spec), vspace(20)};
    PageFormat format = PageFormat::a4();
    format.margin = EdgeInsets::only(56.69, 56.69, 56.69, 42.52);
    PdfDocument doc;
    doc.addSection(Section{format, std::move(body), pageNumberFooter(t)});
    return doc;
}

rx::Future<rx::Unit> InventoryToXlsConverter::convertDatatableToXls(const QStringList& titles, const std::vector<QStringList>& rows,
                                                                    const QString& title, const QString& fileName, const QString& dateText,
                                                                    bool savePdf)
{
    if (savePdf) {
        try {
            // The document is built before the save form is entered, so what document() throws has
            // to be turned into a failed future here.
            return visitsreport::writeNewData(fileName, document(dateText, titles, rows));
        } catch (...) {
            return rx::Future<rx::Unit>::failed(std::current_exception());
        }
    }
    // The caller's rows may be gone when the worker runs, so the function handed on owns a copy of
    // them.
    auto shared = std::make_shared<const std::vector<QStringList>>(rows);
    return convertToXls(titles, [shared]() { return *shared; }, title, fileName);
}

rx::Future<QByteArray> InventoryToXlsConverter::workbookOffThread(const QStringList& titles, MakeRows makeRows, const QString& title)
{
    // Everything is captured by value because the work may outlast this call. The row function
    // runs on the worker too, so it must read only what it holds.
    return offthread::buildBytes([makeRows = std::move(makeRows), titles, title]() { return workbook(title, titles, makeRows()); });
}

rx::Future<rx::Unit> InventoryToXlsConverter::convertToXls(const QStringList& titles, MakeRows makeRows, const QString& title,
                                                          const QString& fileName)
{
    // This future completes after saveXls() has returned, whereas the PDF branch completes as soon
    // as its save is queued.
    return workbookOffThread(titles, std::move(makeRows), title).map([fileName](const QByteArray& bytes) {
        FileUtils::instance().saveXls(fileName, bytes);
        return rx::Unit{};
    });
}

} // namespace olp
