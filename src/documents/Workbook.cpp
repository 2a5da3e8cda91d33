/*
 * Writes a one-sheet XLSX workbook with libxlsxwriter into a temporary folder and returns its
 * bytes. The constructor opens the folder, the workbook and the sheet; cells follow from the top
 * row down, and finish closes the workbook, which puts the file together, and reads it back. A
 * failure to open, write or read back surfaces as std::runtime_error.
 */
#include "documents/Workbook.h"

#include <stdexcept>

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace olp {

// Holds the folder and its encoded paths for the life of the sheet. The folder is removed with
// this struct, after the destructor's body has closed the workbook.
struct XlsxSheet::Files {
    QTemporaryDir dir;
    QByteArray path;
    QByteArray tmpdir;
};

XlsxSheet::XlsxSheet() : files_(std::make_unique<Files>())
{
    if (!files_->dir.isValid())
        throw std::runtime_error("Cannot make a temporary folder for the workbook");
    files_->path = QFile::encodeName(files_->dir.filePath(QStringLiteral("workbook.xlsx")));
    files_->tmpdir = QFile::encodeName(files_->dir.path());
    lxw_workbook_options options{};
    // The library now keeps just the current row and flushes it to a file in tmpdir once a later
    // row begins. Memory stays flat for long tables, but rows must be written in rising order.
    options.constant_memory = LXW_TRUE;
    options.tmpdir = files_->tmpdir.data();
    options.use_zip64 = LXW_FALSE;
    workbook_ = workbook_new_opt(files_->path.constData(), &options);
    if (!workbook_)
        throw std::runtime_error("Cannot create the workbook");
    sheet_ = workbook_add_worksheet(workbook_, "Sheet1");
    if (!sheet_)
        throw std::runtime_error("Cannot add the sheet");
}

// Closes a workbook that finish has not taken over, for example after a cell write threw.
XlsxSheet::~XlsxSheet()
{
    if (workbook_)
        workbook_close(workbook_);
}

void XlsxSheet::setColumnWidth(int column, double width)
{
    worksheet_set_column(sheet_, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column), width, nullptr);
}

// An empty text leaves the cell unwritten. A position outside the sheet is skipped silently, while
// other errors, such as a text too long for a cell, throw.
void XlsxSheet::text(int row, int column, const QByteArray& utf8)
{
    if (utf8.isEmpty())
        return;
    const lxw_error e = worksheet_write_string(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), utf8.constData(), nullptr);
    if (e != LXW_NO_ERROR && e != LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE)
        throw std::runtime_error(std::string("Cannot write a cell: ") + lxw_strerror(e));
}

// The size serves just to spot an empty text; the library reads up to the terminating zero, so
// utf8 must have one.
void XlsxSheet::textUtf8(int row, int column, const char* utf8, std::size_t size)
{
    if (size == 0)
        return;
    const lxw_error e = worksheet_write_string(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), utf8, nullptr);
    if (e != LXW_NO_ERROR && e != LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE)
        throw std::runtime_error(std::string("Cannot write a cell: ") + lxw_strerror(e));
}

void XlsxSheet::text(int row, int column, QStringView value)
{
    if (value.isEmpty())
        return;
    // UTF-8 into the one buffer: at most three bytes a UTF-16 unit, and the end mark.
    const std::size_t room = static_cast<std::size_t>(value.size()) * 3 + 1;
    if (utf8_.size() < room)
        utf8_.resize(room);
    char* out = utf8_.data();
    const qsizetype n = value.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t u = value[i].unicode();
        if (u < 0x80) {
            *out++ = static_cast<char>(u);
            continue;
        }
        // A surrogate pair is two units but four bytes, well within the six reserved. A lone half
        // becomes U+FFFD, which takes three.
        if (QChar::isHighSurrogate(u) && i + 1 < n && value[i + 1].isLowSurrogate()) {
            u = QChar::surrogateToUcs4(static_cast<char16_t>(u), value[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(u)) {
            u = 0xFFFD;
        }
        // U+00E9 becomes C3 A9 and U+20AC becomes E2 82 AC; the last byte is shared by the three
        // branches.
        if (u < 0x800) {
            *out++ = static_cast<char>(0xC0 | (u >> 6));
        } else if (u < 0x10000) {
            *out++ = static_cast<char>(0xE0 | (u >> 12));
            *out++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        } else {
            *out++ = static_cast<char>(0xF0 | (u >> 18));
            *out++ = static_cast<char>(0x80 | ((u >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        }
        *out++ = static_cast<char>(0x80 | (u & 0x3F));
    }
    *out = '\0';
    const lxw_error e = worksheet_write_string(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), utf8_.data(), nullptr);
    if (e != LXW_NO_ERROR && e != LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE)
        throw std::runtime_error(std::string("Cannot write a cell: ") + lxw_strerror(e));
}

// Unlike the text writers, this also throws for a position outside the sheet.
void XlsxSheet::number(int row, int column, double value)
{
    const lxw_error e = worksheet_write_number(sheet_, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), value, nullptr);
    if (e != LXW_NO_ERROR)
        throw std::runtime_error(std::string("Cannot write a cell: ") + lxw_strerror(e));
}

QByteArray XlsxSheet::finish()
{
    lxw_workbook* wb = workbook_;
    // Cleared before closing, because the library frees the workbook even when closing fails;
    // otherwise the destructor would close it a second time.
    workbook_ = nullptr;
    const lxw_error e = workbook_close(wb);
    if (e != LXW_NO_ERROR)
        throw std::runtime_error(std::string("Cannot write the workbook: ") + lxw_strerror(e));
    QFile f(QFile::decodeName(files_->path));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read the workbook back");
    return f.readAll();
}

// Summary in row 0, headers in row 1, data from row 2, in the rising order the sheet needs.
// Numbers arrive as strings and are stored as text.
QByteArray writeSummaryWorkbook(const QString& summary, const QStringList& headers, const std::vector<QStringList>& rows)
{
    XlsxSheet sheet;
    sheet.text(0, 0, summary);
    for (int c = 0; c < headers.size(); ++c)
        sheet.text(1, c, headers[c]);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            sheet.text(static_cast<int>(r) + 2, c, rows[r][c]);
    return sheet.finish();
}

} // namespace olp
