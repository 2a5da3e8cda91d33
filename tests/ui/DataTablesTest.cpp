/*
 * Drives the data table and its paginated wrapper offscreen, through real clicks and direct calls,
 * and checks labels, buttons, rows, sorting requests, cell widgets and column widths. The helpers
 * build three columns and any number of rows; a source wraps the rows, the paginated table fetches
 * a page from it, and the inner table shows that page. Short pages are padded with filler rows, so
 * the tests count real rows separately from shown ones. Sorting is only requested through
 * callbacks and never done by the table. Checks on arrows wait for the animation to end, and
 * checks on geometry come after the widgets have been shown.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "support/WidgetSnapshot.h"
#include "ui/PaginatedZizidDataTable.h"
#include "ui/ZizidDataTable.h"
#include "ui/theme/ZizidTheme.h"
#include "support/EventWaits.h"

namespace olp {
namespace OLP_TEST_FILE {
namespace {

// Joins the first and last row number in every page label.
const QString kEnDash = QString(QChar(0x2013));

// A source that counts what it is asked and can leave a row out.
class CountingSource : public ZizidDataTableSource {
public:
    using ZizidDataTableSource::ZizidDataTableSource;
    // A null result stands for a row that is not there yet. The count goes up in that case too, so
    // it measures questions and not answers.
    const ZizidDataRow* getRow(int index) const override
    {
        ++asked;
        return index == missing ? nullptr : ZizidDataTableSource::getRow(index);
    }
    // Mutable because getRow is const and still has to count.
    mutable int asked = 0;
    // Row indexes start at 0, so -1 leaves no row out.
    int missing = -1;
};

std::vector<ZizidDataColumn> visitColumns()
{
    return {ZizidDataColumn::plain(QStringLiteral("#")), ZizidDataColumn::plain(QStringLiteral("Product")),
            ZizidDataColumn::plain(QStringLiteral("Qty"), 0xFFE3F2FD)};
}

// The rows come in a shared vector, so a test can append or change rows before a source takes it.
// The first cell is the index plus one, the same numbering as the page label, and the quantity
// repeats within 0 to 23: index 4 gives 28 % 24 = 4.
std::shared_ptr<std::vector<ZizidDataRow>> visitRows(int n)
{
    auto rows = std::make_shared<std::vector<ZizidDataRow>>();
    for (int i = 0; i < n; ++i) {
        ZizidDataRow row;
        row.key = i;
        row.cells = {ZizidDataCell::plain(QString::number(i + 1)), ZizidDataCell::plain(QStringLiteral("Brookfield Chips ") + QString::number(i + 1)),
                     ZizidDataCell::plain(QString::number((i * 7) % 24))};
        if (i % 10 == 0)
            row.color = 0xFFFFF3E0;
        rows->push_back(row);
    }
    return rows;
}

// Counts the real rows of a page. A filler row has either no cells or an Empty first cell, and the
// test for no cells must come first, since cells[0] would be out of range there.
int dataRowsShown(const ZizidDataTable& table)
{
    int n = 0;
    // The conditional binds more loosely than ||, so the whole "no cells or Empty" test picks
    // between 0 and 1.
    for (const auto& row : table.rows())
        n += row.cells.empty() || row.cells[0].kind == ZizidDataCell::Kind::Empty ? 0 : 1;
    return n;
}

// A page holds 100 rows by default. The third page of 250 rows therefore has 50 real rows and 50
// fillers, and the height check further down counts the fillers as well.
TEST(PaginatedZizidDataTable, PagesThroughTwoHundredFiftyRows)
{
    auto source = std::make_shared<CountingSource>(visitRows(250));
    PaginatedZizidDataTable table(ZizidTableData{visitColumns(), source});
    table.resize(600, 400);
    table.show();
    EXPECT_EQ(table.pageLabel(), QStringLiteral("1") + kEnDash + QStringLiteral("100 of 250"));
    EXPECT_FALSE(table.previousButton()->isEnabled());
    EXPECT_TRUE(table.nextButton()->isEnabled());
    QTest::mouseClick(table.nextButton(), Qt::LeftButton);
    EXPECT_EQ(table.pageLabel(), QStringLiteral("101") + kEnDash + QStringLiteral("200 of 250"));
    QTest::mouseClick(table.nextButton(), Qt::LeftButton);
    EXPECT_EQ(table.pageLabel(), QStringLiteral("201") + kEnDash + QStringLiteral("250 of 250"));
    EXPECT_EQ(table.table()->rows().size(), 100u);
    EXPECT_EQ(dataRowsShown(*table.table()), 50);
    EXPECT_FALSE(table.nextButton()->isEnabled());
    EXPECT_TRUE(table.previousButton()->isEnabled());
    // The view is as high as its page: it does not scroll by itself.
    EXPECT_GE(table.table()->height(), PaginatedZizidDataTable::kHeadingRowHeight + 100 * 28);

    // Paging back and forth asks the source for no row twice.
    QTest::mouseClick(table.previousButton(), Qt::LeftButton);
    QTest::mouseClick(table.previousButton(), Qt::LeftButton);
    table.pageTo(249);
    // One question per row: pages seen before come from rows already fetched, and the 50 filler
    // places of the last page never reach the source.
    EXPECT_EQ(source->asked, 250);
    // The exports read every row, whatever page is shown.
    EXPECT_EQ(table.getRows().size(), 250u);
    EXPECT_EQ(table.getColumns()[2].text, QStringLiteral("Qty"));
}

// Any row index selects the page that contains it: 150 lies on the page starting at index 100,
// labelled from 101. An index past the end is not pulled back to the last page: 999 gives a page
// of fillers labelled 0 to 0, from which one can only go back.
TEST(PaginatedZizidDataTable, PageToAnyRow)
{
    PaginatedZizidDataTable table(ZizidTableData{visitColumns(), std::make_shared<ZizidDataTableSource>(visitRows(250))});
    table.pageTo(150);
    EXPECT_EQ(table.pageLabel(), QStringLiteral("101") + kEnDash + QStringLiteral("200 of 250"));
    table.pageTo(999);
    EXPECT_EQ(table.pageLabel(), QStringLiteral("0") + kEnDash + QStringLiteral("0 of 250"));
    EXPECT_EQ(dataRowsShown(*table.table()), 0);
    EXPECT_TRUE(table.canPrevious());
    EXPECT_FALSE(table.canNext());
}

// With the default options an empty source still shows a full page of 100 fillers, while both
// directions are closed.
TEST(PaginatedZizidDataTable, EmptySources)
{
    PaginatedZizidDataTable table(ZizidTableData{visitColumns(), std::make_shared<ZizidDataTableSource>(visitRows(0))});
    EXPECT_EQ(table.pageLabel(), QStringLiteral("0") + kEnDash + QStringLiteral("0 of 0"));
    EXPECT_EQ(table.table()->rows().size(), 100u);
    EXPECT_FALSE(table.canPrevious());
    EXPECT_FALSE(table.canNext());

    // The visit lists ask for as many rows a page as they have: 0 for none.
    PaginatedZizidDataTableOptions none;
    // A page size of 0 must neither break the page arithmetic nor leave fillers behind: the table
    // ends up with no rows at all.
    none.rowsPerPage = 0;
    PaginatedZizidDataTable zero(ZizidTableData{visitColumns(), std::make_shared<ZizidDataTableSource>(visitRows(0))}, none);
    EXPECT_EQ(zero.pageLabel(), QStringLiteral("0") + kEnDash + QStringLiteral("0 of 0"));
    EXPECT_TRUE(zero.table()->rows().empty());
    EXPECT_FALSE(zero.canNext());
}

TEST(PaginatedZizidDataTable, AShorterSourceMovesToThePageOfItsLastRow)
{
    PaginatedZizidDataTable table(ZizidTableData{visitColumns(), std::make_shared<ZizidDataTableSource>(visitRows(250))});
    // Row 220 is on the page that starts at index 200. With 130 rows left that page is gone, and
    // the last row, index 129, lies on the page starting at 100, which holds 30 real rows.
    table.pageTo(220);
    table.setData(ZizidTableData{visitColumns(), std::make_shared<ZizidDataTableSource>(visitRows(130))});
    EXPECT_EQ(table.pageLabel(), QStringLiteral("101") + kEnDash + QStringLiteral("130 of 130"));
    EXPECT_EQ(dataRowsShown(*table.table()), 30);
    // A longer one keeps the page.
    table.setData(ZizidTableData{visitColumns(), std::make_shared<ZizidDataTableSource>(visitRows(500))});
    EXPECT_EQ(table.pager().firstRowIndex, 100);
}

TEST(PaginatedZizidDataTable, AMissingRowSpinsOnce)
{
    auto source = std::make_shared<CountingSource>(visitRows(10));
    // The index counts from 0, so this is the fourth row. Its neighbour, row 4, is checked too, to
    // show that one missing row does not mark others as loading.
    source->missing = 3;
    PaginatedZizidDataTable table(ZizidTableData{visitColumns(), source});
    EXPECT_TRUE(table.table()->tableModel()->isLoadingRow(3));
    EXPECT_FALSE(table.table()->tableModel()->isLoadingRow(4));
    // The loading sign is a widget laid over the first cell of the row, so a row that has its data
    // would not need one there.
    EXPECT_NE(table.table()->indexWidget(table.table()->tableModel()->index(3, 0)), nullptr);
}

// The table starts sorted by column 1, ascending. A tap on that column asks for the opposite
// direction, and a tap on another column asks for ascending.
TEST(ZizidDataTable, HeadingTapsAskThePageToSort)
{
    std::vector<std::pair<int, bool>> asked;
    auto columns = visitColumns();
    columns[0].onSort = [&](int c, bool asc) { asked.emplace_back(c, asc); };
    columns[1].onSort = [&](int c, bool asc) { asked.emplace_back(c, asc); };
    ZizidDataTableOptions options;
    options.sortColumnIndex = 1;
    options.sortAscending = true;
    ZizidDataTable table(columns, *visitRows(3), options);
    table.resize(600, 300);
    table.show();
    QHeaderView* heading = table.horizontalHeader();
    auto tapHeading = [&](int section) {
        // A header receives its mouse events on its viewport, so the click goes there and the
        // section's position is taken in viewport coordinates. The 5 pixels keep it inside the
        // section and off the edge.
        QTest::mouseClick(heading->viewport(), Qt::LeftButton, {}, QPoint(heading->sectionViewportPosition(section) + 5, 10));
    };
    tapHeading(1);
    tapHeading(0);
    tapHeading(2); // no sort callback: nothing
    EXPECT_EQ(asked, (std::vector<std::pair<int, bool>>{{1, false}, {0, true}}));
    // The rows keep their order: the table never sorts.
    EXPECT_EQ(table.rows()[0].cells[0].text, QStringLiteral("1"));
}

// The arrow is visible on the sorted column alone, at 0 degrees for ascending and 180 for
// descending. Changing direction turns it, while changing the column fades one arrow out and
// another in.
TEST(ZizidDataTable, TheArrowTurnsOrMoves)
{
    ZizidDataTableOptions options;
    options.sortColumnIndex = 0;
    ZizidDataTable table(visitColumns(), *visitRows(3), options);
    table.show();
    ZizidDataTableHeading* heading = table.heading();
    EXPECT_EQ(heading->arrowOpacity(0), 1.0);
    EXPECT_EQ(heading->arrowAngle(0), 0.0);
    EXPECT_EQ(heading->arrowOpacity(1), 0.0);
    table.setSort(0, true); // the same: nothing moves
    EXPECT_FALSE(heading->isAnimating());
    table.setSort(0, false);
    EXPECT_TRUE(heading->isAnimating());
    // Angle and opacity pass through values in between, so they are compared only after the
    // animation has finished; a timeout stops the test here.
    ASSERT_TRUE(olp::test::waitUntil([&] { return !heading->isAnimating(); }));
    EXPECT_DOUBLE_EQ(heading->arrowAngle(0), 180.0);
    // The new column's arrow must come in at 0 degrees and not take over the 180 that column 0 was
    // left with.
    table.setSort(2, true);
    EXPECT_TRUE(heading->isAnimating());
    ASSERT_TRUE(olp::test::waitUntil([&] { return !heading->isAnimating(); }));
    EXPECT_DOUBLE_EQ(heading->arrowOpacity(2), 1.0);
    EXPECT_DOUBLE_EQ(heading->arrowAngle(2), 0.0);
    EXPECT_DOUBLE_EQ(heading->arrowOpacity(0), 0.0);

    // Without a sort column no heading shows an arrow.
    ZizidDataTable unsorted(visitColumns(), *visitRows(3));
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(unsorted.heading()->arrowOpacity(c), 0.0);
}

TEST(ZizidDataTable, ACellsOwnTapRunsInsteadOfTheRows)
{
    std::vector<QString> events;
    auto rows = *visitRows(2);
    // Row 0 has both callbacks, so a click on its third cell could reach either one. Just "cell"
    // may be recorded for it; a click elsewhere in the row goes to the row's callback with true.
    rows[0].cells[2].onTap = [&] { events.push_back(QStringLiteral("cell")); };
    rows[0].onSelectChanged = [&](bool selected) { events.push_back(selected ? QStringLiteral("row") : QStringLiteral("unselected")); };
    ZizidDataTable table(visitColumns(), rows);
    table.resize(600, 300);
    table.show();
    // cellRect is in viewport coordinates, which is why the clicks are sent to the viewport and
    // not to the table.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.cellRect(0, 2).center());
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.cellRect(0, 1).center());
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.cellRect(1, 1).center()); // no callback
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("cell"), QStringLiteral("row")}));
}

TEST(ZizidDataTable, CustomCellsComeFromTheColumnsFactory)
{
    auto rows = *visitRows(2);
    // Only this cell is custom. Row 0 keeps a plain cell in the same column, so the factory must
    // run once and not once per row.
    rows[1].cells[2] = ZizidDataCell::custom(QStringLiteral("4"), 4);
    ZizidDataTable table(visitColumns(), rows);
    int made = 0;
    // The factory is set after the table already has its rows, so setting it has to create the
    // widgets for the cells that are there.
    table.setCellFactory(2, [&](const ZizidDataCell& cell, const ZizidDataRow&, QWidget* parent) {
        ++made;
        return new QLabel(QStringLiteral("[") + QString::number(cell.value.toInt()) + QStringLiteral("]"), parent);
    });
    EXPECT_EQ(made, 1);
    auto* label = qobject_cast<QLabel*>(table.indexWidget(table.tableModel()->index(1, 2)));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("[4]"));
}

TEST(ZizidDataTable, OneColumnTakesTheWholeWidth)
{
    ZizidDataTable table({ZizidDataColumn::plain(QStringLiteral("Name"))}, *visitRows(2));
    table.resize(500, 200);
    table.show();
    QApplication::processEvents();
    EXPECT_EQ(table.horizontalHeader()->sectionSize(0), table.viewport()->width());
}

TEST(PaginatedZizidDataTable, ScreenshotOfTheLastPage)
{
    auto rows = visitRows(130);
    (*rows)[129].cells[1] = ZizidDataCell::plain(QStringLiteral("Totals:"), ZizidCellStyle{14, true, std::nullopt});
    auto columns = visitColumns();
    columns[1].onSort = [](int, bool) {};
    PaginatedZizidDataTableOptions options;
    options.rowsPerPage = 40;
    options.sortColumnIndex = 1;
    options.sortAscending = false;
    PaginatedZizidDataTable table(ZizidTableData{columns, std::make_shared<ZizidDataTableSource>(rows)}, options);
    table.resize(520, 1300);
    table.show();
    // With 40 rows a page, index 129 lies on the page starting at 120. It shows 10 real rows, the
    // last being the bold totals row.
    table.pageTo(129);
    QApplication::processEvents();
    EXPECT_EQ(table.pageLabel(), QStringLiteral("121") + kEnDash + QStringLiteral("130 of 130"));
    test::saveWidgetPng(&table, QStringLiteral("paginated_table_last_page"));
}

TEST(PaginatedZizidDataTable, TextsOfNeighbouringColumnsNeverTouchWithoutSpacing)
{
    // The visit lists pass a spacing of 0. A totals row in a larger bold type is the widest
    // cell of its columns; its texts must still keep apart from the next column's.
    auto rows = visitRows(3);
    const ZizidCellStyle totals{16, true, std::nullopt};
    ZizidDataRow last;
    last.key = QStringLiteral("total");
    last.cells = {ZizidDataCell::plain(QStringLiteral("Total"), totals), ZizidDataCell::plain(QStringLiteral("$1,234.00"), totals),
                  ZizidDataCell::plain(QStringLiteral("120/45"), totals)};
    rows->push_back(last);
    PaginatedZizidDataTableOptions options;
    options.columnSpacing = 0;
    options.dataRowHeight = 36;
    // Three rows plus the totals row fill the page exactly, so no fillers take part in the layout.
    options.rowsPerPage = 4;
    QWidget window;
    // The window is the parent and deletes the table, hence the plain new.
    auto* table = new PaginatedZizidDataTable(ZizidTableData{visitColumns(), std::make_shared<ZizidDataTableSource>(rows)}, options, &window);
    window.resize(700, 400);
    window.show();
    QApplication::processEvents();
    const QHeaderView* heading = table->table()->horizontalHeader();
    for (const auto& row : *rows) {
        // Stops one column early, as the last column has no neighbour to its right.
        for (int c = 0; c + 1 < 3; ++c) {
            const auto& cell = row.cells[static_cast<std::size_t>(c)];
            // The font has to match the one the table draws with, 13 and regular unless the cell's
            // style says otherwise, or the measured text ends would be wrong.
            const QFont font = ZizidTheme::font(cell.style ? cell.style->fontSize.value_or(13) : 13, cell.style && cell.style->bold ? 700 : 400);
            // The first column starts after the table's margin of 8, the others at their edge.
            const int textEnd = heading->sectionPosition(c) + (c == 0 ? 8 : 0) + QFontMetrics(font).horizontalAdvance(cell.text);
            // Even with a spacing of 0 at least 8 pixels must stay free between the end of a text
            // and the next column.
            EXPECT_GE(heading->sectionPosition(c + 1) - textEnd, 8) << cell.text.toStdString();
        }
    }
    // Columns with a spacing keep it as it is: half of it on each side.
    PaginatedZizidDataTable spaced(ZizidTableData{visitColumns(), std::make_shared<ZizidDataTableSource>(rows)});
    spaced.show();
    QApplication::processEvents();
    // The widest text of the column can be the short total in 16 bold or a longer product name in
    // 13 regular, so both fonts are measured. The heading is left out, which holds as long as it
    // is narrower than those texts.
    int widest = QFontMetrics(ZizidTheme::font(16, 700)).horizontalAdvance(QStringLiteral("$1,234.00"));
    for (int i = 0; i < 3; ++i)
        widest = std::max(widest, QFontMetrics(ZizidTheme::font(13, 400)).horizontalAdvance((*rows)[static_cast<std::size_t>(i)].cells[1].text));
    // The default spacing of 8 adds 4 on each side. The exact comparison shows that the minimum
    // gap used for a spacing of 0 is not added on top. The middle column is used because the first
    // also carries the table's margin.
    EXPECT_EQ(spaced.table()->horizontalHeader()->sectionSize(1), widest + 8);
}

} // namespace
} // namespace OLP_TEST_FILE
} // namespace olp
