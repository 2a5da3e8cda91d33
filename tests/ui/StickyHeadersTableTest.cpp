// The linked scroll group and the sticky-header table, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include "support/FakeUiTimers.h"
#include "support/WidgetSnapshot.h"
#include "ui/table/LinkedScroll.h"
#include "ui/table/StickyHeadersTable.h"
#include "support/EventWaits.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// A strip of cells: the day numbers of a month view, with a shade every 7 columns.
class StripCells : public QWidget {
public:
    StripCells(int row, int columns) : row_(row), columns_(columns) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        for (int c = 0; c < columns_; ++c) {
            const QRect cell(c * 36, 0, 36, height());
            // Shading shifts with the row: row 0 fills columns 0, 5 and 10, row 1 fills columns 4
            // and 9, so strips one above the other look different in the saved picture.
            if ((row_ + c) % 5 == 0)
                p.fillRect(cell.adjusted(4, 4, -4, -4), QColor(0xFFB3E5FC));
            p.setPen(QColor(0xFFE0E0E0));
            // drawRect with a one-pixel pen paints one pixel past the rectangle's size, so the
            // rectangle is shrunk to keep the right and bottom border inside the cell.
            p.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }

private:
    int row_, columns_;
};

QWidget* plainView(int width)
{
    auto* w = new QWidget;
    w->setFixedSize(width, 20);
    return w;
}

// Every test builds its table from the same group and header controller. The table is a local of
// the test body, so it is destroyed before these fixture members, to which its inputs hold
// pointers.
class StickyHeadersTableTest : public ::testing::Test {
protected:
    StickyHeadersTableInputs inputs(int rows = 200, int columns = 40)
    {
        StickyHeadersTableInputs in;
        in.rowCount = rows;
        in.columnCount = columns;
        // Titles run 1 to 31 and start again: column 30 shows 31, column 31 shows 1.
        in.columnTitleBuilder = [](int c) { return new QLabel(QString::number(c % 31 + 1)); };
        in.rowTitleBuilder = [](int r) { return new QLabel(QStringLiteral("Stop ") + QString::number(r + 1)); };
        // The column count is captured by value because the builder runs after inputs() has
        // returned.
        in.rowContentBuilder = [columns](int r) { return new StripCells(r, columns); };
        // The cell width of 36 must match the step used in StripCells, and the 73 and 50 are the
        // row and header heights behind the expected row counts and offsets.
        in.tableDimensions = CellDimensions{36, 73, 220, 50};
        in.horizontalGroup = &group;
        in.headerController = header;
        // Every seventh column is marked, so unscrolled lines fall at multiples of 252 (7 * 36).
        in.dividerColumns = {0, 7, 14, 21, 28, 35};
        return in;
    }
    std::unique_ptr<StickyHeadersTable> make(StickyHeadersTableInputs in)
    {
        auto t = std::make_unique<StickyHeadersTable>(std::move(in));
        t->resize(600, 500);
        t->show();
        // Pending show and layout events must run first, since the tests read built rows and
        // offsets straight after this call.
        QApplication::processEvents();
        return t;
    }
    // Drags the view sideways by dx with the mouse.
    static void drag(QWidget* view, int dx)
    {
        const QPoint from(view->width() / 2, view->height() / 2);
        QTest::mousePress(view, Qt::LeftButton, {}, from, 0);
        for (int step = 1; step <= 5; ++step) {
            // Multiplying before dividing makes the fifth step land exactly on dx: -150 gives -30,
            // -60, -90, -120, -150. A negative dx pulls the content left and so raises the offset.
            const QPoint at = from + QPoint(dx * step / 5, 0);
            // A move changes no button, hence NoButton, while LeftButton is passed as still held
            // so that the view sees a drag and not a hover.
            QMouseEvent move(QEvent::MouseMove, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(view, &move);
        }
        QTest::mouseRelease(view, Qt::LeftButton, {}, from + QPoint(dx, 0), 200); // slow: no glide
        QApplication::processEvents();
    }

    test::FakeUiTimeSources timers_;
    LinkedScrollControllerGroup group;
    // The initializer uses the group, so this must stay declared after it.
    LinkedScrollController* header = group.addAndGet();
};

} // namespace

TEST_F(StickyHeadersTableTest, NewMembersStartAtTheGroupsOffset)
{
    LinkedScrollControllerGroup g;
    auto* first = g.addAndGet();
    EXPECT_EQ(first->initialOffset(), 0.0);
    // A 1000 wide content in a 300 wide view leaves a scroll range of 0 to 700, which the
    // overscroll check below relies on.
    LinkedScrollView a(first, plainView(1000));
    a.resize(300, 20);
    auto* second = g.addAndGet();
    LinkedScrollView b(second, plainView(1000));
    b.resize(300, 20);
    first->moveTo(120);
    EXPECT_EQ(a.offset(), 120.0);
    EXPECT_EQ(b.offset(), 120.0);
    EXPECT_EQ(g.offset(), 120.0);
    // This controller has no view, so the 120 can only come from the group.
    auto* third = g.addAndGet();
    EXPECT_EQ(third->initialOffset(), 120.0);

    // A move to the current offset moves nobody and reports no overscroll.
    int moves = 0;
    // The counter listens to the second controller while the first is moved, so it counts moves
    // passed on to a follower.
    QObject::connect(second, &LinkedScrollController::offsetChanged, [&]() { ++moves; });
    EXPECT_EQ(first->moveTo(120), 0.0);
    EXPECT_EQ(moves, 0);
    // A move past the end is kept inside and reported as overscroll.
    EXPECT_EQ(first->moveTo(800), 100.0);
    // 800 is 100 past the end at 700, and the follower stops at that same end.
    EXPECT_EQ(b.offset(), 700.0);
}

TEST_F(StickyHeadersTableTest, AMemberOffScreenNeitherMovesNorCounts)
{
    LinkedScrollControllerGroup g;
    auto* hidden = g.addAndGet(); // made, never shown
    auto* shown = g.addAndGet();
    LinkedScrollView view(shown, plainView(1000));
    view.resize(300, 20);
    shown->moveTo(64);
    EXPECT_EQ(g.offset(), 64.0);
    EXPECT_EQ(hidden->offset(), 0.0);
    EXPECT_FALSE(hidden->isAttached());
    EXPECT_EQ(g.attachedMembers(), std::vector<LinkedScrollController*>{shown});
    EXPECT_EQ(hidden->moveTo(10), 0.0); // nothing to move
    EXPECT_EQ(view.offset(), 64.0);
    hidden->dispose();
    EXPECT_EQ(g.members().size(), 1u);
}

TEST_F(StickyHeadersTableTest, HeaderAndStripsShareOneSidewaysOffset)
{
    auto t = make(inputs());
    const auto rows = t->builtRows();
    ASSERT_FALSE(rows.empty());
    drag(t->headerRow(), -150);
    EXPECT_EQ(t->headerRow()->offset(), 150.0);
    for (int r : t->builtRows())
        EXPECT_EQ(t->rowStrip(r)->offset(), 150.0) << r;

    // Dragging a strip moves the header and the other strips.
    drag(t->rowStrip(rows.front()), 50);
    EXPECT_EQ(t->headerRow()->offset(), 100.0);
    EXPECT_EQ(t->rowStrip(rows.back())->offset(), 100.0);

    // A row that comes into view starts at the offset reached.
    t->setVerticalOffset(73 * 50);
    QApplication::processEvents();
    // Row 50 lies far below the seven rows first on screen, so its strip took no part in the drags
    // and has to pick up the offset when it is built.
    ASSERT_NE(t->rowStrip(50), nullptr);
    EXPECT_EQ(t->rowStrip(50)->offset(), 100.0);
    test::saveWidgetPng(t.get(), QStringLiteral("sticky_headers_table"));
}

TEST_F(StickyHeadersTableTest, RowsLeavingTheScreenAreReleased)
{
    auto t = make(inputs(2000));
    const std::size_t onScreen = t->builtRows().size();
    EXPECT_EQ(onScreen, 7u); // 450 high, rows of 73
    // Each step is 511, seven whole rows, so every pass swaps the full screen. The last one puts
    // row 1988 on top, still short of the end, so no offset is clamped.
    for (int y = 0; y < 73 * 1990; y += 73 * 7) {
        t->setVerticalOffset(y);
        QApplication::processEvents();
        // One extra row is allowed because a partly scrolled view of 450 can touch eight rows.
        EXPECT_LE(t->builtRows().size(), onScreen + 1);
    }
    // The header and the rows on screen: the members of rows gone have left the group.
    EXPECT_LE(group.members().size(), onScreen + 2);
    EXPECT_EQ(t->builtRows().front(), t->verticalOffset() / 73);
    // Each row's title sits above its strip.
    QWidget* row = t->rowWidget(t->builtRows().front());
    auto* title = row->findChild<QLabel*>();
    ASSERT_NE(title, nullptr);
    // bottom() is the last pixel row inside the title, so the check tolerates at most one row
    // shared with the strip.
    EXPECT_LT(title->geometry().bottom(), t->rowStrip(t->builtRows().front())->geometry().top() + 1);
}

TEST_F(StickyHeadersTableTest, PressingAStripStopsAGlideEverywhere)
{
    auto t = make(inputs());
    const auto rows = t->builtRows();
    LinkedScrollView* driver = t->rowStrip(rows[1]);
    driver->controller()->fling(3000); // a quick swipe to the left
    ASSERT_TRUE(driver->controller()->isGliding());
    ASSERT_TRUE(olp::test::waitUntil([&] { return t->headerRow()->offset() > 0.0; })) << "the glide moves the header";
    const double reached = t->headerRow()->offset();
    EXPECT_GT(reached, 0.0);
    // No events run between the two reads, so the glide cannot advance and exact equality holds.
    EXPECT_EQ(t->rowStrip(rows[3])->offset(), reached);

    // The press lands on a different strip from the one that was flung, which shows that the stop
    // reaches the whole group.
    QTest::mousePress(t->rowStrip(rows[3]), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(driver->controller()->isGliding());
    const double stopped = t->headerRow()->offset();
    // A glide still running would move the header during this wait.
    olp::test::drainPast(80);
    EXPECT_EQ(t->headerRow()->offset(), stopped);
    EXPECT_EQ(t->rowStrip(rows[1])->offset(), stopped);
    QTest::mouseRelease(t->rowStrip(rows[3]), Qt::LeftButton, {}, QPoint(10, 10));
}

TEST_F(StickyHeadersTableTest, DividerLinesFollowTheMarkedHeaderCellsOnScreen)
{
    auto t = make(inputs());
    ASSERT_EQ(timers_.timers.size(), 1u);
    EXPECT_EQ(timers_.timers[0]->intervalMs, 50);
    // The fake timer runs only when fired by hand, so the lines are worked out here without a real
    // delay.
    timers_.timers[0]->fire(); // 50 ms after the table is first shown (and at each resize)
    // 600 wide: columns 0 to 16 show, so the lines of 0, 7 and 14.
    EXPECT_EQ(t->dividerLines(), (std::vector<int>{0, 252, 504}));

    header->moveTo(300); // column 7 starts at 252: scrolled out
    // A line sits at column * 36 minus the offset: 204 and 456 remain, while column 28 at 708 is
    // beyond the 600 width. The timer is not fired again, so the scroll itself must update the
    // lines.
    EXPECT_EQ(t->dividerLines(), (std::vector<int>{504 - 300, 756 - 300}));
    header->moveTo(0);
    EXPECT_EQ(t->dividerLines(), (std::vector<int>{0, 252, 504}));
}

TEST_F(StickyHeadersTableTest, DividerLinesPassBehindTheRowTitlesAndCrossTheStrips)
{
    auto in = inputs(20, 40);
    in.rowTitleBuilder = [](int r) {
        return new QLabel(QStringLiteral("Stop %1 at a location whose title runs across the week line").arg(r + 1));
    };
    auto t = make(std::move(in));
    t->updateDividerLines();
    ASSERT_EQ(t->dividerLines(), (std::vector<int>{0, 252, 504}));
    QApplication::processEvents();
    const QImage shot = t->grab().toImage();
    QWidget* row = t->rowWidget(0);
    ASSERT_TRUE(row);
    auto* title = row->findChild<QLabel*>();
    ASSERT_TRUE(title);
    ASSERT_GT(title->sizeHint().width(), 300) << "the title reaches past the second line";
    // Both boxes are mapped into the table's coordinates, the ones the grabbed image uses.
    const QRect titleBox(title->mapTo(t.get(), QPoint(0, 0)), QSize(title->sizeHint().width(), title->height()));
    const QRect stripBox(t->rowStrip(0)->mapTo(t.get(), QPoint(0, 0)), t->rowStrip(0)->size());
    auto blackAt = [&shot](int x, int top, int bottom) {
        int black = 0;
        for (int y = top; y <= bottom; ++y)
            black += shot.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
        return black;
    };
    EXPECT_EQ(blackAt(252, titleBox.top(), titleBox.bottom()), 0) << "no dash over the title";
    // The count is only required to be above zero, because a dashed line leaves gaps.
    EXPECT_GT(blackAt(252, stripBox.top(), stripBox.bottom()), 0) << "the line still crosses the strip";
}

TEST_F(StickyHeadersTableTest, AReplacementBodyShowsNoRowsAndNoLines)
{
    auto in = inputs();
    in.replacementBody = []() { return new QLabel(QStringLiteral("No Data")); };
    auto t = make(in);
    timers_.timers[0]->fire();
    EXPECT_TRUE(t->builtRows().empty());
    EXPECT_TRUE(t->dividerLines().empty());
    EXPECT_NE(t->headerRow(), nullptr);
    EXPECT_NE(t->findChild<QLabel*>(), nullptr);
    // The header's column titles are labels too, so finding just any label proves nothing and the
    // text has to be compared.
    bool found = false;
    for (auto* l : t->findChildren<QLabel*>())
        found = found || (l->text() == QStringLiteral("No Data") && l->isVisible());
    EXPECT_TRUE(found);
}

TEST_F(StickyHeadersTableTest, ScrollToTopKeepsTheSidewaysOffset)
{
    auto t = make(inputs());
    header->moveTo(90);
    t->scrollToTop(); // already at the top
    EXPECT_EQ(t->verticalOffset(), 0);
    t->setVerticalOffset(73 * 30);
    t->scrollToTop();
    // The offset need not be 0 when scrollToTop returns, so the test waits for it.
    EXPECT_TRUE(olp::test::waitUntil([&]() { return t->verticalOffset() == 0; }));
    EXPECT_EQ(t->headerRow()->offset(), 90.0);
    EXPECT_EQ(t->rowStrip(0)->offset(), 90.0);
}

TEST_F(StickyHeadersTableTest, RebuildsKeepOneSetOfMarkedCellsAndTheOffset)
{
    auto t = make(inputs());
    header->moveTo(40);
    for (int i = 0; i < 5; ++i)
        t->setInputs(inputs());
    QApplication::processEvents();
    // The header shows where it was, the rows too, and the lines are those of one header.
    EXPECT_EQ(t->headerRow()->offset(), 40.0);
    EXPECT_EQ(t->rowStrip(t->builtRows().front())->offset(), 40.0);
    // At offset 40 column 0 is off to the left and column 21 at 716 is off to the right. Marked
    // cells left over from earlier headers would show up as extra entries.
    EXPECT_EQ(t->dividerLines(), (std::vector<int>{252 - 40, 504 - 40}));
    // Widgets given to deleteLater go only when their deferred delete is delivered, which
    // processEvents does not ensure. Forcing it here lets the count below cover just the header
    // and the current rows.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_LE(group.members().size(), t->builtRows().size() + 1);
}

} // namespace OLP_TEST_FILE
