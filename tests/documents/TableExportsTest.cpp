// The CSV and XLSX exports of a data table.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include "documents/TableExports.h"
#include "documents/WriterFixture.h"
#include "support/EventWaits.h"
#include "models/ZizidTableData.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Builds a table of plain cells under the given headers. The tests turn it into text rows with
// tableExportRows and encode those as CSV or as a workbook, or hand the table to a converter that
// also saves the file. The written file is then read back by another program or reader, so that a
// mistake in the writer is not hidden by the same mistake in reading.
ZizidTableData tableOf(const QStringList& headers, const std::vector<QStringList>& rows)
{
    std::vector<ZizidDataColumn> columns;
    for (const QString& h : headers)
        columns.push_back(ZizidDataColumn::plain(h));
    auto data = std::make_shared<std::vector<ZizidDataRow>>();
    for (const QStringList& r : rows) {
        ZizidDataRow row;
        for (const QString& c : r)
            row.cells.push_back(ZizidDataCell::plain(c));
        data->push_back(std::move(row));
    }
    return ZizidTableData{columns, std::make_shared<ZizidDataTableSource>(data)};
}

// The rows Python's csv module reads from the file.
std::vector<QStringList> pythonCsv(const QString& path)
{
    // Opening with newline='' leaves the line ends to the csv module, which a quoted field with a
    // line break needs. The rows travel back as JSON, so such breaks and commas inside fields stay
    // apart from the row structure.
    const QString script = QStringLiteral(
        "import csv, json, sys\n"
        "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
        "    print(json.dumps(list(csv.reader(f))))\n");
    // With -c the path arrives as argv[1]. If the script fails there is no JSON to parse and the
    // result is empty, which the size checks of the callers catch.
    const ToolResult r = runTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
    std::vector<QStringList> rows;
    for (const auto& row : QJsonDocument::fromJson(r.out.toUtf8()).array()) {
        QStringList fields;
        for (const auto& f : row.toArray())
            fields.append(f.toString());
        rows.push_back(fields);
    }
    return rows;
}

} // namespace

class TableExportsTest : public WriterTest {};

TEST_F(TableExportsTest, CsvFieldsQuotingSeparatorsAndFormulaGuard)
{
    struct Case {
        QString cell;
        QString separator;
        QString written;
        QString read; // what a reader gets back
    };
    // The separator is the decimal mark. With a comma, 12.5 becomes 12,5 and needs quotes, as the
    // comma also divides fields. Plain numbers and texts lose their commas, while an amount such
    // as $1,234.50 keeps them and is quoted. -$12 is filled up to two decimals, the zeros of
    // 007123 stay, and a quote inside a field is doubled.
    const std::vector<Case> cases{
        {QStringLiteral("$1,234.50"), QStringLiteral("."), QStringLiteral("\"$1,234.50\""), QStringLiteral("$1,234.50")},
        {QStringLiteral("-$12"), QStringLiteral("."), QStringLiteral("-$12.00"), QStringLiteral("-$12.00")},
        {QStringLiteral("$"), QStringLiteral("."), QStringLiteral("$"), QStringLiteral("$")},
        {QStringLiteral("a 12\" tray"), QStringLiteral("."), QStringLiteral("\"a 12\"\" tray\""), QStringLiteral("a 12\" tray")},
        {QStringLiteral("12.5"), QStringLiteral(","), QStringLiteral("\"12,5\""), QStringLiteral("12,5")},
        {QStringLiteral("1,234.5"), QStringLiteral("."), QStringLiteral("1234.5"), QStringLiteral("1234.5")},
        {QStringLiteral("Main St., Suite 5"), QStringLiteral("."), QStringLiteral("Main St. Suite 5"), QStringLiteral("Main St. Suite 5")},
        {QStringLiteral("007123"), QStringLiteral("."), QStringLiteral("007123"), QStringLiteral("007123")},
        {QStringLiteral("-3"), QStringLiteral("."), QStringLiteral("-3"), QStringLiteral("-3")},
        {QStringLiteral("=SUM(A1:A9)"), QStringLiteral("."), QStringLiteral("'=SUM(A1:A9)"), QStringLiteral("'=SUM(A1:A9)")},
        {QStringLiteral("+1 555 0100"), QStringLiteral("."), QStringLiteral("'+1 555 0100"), QStringLiteral("'+1 555 0100")},
        {QStringLiteral("@cmd"), QStringLiteral("."), QStringLiteral("'@cmd"), QStringLiteral("'@cmd")},
        {QStringLiteral("-cmd|' /C calc'!A0"), QStringLiteral("."), QStringLiteral("'-cmd|' /C calc'!A0"), QStringLiteral("'-cmd|' /C calc'!A0")},
        {QStringLiteral("\tx"), QStringLiteral("."), QStringLiteral("'\tx"), QStringLiteral("'\tx")},
        {QStringLiteral("line\nbreak"), QStringLiteral("."), QStringLiteral("\"line\nbreak\""), QStringLiteral("line\nbreak")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell.toStdString());
        // The rows are made with true for CSV and with false for the workbook tests. Here a text
        // that starts with =, +, @ or a tab gets an apostrophe in front, so that a spreadsheet
        // does not run it as a formula. A minus gets one only when no number or amount follows: -3
        // stays as it is, -cmd does not.
        const auto rows = tableExportRows(tableOf({QStringLiteral("A")}, {{c.cell}}), c.separator, true);
        const QString csv = DatatableToCsvConverter::encode(rows, c.separator);
        // The two lines are divided by CR LF, and nothing follows the last one.
        EXPECT_EQ(csv, QStringLiteral("A\r\n") + c.written);
        const QString path = writeOutput(QStringLiteral("field.csv"), csv.toUtf8());
        const auto back = pythonCsv(path);
        ASSERT_EQ(back.size(), 2u);
        // The apostrophe is part of the field for a plain CSV reader, so it is expected in the
        // text read back.
        EXPECT_EQ(back[1], QStringList{c.read});
    }
}

TEST_F(TableExportsTest, CsvFileOfEveryRowSavedAsUtf8)
{
    // The file name ends in the current day, so the clock is fixed before the export starts.
    platformScope.clock->set(QDateTime(QDate(2024, 5, 7), QTime(9, 0)));
    std::vector<QStringList> rows;
    for (int i = 0; i < 250; ++i)
        rows.push_back({QStringLiteral("Café ") + QString::number(i), QStringLiteral("$") + QString::number(i) + QStringLiteral(".5")});
    const QString path = acceptSave(QStringLiteral("export.csv"));
    ASSERT_TRUE(waitFor(DatatableToCsvConverter().convertDatatableToCsv(tableOf({QStringLiteral("Name"), QStringLiteral("Sales")}, rows),
                                                                        QStringLiteral("Sales (May)"), QStringLiteral("."))));
    ASSERT_EQ(platformScope.saveChooser->requests.size(), 1u);
    EXPECT_EQ(platformScope.saveChooser->requests[0].suggestedFileName, QStringLiteral("report_Sales__May__2024_05_7.csv"));
    EXPECT_EQ(platformScope.saveChooser->requests[0].filterText, QStringLiteral("csv (*.csv)"));
    const QByteArray bytes = readFile(path);
    // The file begins with the header text itself, with no byte order mark in front of it.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(bytes.endsWith("\r\n"));
    // The header and 250 rows make 251 lines with 250 breaks between them.
    EXPECT_EQ(bytes.count("\r\n"), 250);
    const auto back = pythonCsv(path);
    ASSERT_EQ(back.size(), 251u);
    EXPECT_EQ(back[0], (QStringList{QStringLiteral("Name"), QStringLiteral("Sales")}));
    // The header is at index 0, so index 250 is the row made with i = 249. Its amount went in as
    // $249.5 and comes out with two decimals.
    EXPECT_EQ(back[250], (QStringList{QStringLiteral("Café 249"), QStringLiteral("$249.50")}));

    // No rows: the header line alone.
    EXPECT_EQ(DatatableToCsvConverter::encode(tableExportRows(tableOf({QStringLiteral("A"), QStringLiteral("B")}, {}), QStringLiteral("."), true)),
              QStringLiteral("A,B"));
}

TEST_F(TableExportsTest, WorkbookCellTypes)
{
    // These cells stand in one row, one column each, so the type chosen for a text can be checked
    // by its column.
    const QStringList cells{QStringLiteral("42"), QStringLiteral("1,234"), QStringLiteral("007"), QStringLiteral("0"), QStringLiteral("12.5"),
                            QStringLiteral("-3"), QStringLiteral("$1,234.50"), QStringLiteral("$"), QStringLiteral("Store 12"),
                            QStringLiteral("123456789012345678901234"), QStringLiteral("Café \u2615 \U0001D11E")};
    QStringList headers;
    for (int i = 0; i < cells.size(); ++i)
        headers.append(QStringLiteral("Column ") + QString::number(i));
    const auto rows = tableExportRows(tableOf(headers, {cells}), QStringLiteral("."), false);
    const QString path = writeOutput(QStringLiteral("types.xlsx"), DatatableToXlsConverter::buildWorkbook(rows, QStringLiteral("TITLE")));
    const XlsxRead x = readXlsx(path);
    ASSERT_TRUE(x.ok) << x.error.toStdString();
    EXPECT_EQ(x.sheets, QStringList{QStringLiteral("Sheet1")});
    EXPECT_EQ(x.at(1, 1)->value, QStringLiteral("TITLE"));
    // The headers are numbered from 0 and the sheet columns from 1, so the third column is titled
    // "Column 2".
    EXPECT_EQ(x.at(2, 3)->value, QStringLiteral("Column 2"));
    struct Want {
        const char* type;
        const char* value;
    };
    // Only a whole number above zero becomes a numeric cell, and its grouping commas are dropped:
    // 1,234 is stored as 1234. A zero, a leading zero, a decimal mark, a minus or a currency sign
    // keeps the cell as text, shown exactly as it was.
    const Want want[] = {{"n", "42"}, {"n", "1234"}, {"s", "007"}, {"s", "0"}, {"s", "12.5"}, {"s", "-3"}, {"s", "$1,234.50"}, {"s", "$"}, {"s", "Store 12"}};
    // The loop covers the first nine of the eleven cells; the last two are checked below it.
    for (int c = 0; c < 9; ++c) {
        SCOPED_TRACE(c);
        const XlsxCell* cell = x.at(3, c + 1);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->type, QString::fromLatin1(want[c].type));
        EXPECT_EQ(cell->value, QString::fromLatin1(want[c].value));
    }
    // Twenty-four digits still count as a number. A double cannot hold that many exactly, and only
    // the type is compared here.
    EXPECT_EQ(x.at(3, 10)->type, QStringLiteral("n"));
    // The last character lies outside the 16-bit range and takes two units in a QString, so this
    // shows that such a pair is written whole.
    EXPECT_EQ(x.at(3, 11)->value, QStringLiteral("Café \u2615 \U0001D11E"));
}

TEST_F(TableExportsTest, WorkbookOnTheWorkerSavedWhenItArrives)
{
    platformScope.clock->set(QDateTime(QDate(2024, 5, 7), QTime(9, 0)));
    std::vector<QStringList> rows;
    for (int i = 1; i <= 500; ++i)
        rows.push_back({QString::number(i), QStringLiteral("Item ") + QString::number(i)});
    const QString path = acceptSave(QStringLiteral("worker.xlsx"));
    auto xls = std::make_shared<DatatableToXlsConverter>();
    int completed = 0;
    auto started = xls->convertDatatableToXls(tableOf({QStringLiteral("Id"), QStringLiteral("Name")}, rows), QStringLiteral("SALES"),
                                              QStringLiteral("Sales"));
    // The handler is set after the start and must still be called, so the result may not be taken
    // up before this thread handles events again, which first happens in the wait below.
    xls->setOnComplete([&] { ++completed; });
    // The future tells only that the work has begun: it is ready while no save has been asked for
    // yet.
    ASSERT_TRUE(started.isReady());
    EXPECT_TRUE(platformScope.saveChooser->requests.empty());
    // The wait covers both the completion and the save request, so the test does not depend on
    // which of them comes first.
    ASSERT_TRUE(waitUntil([&] { return completed > 0 && !platformScope.saveChooser->requests.empty(); }));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(platformScope.saveChooser->requests[0].suggestedFileName, QStringLiteral("report_Sales_2024_05_7.xlsx"));
    const XlsxRead x = readXlsx(path);
    ASSERT_TRUE(x.ok);
    EXPECT_EQ(x.at(1, 1)->value, QStringLiteral("SALES"));
    EXPECT_EQ(x.at(2, 2)->value, QStringLiteral("Name"));
    // The title and the headers take two rows, so the 500th item stands in sheet row 502.
    EXPECT_EQ(x.at(502, 1)->value, QStringLiteral("500"));
    EXPECT_EQ(x.at(502, 1)->type, QStringLiteral("n"));

    // An empty table: the title and the headers only.
    const XlsxRead empty = readXlsx(writeOutput(QStringLiteral("empty.xlsx"), DatatableToXlsConverter::buildWorkbook(
                                                                                   tableExportRows(tableOf({QStringLiteral("Id")}, {}), QStringLiteral("."), false),
                                                                                   QStringLiteral("T"))));
    ASSERT_TRUE(empty.ok);
    // One cell is the title and the other the single header.
    EXPECT_EQ(empty.cells.size(), 2u);
}

TEST_F(TableExportsTest, ACancelledWorkbookIsNeverSavedNorCompleted)
{
    std::vector<QStringList> rows(2000, QStringList{QStringLiteral("1"), QStringLiteral("x")});
    // A save would be accepted if it were asked for, so an empty request list below shows that the
    // converter never got that far.
    acceptSave(QStringLiteral("cancelled.xlsx"));
    auto xls = std::make_shared<DatatableToXlsConverter>();
    int completed = 0;
    xls->setOnComplete([&] { ++completed; });
    xls->convertDatatableToXls(tableOf({QStringLiteral("A"), QStringLiteral("B")}, rows), QStringLiteral("T"), QStringLiteral("t"));
    // The cancel follows the start on the same thread, with no events handled in between, so no
    // result can have been delivered before it.
    xls->cancel();
    // The end of the worker is not enough, as it may have left a result in the event queue. The
    // events are therefore drained before the counts are checked.
    ASSERT_TRUE(waitUntil([&] { return !xls->isRunning(); }));
    // Nothing more on its way (no worker, no queued work): a completion would have come.
    ASSERT_TRUE(drainEvents());
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(platformScope.saveChooser->requests.empty());
}

// The cell text has 40,000 characters, while an XLSX cell holds at most 32,767, so the writer
// fails on the worker. That failure has to reach the user as one alert and the log as an entry,
// and the completion must still run once, or a caller waiting for it would never go on.
TEST_F(TableExportsTest, AWorkerFailureIsShownAndCompletes)
{
    // A text longer than a cell may hold.
    std::vector<QStringList> rows{{QString(40000, QLatin1Char('x'))}};
    auto xls = std::make_shared<DatatableToXlsConverter>();
    int completed = 0;
    xls->setOnComplete([&] { ++completed; });
    xls->convertDatatableToXls(tableOf({QStringLiteral("A")}, rows), QStringLiteral("T"), QStringLiteral("t"));
    // This waits for the completion alone, so the alert and the log entry must be there by the
    // time it runs.
    ASSERT_TRUE(waitUntil([&] { return completed > 0; }));
    EXPECT_EQ(completed, 1);
    // With no workbook made, the user is not asked for a file name.
    EXPECT_TRUE(platformScope.saveChooser->requests.empty());
    ASSERT_EQ(platformScope.alerts->errors.size(), 1);
    EXPECT_TRUE(platformScope.alerts->errors[0].startsWith(QStringLiteral("The workbook could not be made: ")));
    EXPECT_TRUE(logger().getLog().contains(QStringLiteral("convertDatatableToXls ")));
}

} // namespace OLP_TEST_FILE
