// The report result as a PDF: one flowing table, or a section per group.
#include <gtest/gtest.h>

#include "documents/ReportPdf.h"
#include "documents/WriterFixture.h"
#include "models/ZizidTableData.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Builds a three-column table of plain cells for the report tests. Colours are matched to rows by
// index, and a row past the end of the colour list keeps none, so a test names colours only for
// the rows it looks at. The blanks around the first title let a test see that the printed header
// is trimmed.
ZizidTableData tableOf(const std::vector<QStringList>& rows, std::vector<std::optional<Argb>> colors = {})
{
    std::vector<ZizidDataColumn> columns{ZizidDataColumn::plain(QStringLiteral(" Item ")), ZizidDataColumn::plain(QStringLiteral("Sales")),
                                         ZizidDataColumn::plain(QStringLiteral("Units"))};
    auto data = std::make_shared<std::vector<ZizidDataRow>>();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ZizidDataRow r;
        for (const QString& c : rows[i])
            r.cells.push_back(ZizidDataCell::plain(c));
        if (i < colors.size())
            r.color = colors[i];
        data->push_back(std::move(r));
    }
    return ZizidTableData{columns, std::make_shared<ZizidDataTableSource>(data)};
}

// With its defaults the request has neither a range nor a text for it, and the date line then
// falls back to Last Month.
ReportPdfRequest request(ReportDateType type = ReportDateType::Range, std::optional<UIDateRange> range = std::nullopt,
                         std::optional<QString> rangeText = std::nullopt, const QString& orientation = QStringLiteral("portrait"))
{
    ReportPdfRequest r;
    r.dateType = type;
    r.range = std::move(range);
    r.rangeTypeText = std::move(rangeText);
    r.orientation = orientation;
    return r;
}

} // namespace

// The tests set the clock of the inherited platformScope before an export, because file names and
// printed dates come from it, and name the target with acceptSave before the save is asked for.
class ReportPdfTest : public WriterTest {};

TEST_F(ReportPdfTest, DateLinesAndNumericTexts)
{
    const QDateTime may1(QDate(2024, 5, 1), QTime(0, 0));
    const QDateTime may7(QDate(2024, 5, 7), QTime(0, 0));
    const QDateTime may31(QDate(2024, 5, 31), QTime(0, 0));
    // A range with both ends is written with numeric dates, a single date with the name of its
    // month and from the start of the range alone.
    EXPECT_EQ(reportDateLine(request(ReportDateType::Range, UIDateRange{may1, may31})),
              QStringLiteral("For Transactions Made Between: 05/01/2024 and 05/31/2024"));
    EXPECT_EQ(reportDateLine(request(ReportDateType::Single, UIDateRange{may7, std::nullopt})), QStringLiteral("Exact Date: May 07, 2024"));
    EXPECT_EQ(reportDateLine(request(ReportDateType::None)), QStringLiteral("Date Range: Last Month"));
    // Without a range even the single type has no day to show, so the fallback text stands after
    // its own label.
    EXPECT_EQ(reportDateLine(request(ReportDateType::Single)), QStringLiteral("Exact Date: Last Month"));
    // A text given for the range type takes the place of Last Month.
    EXPECT_EQ(reportDateLine(request(ReportDateType::Range, std::nullopt, QStringLiteral("Current Week"))),
              QStringLiteral("Date Range: Current Week"));
    // Numeric is meant loosely: dates, percentages and a lone dash count too. Letters rule a text
    // out, as in "Store 12", and so does having nothing but blanks.
    for (const char* n : {"1,234.50", "$12.00", "12/05/2024", "-", "45%"})
        EXPECT_TRUE(isNumericReportText(QString::fromLatin1(n))) << n;
    for (const char* n : {"N/A", "Store 12", "", "  "})
        EXPECT_FALSE(isNumericReportText(QString::fromLatin1(n))) << n;
}

TEST_F(ReportPdfTest, OneTableWithRowColoursBoldCellsAndPageCount)
{
    platformScope.clock->set(QDateTime(QDate(2024, 5, 7), QTime(9, 0)));
    std::vector<QStringList> rows;
    for (int i = 0; i < 60; ++i)
        rows.push_back({QStringLiteral("Store ") + QString::number(i), QStringLiteral("$1,234.50"), QString::number(i)});
    // The colours are ARGB: the first row is opaque white, the second has red 10, green 20 and
    // blue 30 in hex, and the other 58 rows have no colour.
    ZizidTableData table = tableOf(rows, {0xFFFFFFFF, 0xFF102030});
    // The rows are copied, changed and put into a new source, which makes the first cell of the
    // third row the one bold cell of the table.
    auto boldRows = std::make_shared<std::vector<ZizidDataRow>>(table.getRows());
    (*boldRows)[2].cells[0].style = ZizidCellStyle{std::nullopt, true, std::nullopt};
    table.source = std::make_shared<ZizidDataTableSource>(boldRows);
    int completed = 0;
    const QString path = acceptSave(QStringLiteral("report.pdf"));
    auto done = createReportsPdf(table, QStringLiteral("Sales (May)"), request(), [&] { ++completed; });
    // The returned future is ready and the completion has run before the file is written. Saving
    // goes on in the queue, so the test must wait for it to be idle before it reads the saved
    // documents or the file.
    ASSERT_TRUE(done.isReady());
    EXPECT_EQ(completed, 1);
    ASSERT_TRUE(waitFor(DocumentSaveQueue::whenIdle()));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(lastSaved().fileName, QStringLiteral("report_Sales__May__2024_05_7"));
    const auto& pages = lastSaved().pages.pages;
    ASSERT_GE(pages.size(), 2u);
    // The number of pages depends on the layout, so the expected page line is built from the
    // result.
    const QString count = QString::number(pages.size());
    EXPECT_TRUE(pages[0].run(QStringLiteral("Sales (May)")));
    EXPECT_TRUE(pages[0].run(QStringLiteral("Date Range: Last Month")));
    EXPECT_TRUE(pages[0].run(QStringLiteral("Date Printed: 05/07/2024")));
    EXPECT_TRUE(pages[1].run(QStringLiteral("Page 2 of ") + count));
    // The header once, trimmed; the heading on the first page only.
    EXPECT_TRUE(pages[0].run(QStringLiteral("Item")));
    EXPECT_FALSE(pages[1].run(QStringLiteral("Item")));
    EXPECT_FALSE(pages[1].run(QStringLiteral("Sales (May)")));
    // White stays white; a colour fills its row.
    const auto boxes = pages[0].boxes();
    ASSERT_GE(boxes.size(), 6u);
    EXPECT_EQ(boxes[0]->fill, QColor(Qt::white));
    // A row draws one box for each of its three cells, so box 3 is the first cell of the second
    // row.
    EXPECT_EQ(boxes[3]->fill, QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(pages[0].run(QStringLiteral("Store 2"))->face, pdf::FontFace::bold);
    EXPECT_EQ(pages[0].run(QStringLiteral("Store 1"))->face, pdf::FontFace::regular);
    // Numbers stand at the right of their cells.
    const pdf::TextRun* money = pages[0].run(QStringLiteral("$1,234.50"));
    // This is the units cell of the first row, the only one whose whole text is 0.
    const pdf::TextRun* units = pages[0].run(QStringLiteral("0"));
    ASSERT_TRUE(money && units);
    // Origin plus width is the right edge of the text. The page is 595.28 points wide; less 7 mm,
    // about 19.84 points, and 2 more, the edge stands near 573.44.
    EXPECT_NEAR(units->origin.x() + units->width, 595.28 - pdf::mm(7) - 2, 0.05);
    // The checks above look at the laid-out pages; this one reads the file that was written.
    const PdfCheck check = checkPdf(readFile(path), QStringLiteral("report"), 1);
    EXPECT_TRUE(check.qpdfOk);
    EXPECT_TRUE(check.text.contains(QStringLiteral("Page 1 of ") + count));

    // No rows: the heading and the header row; landscape.
    saved.clear();
    acceptSave(QStringLiteral("empty.pdf"));
    createReportsPdf(tableOf({}), QStringLiteral("Empty"), request(ReportDateType::None, std::nullopt, std::nullopt, QStringLiteral("landscape")),
                     [&] { ++completed; });
    ASSERT_TRUE(waitFor(DocumentSaveQueue::whenIdle()));
    ASSERT_EQ(saved.size(), 1u);
    // Landscape swaps the two sides of the A4 page.
    EXPECT_EQ(lastSaved().pages.pages.at(0).size, QSizeF(841.89, 595.28));
    EXPECT_EQ(lastSaved().pages.pages.at(0).texts().mid(0, 5),
              (QStringList{QStringLiteral("Empty"), QStringLiteral("Date Range: Last Month"), QStringLiteral("Item"), QStringLiteral("Sales"),
                           QStringLiteral("Units")}));
    EXPECT_EQ(completed, 2);
}

TEST_F(ReportPdfTest, GroupsCloseAfterTheirSummaryRows)
{
    const QString e;
    // An empty first cell marks a summary row. A and B end with the first one, C keeps both of the
    // summary rows that follow it, the Totals: row is dropped, and D comes after the last summary.
    const ZizidTableData table = tableOf({{QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1")},
                                          {QStringLiteral("B"), QStringLiteral("2"), QStringLiteral("2")},
                                          {e, QStringLiteral("3"), QStringLiteral("3")},
                                          {QStringLiteral("C"), QStringLiteral("4"), QStringLiteral("4")},
                                          {e, QStringLiteral("4"), QStringLiteral("4")},
                                          {e, QStringLiteral("4b"), QStringLiteral("4")},
                                          {QStringLiteral("Totals:"), QStringLiteral("7"), QStringLiteral("7")},
                                          {QStringLiteral("D"), QStringLiteral("9"), QStringLiteral("9")}});
    int completed = 0;
    const QString path = acceptSave(QStringLiteral("groups.pdf"));
    createReportsPdfOnMultiplePages(table, QStringLiteral("Groups"), request(), [&] { ++completed; });
    ASSERT_TRUE(waitFor(DocumentSaveQueue::whenIdle()));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(completed, 1);
    const auto& pages = lastSaved().pages.pages;
    ASSERT_EQ(pages.size(), 3u);
    // Gives the table texts of a page: what follows the last column title, without the final two
    // texts, which stand below the table. With the title at index i the count is size - i - 3, two
    // fewer than remain after it.
    auto body = [&](std::size_t p) {
        const QStringList t = pages[p].texts();
        return t.mid(t.indexOf(QStringLiteral("Units")) + 1, t.size() - t.indexOf(QStringLiteral("Units")) - 3);
    };
    // The empty first cell of the summary row prints no text, so three rows give eight texts and
    // not nine.
    EXPECT_EQ(body(0), (QStringList{QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("B"), QStringLiteral("2"),
                                    QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("3")}));
    EXPECT_EQ(body(1), (QStringList{QStringLiteral("C"), QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("4"),
                                    QStringLiteral("4b"), QStringLiteral("4")}));
    // The trailing detail row forms a last section.
    EXPECT_EQ(body(2), (QStringList{QStringLiteral("D"), QStringLiteral("9"), QStringLiteral("9")}));
    for (const auto& p : pages)
        EXPECT_FALSE(p.run(QStringLiteral("Totals:")));
    // The sections share one page count, and the heading is repeated on the page of each group.
    EXPECT_TRUE(pages[1].run(QStringLiteral("Page 2 of 3")));
    EXPECT_TRUE(pages[1].run(QStringLiteral("Groups")));
    const PdfCheck check = checkPdf(readFile(path), QStringLiteral("report-groups"), 2);
    EXPECT_TRUE(check.qpdfOk);

    // Without summary rows the whole table is one section.
    saved.clear();
    acceptSave(QStringLiteral("flat.pdf"));
    // No row has an empty first cell here, so no group is closed before the end and both rows
    // share a page.
    createReportsPdfOnMultiplePages(tableOf({{QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1")},
                                             {QStringLiteral("B"), QStringLiteral("2"), QStringLiteral("2")}}),
                                    QStringLiteral("Flat"), request(), [&] { ++completed; });
    ASSERT_TRUE(waitFor(DocumentSaveQueue::whenIdle()));
    ASSERT_EQ(saved.size(), 1u);
    ASSERT_EQ(lastSaved().pages.pages.size(), 1u);
    EXPECT_TRUE(lastSaved().pages.pages[0].run(QStringLiteral("B")));

    // Nothing to print: said to the user, the completion still runs.
    saved.clear();
    createReportsPdfOnMultiplePages(tableOf({}), QStringLiteral("None"), request(), [&] { ++completed; });
    // Nothing is waited for, so the completion must run within the call itself. The count is one
    // each for the grouped, the flat and the empty table.
    EXPECT_EQ(completed, 3);
    EXPECT_TRUE(saved.empty());
    EXPECT_TRUE(platformScope.alerts->errors.contains(QStringLiteral("There is nothing to print")));
}

} // namespace OLP_TEST_FILE
