/*
 * Checks the lazy list and grid views against geometry worked out by hand. Each view gets a
 * factory that makes widgets and a binder that fills one for an index, then a size and an item
 * count, which makes it bind the rows in view. The tests then read back the visible range, the
 * content positions, the number of widgets created and, where rebinding matters, the log of bound
 * indexes. Visible ranges are half open: (0, 8) means rows 0 to 7.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QLabel>
#include <QScrollBar>

#include "ui/LazyGridView.h"
#include "ui/LazyListView.h"
#include "support/WidgetSnapshot.h"

namespace olp {
namespace OLP_TEST_FILE {
namespace {

// A label per row that remembers which index it was last bound to.
void setUpRows(LazyScrollView& view, std::vector<int>& bound)
{
    view.setFactory([](QWidget* parent) { return new QLabel(parent); });
    // The binder holds a reference to bound, so the vector has to exist whenever the view binds.
    // Its cast relies on the factory above making QLabels.
    view.setBinder([&bound](QWidget* w, int index) {
        static_cast<QLabel*>(w)->setText(QString::number(index));
        bound.push_back(index);
    });
}

// An empty string means that the index has no widget at the moment, as for a row out of view.
QString textAt(const LazyScrollView& view, int index)
{
    auto* label = static_cast<QLabel*>(view.widgetAt(index));
    return label ? label->text() : QString();
}

TEST(LazyListView, TwentyThousandRowsMakeOnlyAScreenfulOfWidgets)
{
    LazyListView list;
    std::vector<int> bound;
    setUpRows(list, bound);
    list.setRowHeight(50);
    list.resize(300, 400);
    list.show();
    list.setItemCount(20'000);
    // 400 px of viewport over 50 px rows gives eight rows, and one widget for each.
    EXPECT_EQ(list.visibleRange(), std::make_pair(0, 8));
    EXPECT_EQ(list.createdWidgetCount(), 8);
    EXPECT_EQ(list.contentHeight(), 20'000 * 50);

    // Scrolling reuses the widgets of the rows that left.
    for (int y = 0; y < 200'000; y += 1'337)
        list.verticalScrollBar()->setValue(y);
    // Each jump of 1337 px is longer than the viewport, so no row stays in view. Between row edges
    // nine rows show: at y = 1337 they are rows 26 (from 1300) to 34 (up to 1750). The limit of 10
    // leaves one spare.
    EXPECT_LE(list.createdWidgetCount(), 10);
    list.scrollToIndex(12'345);
    const auto range = list.visibleRange();
    EXPECT_LE(range.first, 12'345);
    // The end of the range is exclusive, so it has to lie beyond the index.
    EXPECT_GT(range.second, 12'345);
    EXPECT_EQ(textAt(list, 12'345), QStringLiteral("12345"));
    EXPECT_EQ(list.widgetAt(0), nullptr);
}

TEST(LazyListView, ANewCountBindsTheVisibleRowsAgain)
{
    LazyListView list;
    std::vector<int> bound;
    setUpRows(list, bound);
    list.setRowHeight(100);
    list.resize(300, 250);
    list.show();
    list.setItemCount(10);
    bound.clear();
    list.setItemCount(2);
    // Rows 0 and 1 were in view before, yet both are bound again, because a set count stands for
    // new data behind the same indexes.
    EXPECT_EQ(bound, (std::vector<int>{0, 1}));
    EXPECT_EQ(list.visibleRange(), std::make_pair(0, 2));
    // The first count showed three rows, the third cut off at 250 px. Its widget stays in the
    // total after the list shrinks to two.
    EXPECT_EQ(list.createdWidgetCount(), 3);
    list.setItemCount(0);
    EXPECT_EQ(list.visibleRange(), std::make_pair(0, 0));
}

TEST(LazyListView, AListThatOnlyGrewBindsOnlyTheRowsThatCameIntoView)
{
    LazyListView list;
    std::vector<int> bound;
    setUpRows(list, bound);
    list.setRowHeight(50);
    list.resize(300, 400);
    list.show();
    list.setItemCount(3);
    bound.clear();
    list.growItemCount(20);
    // Growing promises that the existing items are unchanged, so rows 0 to 2 are not bound again;
    // 3 to 7 fill the rest of the 400 px.
    EXPECT_EQ(bound, (std::vector<int>{3, 4, 5, 6, 7})) << "the three rows in view keep what they show";
    EXPECT_EQ(list.visibleRange(), std::make_pair(0, 8));
    EXPECT_EQ(list.contentHeight(), 20 * 50);
    EXPECT_EQ(textAt(list, 7), QStringLiteral("7"));
    // A smaller count is another list: every row in view is bound again.
    bound.clear();
    list.growItemCount(2);
    EXPECT_EQ(bound, (std::vector<int>{0, 1}));
    EXPECT_EQ(list.widgetAt(2), nullptr);
}

TEST(LazyListView, RowsOfTheirOwnHeight)
{
    LazyListView list;
    std::vector<int> bound;
    setUpRows(list, bound);
    // Even rows are 30 high and odd ones 70. With 10 px between rows, row 1 starts at 30 + 10 = 40
    // and row 2 at 40 + 70 + 10 = 120.
    list.setRowHeightFunction([](int index, int) { return index % 2 == 0 ? 30 : 70; });
    list.setSpacing(10);
    list.resize(300, 200);
    list.show();
    list.setItemCount(100);
    EXPECT_EQ(list.contentRectOf(0), QRect(0, 0, list.viewport()->width(), 30));
    EXPECT_EQ(list.contentRectOf(1).top(), 40);
    EXPECT_EQ(list.contentRectOf(2).top(), 120);
    // 100 rows have 99 gaps, with none after the last row: 1500 + 3500 + 990 = 5990.
    EXPECT_EQ(list.contentHeight(), 50 * 30 + 50 * 70 + 99 * 10);
    // 0..199 holds rows 0 (0-30), 1 (40-110), 2 (120-150), 3 (160-230).
    EXPECT_EQ(list.visibleRange(), std::make_pair(0, 4));

    // A new list of the same length (another search, another layout) asks the heights again.
    int tall = 30;
    list.setRowHeightFunction([&tall](int, int) { return tall; });
    list.setItemCount(100);
    EXPECT_EQ(list.contentRectOf(1).top(), 40);
    tall = 90;
    // The count is the same but tall has changed, so a view that kept its old offsets would still
    // put row 1 at 40 instead of 90 + 10 = 100.
    list.setItemCount(100);
    EXPECT_EQ(list.contentRectOf(1).top(), 100);
    EXPECT_EQ(list.contentHeight(), 100 * 90 + 99 * 10);
}

TEST(LazyGridView, TheLayoutFunctionPlacesTheCells)
{
    LazyGridView grid;
    std::vector<int> bound;
    setUpRows(grid, bound);
    grid.setLayoutFunction([](int width) {
        LazyGridLayout g;
        // At 340 px this gives three columns.
        g.columns = std::max(1, width / 110);
        g.itemWidth = 100;
        g.itemHeight = 80;
        g.horizontalSpacing = 10;
        g.verticalSpacing = 20;
        g.padding = QMargins(8, 8, 8, 8);
        return g;
    });
    // Without a scroll bar the viewport keeps the full width. Three columns need 330 of the 340
    // px, so a bar wider than 10 px would leave two.
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.resize(340, 300);
    grid.show();
    grid.setItemCount(1000);
    const int width = grid.viewport()->width();
    ASSERT_EQ(grid.layoutFor(width).columns, width / 110);
    EXPECT_EQ(grid.contentRectOf(0), QRect(8, 8, 100, 80));
    // Index 4 is row 1, column 1 in three columns; a step is 100 + 10 across and 80 + 20 down,
    // after the padding of 8.
    EXPECT_EQ(grid.contentRectOf(4), QRect(8 + 110, 8 + 100, 100, 80));
    // Three rows of three are in view (8 + 3 * 100 > 300).
    EXPECT_EQ(grid.visibleRange(), std::make_pair(0, 9));
    EXPECT_EQ(grid.createdWidgetCount(), 9);
    grid.scrollToIndex(999);
    EXPECT_EQ(textAt(grid, 999), QStringLiteral("999"));
    // 12 widgets are four rows of three, the most that may be needed when the rows are cut off at
    // the top and bottom.
    EXPECT_LE(grid.createdWidgetCount(), 12);
}

TEST(LazyScrollView, TheHeaderScrollsAwayAndTheStickyStripPinsAfterIt)
{
    LazyListView list;
    std::vector<int> bound;
    setUpRows(list, bound);
    list.setRowHeight(50);
    auto* header = new QLabel(QStringLiteral("Header"));
    header->setFixedHeight(100);
    header->setStyleSheet(QStringLiteral("background: #C8E6C9;"));
    list.setHeader(header);
    auto* sticky = new QLabel(QStringLiteral("Sticky"));
    sticky->setAutoFillBackground(true);
    sticky->setStyleSheet(QStringLiteral("background: #FFE0B2;"));
    list.setStickyHeader(sticky, 42);
    list.resize(300, 400);
    list.show();
    list.setItemCount(100);
    // The strip takes no room while it is not pinned: the rows start right below the header.
    EXPECT_EQ(list.contentRectOf(0).top(), 100);
    ASSERT_NE(list.widgetAt(0), nullptr);
    EXPECT_EQ(list.widgetAt(0)->y(), 100);
    EXPECT_EQ(list.contentHeight(), 100 + 100 * 50);
    EXPECT_FALSE(list.isStickyHeaderShown());
    test::saveWidgetPng(&list, QStringLiteral("lazy_scroll_sticky_not_pinned"));

    struct Step {
        int scroll;
        bool shown;
    };
    // The strip pins once the header and the strip's own height have scrolled by: 100 + 42 = 142,
    // so 141 is still too early. The last step goes back to 0 to see it unpin.
    for (const Step s : {Step{100, false}, Step{141, false}, Step{142, true}, Step{500, true}, Step{0, false}}) {
        list.verticalScrollBar()->setValue(s.scroll);
        EXPECT_EQ(list.isStickyHeaderShown(), s.shown) << s.scroll;
        if (s.shown) {
            EXPECT_EQ(sticky->y(), 0);
        }
        if (s.scroll == 500) {
            // It lies over the rows that scrolled under it: 400 px of rows are gone, row 8 is at the top.
            EXPECT_EQ(list.visibleRange().first, 8);
            test::saveWidgetPng(&list, QStringLiteral("lazy_scroll_sticky_pinned"));
        }
    }
    EXPECT_EQ(header->y(), 0);

    // An item scrolled to from below comes to stand under the pinned strip, not beneath it.
    list.verticalScrollBar()->setValue(2000);
    list.scrollToIndex(20);
    ASSERT_TRUE(list.isStickyHeaderShown());
    ASSERT_NE(list.widgetAt(20), nullptr);
    // Row 20 starts at 100 + 20 * 50 = 1100, above the view at 2000, so the list scrolls up. To
    // leave the strip's 42 px free it has to stop at 1058.
    EXPECT_EQ(list.widgetAt(20)->y(), 42);
}

TEST(LazyScrollView, APlaceholderStandsInForTheItems)
{
    LazyListView list;
    std::vector<int> bound;
    setUpRows(list, bound);
    list.setRowHeight(50);
    list.resize(300, 400);
    list.show();
    list.setItemCount(100);
    list.setPlaceholder(new QLabel(QStringLiteral("Loading")), 0.5);
    // The 100 items are still set but none is laid out, and the content is half the viewport high,
    // after the 0.5 passed in.
    EXPECT_EQ(list.visibleRange(), std::make_pair(0, 0));
    EXPECT_EQ(list.contentHeight(), list.viewport()->height() / 2);
    EXPECT_TRUE(list.placeholder()->isVisible());
    list.setPlaceholder(nullptr);
    // Taking the placeholder away brings the rows back without setting the count again.
    EXPECT_EQ(list.visibleRange().second, 8);
}

// The item widgets the user sees, by their texts, top to bottom.
QStringList shownRows(const LazyScrollView& view)
{
    std::vector<const QLabel*> rows;
    // Rows are direct children of the viewport, and the placeholder may be one too, so it is left
    // out. A header label would be counted as a row; the lists checked here have none.
    for (const QLabel* label : view.viewport()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label != view.placeholder() && label->isVisible())
            rows.push_back(label);
    // Widgets are reused, so the order of the children says nothing about the order on screen.
    std::sort(rows.begin(), rows.end(), [](const QLabel* a, const QLabel* b) { return a->y() < b->y(); });
    QStringList out;
    for (const QLabel* label : rows)
        out.append(label->text());
    return out;
}

// Qt shows the children of a page again together with it, except those hidden explicitly. While
// the page is hidden its rows already report isVisible() as false, so a view that went by that
// alone would skip hiding the ones that left, and they would reappear.
TEST(LazyScrollView, RowsThatLeftWhileThePageWasCoveredDoNotComeBackWithIt)
{
    struct Case {
        const char* what;
        int count;
        std::function<void(LazyListView&)> whileCovered;
        QStringList shown;
    };
    // The scroll case covers 250 to 500 px with rows of 100, so rows 2 (half of it), 3 and 4 are
    // in view and row 5 starts just below.
    const std::vector<Case> cases = {
        {"a shorter list", 3, [](LazyListView& l) { l.setItemCount(1); }, {QStringLiteral("0")}},
        {"an empty list", 3, [](LazyListView& l) { l.setItemCount(0); }, {}},
        {"a placeholder", 3, [](LazyListView& l) { l.setPlaceholder(new QLabel(QStringLiteral("Loading"))); }, {}},
        {"a scroll", 10, [](LazyListView& l) { l.verticalScrollBar()->setValue(250); }, {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}},
    };
    for (const Case& c : cases) {
        QWidget page;
        page.resize(300, 250);
        auto* list = new LazyListView(&page);
        std::vector<int> bound;
        setUpRows(*list, bound);
        list->setRowHeight(100);
        list->resize(300, 250);
        page.show();
        list->setItemCount(c.count);
        ASSERT_EQ(shownRows(*list), (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")})) << c.what;
        page.hide();
        c.whileCovered(*list);
        page.show();
        QApplication::processEvents();
        EXPECT_EQ(shownRows(*list), c.shown) << c.what;
    }
}

} // namespace
} // namespace OLP_TEST_FILE
} // namespace olp
