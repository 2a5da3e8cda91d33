// The month calendar: grid, selection, paging by arrows and drags, "Today".
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/dates/Calendar.h"
#include "ui/widgets/ChevronButton.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Local time here, UTC in the next helper. QDateTime compares moments, so both give equal values
// for a date only where the local offset is zero; a check has to use the kind that the calendar
// returns.
QDateTime local(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime);
}
QDateTime utc(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC);
}

// A day drawn as the schedule preview draws it: a circle with the number, red when
// selected, grey inside the month, white outside it.
class DayCircle : public QLabel {
public:
    DayCircle(const QDateTime& day, bool selected, bool inMonth) : selected_(selected), inMonth_(inMonth)
    {
        setText(QString::number(day.date().day()));
        setAlignment(Qt::AlignCenter);
        setMinimumSize(30, 30);
    }
    bool selected_, inMonth_;

protected:
    // The circle is painted before the label's own text, which it would cover otherwise.
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // Selected is asked first, so a selected day outside the month is red too.
        p.setBrush(selected_ ? QColor(0xFFDB2800) : inMonth_ ? QColor(0xFFE0E0E0) : Qt::white);
        // At the minimum size of 30 by 30 the circle is 24 wide, which leaves 3 px free on each
        // side.
        const int d = std::min(width(), height()) - 6;
        p.drawEllipse(QRect((width() - d) / 2, (height() - d) / 2, d, d));
        QLabel::paintEvent(e);
    }
};

// Sets the clock to a fixed moment and records both callbacks: built gets an entry for each day
// view asked for, picked one for each day reported. The callbacks hold this, so a calendar must
// not outlive the fixture; the tests keep it in a local unique_ptr.
class CalendarTest : public ::testing::Test {
protected:
    void SetUp() override { platform_.clock->set(now); }

    std::unique_ptr<Calendar> make(bool withBuilder = true)
    {
        Calendar::DayViewBuilder builder;
        if (withBuilder)
            builder = [this](const QDateTime& day, bool selected, bool inMonth) -> QWidget* {
                built.push_back({day, selected, inMonth});
                return new DayCircle(day, selected, inMonth);
            };
        auto c = std::make_unique<Calendar>([this](const QDateTime& d) { picked.push_back(d); }, builder);
        c->resize(420, 300);
        c->show();
        QApplication::processEvents();
        return c;
    }
    // The built day whose date is the given one, from the latest build.
    struct Built {
        QDateTime day;
        bool selected, inMonth;
    };
    // Searches from the end, because built keeps the entries of earlier grids: 1 April is recorded
    // outside the month while March is shown, and inside it after paging on. The tests use the
    // result without asking whether it is set, so the date must lie in a grid that was built.
    std::optional<Built> lastBuilt(QDate date) const
    {
        for (auto it = built.rbegin(); it != built.rend(); ++it)
            if (it->day.date() == date)
                return *it;
        return std::nullopt;
    }
    // Presses in the middle of a tile and releases dx further on; a negative dx goes to the left.
    static void drag(Calendar& c, int fromTile, int dx)
    {
        QWidget* t = c.tile(fromTile);
        const QPoint from = t->rect().center();
        QTest::mousePress(t, Qt::LeftButton, {}, from);
        // Built by hand so that it says the left button is held during the move, while no button
        // changes with the event itself.
        QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(dx, 0)), t->mapToGlobal(QPointF(from + QPoint(dx, 0))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(t, &move);
        QTest::mouseRelease(t, Qt::LeftButton, {}, from + QPoint(dx, 0));
        QApplication::processEvents();
    }

    // Has a time of day, so a value that keeps it can be told from one cut to midnight.
    const QDateTime now = local(2026, 3, 18, 16, 40);
    test::TestPlatformScope platform_;
    std::vector<QDateTime> picked;
    std::vector<Built> built;
};

} // namespace

TEST_F(CalendarTest, OpensOnTheCurrentMonthWithTodaySelected)
{
    auto c = make();
    EXPECT_EQ(c->monthTitle(), QStringLiteral("March 2026"));
    EXPECT_EQ(c->selectedDay(), now);
    // Six weeks: 7 days of February, 31 of March and 4 of April. March 2026 starts on a Sunday,
    // and the grid still begins a whole week earlier.
    ASSERT_EQ(c->gridDays().size(), 42u);
    EXPECT_EQ(c->gridDays().front(), utc(2026, 2, 22));
    EXPECT_EQ(c->gridDays().back(), utc(2026, 4, 4));
    EXPECT_TRUE(lastBuilt(QDate(2026, 3, 18))->selected);
    EXPECT_FALSE(lastBuilt(QDate(2026, 3, 17))->selected);
    EXPECT_FALSE(lastBuilt(QDate(2026, 2, 28))->inMonth);
    EXPECT_TRUE(lastBuilt(QDate(2026, 3, 1))->inMonth);
    EXPECT_FALSE(lastBuilt(QDate(2026, 4, 1))->inMonth);
    test::saveWidgetPng(c.get(), QStringLiteral("month_calendar"));
}

TEST_F(CalendarTest, TappingADayOfTheNextMonthMovesTheGridAndReportsMidnightUtc)
{
    auto c = make();
    // Tiles count from 22 February: 0 to 6 are February, 7 to 37 March, 38 is 1 April and so 40 is
    // 3 April.
    QTest::mouseClick(c->tile(40), Qt::LeftButton); // Friday 3 April, in the last week
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], utc(2026, 4, 3));
    EXPECT_EQ(c->monthTitle(), QStringLiteral("April 2026"));
    // April 2026 starts on a Wednesday, so its grid begins with the Sunday before it.
    EXPECT_EQ(c->gridDays().front(), utc(2026, 3, 29));
    EXPECT_TRUE(lastBuilt(QDate(2026, 4, 3))->selected);
}

TEST_F(CalendarTest, PagingForwardFromDecemberSelectsTheFirstOfJanuaryAndReportsNothing)
{
    // Set before make(), since the calendar takes its first month from the clock when it opens.
    platform_.clock->set(local(2026, 12, 9, 8, 0));
    auto c = make();
    QTest::mouseClick(c->nextButton(), Qt::LeftButton);
    EXPECT_EQ(c->monthTitle(), QStringLiteral("January 2027"));
    // Paging selects the first of the month at local midnight: the 9th is not carried over, and it
    // is not the UTC midnight that a tapped day reports.
    EXPECT_EQ(c->selectedDay(), local(2027, 1, 1));
    EXPECT_TRUE(lastBuilt(QDate(2027, 1, 1))->selected);
    QTest::mouseClick(c->previousButton(), Qt::LeftButton);
    QTest::mouseClick(c->previousButton(), Qt::LeftButton);
    EXPECT_EQ(c->monthTitle(), QStringLiteral("November 2026"));
    EXPECT_TRUE(picked.empty());
}

TEST_F(CalendarTest, DragsPageByOneMonthWhateverTheirLength)
{
    auto c = make();
    drag(*c, 10, -40); // right to left: the next month
    EXPECT_EQ(c->monthTitle(), QStringLiteral("April 2026"));
    drag(*c, 10, 12); // a short left-to-right drag: the previous month
    EXPECT_EQ(c->monthTitle(), QStringLiteral("March 2026"));
    EXPECT_TRUE(picked.empty()); // no drag taps the day under it

    // A drag that ends without an update repeats the previous direction.
    c->beginSwipe(100);
    c->endSwipe();
    EXPECT_EQ(c->monthTitle(), QStringLiteral("February 2026"));
}

TEST_F(CalendarTest, ADragWithoutAnyEarlierDirectionPagesBack)
{
    auto c = make();
    // There is no direction to repeat yet, and the drag below then goes to the previous month.
    EXPECT_FALSE(c->swipeDirection().has_value());
    c->beginSwipe(100);
    c->endSwipe();
    EXPECT_EQ(c->monthTitle(), QStringLiteral("February 2026"));
}

TEST_F(CalendarTest, TodayReportsTheCurrentMomentWithItsTime)
{
    auto c = make();
    QTest::mouseClick(c->nextButton(), Qt::LeftButton);
    QTest::mouseClick(c->nextButton(), Qt::LeftButton);
    // The clock moves on while the calendar is open, so the link has to read it when clicked and
    // not report the moment of opening.
    platform_.clock->set(local(2026, 3, 19, 7, 5));
    QTest::mouseClick(c->todayLink(), Qt::LeftButton);
    // One entry after three clicks: the two pages forward reported nothing.
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], local(2026, 3, 19, 7, 5));
    EXPECT_EQ(c->monthTitle(), QStringLiteral("March 2026"));
    EXPECT_TRUE(lastBuilt(QDate(2026, 3, 19))->selected);
}

TEST_F(CalendarTest, WithoutABuilderTheCellsAreEmptyAndTapsDoNothing)
{
    auto c = make(false);
    // The tile exists without a builder; only its content is missing.
    ASSERT_NE(c->tile(20), nullptr);
    EXPECT_EQ(c->tile(20)->tileContent(), nullptr);
    QTest::mouseClick(c->tile(20), Qt::LeftButton);
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(c->monthTitle(), QStringLiteral("March 2026"));
    QTest::mouseClick(c->nextButton(), Qt::LeftButton);
    EXPECT_EQ(c->monthTitle(), QStringLiteral("April 2026"));
    // "Today" does not depend on day views, so it still reports.
    QTest::mouseClick(c->todayLink(), Qt::LeftButton);
    EXPECT_EQ(picked, std::vector<QDateTime>{now});
}

} // namespace OLP_TEST_FILE
