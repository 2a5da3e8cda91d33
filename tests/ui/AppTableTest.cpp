/*
 * Tests the table widget from its plain helpers up to real mouse input: first the arithmetic of
 * column widths and reordering, then shown tables whose geometry, cells and events are read back.
 * StockRow and stockTitles() supply rows and titles of three matching columns, and TableWindow
 * puts them into a shown window that is ready to be looked at. Taps are seen through a list of
 * strings the rows write to, builds through a counter in BadgeRow. Reuse is seen by comparing cell
 * pointers, so those tests take a pointer first and change the rows afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QScrollBar>
#include <QTest>

#include "support/WidgetSnapshot.h"
#include "ui/LazyListView.h"
#include "ui/table/AppTable.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {
namespace OLP_TEST_FILE {
namespace {

TEST(AppTableColumnWidths, FlexSharesTheWidthAfterTheFixedItems)
{
    struct Case {
        std::vector<int> flex, content;
        int width;
        std::vector<int> widths;
    };
    // Flex 10, 10 and 12 add up to 32, so 640 gives 640 * 10 / 32 = 200 twice and then 240. At 641
    // the shares round down to the same numbers and the last column gets the pixel left over; the
    // content widths of 50 do not count for flexible columns. A column with flex 0 takes its
    // content width first: 240 - 40 leaves 100 for each of the others. Without flex the rest stays
    // unused, and when the fixed column needs 900 of 600 the flexible one gets 0, not a negative
    // width.
    for (const Case& c : std::vector<Case>{{{10, 10, 12}, {0, 0, 0}, 640, {200, 200, 240}},
                                           {{10, 10, 12}, {50, 50, 50}, 641, {200, 200, 241}},
                                           {{0, 10, 10}, {40, 0, 0}, 240, {40, 100, 100}},
                                           {{0, 0}, {30, 0}, 500, {30, 0}},
                                           {{10, 20}, {0, 0}, 0, {0, 0}},
                                           {{5, 0}, {0, 900}, 600, {0, 900}}}) {
        EXPECT_EQ(appTableColumnWidths(c.flex, c.content, c.width), c.widths) << c.width;
    }
}

TEST(AppTableReorder, TheNewIndexIsThePlaceAfterTheMove)
{
    struct Case {
        int from, gap, to;
    };
    // A gap is counted with the row still in its place, so a gap beyond the row loses one: row 0
    // dropped at gap 3 ends at index 2. A gap before the row keeps its number, and the two gaps
    // next to a row (2 and 3 for row 2) leave it where it is.
    for (const Case c : {Case{0, 3, 2}, Case{0, 5, 4}, Case{3, 0, 0}, Case{3, 1, 1}, Case{2, 2, 2}, Case{2, 3, 2}}) {
        EXPECT_EQ(reorderTargetIndex(c.from, c.gap), c.to) << c.from << "->" << c.gap;
        // The list starts afresh for each case. Moving 'a' from 0 to 2 gives b, c, a, d, e, so the
        // moved value has to be found at the new index.
        std::vector<char> rows = {'a', 'b', 'c', 'd', 'e'};
        const char moved = rows[static_cast<std::size_t>(c.from)];
        moveReordered(rows, c.from, c.to);
        EXPECT_EQ(rows[static_cast<std::size_t>(c.to)], moved);
        EXPECT_EQ(rows.size(), 5u);
    }
    std::vector<int> list = {1, 2, 3};
    moveReordered(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{2, 3, 1}));
    moveReordered(list, 5, 0); // out of range: nothing
    EXPECT_EQ(list, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(toString(TableSorting::Asc), QStringLiteral("TableSorting.Asc"));
    EXPECT_EQ(toString(TableSorting::Desc), QStringLiteral("TableSorting.Desc"));
}

// A row of three text cells made from its number: row 4 shows P-4, Brookfield Chips 4 and 12 (4 *
// 3 % 17). data() makes new items at each call and keeps none of them.
class StockRow : public AppTableGroup {
public:
    StockRow(int n, std::vector<QString>* events) : n_(n), events_(events) {}
    std::vector<AppTableItem> data() const override
    {
        AppTableItem code = AppTableItem::textItem(QStringLiteral("P-") + QString::number(n_), 10);
        AppTableItem title = AppTableItem::textItem(QStringLiteral("Brookfield Chips ") + QString::number(n_), 10);
        AppTableItem qty = AppTableItem::textItem(QString::number(n_ * 3 % 17), 12);
        // The cell gets a tap of its own only when there is a list to record it in. The closure
        // holds this, so whoever keeps the item must keep the row alive too.
        if (events_)
            qty.onTap = [this] { events_->push_back(QStringLiteral("qty ") + QString::number(n_)); };
        return {code, title, qty};
    }

private:
    int n_;
    // Not owned. The vector belongs to the test and must live longer than the row; null means that
    // taps are not recorded.
    std::vector<QString>* events_;
};

AppTableRows stockRows(int n, std::vector<QString>* events = nullptr)
{
    AppTableRows rows;
    for (int i = 0; i < n; ++i) {
        auto row = std::make_shared<StockRow>(i, events);
        // The number is captured by value, so each row reports its own after the loop has gone on.
        // This tap belongs to the whole row, the one set in data() to a single cell.
        if (events)
            row->onTap = [events, i] { events->push_back(QStringLiteral("row ") + QString::number(i)); };
        rows.push_back(row);
    }
    return rows;
}

// The second arguments 10, 10 and 12 are the same as in StockRow::data(), so titles and cells
// describe their columns alike. The last two titles sort in opposite directions, which lets a test
// tell the arrows apart.
std::vector<AppTableItem> stockTitles()
{
    AppTableItem code = AppTableItem::textItem(QStringLiteral("Code"), 10);
    AppTableItem title = AppTableItem::textItem(QStringLiteral("Product"), 10);
    title.sorting = TableSorting::Asc;
    AppTableItem qty = AppTableItem::textItem(QStringLiteral("Qty"), 12);
    qty.subtext = QStringLiteral("on hand");
    qty.sorting = TableSorting::Desc;
    return {code, title, qty};
}

// The table is a child of window, which deletes it, so the pointer is good only as long as this
// object lives.
struct TableWindow {
    QWidget window;
    AppTable* table = nullptr;
    TableWindow(int width, AppTableRows rows, AppTableOptions options = {})
    {
        window.resize(width, 600);
        // A test that asks for no height gets 500, the same as in the geometry below; a height or
        // fillHeight it did set stays as it is.
        if (!options.height && !options.fillHeight)
            options.height = 500;
        table = new AppTable(stockTitles(), std::move(rows), options, &window);
        table->setGeometry(0, 0, width, 500);
        window.show();
        // Tests read geometry and rows right after construction, so the events that showing the
        // window has queued are handled here.
        QApplication::processEvents();
    }
};

TEST(AppTable, ColumnsLineUpWithTheTitlesAtAnyWidth)
{
    for (const int width : {700, 1000, 1333}) {
        TableWindow w(width, stockRows(30));
        AppTableRow* row = w.table->rowWidget(0);
        ASSERT_NE(row, nullptr);
        for (int c = 0; c < 3; ++c) {
            // geometry() is relative to the parent widget, and titles and cells have different
            // parents. Both are shifted into the table's coordinates, as their left edges could
            // not be compared otherwise.
            const QRect title = w.table->titleRow()->title(c)->geometry().translated(w.table->titleRow()->mapTo(w.table, QPoint(0, 0)));
            const QRect cell = row->cell(c)->geometry().translated(row->mapTo(w.table, QPoint(0, 0)));
            EXPECT_EQ(title.left(), cell.left()) << width << " column " << c;
            EXPECT_EQ(title.width(), cell.width()) << width << " column " << c;
        }
        // The first row starts below the titles.
        EXPECT_GE(row->mapTo(w.table, QPoint(0, 0)).y(), AppTableTitleRow::kHeight);
    }
}

TEST(AppTable, TitlesShowSortArrowsAndSubtexts)
{
    auto titles = stockTitles();
    // The first title gets a direction as well as a widget, so the missing arrow below is due to
    // the widget and not to an unset sorting.
    titles[0].sorting = TableSorting::Asc;
    titles[0].child = [](QWidget* parent) { return new QLabel(QStringLiteral("All"), parent); };
    AppTableTitleRow row(titles);
    EXPECT_EQ(row.title(0)->shownSorting(), std::nullopt); // a title with a widget has no arrow
    EXPECT_EQ(row.title(1)->shownSorting(), TableSorting::Asc);
    EXPECT_EQ(row.title(2)->shownSorting(), TableSorting::Desc);
    QStringList texts;
    // The label is looked up by its text, so the check does not depend on its place among the
    // title's children.
    for (auto* label : row.title(2)->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("on hand")));
}

// A text cell as it was built before it painted its text: a word-wrapping, centred label
// filling the cell inside its padding, on the cell's ground.
class LabelCell : public QWidget {
public:
    LabelCell(const QString& text, bool isEven, QWidget* parent) : QWidget(parent), isEven_(isEven)
    {
        auto* layout = new QVBoxLayout(this);
        // The same 8 px that the wrapping test further down takes off each side of a real cell.
        layout->setContentsMargins(8, 8, 8, 8);
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        ZizidTheme::textStyle(14, Qt::black, 400).applyTo(label);
        layout->addWidget(label);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The ground is opaque in both colours. The label is a child and is painted after it, so
        // the text lies on top.
        p.fillRect(rect(), QColor::fromRgba(isEven_ ? 0xFFFFFFFF : 0xFFFAFAFA));
    }

private:
    bool isEven_;
};

TEST(AppTable, ATextCellLooksAsTheWrappingLabelItPaintsInsteadOf)
{
    // One line, two lines in a narrow column, and more than the cell holds (cut at the
    // padding, as the label was cut at its edge).
    struct Case {
        QString text;
        int width;
        bool isEven;
    };
    // The empty text leaves only the ground to compare, here the one for isEven false.
    for (const Case& c : {Case{QStringLiteral("$1.25"), 120, true}, Case{QStringLiteral("Dec 15, 2026"), 90, false},
                          Case{QStringLiteral("Brookfield Kettle Chips Sea Salt and Vinegar 12 x 45 g"), 110, true},
                          Case{QString(), 80, false}}) {
        QWidget window;
        window.resize(300, 200);
        auto* cell = new AppTableCeil(AppTableItem::textItem(c.text, 1), c.isEven, &window);
        // Both widgets must have the same size, since images of different sizes are never equal.
        cell->setGeometry(0, 0, c.width, AppTableRow::kHeight - 2);
        auto* label = new LabelCell(c.text, c.isEven, &window);
        label->setGeometry(0, 100, c.width, AppTableRow::kHeight - 2);
        window.show();
        QApplication::processEvents();
        EXPECT_EQ(cell->text(), c.text);
        // grab() draws a widget with its children, so the text the cell paints and the text of the
        // child label can be compared pixel by pixel.
        EXPECT_EQ(cell->grab().toImage(), label->grab().toImage()) << c.text.toStdString() << " at " << c.width;
    }
}

TEST(AppTable, TextThatWrapsInANarrowCellIsShownWhole)
{
    // A date in a narrow column breaks over two lines, both inside the cell.
    AppTableItem item = AppTableItem::textItem(QStringLiteral("Dec 15, 2026"), 1);
    QWidget window;
    window.resize(300, 200);
    auto* cell = new AppTableCeil(item, true, &window);
    cell->setGeometry(0, 0, 90, AppTableRow::kHeight - 2);
    window.show();
    QApplication::processEvents();
    const QFontMetrics metrics(cell->font());
    // The cell without its padding: 90 - 16 leaves 74 px for the text.
    const QRect area = cell->rect().adjusted(8, 8, -8, -8);
    // Works out where the text lies when it is wrapped and centred in the area. The expected place
    // thus comes from the font, not from anything the cell says about itself.
    const QRect lines = metrics.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, item.text.value());
    ASSERT_GT(lines.height(), metrics.height()); // it does wrap
    EXPECT_TRUE(area.contains(lines));
    // Ink in the upper and the lower half of the text: both lines are drawn.
    const QImage image = cell->grab().toImage();
    // True as soon as one pixel in the rows from top to bottom - 1 is darker than middle grey; an
    // empty range gives false.
    auto inkBetween = [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    // The middle row belongs to neither half, and bottom() is the last row inside the rectangle,
    // hence the + 1. With top 10 and height 30, bottom() is 39 and the middle 24, so rows 10 to 23
    // and 25 to 39 are searched.
    const int middle = lines.center().y();
    EXPECT_TRUE(inkBetween(lines.top(), middle));
    EXPECT_TRUE(inkBetween(middle + 1, lines.bottom() + 1));

    // The same for a two-line title.
    AppTableItem title = AppTableItem::textItem(QStringLiteral("Estimated Sales"), 1);
    auto* head = new AppTableTitle(title, false, &window);
    head->setGeometry(0, 100, 90, AppTableTitleRow::kHeight);
    // A child added to a window that is already visible stays hidden until it is shown itself.
    head->show();
    QApplication::processEvents();
    auto* headLabel = head->findChild<QLabel*>();
    ASSERT_NE(headLabel, nullptr);
    // heightForWidth() is the height the wrapped text needs at the label's present width; a label
    // at least that high cuts off no line.
    EXPECT_GE(headLabel->height(), headLabel->heightForWidth(headLabel->width()));
}

TEST(AppTable, ATitlesSecondLineIsShownWholeInANarrowColumn)
{
    // "On Hand x Last Cost" under "COG" in a column narrower than the line: it stays one line
    // inside the title's height, small enough to be read whole.
    AppTableItem item = AppTableItem::textItem(QStringLiteral("COG"), 1);
    item.subtext = QStringLiteral("On Hand x Last Cost");
    QWidget window;
    window.resize(300, 200);
    for (const int width : {140, 96, 80}) {
        auto* head = new AppTableTitle(item, false, &window);
        head->setGeometry(0, 0, width, AppTableTitleRow::kHeight);
        window.show();
        head->show();
        QApplication::processEvents();
        QLabel* second = nullptr;
        // A title may hold several labels, so the second line is found by its text. The pointer
        // stays null if the text was shortened to fit, and the assertion below then fails.
        for (auto* label : head->findChildren<QLabel*>())
            if (label->text() == *item.subtext)
                second = label;
        ASSERT_NE(second, nullptr) << width;
        // Measured with the label's own font, so a font made smaller for a narrow column counts at
        // its real size.
        EXPECT_LE(second->fontMetrics().horizontalAdvance(*item.subtext), second->width()) << width << ": the line is not cut";
        EXPECT_GE(second->height(), second->fontMetrics().height()) << width;
        // The label's rectangle in the title's coordinates; mapTo() works however deep the label
        // sits.
        const QRect inTitle(second->mapTo(head, QPoint(0, 0)), second->size());
        EXPECT_TRUE(head->rect().contains(inTitle)) << width << ": inside the title";
        // Deleting the title also takes it out of the window, so the next width does not find an
        // old title in the same place.
        delete head;
    }
}

TEST(AppTable, ACellsOwnTapRunsInsteadOfTheRows)
{
    // Declared before the window, so it is destroyed after the table and the rows that write to
    // it.
    std::vector<QString> events;
    TableWindow w(800, stockRows(5, &events));
    AppTableRow* row = w.table->rowWidget(1);
    ASSERT_NE(row, nullptr);
    // The expected list has exactly two entries: the click on the quantity adds "qty 1" and no
    // "row 1" beside it, while the code cell has no tap and leaves its click to the row.
    QTest::mouseClick(row->cell(2), Qt::LeftButton);
    QTest::mouseClick(row->cell(0), Qt::LeftButton);
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("qty 1"), QStringLiteral("row 1")}));
}

TEST(AppTable, RowsAreBuiltOnlyInView)
{
    TableWindow w(800, stockRows(5000));
    // The list counts 5000 items but makes at most 10 widgets at this height, so its cost follows
    // the view and not the data.
    EXPECT_LE(w.table->list()->createdWidgetCount(), 10);
    EXPECT_EQ(w.table->list()->itemCount(), 5000);
    // No rows: the titles over an empty list.
    TableWindow empty(800, {});
    EXPECT_TRUE(empty.table->titleRow()->isVisible());
    EXPECT_EQ(empty.table->list()->visibleRange(), std::make_pair(0, 0));
}

TEST(AppTable, ShowRowsKeepsTheCellsOfRowsItAlreadyShowsAndSetRowsBuildsThemAgain)
{
    auto rows = stockRows(50);
    TableWindow w(800, rows);
    // The pointers stand for the identity of the cells: the same pointer later means kept, another
    // one means built again.
    AppTableCeil* first = w.table->rowWidget(0)->cell(1);
    AppTableCeil* second = w.table->rowWidget(1)->cell(1);
    // The same row objects (a search typed on that keeps them): nothing is built again.
    w.table->showRows(rows);
    EXPECT_EQ(w.table->rowWidget(0)->cell(1), first);
    EXPECT_EQ(w.table->rowWidget(1)->cell(1), second);
    // A narrower list: row 0 stays, the row now at index 1 is another one and is built.
    w.table->showRows({rows[0], rows[2], rows[3]});
    QApplication::processEvents();
    EXPECT_EQ(w.table->rowWidget(0)->cell(1), first);
    ASSERT_NE(w.table->rowWidget(1), nullptr);
    EXPECT_EQ(w.table->rowWidget(1)->cell(1)->item().text, QStringLiteral("Brookfield Chips 2"));
    // The index is the place in the new list, not the row's number 2.
    EXPECT_EQ(w.table->rowWidget(1)->index(), 1);
    EXPECT_EQ(w.table->list()->itemCount(), 3);
    // setRows reads every row's data again.
    w.table->setRows({rows[0], rows[2], rows[3]});
    QApplication::processEvents();
    EXPECT_NE(w.table->rowWidget(0)->cell(1), first);
    EXPECT_EQ(w.table->rowWidget(0)->cell(1)->item().text, QStringLiteral("Brookfield Chips 0"));
    // Reorderability unchanged: the rows stay; changed: they are built again.
    AppTableCeil* kept = w.table->rowWidget(0)->cell(1);
    // TableWindow was given no options here, so the table is not reorderable yet and this call
    // changes nothing.
    w.table->setReorderable(false);
    EXPECT_EQ(w.table->rowWidget(0)->cell(1), kept);
    w.table->setReorderable(true, [](int, int) {});
    EXPECT_NE(w.table->rowWidget(0)->cell(1), kept);
}

TEST(AppTable, ShowRowsMovesARowStillInViewToItsNewPlaceWithItsCells)
{
    auto rows = stockRows(50);
    TableWindow w(800, rows);
    AppTableCeil* third = w.table->rowWidget(2)->cell(1);
    AppTableCeil* fifth = w.table->rowWidget(4)->cell(1);
    // Compared after the change: an equal count means that rows 30 to 33 were put into widgets
    // that already existed.
    const int created = w.table->list()->createdWidgetCount();
    // A search that drops the first rows: the rows that were third and fifth move up with
    // their cells; the rows new to the view are built in the widgets left over.
    w.table->showRows({rows[2], rows[4], rows[30], rows[31], rows[32], rows[33]});
    QApplication::processEvents();
    EXPECT_EQ(w.table->rowWidget(0)->cell(1), third);
    EXPECT_EQ(w.table->rowWidget(1)->cell(1), fifth);
    EXPECT_EQ(w.table->rowWidget(0)->index(), 0);
    EXPECT_EQ(w.table->rowWidget(1)->index(), 1);
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(w.table->rowWidget(i), nullptr) << i;
        // contentRectOf() counts from the top of the whole content; less the scroll value it gives
        // the place in the viewport. A row that got its new index but was not moved there would
        // fail here.
        EXPECT_EQ(w.table->rowWidget(i)->geometry().top(), w.table->list()->contentRectOf(i).top() - w.table->list()->verticalScrollBar()->value()) << i;
    }
    EXPECT_EQ(w.table->rowWidget(2)->cell(1)->item().text, QStringLiteral("Brookfield Chips 30"));
    EXPECT_EQ(w.table->rowWidget(5)->cell(1)->item().text, QStringLiteral("Brookfield Chips 33"));
    EXPECT_EQ(w.table->list()->createdWidgetCount(), created);
    // Back to the whole list: every row shows its own item again.
    w.table->showRows(rows);
    QApplication::processEvents();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w.table->rowWidget(i)->cell(1)->item().text, QStringLiteral("Brookfield Chips %1").arg(i)) << i;
    // The third row went from place 2 to place 0 and back and still has its first cells.
    EXPECT_EQ(w.table->rowWidget(2)->cell(1), third);
}

TEST(AppTable, ShowRowsShowsAnotherRowsTextsInTheTextCellsItHasAndTheirTapsAreTheNewRows)
{
    std::vector<QString> events;
    auto rows = stockRows(20, &events);
    TableWindow w(800, {rows[0], rows[1], rows[2]});
    AppTableCeil* title = w.table->rowWidget(0)->cell(1);
    // Other row objects at the same places: the text cells stay and show the new texts,
    // and a tap reaches the new row's own action.
    w.table->showRows({rows[10], rows[11], rows[12]});
    QApplication::processEvents();
    EXPECT_EQ(w.table->rowWidget(0)->cell(1), title);
    EXPECT_EQ(w.table->rowWidget(0)->cell(1)->item().text, QStringLiteral("Brookfield Chips 10"));
    EXPECT_EQ(w.table->rowWidget(0)->cell(1)->text(), QStringLiteral("Brookfield Chips 10"));
    // Counts the cells, so that refilling has neither added one beside those kept nor lost one.
    EXPECT_EQ(w.table->rowWidget(0)->findChildren<AppTableCeil*>(QString(), Qt::FindDirectChildrenOnly).size(), 3);
    // Place 1 held row 1 and now holds row 11. A tap left over from the old row would record "qty
    // 1" or "row 1".
    QTest::mouseClick(w.table->rowWidget(1)->cell(2), Qt::LeftButton);
    QTest::mouseClick(w.table->rowWidget(1)->cell(0), Qt::LeftButton);
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("qty 11"), QStringLiteral("row 11")}));
}

// Only the address is used, as the mark that badge items are of one kind; the value is never read.
const char kBadgeKind = 0;

// A row whose second cell is a badge widget (refillable, or built anew each time).
class BadgeRow : public AppTableGroup {
public:
    BadgeRow(int n, bool refillable, int* built) : n_(n), refillable_(refillable), built_(built) {}
    std::vector<AppTableItem> data() const override
    {
        const QString text = QStringLiteral("badge %1").arg(n_);
        // Copied to a local so that make holds the counter's address and the text instead of this.
        // It then needs the counter to be alive, but not the row.
        int* built = built_;
        auto make = [text, built](QWidget* parent) -> QWidget* {
            ++*built;
            auto* badge = new QLabel(text, parent);
            badge->setObjectName(QStringLiteral("badge"));
            return badge;
        };
        // The cast to QLabel holds because the widgets made under this kind come from make, which
        // returns a QLabel. Refilling sets the text and leaves the counter alone, so the counter
        // shows builds only.
        AppTableItem badge = refillable_ ? AppTableItem::refillableItem(&kBadgeKind, make, [text](QWidget* w) { static_cast<QLabel*>(w)->setText(text); })
                                         : AppTableItem::childItem(make);
        return {AppTableItem::textItem(QString::number(n_)), badge};
    }

private:
    int n_;
    bool refillable_;
    int* built_;
};

TEST(AppTable, ShowRowsRefillsAWidgetCellOfTheSameKindAndBuildsOthersAnew)
{
    int built = 0;
    AppTableRows rows;
    // Rows 0 to 9 can be refilled, rows 10 to 19 cannot.
    for (int i = 0; i < 20; ++i)
        rows.push_back(std::make_shared<BadgeRow>(i, i < 10, &built));
    TableWindow w(800, {rows[0], rows[1]});
    // One build for each of the two rows. The later checks count on from here: still 2 after a
    // refill, 4 after two badges built anew, 6 after setRows().
    ASSERT_EQ(built, 2);
    QWidget* badge = w.table->rowWidget(0)->cell(1)->findChild<QLabel*>(QStringLiteral("badge"));
    ASSERT_NE(badge, nullptr);
    // Rows of the same kind in their places: the badges are filled again, none is built.
    w.table->showRows({rows[5], rows[6]});
    QApplication::processEvents();
    EXPECT_EQ(built, 2);
    EXPECT_EQ(w.table->rowWidget(0)->cell(1)->findChild<QLabel*>(QStringLiteral("badge")), badge);
    EXPECT_EQ(static_cast<QLabel*>(badge)->text(), QStringLiteral("badge 5"));
    EXPECT_EQ(w.table->rowWidget(1)->cell(1)->findChild<QLabel*>(QStringLiteral("badge"))->text(), QStringLiteral("badge 6"));
    // Rows whose badge is not refillable: built anew.
    w.table->showRows({rows[15], rows[16]});
    QApplication::processEvents();
    EXPECT_EQ(built, 4);
    EXPECT_EQ(w.table->rowWidget(0)->cell(1)->findChild<QLabel*>(QStringLiteral("badge"))->text(), QStringLiteral("badge 15"));
    // setRows builds every row again, refillable or not.
    w.table->setRows({rows[1], rows[2]});
    QApplication::processEvents();
    EXPECT_EQ(built, 6);
}

TEST(AppTable, DroppingADraggedRowReportsItsPlaceAfterTheMove)
{
    std::vector<std::pair<int, int>> reorders;
    AppTableOptions options;
    options.reorderable = true;
    // Records the move and changes no rows, which the last check of this test relies on.
    options.onReorder = [&](int from, int to) { reorders.emplace_back(from, to); };
    TableWindow w(800, stockRows(6), options);
    AppTableRow* first = w.table->rowWidget(0);
    ASSERT_NE(first, nullptr);
    // Hovering lifts the row in reorderable mode.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(first, &enter);
    EXPECT_TRUE(first->isHovered());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(first, &leave);
    EXPECT_FALSE(first->isHovered());

    // Drag row 0 down to the gap before row 3.
    const QPoint start(first->width() / 2, 20);
    const QWidget* viewport = w.table->list()->viewport();
    // The top of row 3 as seen in the viewport. The drop point lies 3 px below it, still close to
    // the gap above that row.
    const int gapY = w.table->list()->contentRectOf(3).top() - w.table->list()->verticalScrollBar()->value();
    const QPoint dropGlobal = viewport->mapToGlobal(QPoint(100, gapY + 3));
    QTest::mousePress(first, Qt::LeftButton, {}, start);
    QTest::mouseMove(first, start + QPoint(0, 30));
    // Mouse positions are relative to the row, so the drop point is kept in global coordinates and
    // mapped again for each event. It stays right even if the row moves along with the drag.
    QTest::mouseMove(first, first->mapFromGlobal(dropGlobal));
    EXPECT_TRUE(w.table->isDragging());
    EXPECT_EQ(w.table->dropGap(), 3);
    QTest::mouseRelease(first, Qt::LeftButton, {}, first->mapFromGlobal(dropGlobal));
    // Gap 3 becomes index 2, since row 0 leaves its place above the gap; reorderTargetIndex()
    // counts the same way.
    EXPECT_EQ(reorders, (std::vector<std::pair<int, int>>{{0, 2}}));
    EXPECT_FALSE(w.table->isDragging());
    // The table moved nothing itself.
    EXPECT_EQ(w.table->rowWidget(0)->cell(0)->text(), QStringLiteral("P-0"));
}

TEST(AppTable, AlternatingColours)
{
    TableWindow w(800, stockRows(3));
    AppTableRow* row = w.table->rowWidget(0);
    ASSERT_NE(row, nullptr);
    // The flag alternates along the columns: the first cell of row 0 is even, the one beside it is
    // not.
    EXPECT_TRUE(row->cell(0)->isEven());
    EXPECT_FALSE(row->cell(1)->isEven());
    test::saveWidgetPng(&w.window, QStringLiteral("app_table"));
}

} // namespace
} // namespace OLP_TEST_FILE
} // namespace olp
