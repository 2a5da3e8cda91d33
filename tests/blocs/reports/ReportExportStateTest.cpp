// The exports of the report table: the files are named and titled after the preset
// ("report" without a name), and a PDF carries the query's date line.
#include <gtest/gtest.h>

#include "blocs/reports/ReportExportState.h"
#include "documents/WriterFixture.h"
#include "support/ReportsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// One row under two columns, the least that gives the writers both a header and a body to put out.
ZizidTableData exportedTable()
{
    std::vector<ZizidDataColumn> columns{ZizidDataColumn::plain(QStringLiteral("Route Code")), ZizidDataColumn::plain(QStringLiteral("Visits"))};
    auto rows = std::make_shared<std::vector<ZizidDataRow>>();
    ZizidDataRow row;
    row.cells = {ZizidDataCell::plain(QStringLiteral("R1")), ZizidDataCell::plain(QStringLiteral("3"))};
    rows->push_back(std::move(row));
    return ZizidTableData{columns, std::make_shared<ZizidDataTableSource>(rows)};
}

class ReportExportStateTest : public WriterTest {
protected:
    // Declared before exports because members are built in declaration order, and the initializer
    // of exports reads these streams.
    FakeReportStreams streams;
    ReportExportState exports{ReportExportBackend{streams.presetName, streams.data, streams.dateRangeType, streams.dateRange}};

    void SetUp() override
    {
        WriterTest::SetUp();
        // The base fixture is set up first, then its clock is fixed. The date ends up in each file
        // name as 2024_05_7: the month is padded to two digits, the day is not.
        platformScope.clock->set(QDateTime(QDate(2024, 5, 7), QTime(9, 0)));
    }
};

} // namespace

TEST_F(ReportExportStateTest, TheFilesAreNamedAfterThePreset)
{
    // The cases run on one state and their order matters. The first needs a name stream that has
    // never had a value, which cannot be had again once a name is added. In the last one the space
    // and both brackets each become an underscore, so "Sales (May)" gives "Sales__May_", and the
    // date follows after one more.
    struct Case {
        std::optional<QString> name;
        const char* file;
    } cases[] = {
        {std::nullopt, "report_report_2024_05_7.csv"},
        {QString(), "report_report_2024_05_7.csv"},
        {QStringLiteral("Sales (May)"), "report_Sales__May__2024_05_7.csv"},
    };
    for (const Case& c : cases) {
        if (c.name)
            streams.presetName.add(*c.name);
        // The answer of the save dialog is prepared before the export asks for it. The name
        // accepted here is not the one checked; the test looks at the name the export suggested.
        acceptSave(QStringLiteral("export.csv"));
        ASSERT_TRUE(waitFor(exports.saveReportToCsv(exportedTable(), QStringLiteral("."))));
        ASSERT_FALSE(platformScope.saveChooser->requests.empty());
        EXPECT_EQ(platformScope.saveChooser->requests.back().suggestedFileName, QString::fromUtf8(c.file));
    }
    // The title keeps the name as typed; the underscores are for file names.
    EXPECT_EQ(exports.exportTitle(), QStringLiteral("Sales (May)"));
}

TEST_F(ReportExportStateTest, APdfIsInProgressUntilItIsWrittenAndShowsTheDateLine)
{
    streams.presetName.add(QStringLiteral("Stock"));
    streams.data.add(ReportData(QStringLiteral("stock"), QStringLiteral("Stock"), QStringLiteral("single")));
    streams.dateRangeType.add(DateRangeType::fixedDay);
    // A single day is a start without an end. In the PDF it reads "May 07, 2024", with the day
    // padded, unlike in the file name.
    streams.dateRange.add(UIDateRange{QDateTime(QDate(2024, 5, 7), QTime(0, 0)), std::nullopt});
    std::vector<bool> progress;
    auto sub = exports.isPDFInProgress().listen([&](bool on) { progress.push_back(on); });
    for (bool perGroup : {false, true}) {
        // Emptied for each round, so that the size of 1 below counts this round's document alone.
        saved.clear();
        acceptSave(QStringLiteral("stock.pdf"));
        exports.createReportToPDF(exportedTable(), QStringLiteral("portrait"), perGroup);
        rx::Scheduler::flush();
        // The flush before lets the export get going, the wait lets the save queue finish, and the
        // flush after delivers the progress change that follows the writing.
        ASSERT_TRUE(waitFor(DocumentSaveQueue::whenIdle()));
        rx::Scheduler::flush();
        ASSERT_EQ(saved.size(), 1u) << perGroup;
        EXPECT_EQ(lastSaved().fileName, QStringLiteral("report_Stock_2024_05_7"));
        ASSERT_FALSE(lastSaved().pages.pages.empty());
        EXPECT_TRUE(lastSaved().pages.pages[0].run(QStringLiteral("Exact Date: May 07, 2024"))) << perGroup;
    }
    // Each export adds true and then false, so two rounds give four entries. A listener gets no
    // leading false before the first export.
    EXPECT_EQ(progress, (std::vector<bool>{true, false, true, false}));
}

} // namespace OLP_TEST_FILE
