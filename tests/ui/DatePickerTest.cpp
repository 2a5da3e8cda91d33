// The date picker dialog, the inline picker and the month pager, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "support/FakeUiTimers.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Accessibility.h"
#include "ui/Navigator.h"
#include "ui/dates/DatePicker.h"
#include "ui/dates/DatePickerDialog.h"
#include "ui/dates/DatePickerHeader.h"
#include "ui/dates/DayPicker.h"
#include "ui/dates/MonthPicker.h"
#include "ui/dates/PickerStyle.h"
#include "ui/widgets/BarrierDialog.h"
#include "ui/widgets/ChevronButton.h"

namespace OLP_TEST_FILE {

using namespace olp;
using olp::dates::DayLook;

namespace {

// Seconds are included because dates are compared to full precision, and both now and some given
// dates carry them.
QDateTime local(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::LocalTime);
}
// A tapped day is reported as midnight UTC of that calendar day, whatever the time or spec of the
// dates the picker was opened with.
QDateTime utc(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC);
}

// The clock and the fake timers are declared before host_, so they outlive it and the widgets
// under it.
class DatePickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform_.clock->set(now);
        host_.resize(1000, 800);
        host_.show();
        // The callback captures this fixture but is held outside it, so TearDown has to remove it
        // before the fixture goes. Otherwise a later announcement would write to a destroyed list.
        setAccessibilityAnnouncer([this](const QString& text) { announced << text; });
    }
    void TearDown() override
    {
        setAccessibilityAnnouncer({});
        // Closes a dialog that a test left open, as the range pager test does on purpose or any
        // test may after a failed ASSERT. current() is null when none is open.
        if (auto* d = DatePickerDialog::current())
            d->dialog()->reject();
        QApplication::processEvents();
    }

    // Taps day d of the month shown by the pager.
    static void tap(MonthPicker* pager, int day)
    {
        // Settling first makes sure the cell belongs to the month the pager has come to rest on,
        // since a day number alone does not say which month is meant.
        pager->settle();
        DayPickerCell* cell = pager->dayPicker()->cell(day);
        ASSERT_NE(cell, nullptr);
        QTest::mouseClick(cell, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Events run before the lookup, so a dialog just opened or closed is accounted for. Call it
    // afresh after opening another dialog instead of keeping the old pointer.
    static DatePickerDialog* dialog()
    {
        QApplication::processEvents();
        return DatePickerDialog::current();
    }
    static void tapOutside()
    {
        BarrierDialog* barrier = dialog()->dialog();
        // A point three pixels from the corner lies on the barrier, clear of the dialog's panel in
        // the middle.
        QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(3, 3));
        QApplication::processEvents();
    }

    // Gives a today of Friday, 6 March 2026. The bounds below lie a year to each side at midnight,
    // so months around today can be paged to freely.
    const QDateTime now = local(2026, 3, 6, 10, 15, 30);
    const QDateTime earliest = local(2025, 3, 6);
    const QDateTime latest = local(2027, 3, 6);
    test::TestPlatformScope platform_;
    test::FakeUiTimeSources timers_;
    QWidget host_;
    QStringList announced;
};

} // namespace

TEST_F(DatePickerTest, SingleDialogGivesNoneAfterCancelOrATapOutside)
{
    auto cancelled = showDatePicker(&host_, earliest, local(2026, 3, 2, 8, 0), latest);
    ASSERT_NE(dialog(), nullptr);
    QTest::mouseClick(dialog()->cancelButton(), Qt::LeftButton);
    // No events are processed between the click and this check, so the result must be set by the
    // time the click returns. A ready future holding no value means cancelled; one not ready would
    // mean the dialog is still waiting.
    ASSERT_TRUE(cancelled.isReady());
    EXPECT_FALSE(cancelled.value().has_value());

    auto outside = showDatePicker(&host_, earliest, local(2026, 3, 2, 8, 0), latest);
    tap(dialog()->monthPicker(), 12); // even after a tap
    tapOutside();
    ASSERT_TRUE(outside.isReady());
    EXPECT_FALSE(outside.value().has_value());
}

TEST_F(DatePickerTest, SingleDialogDoneGivesTheDayAsGivenOrTheTappedDayAtMidnightUtc)
{
    const QDateTime given = local(2026, 3, 2, 8, 45, 12);
    auto untouched = showDatePicker(&host_, earliest, given, latest);
    EXPECT_TRUE(dialog()->doneButton()->isEnabled());
    QTest::mouseClick(dialog()->doneButton(), Qt::LeftButton);
    ASSERT_TRUE(untouched.isReady());
    ASSERT_TRUE(untouched.value().has_value());
    // With no tap, Done hands back the very date passed in, down to its 12 seconds, and does not
    // reduce it to a day.
    EXPECT_EQ(*untouched.value(), given);
    // Checked apart from the value because QDateTime equality compares moments: the same instant
    // turned into UTC would pass the line above.
    EXPECT_EQ(untouched.value()->timeSpec(), Qt::LocalTime);

    auto tapped = showDatePicker(&host_, earliest, given, latest);
    tap(dialog()->monthPicker(), 19);
    QTest::mouseClick(dialog()->doneButton(), Qt::LeftButton);
    ASSERT_TRUE(tapped.isReady());
    // After a tap the day is midnight UTC and the 8:45:12 of the given date is dropped.
    EXPECT_EQ(tapped.value(), std::optional<QDateTime>(utc(2026, 3, 19)));
}

TEST_F(DatePickerTest, SingleDialogOpensOnTheChosenDaysMonthAndAnnouncesItsDates)
{
    auto f = showDatePicker(&host_, earliest, local(2025, 12, 24, 9, 0), latest);
    MonthPicker* pager = dialog()->monthPicker();
    EXPECT_EQ(pager->shownMonth(), local(2025, 12, 1));
    EXPECT_EQ(pager->dayPicker()->title(), QStringLiteral("December 2025"));
    EXPECT_EQ(pager->dayPicker()->cell(24)->look(), DayLook::startCircle) << "the chosen day is marked at once";
    // The chosen day is announced first and today second, though today's month is not the one
    // shown. The whole list is compared, so an extra announcement on opening fails too.
    EXPECT_EQ(announced, (QStringList{"Wednesday, December 24, 2025", "Friday, March 6, 2026"}));

    // Today shows once the user pages to its month.
    for (int i = 0; i < 3; ++i) {
        // Three clicks lead from December to March. The pager settles after each so that the next
        // click starts from a page at rest.
        QTest::mouseClick(pager->nextArrow(), Qt::LeftButton);
        pager->settle();
    }
    EXPECT_EQ(pager->dayPicker()->title(), QStringLiteral("March 2026"));
    EXPECT_EQ(pager->dayPicker()->cell(6)->look(), DayLook::today);
    QTest::mouseClick(dialog()->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(f.isReady());
    EXPECT_FALSE(f.value().has_value());
}

TEST_F(DatePickerTest, RangePagerFollowsTheEnd)
{
    auto f = showDateRangePicker(&host_, earliest, local(2026, 1, 20), local(2026, 3, 4), latest);
    MonthPicker* pager = dialog()->monthPicker();
    // Opens on the month of the end, 4 March, not on that of the start, 20 January.
    EXPECT_EQ(pager->shownMonth(), local(2026, 3, 1));
    tap(pager, 10); // a new range: the pager stays on its start
    QTest::mouseClick(pager->previousArrow(), Qt::LeftButton);
    pager->settle();
    ASSERT_EQ(pager->shownMonth(), local(2026, 2, 1));
    tap(pager, 14); // before the start: the range ends on 10 March, so the pager goes back there
    EXPECT_EQ(pager->shownMonth(), local(2026, 3, 1));
    // The two taps are sorted by date, not by order: 10 March was tapped first but becomes the
    // end, and 14 February the start. The dialog stays open here and TearDown rejects it.
    EXPECT_EQ(dialog()->selection().start, utc(2026, 2, 14));
    EXPECT_EQ(dialog()->selection().end, std::optional<QDateTime>(utc(2026, 3, 10)));
}

TEST_F(DatePickerTest, ArrowsStopAtTheBoundsAndDisabledDaysTakeNoTap)
{
    int reports = 0;
    MonthPickerInputs in;
    in.selectedStart = local(2026, 3, 4);
    // The bounds carry times of day to show that they count as whole days. Midnight on 3 March is
    // before 15:00, yet the 3rd can be picked, and so can the 20th with its bound at 9:00.
    in.earliestDate = local(2026, 3, 3, 15, 0);
    in.latestDate = local(2026, 3, 20, 9, 0);
    in.onDaysPicked = [&](const PickedDates&) { ++reports; };
    MonthPicker pager(in);
    pager.resize(400, MonthPicker::kHeight);
    pager.show();
    // Both bounds lie in March, so there is one page, and neither arrow has a month to lead to or
    // to name in a tooltip.
    EXPECT_EQ(pager.pageCount(), 1);
    EXPECT_FALSE(pager.previousArrow()->isEnabled());
    EXPECT_FALSE(pager.nextArrow()->isEnabled());
    EXPECT_TRUE(pager.previousArrow()->toolTip().isEmpty());
    EXPECT_EQ(pager.dayPicker()->cell(2)->look(), DayLook::disabled);
    EXPECT_EQ(pager.dayPicker()->cell(3)->look(), DayLook::plain); // the earliest day itself
    EXPECT_EQ(pager.dayPicker()->cell(20)->look(), DayLook::plain); // and the latest
    EXPECT_EQ(pager.dayPicker()->cell(21)->look(), DayLook::disabled);
    // A disabled day is drawn in the faint disabled colour, not in the plain days' near-black.
    const QImage drawn = pager.dayPicker()->cell(21)->grab().toImage();
    const QImage plain = pager.dayPicker()->cell(20)->grab().toImage();
    // Finds the darkest grey in a cell's picture. On a light background that is the day number's
    // text, so it stands for the text colour without knowing where the strokes fall.
    auto darkest = [](const QImage& image) {
        int least = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                least = std::min(least, qGray(image.pixel(x, y)));
        return least;
    };
    EXPECT_GT(darkest(drawn), 120) << "light grey text";
    EXPECT_LT(darkest(plain), 80);
    // Alpha 0x61 is 97 of 255. Black text at that strength over white blends to about 158, well
    // above the limit of 120 used for the drawn cell.
    EXPECT_EQ(pickerstyle::dayText(DayLook::disabled).color.alpha(), 0x61);
    QTest::mouseClick(pager.dayPicker()->cell(21), Qt::LeftButton);
    QTest::mouseClick(pager.dayPicker()->cell(2), Qt::LeftButton);
    EXPECT_EQ(reports, 0);
    QTest::mouseClick(pager.dayPicker()->cell(20), Qt::LeftButton);
    // The same kind of click on an enabled day does report, which proves the zero above is due to
    // the disabled cells and not to a callback that never fires.
    EXPECT_EQ(reports, 1);

    in.earliestDate = local(2026, 1, 10);
    in.latestDate = local(2026, 5, 10);
    pager.setInputs(in);
    // January to May, both partly in bounds, makes five pages. March is still shown, so the arrows
    // now name February and April.
    EXPECT_EQ(pager.pageCount(), 5);
    EXPECT_TRUE(pager.previousArrow()->isEnabled());
    EXPECT_EQ(pager.previousArrow()->toolTip(), QStringLiteral("Previous month February 2026"));
    EXPECT_EQ(pager.nextArrow()->toolTip(), QStringLiteral("Next month April 2026"));
    EXPECT_EQ(pager.nextArrow()->accessibleName(), QStringLiteral("Next month April 2026"));
    EXPECT_EQ(pager.dayPicker()->cell(6)->accessibleName(), QStringLiteral("6, Friday, March 6, 2026"));
}

TEST_F(DatePickerTest, ADragPagesOneMonthAndDoesNotTapTheDayUnderIt)
{
    int reports = 0;
    MonthPickerInputs in;
    in.selectedStart = local(2026, 3, 4);
    in.earliestDate = earliest;
    in.latestDate = latest;
    in.onDaysPicked = [&](const PickedDates&) { ++reports; };
    MonthPicker pager(in);
    pager.resize(400, MonthPicker::kHeight);
    pager.show();
    QApplication::processEvents();

    // Presses on the 11th, moves in four steps and releases, so the gesture begins on a cell that
    // would take a plain click. Settling at the end lets the page finish turning or spring back
    // before the month is read.
    auto drag = [&](int dx) {
        DayPickerCell* cell = pager.dayPicker()->cell(11);
        const QPoint from = cell->rect().center();
        QTest::mousePress(cell, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step) {
            // The event names no button as changed but the left one as held, which marks the move
            // as part of a drag. Multiplying before dividing keeps the last step exact: 30 gives
            // 7, 15, 22 and 30.
            QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(dx * step / 4, 0)),
                             cell->mapToGlobal(QPointF(from + QPoint(dx * step / 4, 0))), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(cell, &move);
        }
        QTest::mouseRelease(cell, Qt::LeftButton, {}, from + QPoint(dx, 0));
        pager.settle();
    };
    drag(-200); // right to left: the next month
    EXPECT_EQ(pager.shownMonth(), local(2026, 4, 1));
    drag(200);
    drag(200);
    // Two drags to the right lead back from April through March to February.
    EXPECT_EQ(pager.shownMonth(), local(2026, 2, 1));
    drag(30); // too short: springs back
    EXPECT_EQ(pager.shownMonth(), local(2026, 2, 1));
    // None of the four drags counts as a tap on the 11th, not even the short one that turned no
    // page.
    EXPECT_EQ(reports, 0);
}

TEST_F(DatePickerTest, TodaysMarkMovesOneSecondAfterMidnight)
{
    // Set before the pager is built, because the pager computes its timer's delay from the clock
    // at that moment.
    platform_.clock->set(local(2026, 3, 6, 23, 59, 30));
    MonthPickerInputs in;
    in.selectedStart = local(2026, 3, 1);
    in.earliestDate = earliest;
    in.latestDate = latest;
    MonthPicker pager(in);
    ASSERT_EQ(timers_.timers.size(), 1u);
    auto* timer = timers_.timers.front();
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(timer->repeating);
    // 30 seconds remain until midnight and one more is added, so the timer fires at 00:00:01, when
    // the date has surely changed.
    EXPECT_EQ(timer->intervalMs, 31'000);
    EXPECT_EQ(pager.dayPicker()->cell(6)->look(), DayLook::today);

    // The fake timer does not follow the clock, so both are moved by hand. The clock goes first
    // because the handler reads the new date from it.
    platform_.clock->set(local(2026, 3, 7, 0, 0, 1));
    timer->fire();
    EXPECT_EQ(pager.dayPicker()->cell(6)->look(), DayLook::plain);
    EXPECT_EQ(pager.dayPicker()->cell(7)->look(), DayLook::today);
    EXPECT_TRUE(timer->isActive()); // armed for the next midnight
    // From 00:00:01 to 00:00:01 the next day is exactly 24 hours. The timer does not repeat, so
    // the handler has to arm it again itself.
    EXPECT_EQ(timer->intervalMs, 86'400'000);
}

TEST_F(DatePickerTest, EmbeddedRangeWidgetOpensOnAOneDayRangeAtItsStart)
{
    std::vector<PickedDates> reported;
    DatePickerWidgetOptions o;
    o.singleDate = false;
    o.initialStart = local(2026, 3, 3, 9, 0);
    o.initialEnd = local(2026, 3, 12, 9, 0);
    o.onDaysPicked = [&](const PickedDates& p) { reported.push_back(p); };
    DatePickerWidget widget(o);
    widget.resize(450, 460);
    widget.show();
    MonthPicker* pager = widget.picker()->monthPicker();
    EXPECT_EQ(pager->dayPicker()->cell(3)->look(), DayLook::startCircle);
    // The given end of 12 March is not taken over: the widget starts with a range from the 3rd to
    // the 3rd. That range counts as complete, which is why the next tap begins a new one.
    EXPECT_EQ(pager->dayPicker()->cell(12)->look(), DayLook::plain);
    EXPECT_EQ(widget.picker()->doneButton(), nullptr); // embedded: no bar

    tap(pager, 8); // the range was complete: a new one begins
    ASSERT_EQ(reported.size(), 1u);
    // A half-made range is reported too, with no end, so an owner must expect a report after each
    // of the two taps.
    EXPECT_EQ(reported[0], (PickedDates{utc(2026, 3, 8), std::nullopt}));
    tap(pager, 15);
    EXPECT_EQ(reported.back(), (PickedDates{utc(2026, 3, 8), utc(2026, 3, 15)}));

    // A later build with new initial dates keeps the selection; a new key starts afresh.
    o.initialStart = local(2026, 3, 1);
    widget.rebuild(o);
    EXPECT_EQ(widget.picker()->selection().start, utc(2026, 3, 8));
    o.pickerKey = QStringLiteral("another");
    // The new start was already in the options at the rebuild before and had no effect. Changing
    // the key is what makes the widget drop its selection and read the initial dates again.
    widget.rebuild(o);
    EXPECT_EQ(widget.picker()->selection().start, local(2026, 3, 1));
}

TEST_F(DatePickerTest, DefaultBoundsAreAYearEachSideOfNow)
{
    DatePickerWidget widget(DatePickerWidgetOptions{});
    MonthPicker* pager = widget.picker()->monthPicker();
    // 6 March 2025 to 6 March 2027 touches 12 months before the current one, the current one and
    // 12 after it.
    EXPECT_EQ(pager->pageCount(), 25);
    EXPECT_EQ(pager->shownMonth(), local(2026, 3, 1));
    // With no start given the selection is the present moment with its time, not midnight.
    EXPECT_EQ(widget.picker()->selection().start, now);
}

TEST_F(DatePickerTest, StandalonePageReturnsItsDayOrNothing)
{
    Navigator navigator;
    auto* home = new QWidget;
    navigator.push(home);
    navigator.resize(500, 700);
    navigator.show();

    DatePickerWidgetOptions o;
    o.initialStart = local(2026, 3, 3, 9, 0);
    auto done = DatePickerWidget::push(home, o);
    // The pushed page is the picker widget itself, so the cast finds it on top of the navigator,
    // and gives null if another page is there.
    auto* page = qobject_cast<DatePickerWidget*>(navigator.top());
    ASSERT_NE(page, nullptr);
    // A pushed page has its own Done button, unlike the embedded widget, for which doneButton() is
    // null.
    ASSERT_NE(page->picker()->doneButton(), nullptr);
    tap(page->picker()->monthPicker(), 9);
    QTest::mouseClick(page->picker()->doneButton(), Qt::LeftButton);
    ASSERT_TRUE(done.isReady());
    EXPECT_EQ(done.value(), (PickerPageResult{{utc(2026, 3, 9)}}));
    // The result is ready straight after the click, but home is checked as the top page only once
    // events have run.
    QApplication::processEvents();
    EXPECT_EQ(navigator.top(), home);

    auto back = DatePickerWidget::push(home, o);
    // The second push makes another page, so the pointer is fetched again; the one from the first
    // push must not be used any more.
    page = qobject_cast<DatePickerWidget*>(navigator.top());
    ASSERT_NE(page, nullptr);
    test::saveWidgetPng(page, QStringLiteral("date_picker_standalone"));
    QTest::mouseClick(page->picker()->backButton(), Qt::LeftButton);
    ASSERT_TRUE(back.isReady());
    // Going back gives a ready result with no value, while Done gives a list holding the picked
    // day.
    EXPECT_FALSE(back.value().has_value());
    QApplication::processEvents();
    EXPECT_EQ(navigator.top(), home);
}

TEST_F(DatePickerTest, OverTheRootNavigatorTheDialogIsAModalRouteThatPopCloses)
{
    Navigator root;
    auto* page = new QWidget;
    root.push(page);
    root.resize(900, 700);
    root.show();
    // The page passed in sits inside a Navigator, unlike host_ in the tests above, so the dialog
    // becomes a modal of that navigator and fills its whole area.
    auto f = showDatePicker(page, earliest, local(2026, 3, 2), latest);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(root.topModal(), dialog()->dialog());
    EXPECT_EQ(dialog()->dialog()->geometry(), root.rect());
    // The pop takes the dialog, not the page beneath it, and the waiting caller gets the same
    // empty result as after Cancel.
    EXPECT_TRUE(root.pop());
    ASSERT_TRUE(f.isReady());
    EXPECT_FALSE(f.value().has_value());
    EXPECT_EQ(root.modalCount(), 0);
    EXPECT_EQ(root.top(), page);
}

} // namespace OLP_TEST_FILE
