#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/rx/Future.h"

// The exports of a data table: every row of its source (not only the page on screen),
// each cell's plain export text.
//
//   DatatableToCsvConverter().convertDatatableToCsv(table, title, QStringLiteral("."));
//
//   auto xls = std::make_shared<DatatableToXlsConverter>();
//   xls->convertDatatableToXls(table, title.toUpper(), title);
//   xls->setOnComplete([overlay] { overlay->close(); });   // overlay's Cancel: xls->cancel()

namespace olp {

struct ZizidTableData;

// The rows of texts of a table: the header row, then one row per source row.
std::vector<QStringList> tableExportRows(const ZizidTableData& table, const QString& decimalSeparator, bool convertMoney);

// "$1,234.50" of a money text ("$" in it) whose digits, "." and "-" read as a number; the
// text unchanged otherwise.
QString moneyExportText(const QString& text);
// Every "," removed, every "." turned into "," and every "," into the separator.
QString decimalExportText(const QString& text, const QString& decimalSeparator);

class DatatableToCsvConverter {
public:
    // Completes once the save dialog has done its work.
    rx::Future<rx::Unit> convertDatatableToCsv(const ZizidTableData& table, const QString& title, const QString& decimalSeparator);

    // The CSV text: fields separated by ",", quoted when they hold a comma, a quote, a
    // carriage return or a line feed (quotes doubled), rows separated by CRLF with none
    // after the last. A field that a spreadsheet would take for a formula (it starts
    // with "=", "+", "-", "@", a tab or a carriage return and is no number or money
    // amount) gets a leading apostrophe.
    static QString encode(const std::vector<QStringList>& rows, const QString& decimalSeparator = QStringLiteral("."));
};

class DatatableToXlsConverter {
public:
    DatatableToXlsConverter();
    ~DatatableToXlsConverter();

    // Prepares the rows here and builds the workbook on a worker; completes once the job
    // is handed over. The save dialog opens when the workbook has arrived.
    rx::Future<rx::Unit> convertDatatableToXls(const ZizidTableData& table, const QString& titleLine, const QString& fileTitle,
                                               const QString& decimalSeparator = QStringLiteral("."));
    // Called once the workbook has arrived, or the worker has failed.
    void setOnComplete(std::function<void()> onComplete);
    // Stops the worker before its next row: nothing is saved, the completion never runs,
    // a late result is dropped.
    void cancel();
    bool isRunning() const;

    // The sheet of the rows: A1 the title line, the headers in row 2 (widths from their
    // texts), the data from row 3; digit-only texts not starting with "0" become numbers,
    // money texts their currency text, everything else text. Throws std::runtime_error,
    // or stops early (and throws) once the flag is set.
    static QByteArray buildWorkbook(const std::vector<QStringList>& rows, const QString& titleLine, const std::atomic<bool>* cancelled = nullptr);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace olp
