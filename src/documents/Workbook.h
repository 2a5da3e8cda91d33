#pragma once

#include <memory>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// XLSX workbooks of one sheet, "Sheet1", written row by row in constant-memory mode (so
// texts are written inline) to a temporary file and read back as bytes. Rows must be
// written in order.
//
//   XlsxSheet sheet;
//   sheet.text(0, 0, QStringLiteral("Title"));
//   sheet.number(2, 1, 42);
//   QByteArray bytes = sheet.finish();   // throws std::runtime_error on failure

struct lxw_workbook;
struct lxw_worksheet;

namespace olp {

class XlsxSheet {
public:
    XlsxSheet();
    ~XlsxSheet();
    XlsxSheet(const XlsxSheet&) = delete;
    XlsxSheet& operator=(const XlsxSheet&) = delete;

    // The width of a column in characters.
    void setColumnWidth(int column, double width);
    // A text cell (an empty text writes no cell).
    void text(int row, int column, QStringView value);
    void text(int row, int column, const QByteArray& utf8);
    // A text already in UTF-8, as the messages hold it (ended by a zero byte).
    void textUtf8(int row, int column, const char* utf8, std::size_t size);
    void number(int row, int column, double value);
    // Closes the workbook and returns its bytes.
    QByteArray finish();

private:
    struct Files;
    std::unique_ptr<Files> files_;
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    // One buffer for every text's UTF-8 form.
    std::vector<char> utf8_;
};

// A fresh one-sheet workbook: the summary in A1, the headers in row 2, one row per line
// from row 3, every value an inline text without style, two empty rows after the lines.
QByteArray writeSummaryWorkbook(const QString& summary, const QStringList& headers, const std::vector<QStringList>& rows);

} // namespace olp
