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
#include "utils/FileUtils.h"

namespace olp {

using namespace olp::pdf;

namespace {

// One cell: the text underlined, top-left in a 25 pt box with 2 pt on either side.
BlockPtr itemRows(const pdf::TextStyle& style, const QString& text, int flex)
{
    return expanded(sized(std::nullopt, 25, align(padding(EdgeInsets::only(2, 0, 2, 0), pdf::text(text, style.withUnderline())), Alignment::topLeft())),
                    flex);
}

BlockPtr tableRow(const pdf::TextStyle& style, const QStringList& cells)
{
    std::vector<BlockPtr> children;
    for (int i = 0; i < cells.size(); ++i)
        children.push_back(itemRows(style, cells[i], i == 0 ? 3 : 1));
    return row(std::move(children));
}

} // namespace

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
    std::vector<BlockPtr> body{vspace(2), pdf::text(QStringLiteral("Date: ") + dateText, t.base.withSize(20).withBold()), vspace(40),
                               tableRow(t.base.withSize(10), titles)};
    for (const auto& cells : rows)
        body.push_back(tableRow(t.base.withSize(8), cells));
    body.push_back(vspace(20));
    PageFormat format = PageFormat::a4();
    format.margin = EdgeInsets::only(56.69, 56.69, 56.69, 42.52);
    PdfDocument doc;
    doc.addSection(Section{format, std::move(body), pageNumberFooter(t)});
    return doc;
}

rx::Future<rx::Unit> InventoryToXlsConverter::convertDatatableToXls(const QStringList& titles, const std::vector<QStringList>& rows,
                                                                    const QString& title, const QString& fileName, const QDate& today, bool savePdf)
{
    if (savePdf) {
        try {
            return visitsreport::writeNewData(fileName, document(today.toString(QStringLiteral("yyyy_MM_d")), titles, rows));
        } catch (...) {
            return rx::Future<rx::Unit>::failed(std::current_exception());
        }
    }
    auto shared = std::make_shared<const std::vector<QStringList>>(rows);
    return convertToXls(titles, [shared]() { return *shared; }, title, fileName);
}

rx::Future<QByteArray> InventoryToXlsConverter::workbookOffThread(const QStringList& titles, MakeRows makeRows, const QString& title)
{
    return offthread::buildBytes([makeRows = std::move(makeRows), titles, title]() { return workbook(title, titles, makeRows()); });
}

rx::Future<rx::Unit> InventoryToXlsConverter::convertToXls(const QStringList& titles, MakeRows makeRows, const QString& title,
                                                          const QString& fileName)
{
    return workbookOffThread(titles, std::move(makeRows), title).map([fileName](const QByteArray& bytes) {
        FileUtils::instance().saveXls(fileName, bytes);
        return rx::Unit{};
    });
}

} // namespace olp
