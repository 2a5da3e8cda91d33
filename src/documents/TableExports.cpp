/*
 * Turns a data table into rows of text and exports them, as CSV directly or as a workbook built on
 * a pool thread. Both start from tableExportRows; the CSV path has money texts converted there,
 * while the workbook path leaves them to buildWorkbook. The converter, the worker and the queued
 * last step share one State, so an export can outlive its converter. That last step runs on the
 * application's thread, where it checks for a cancel, reports an error or runs the completion and
 * then saves.
 */
#include "documents/TableExports.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThreadPool>

#include "documents/DocumentCommon.h"
#include "documents/Workbook.h"
#include "models/Money.h"
#include "models/ZizidTableData.h"
#include "utils/FileUtils.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace tableexport {

// The number of a money text's digits, "." and "-"; none when they read as no number.
std::optional<double> moneyValue(const QString& text)
{
    // Room for 64 kept characters; one more makes the text no number. No terminator is needed, as
    // the parser is given the end.
    char digits[64] = {};
    std::size_t n = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // "-$1,234.50" is reduced to "-1234.50": the currency sign and the grouping commas fall
        // away.
        if ((u >= u'0' && u <= u'9') || u == u'.' || u == u'-') {
            if (n == sizeof(digits))
                return std::nullopt;
            digits[n++] = static_cast<char>(u);
        }
    }
    double v = 0;
    const auto [end, ec] = std::from_chars(digits, digits + n, v);
    // The whole buffer must be used up. "1-2" parses as 1 and stops at the dash, so it is refused.
    if (n == 0 || ec != std::errc() || end != digits + n || !std::isfinite(v))
        return std::nullopt;
    return v;
}

bool looksLikeNumber(const QString& field, const QString& decimalSeparator)
{
    QString t = field;
    if (decimalSeparator != QStringLiteral("."))
        t.replace(decimalSeparator, QStringLiteral("."));
    bool ok = false;
    t.toDouble(&ok);
    return ok;
}

bool looksLikeMoney(const QString& field)
{
    // "-$1,234.50" loses its commas and its minus, then "1234.50" is tested behind the "$". A text
    // without "$" fails here and is left to looksLikeNumber.
    QString t = field;
    t.remove(QLatin1Char(','));
    if (t.startsWith(QLatin1Char('-')))
        t.remove(0, 1);
    if (!t.startsWith(QLatin1Char('$')))
        return false;
    bool ok = false;
    t.mid(1).toDouble(&ok);
    return ok;
}

// A field that a spreadsheet would read as a formula, kept as text.
QString guardedField(const QString& field, const QString& decimalSeparator)
{
    // front() must not be called on an empty string.
    if (field.isEmpty())
        return field;
    const QChar c = field.front();
    const bool risky = c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@') || c == QLatin1Char('\t')
                       || c == QLatin1Char('\r');
    // "-12.5" and "-$3" begin with a risky character but stay as they are; "-abc" becomes "'-abc".
    if (!risky || looksLikeNumber(field, decimalSeparator) || looksLikeMoney(field))
        return field;
    return QLatin1Char('\'') + field;
}

QString csvField(const QString& field)
{
    const bool quote = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) || field.contains(QLatin1Char('\r'))
                       || field.contains(QLatin1Char('\n'));
    if (!quote)
        return field;
    // Inner quotes are doubled before the outer pair is added, otherwise the outer pair would be
    // doubled too. The field 5" pipe becomes "5"" pipe".
    QString f = field;
    f.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + f + QLatin1Char('"');
}

// Digits only and no leading "0": a number cell.
bool isWholeNumberText(const QString& text)
{
    // A code such as "007" would lose its zeros as a number, so it stays text; so does a plain
    // "0".
    if (text.isEmpty() || text.front() == QLatin1Char('0'))
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace tableexport

QString moneyExportText(const QString& text)
{
    const auto v = tableexport::moneyValue(text);
    return v ? currencyText(*v) : text;
}

QString decimalExportText(const QString& text, const QString& decimalSeparator)
{
    QString t = text;
    // Grouping commas must go before the points become commas, or the two could not be told apart.
    // With "," as separator, "1,234.50" passes through "1234.50" to "1234,50".
    t.remove(QLatin1Char(','));
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    t.replace(QStringLiteral(","), decimalSeparator);
    return t;
}

std::vector<QStringList> tableExportRows(const ZizidTableData& table, const QString& decimalSeparator, bool convertMoney)
{
    std::vector<QStringList> rows;
    QStringList header;
    for (const auto& c : table.getColumns())
        header.append(c.text);
    rows.push_back(header);
    const auto& source = table.source;
    // A table without a source still gives its header row.
    const int count = source ? source->rowCount() : 0;
    rows.reserve(static_cast<std::size_t>(count) + 1);
    for (int i = 0; i < count; ++i) {
        const ZizidDataRow* row = source->getRow(i);
        if (!row)
            continue;
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(row->cells.size()));
        for (const auto& cell : row->cells) {
            const QString& t = cell.text;
            // A "$" anywhere in the cell takes it past the separator step, so money texts keep
            // their "." under any separator.
            if (t.contains(QLatin1Char('$')))
                texts.append(convertMoney ? moneyExportText(t) : t);
            else
                texts.append(decimalExportText(t, decimalSeparator));
        }
        rows.push_back(std::move(texts));
    }
    return rows;
}

QString DatatableToCsvConverter::encode(const std::vector<QStringList>& rows, const QString& decimalSeparator)
{
    QString out;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r > 0)
            out += QStringLiteral("\r\n");
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            if (c > 0)
                out += QLatin1Char(',');
            // The guard comes first because it has to see the field's real first character, and
            // its apostrophe belongs inside the quotes: =A,B becomes "'=A,B".
            out += tableexport::csvField(tableexport::guardedField(rows[r][c], decimalSeparator));
        }
    }
    return out;
}

rx::Future<rx::Unit> DatatableToCsvConverter::convertDatatableToCsv(const ZizidTableData& table, const QString& title,
                                                                    const QString& decimalSeparator)
{
    // Both calls need the same separator. With ",", "-3.5" turns into "-3,5", which the guard
    // recognises as a number only through that separator.
    const QString text = encode(tableExportRows(table, decimalSeparator, true), decimalSeparator);
    FileUtils::instance().saveFileAsString(reportFileName(title), text);
    return rx::Future<rx::Unit>::ready(rx::Unit{});
}

// ---------------------------------------------------------------------------------------
// XLSX
// ---------------------------------------------------------------------------------------

struct DatatableToXlsConverter::State {
    // Written by cancel(), read by the worker before each row and once more when the result
    // arrives.
    std::atomic<bool> cancelled{false};
    std::atomic<bool> running{false};
    // Not atomic, nor is the flag below: the worker leaves both alone, and they belong to the
    // application's thread. Setting the callback there right after the start is in time, as the
    // result is queued.
    std::function<void()> onComplete;
    // Never reset, and neither is the cancel flag, so a converter delivers one export; use a new
    // one for the next.
    bool done = false;
};

DatatableToXlsConverter::DatatableToXlsConverter() : state_(std::make_shared<State>()) {}

DatatableToXlsConverter::~DatatableToXlsConverter() = default;

void DatatableToXlsConverter::setOnComplete(std::function<void()> onComplete)
{
    state_->onComplete = std::move(onComplete);
}

void DatatableToXlsConverter::cancel()
{
    state_->cancelled = true;
}

bool DatatableToXlsConverter::isRunning() const
{
    // Turns false when the worker ends, which is before the completion and the save.
    return state_->running;
}

QByteArray DatatableToXlsConverter::buildWorkbook(const std::vector<QStringList>& rows, const QString& titleLine, const std::atomic<bool>* cancelled)
{
    XlsxSheet sheet;
    if (!rows.empty()) {
        // No automatic width in the writer: from the heading's characters.
        for (qsizetype c = 0; c < rows.front().size(); ++c)
            sheet.setColumnWidth(static_cast<int>(c), std::clamp(rows.front()[c].size() * 1.1 + 2.0, 8.43, 80.0));
    }
    sheet.text(0, 0, titleLine);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (cancelled && *cancelled)
            throw std::runtime_error("cancelled");
        const QStringList& texts = rows[r];
        // Sheet rows count from 0 and the title holds row 0, so the headings go to 1 and the first
        // data row to 2.
        const int sheetRow = r == 0 ? 1 : static_cast<int>(r) + 1;
        for (qsizetype c = 0; c < texts.size(); ++c) {
            const QString& t = texts[c];
            // The test for r keeps headings as text, even one like "2024".
            if (r > 0 && t.contains(QLatin1Char('$'))) {
                sheet.text(sheetRow, static_cast<int>(c), moneyExportText(t));
            } else if (r > 0 && tableexport::isWholeNumberText(t)) {
                // A digit text too long for 64 bits fails here and is read as a double, with the
                // loss of precision that brings.
                bool ok = false;
                const qlonglong whole = t.toLongLong(&ok);
                sheet.number(sheetRow, static_cast<int>(c), ok ? static_cast<double>(whole) : t.toDouble());
            } else {
                sheet.text(sheetRow, static_cast<int>(c), t);
            }
        }
    }
    return sheet.finish();
}

rx::Future<rx::Unit> DatatableToXlsConverter::convertDatatableToXls(const ZizidTableData& table, const QString& titleLine, const QString& fileTitle,
                                                                    const QString& decimalSeparator)
{
    const QString fileName = reportFileName(fileTitle);
    // The texts are copied out on the calling thread, so the worker never touches the table.
    auto rows = std::make_shared<const std::vector<QStringList>>(tableExportRows(table, decimalSeparator, false));
    auto state = state_;
    // Set before the job is queued, so that isRunning() is true as soon as this call returns.
    state->running = true;
    auto watch = std::make_shared<QElapsedTimer>();
    watch->start();
    // Becomes null if the application object is destroyed first; the result is then dropped.
    QPointer<QCoreApplication> app(QCoreApplication::instance());
    QThreadPool::globalInstance()->start([state, rows, titleLine, fileName, watch, app] {
        QByteArray bytes;
        QString error;
        try {
            bytes = buildWorkbook(*rows, titleLine, &state->cancelled);
        } catch (const std::exception& e) {
            // The text travels to the last step, where an empty one means success. The exception
            // must not leave the worker.
            error = QString::fromUtf8(e.what());
        }
        state->running = false;
        if (!app)
            return;
        // The application object as context moves the rest to its thread, where alerts and dialogs
        // belong.
        QMetaObject::invokeMethod(
            app.data(),
            [state, rows, bytes, error, fileName, watch] {
                // A cancelled export ends here, whatever came back.
                if (state->cancelled || state->done)
                    return;
                state->done = true;
                if (!error.isEmpty()) {
                    const QString message = QStringLiteral("convertDatatableToXls ") + error;
                    logger().addToLog(message);
                    platform().alerts().showError(QStringLiteral("The workbook could not be made: ") + error);
                    if (state->onComplete)
                        state->onComplete();
                    return;
                }
                // Runs before the save, so a progress overlay closed by it is gone when the dialog
                // opens.
                if (state->onComplete)
                    state->onComplete();
                consolePrint(QStringLiteral("convertDatatableToXls [") + QString::number(rows->size()) + QStringLiteral("] took ")
                             + QString::number(watch->elapsed() / 1000.0) + QStringLiteral(" sec"));
                FileUtils::instance().saveXls(fileName, bytes);
            },
            Qt::QueuedConnection);
    });
    return rx::Future<rx::Unit>::ready(rx::Unit{});
}

} // namespace olp
