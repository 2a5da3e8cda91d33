// The export of a finished count: its PDF headed by the count's own day, the table across
// the page's width with whole words in its cells, and its workbook's texts read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QDate>

#include "blocs/warehouses/WarehouseInventoryRules.h"
#include "documents/InventoryToXlsConverter.h"
#include "documents/WriterFixture.h"
#include "models/UIProduct.h"
#include "support/ScopedTimeZone.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;
using namespace olp::warehouseinventory;

namespace {

// Keeps the derived fields in step with the inputs: 12 counted, 10 expected at 1.50 give an
// invariance of 2 and a cog of 18.00. A short count gives a negative invariance.
InventoriedGroup group(const QString& title, int quantity, int expected, double cost)
{
    InventoriedGroup g;
    g.product = std::make_shared<UIProduct>(QStringLiteral("P-") + title.left(3), title);
    g.quantity = quantity;
    g.expected = expected;
    g.invariance = quantity - expected;
    g.cost = cost;
    g.cog = quantity * cost;
    g.userNames = {QStringLiteral("Dana Whitlock")};
    return g;
}

// Both exports get their cells from exportCells, one row per group in the order given, so the PDF
// and the workbook are tested with the same texts.
std::vector<QStringList> rowsOf(const std::vector<InventoriedGroup>& groups)
{
    std::vector<QStringList> rows;
    for (const auto& g : groups)
        rows.push_back(exportCells(g));
    return rows;
}

} // namespace

class InventoryExport : public WriterTest {};

TEST_F(InventoryExport, ThePdfIsHeadedByTheCountsDayAndItsTableFillsThePageWithWholeWords)
{
    // Must come before the clock is set, because a local QDateTime is turned into a moment with
    // the zone in force when it is made.
    test::ScopedTimeZone zone("America/Chicago");
    // Exported the day after the count, in the evening.
    platformScope.clock->set(QDateTime(QDate(2026, 12, 17), QTime(19, 30), Qt::LocalTime));
    // 15:00 UTC is 09:00 in Chicago, still 16 December. The export at 19:30 on the 17th is already
    // 01:30 UTC on the 18th, so the three possible days differ and a wrong one would show.
    const QDateTime countedAt(QDate(2026, 12, 16), QTime(15, 0), Qt::UTC);
    std::vector<InventoriedGroup> groups;
    // Quantities run from 40 to 109 against 42 expected, so the variance goes from -2 through 0 to
    // 67. The long titles have blanks to wrap at.
    for (int i = 0; i < 70; ++i)
        groups.push_back(group(QStringLiteral("Sparkling Water Lemon Lime 16.9 oz %1").arg(i), 40 + i, 42, 21.29 + i));
    const QString pdfPath = acceptSave(QStringLiteral("count.pdf"));
    // This call makes the PDF, in spite of Xls in its name. The report name carries the day of the
    // export and the heading date is passed separately, so that the two can differ.
    auto done = InventoryToXlsConverter::convertDatatableToXls(exportTitles(), rowsOf(groups), QStringLiteral("Inventory on Dec 16, 26 (WH-MAIN)"),
                                                               QStringLiteral("report_Inventory_WH_MAIN_2026_12_17"), countHeadingDate(countedAt), true);
    ASSERT_TRUE(waitFor(done));
    ASSERT_FALSE(done.hasError());
    // The file is written through the save queue, so the saved document and the file are looked at
    // once the queue is idle.
    ASSERT_TRUE(waitFor(DocumentSaveQueue::whenIdle()));
    ASSERT_EQ(saved.size(), 1u);
    const auto& doc = lastSaved().pages;
    ASSERT_GE(doc.pages.size(), 2u) << "seventy products run over pages";
    const pdf::DisplayPage& first = doc.pages.at(0);
    EXPECT_TRUE(first.run(QStringLiteral("Date: Dec 16, 2026"))) << first.texts().join(QLatin1Char('|')).left(300).toStdString();
    EXPECT_FALSE(first.run(QStringLiteral("Date: 2026_12_17"))) << "not the day of the export";

    // The header: every title whole, "…/COG" broken only after its slash.
    const QStringList t = first.texts();
    // Each entry must equal a whole run. "Counted/COG" therefore shows up as "Counted/" and "COG",
    // and a word cut in the middle would not match.
    for (const char* word : {"Product", "Users", "Counted", "Counted/", "Expected", "Expected/", "Variance", "Variance/", "COG"})
        EXPECT_TRUE(t.contains(QString::fromLatin1(word))) << word;
    for (const QString& run : t)
        EXPECT_FALSE(run == QStringLiteral("Expecte") || run == QStringLiteral("Varianc") || run == QStringLiteral("Counte")) << run.toStdString();

    // The table spans the width between the margins, and no text is underlined.
    const double left = 56.69;
    const double right = first.size.width() - 56.69;
    // Starts at the opposite edges so that the first rule moves both; on a page without rules the
    // checks below fail.
    double minX = first.size.width();
    double maxX = 0;
    for (const auto* rule : first.rules()) {
        minX = std::min({minX, rule->from.x(), rule->to.x()});
        maxX = std::max({maxX, rule->from.x(), rule->to.x()});
    }
    EXPECT_NEAR(minX, left, 1.0);
    EXPECT_NEAR(maxX, right, 1.0);
    for (const auto& item : first.items) {
        const auto* run = std::get_if<pdf::TextRun>(&item);
        if (!run || run->text.trimmed().isEmpty())
            continue;
        for (const auto* rule : first.rules()) {
            const bool horizontal = std::abs(rule->from.y() - rule->to.y()) < 0.01;
            const double length = std::abs(rule->to.x() - rule->from.x());
            // Table lines are horizontal too and may lie close to a text. An underline is told
            // from them by its length, which matches the width of the text to half a unit.
            const bool under = horizontal && std::abs(rule->from.y() - run->origin.y()) < 3 && std::abs(length - run->width) < 0.5;
            EXPECT_FALSE(under) << "underlined: " << run->text.toStdString();
        }
    }
    // Whole money amounts: the cost cells break at their blanks.
    EXPECT_TRUE(first.run(QStringLiteral("$21.29")) || first.run(QStringLiteral("$21.29 /")));
    const PdfCheck check = checkPdf(readFile(pdfPath), QStringLiteral("inventory-count"), 2);
    EXPECT_TRUE(check.qpdfOk) << check.qpdfOutput.toStdString();
    // Fonts that a reader would have to supply itself would be listed here.
    EXPECT_TRUE(check.notEmbedded.isEmpty());
}

TEST_F(InventoryExport, TheWorkbookHoldsTheTitleTheHeadersAndOneTextRowPerProduct)
{
    const std::vector<InventoriedGroup> groups{group(QStringLiteral("Cola"), 12, 10, 1.5), group(QStringLiteral("Chips"), 3, 5, 0.5)};
    const QString path = acceptSave(QStringLiteral("count.xlsx"));
    // The rows come from a function that the converter calls. It holds its own copy of the groups,
    // so it does not matter when that happens.
    auto done = InventoryToXlsConverter::convertToXls(
        exportTitles(), [groups]() { return rowsOf(groups); }, QStringLiteral("Inventory on Dec 16, 26 (WH-MAIN)"), QStringLiteral("report_x"));
    ASSERT_TRUE(waitFor(done));
    ASSERT_FALSE(done.hasError());
    const XlsxRead x = readXlsx(path);
    ASSERT_TRUE(x.ok) << x.error.toStdString();
    // Rows and columns count from 1: the title is in row 1, the headers in row 2, and the products
    // start in row 3.
    ASSERT_TRUE(x.at(1, 1));
    EXPECT_EQ(x.at(1, 1)->value, QStringLiteral("Inventory on Dec 16, 26 (WH-MAIN)"));
    for (int c = 0; c < exportTitles().size(); ++c) {
        ASSERT_TRUE(x.at(2, c + 1));
        EXPECT_EQ(x.at(2, c + 1)->value, exportTitles()[c]);
    }
    // The three cost cells of a row alike: total " / " unit cost.
    ASSERT_TRUE(x.at(3, 9) && x.at(4, 9));
    // Columns 5, 7 and 9 are counted, expected and variance, each times the unit cost: 12, 10 and
    // 2 times 1.50. For Chips the variance is 3 - 5 = -2, times 0.50, and the minus stands before
    // the dollar sign.
    EXPECT_EQ(x.at(3, 5)->value, QStringLiteral("$18.00 / $1.50"));
    EXPECT_EQ(x.at(3, 7)->value, QStringLiteral("$15.00 / $1.50"));
    EXPECT_EQ(x.at(3, 9)->value, QStringLiteral("$3.00 / $1.50"));
    EXPECT_EQ(x.at(4, 9)->value, QStringLiteral("-$1.00 / $0.50"));
    // Type "s" is a shared string. Quantities and amounts are texts as well, not numbers a sheet
    // could add up.
    for (const auto& c : x.cells)
        EXPECT_EQ(c.type, QStringLiteral("s")) << c.row << "," << c.column;
    // Nothing follows the two products, so there is no row of totals.
    EXPECT_FALSE(x.at(5, 1));
}

} // namespace OLP_TEST_FILE
