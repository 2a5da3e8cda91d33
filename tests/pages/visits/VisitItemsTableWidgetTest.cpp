/*
 * Builds the visit items table from made-up lines and checks its totals row, its footer count and
 * its sorting. itemsLine and itemsVisit supply the input, the widget turns it into rows, and the
 * tests read back cell texts, column positions in pixels and the page label. The widget is sized
 * and shown before anything is measured, because column widths depend on the layout. The sales
 * column is looked up in visitItemsColumns for the visit's layout, while the product and price
 * columns are given as plain numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QTest>

#include "pages/visits/VisitItemsTableWidget.h"
#include "support/WidgetSnapshot.h"
#include "ui/PaginatedZizidDataTable.h"
#include "ui/ZizidDataTable.h"
#include "ui/theme/ZizidTheme.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The en dash between the first and last row number in the footer, as in "1–8 of 8".
const QString kDash = QString(QChar(0x2013));

// The number n goes into both the position and the title, so a row can be traced to its line: 2
// gives "A2" and "Sparkling Water 2". Capacity 10, add 4 and end 6 are all above zero, so the hide
// switch leaves such a line alone until a test clears the three.
UIVisitItem itemsLine(int n, double sales, int spoiled, int removed)
{
    UIVisitItem item;
    item.position = QStringLiteral("A") + QString::number(n);
    auto product = std::make_shared<products::Product>();
    product->set_title("Sparkling Water " + std::to_string(n));
    item.product = product;
    item.current = 5;
    item.currentActual = -1;
    item.add = 4;
    item.addActual = -1;
    item.qtySold = 3;
    item.productSales = sales;
    item.spoiled = spoiled;
    item.removed = removed;
    item.end = 6;
    item.capacity = 10;
    item.price = 125;
    item.dexPrice = 125;
    return item;
}

UIVisit itemsVisit(PosType type)
{
    UIVisit v;
    v.posType = type;
    return v;
}

// Item rows on the shown page: those with a position in the Code column.
int itemRowsShown(const PaginatedZizidDataTable& table)
{
    int n = 0;
    // The && chain binds tighter than the ?:, so the whole condition picks 1 or 0. The empty check
    // comes first, which keeps cells[0] from being read on a row without cells.
    for (const auto& row : table.table()->rows())
        n += !row.cells.empty() && row.cells[0].kind != ZizidDataCell::Kind::Empty && row.cells[0].text != QLatin1String("Total") ? 1 : 0;
    return n;
}

} // namespace

TEST(VisitItemsTableWidget, TheTotalsRowKeepsSalesApartFromSpoiledAndRemoved)
{
    // The totals are drawn larger and bold, so they are the widest cells of their columns.
    struct Case {
        PosType type;
        double sales;
    };
    // The sales are split evenly over three lines, so the totals row adds them up to c.sales
    // again. The spoiled and removed counts add up to 13 and 43 in all three cases.
    for (const Case& c : {Case{PosType::vending, 0.0}, Case{PosType::vending, 412.5}, Case{PosType::micromarket, 1234.75}}) {
        const UIVisit visit = itemsVisit(c.type);
        std::vector<UIVisitItem> items{itemsLine(1, c.sales / 3, 12, 3), itemsLine(2, c.sales / 3, 0, 40), itemsLine(3, c.sales / 3, 1, 0)};
        VisitItemsTableWidget window(visit, items, false, {});
        auto* list = &window;
        window.resize(1300, 300);
        window.show();
        QApplication::processEvents();
        const auto columns = visitItemsColumns(visitItemsLayoutOf(&visit));
        const int sales = static_cast<int>(std::find(columns.begin(), columns.end(), VisitItemsColumn::sales) - columns.begin());
        // A copy of the row, so the reference to its sales cell stays valid for the rest of the
        // loop.
        const ZizidDataRow totals = list->tableData().getRows().back();
        const ZizidDataCell& salesCell = totals.cells[static_cast<std::size_t>(sales)];
        ASSERT_EQ(totals.cells[0].text, QStringLiteral("Total"));
        const QFont font = ZizidTheme::font(16, 700);
        const QHeaderView* heading = list->table()->table()->horizontalHeader();
        // Left edge of the sales column plus the width of the bold total, which is where the text
        // ends when it starts at that edge. With an edge at 600 and a text 70 wide, the next
        // column may start at 678 at the earliest.
        const int salesEnd = heading->sectionPosition(sales) + QFontMetrics(font).horizontalAdvance(salesCell.text);
        EXPECT_GE(heading->sectionPosition(sales + 1) - salesEnd, 8) << salesCell.text.toStdString();
        // The spoiled/removed heading is two lines: its column is as wide as "Removed", not as
        // the whole label on one line.
        const QFontMetrics headingMetrics(ZizidTheme::font(12, 500));
        EXPECT_LT(heading->sectionSize(sales + 1), headingMetrics.horizontalAdvance(QStringLiteral("Spoiled/ Removed")));
        // The product cell (thumbnail and title, painted as its cell widget lays them out) has
        // room for its title and keeps the gap too.
        const int product = 1;
        auto* view = list->table()->table();
        EXPECT_FALSE(view->indexWidget(view->tableModel()->index(0, product))) << "painted, no widget per cell";
        // Made without a parent, so the unique_ptr alone owns the cell widget and deletes it at
        // the end of the round.
        std::unique_ptr<QWidget> drawn(visitItemProductCell(view->tableModel()->cellAt(0, product), nullptr));
        drawn->setContentsMargins(0, 0, 8, 0);
        drawn->resize(heading->sectionSize(product), 36);
        // The cell is never shown, so its layout has to be run by hand. Without this the title's
        // position and width would not yet reflect the new size.
        drawn->layout()->activate();
        QWidget* cell = drawn.get();
        auto* title = cell->findChild<QLabel*>(QStringLiteral("visitItemProductTitle"));
        ASSERT_TRUE(title);
        // The end of the title text in the cell's own coordinates. It must lie within the label,
        // or the text would be cut, and at least 8 pixels before the column's end.
        const int titleEnd = title->mapTo(cell, QPoint(0, 0)).x() + title->fontMetrics().horizontalAdvance(title->text());
        EXPECT_LE(titleEnd, title->mapTo(cell, QPoint(title->width(), 0)).x());
        EXPECT_GE(heading->sectionSize(product) - titleEnd, 8);
        if (c.sales > 1000)
            test::saveWidgetPng(list, QStringLiteral("visit_items_totals_row"));
    }
}

TEST(VisitItemsTableWidget, TheFooterCountsTheRowsShownWithTheTotalsRow)
{
    struct Case {
        const char* name;
        PosType type;
        int lines;
        int zeroMaxLines; // lines without max, add and end
        bool hideZeroMax;
        // The label counts the totals row as well, itemRows does not: seven lines give "8 of 8"
        // but 7 item rows.
        QString label;
        int itemRows;
    };
    const Case cases[] = {
        {"seven vending lines", PosType::vending, 7, 0, true, QStringLiteral("1") + kDash + QStringLiteral("8 of 8"), 7},
        {"micromarket, one line hidden", PosType::micromarket, 4, 1, true, QStringLiteral("1") + kDash + QStringLiteral("4 of 4"), 3},
        {"micromarket, switch off", PosType::micromarket, 4, 1, false, QStringLiteral("1") + kDash + QStringLiteral("5 of 5"), 4},
        {"micromarket, every line hidden", PosType::micromarket, 2, 2, true, QStringLiteral("1") + kDash + QStringLiteral("1 of 1"), 0},
        {"150 lines, first page", PosType::vending, 150, 0, true, QStringLiteral("1") + kDash + QStringLiteral("100 of 151"), 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UIVisit visit = itemsVisit(c.type);
        std::vector<UIVisitItem> items;
        for (int i = 0; i < c.lines; ++i) {
            UIVisitItem item = itemsLine(i + 1, 1.0, 0, 0);
            // The first zeroMaxLines lines lose max, add and end but keep current 5 and three
            // sold, so those two counts do not save a line from being hidden.
            if (i < c.zeroMaxLines) {
                item.capacity = 0;
                item.add = 0;
                item.end = 0;
            }
            items.push_back(item);
        }
        VisitItemsTableWidget list(visit, items, c.hideZeroMax, {});
        list.resize(1300, 600);
        list.show();
        EXPECT_EQ(list.table()->pageLabel(), c.label);
        EXPECT_EQ(itemRowsShown(*list.table()), c.itemRows);
        if (c.lines == 150) {
            // The totals row is the last row of the second page, which ends the count there.
            list.table()->nextPage();
            EXPECT_EQ(list.table()->pageLabel(), QStringLiteral("101") + kDash + QStringLiteral("151 of 151"));
            // The second page holds rows 101 to 151, which is 51 rows, so index 50 is its last.
            EXPECT_EQ(list.table()->table()->rows()[50].cells[0].text, QStringLiteral("Total"));
        }
    }
}

// A sort hands the table the same rows in a new order: no widget is made per cell, the rows
// come in the column's order and a tap names the line the row shows.
TEST(VisitItemsTableWidget, ASortReordersThePaintedRowsAndATapNamesTheLineShown)
{
    const UIVisit visit = itemsVisit(PosType::vending);
    // Sales of 4, 1 and 9 make the starting order differ from both sorted orders, so neither sort
    // can pass by leaving the rows alone.
    std::vector<UIVisitItem> items{itemsLine(1, 4.0, 0, 0), itemsLine(2, 1.0, 0, 0), itemsLine(3, 9.0, 0, 0)};
    items[1].dexPrice = 150;
    items[1].dexPriceMismatch = true;
    QString tapped;
    VisitItemsTableWidget list(visit, items, false, [&tapped](const UIVisitItem& item) { tapped = item.position; });
    list.resize(1300, 400);
    list.show();
    QApplication::processEvents();
    ZizidDataTable* view = list.table()->table();
    const auto columns = visitItemsColumns(visitItemsLayoutOf(&visit));
    const int sales = static_cast<int>(std::find(columns.begin(), columns.end(), VisitItemsColumn::sales) - columns.begin());
    const auto codes = [view]() {
        QStringList out;
        for (const auto& row : view->rows())
            out << row.cells[0].text;
        return out;
    };
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("Total")}));
    for (const bool ascending : {false, true}) {
        list.table()->getColumns()[static_cast<std::size_t>(sales)].onSort(sales, ascending);
        QApplication::processEvents();
        const QStringList want = ascending ? QStringList{QStringLiteral("A2"), QStringLiteral("A1"), QStringLiteral("A3"), QStringLiteral("Total")}
                                           : QStringList{QStringLiteral("A3"), QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("Total")};
        EXPECT_EQ(codes(), want);
        // Three item rows; the totals row is left out of this check.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < static_cast<int>(columns.size()); ++c)
                EXPECT_FALSE(view->indexWidget(view->tableModel()->index(r, c))) << "row " << r << " column " << c;
        // The mismatched price keeps its two prices where its line went.
        const int a2 = static_cast<int>(want.indexOf(QStringLiteral("A2")));
        // A2 is at row 2 when descending and row 0 when ascending, so the price cell is looked up
        // by the line's new place.
        EXPECT_EQ(visitItemSpansOf(view->rows()[static_cast<std::size_t>(a2)].cells[9]).size(), 3u);
        // The tap is on the top row, whose line changes with the sort: A3 when descending, A2 when
        // ascending. A row still tied to its old line would report A1.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cellRect(0, sales).center());
        EXPECT_EQ(tapped, want.front());
    }
    test::saveWidgetPng(&list, QStringLiteral("visit_items_sorted_by_sales"));
}

} // namespace OLP_TEST_FILE
