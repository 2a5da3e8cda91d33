// The combined date picker page and the two date fields that open it in an editor.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include "support/FakeUiTimers.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "ui/dates/CombinedDatePickerPage.h"
#include "ui/dates/DateFields.h"
#include "ui/dates/DatePicker.h"
#include "ui/dates/DayPicker.h"
#include "ui/dates/MonthPicker.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// QDateTime equality compares moments, not time specs, so local(2026, 3, 15) equals utc(2026, 3,
// 15) only where the local zone has no offset on that day. Pick the helper by the kind of date
// expected: the owner's dates are local, tapped days are UTC.
QDateTime local(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime);
}
// Midnight UTC is the form in which a tapped day comes back from the pickers. A tap on 21 March is
// expected as utc(2026, 3, 21), with no time of day carried over from the date it replaces.
QDateTime utc(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC);
}

// A null widget fails the test here instead of crashing, but ASSERT_NE returns from this helper
// alone and the calling test goes on. Events are processed after the click so that an editor it
// opens or closes has changed state before the caller's next check.
void click(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    QApplication::processEvents();
}

// The day is looked up in whichever month the pager shows, so 20 means 20 March while March is up.
// The pager is settled first, so that the cell is not taken from a page still in motion.
void tapDay(DatePickerWidget* picker, int day)
{
    ASSERT_NE(picker, nullptr);
    MonthPicker* pager = picker->picker()->monthPicker();
    pager->settle();
    click(pager->dayPicker()->cell(day));
}

// Matches the whole label exactly. An absent chip gives nullptr, which click() turns into a test
// failure.
QAbstractButton* chip(CombinedDatePickerPage* page, const QString& label)
{
    for (auto* c : page->chips())
        if (c->text() == label)
            return c;
    return nullptr;
}

// Members are destroyed in reverse order, so the clock and the fake timers, declared before
// window_, outlive the widgets that may use them. Keep that order when adding members.
class DateFieldsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock is set before any widget is built, because bounds and spans are counted from
        // it. The expected dates in the tests below all rest on today being 15 March 2026, 10:00.
        platform_.clock->set(local(2026, 3, 15, 10, 0));
        window_.resize(1000, 800);
        auto* layout = new QVBoxLayout(&window_);
        layout->setContentsMargins(0, 0, 0, 0);
        nav_ = new Navigator(&window_);
        layout->addWidget(nav_);
        page_ = new QWidget;
        pageLayout_ = new QVBoxLayout(page_);
        nav_->push(page_);
        window_.show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // A test stopped by a failed ASSERT can leave an editor open, and this closes it before
        // the window is destroyed. The loop ends because popping takes the top modal away before
        // any page.
        while (nav_->modalCount() > 0)
            nav_->pop();
        QApplication::processEvents();
    }
    // The layout makes page_ the parent of the field, so tests never delete what they place. The
    // same pointer comes back with its own type, which lets a test build and place a field in one
    // expression. Showing it and running events lays it out before a test reads its width.
    template <class Field>
    Field* place(Field* field)
    {
        pageLayout_->addWidget(field);
        field->show();
        QApplication::processEvents();
        return field;
    }

    test::TestPlatformScope platform_;
    test::FakeUiTimeSources timers_;
    QWidget window_;
    Navigator* nav_ = nullptr;
    QWidget* page_ = nullptr;
    QVBoxLayout* pageLayout_ = nullptr;
    // One entry per call of onDaysPicked. Keeping whole calls tells a report of no dates (one
    // empty entry) from no report at all (no entries).
    std::vector<std::vector<QDateTime>> reported;
};

} // namespace

TEST_F(DateFieldsTest, PageLayoutByModes)
{
    std::vector<PickedDates> selected;
    auto onSelected = [&](const PickedDates& d) { selected.push_back(d); };
    {
        // One mode needs no segments to switch with. The missing chips are due to the one-day
        // mode, not to the unset onDateFrameSelected: the quiet page in the next test has chips
        // without that callback.
        CombinedDatePickerOptions o;
        o.modes = std::vector<AvailablePickerMode>{AvailablePickerMode::oneDay};
        o.showFastDate = true;
        CombinedDatePickerPage p(std::nullopt, local(2026, 3, 3), onSelected, o);
        EXPECT_EQ(p.segments(), nullptr);
        EXPECT_TRUE(p.chips().isEmpty());
        EXPECT_EQ(p.picker()->pickerKey(), QStringLiteral("one_day_picker"));
    }
    {
        CombinedDatePickerOptions o;
        o.modes = std::vector<AvailablePickerMode>{AvailablePickerMode::range};
        o.showFastDate = true;
        o.onDateFrameSelected = [](const std::vector<QDateTime>&) {};
        CombinedDatePickerPage p(std::nullopt, local(2026, 3, 3), onSelected, o);
        EXPECT_EQ(p.segments(), nullptr);
        // Three chips appear when no filters are given.
        EXPECT_EQ(p.chips().size(), 3);
        EXPECT_EQ(p.picker()->pickerKey(), QStringLiteral("range_day_picker"));
    }
    {
        CombinedDatePickerOptions o;
        // With modes left unset both views are offered. Index 1 is the range view and index 0 the
        // one-day view, as the switch at the end of this block confirms.
        o.selectViewIndex = 1;
        CombinedDatePickerPage p(std::nullopt, local(2026, 3, 3), onSelected, o);
        ASSERT_NE(p.segments(), nullptr);
        EXPECT_EQ(p.picker()->pickerKey(), QStringLiteral("range_day_picker"));
        EXPECT_TRUE(p.chips().isEmpty()); // showFastDate is off
        // The range picker reaches 92 days back and 360 ahead.
        MonthPicker* pager = p.picker()->picker()->monthPicker();
        // From 15 March 2026 the bounds are 13 December 2025 and 10 March 2027, which touch 16
        // calendar months. A page counts even if only some of its days are in bounds.
        EXPECT_EQ(pager->pageCount(), dates::monthPageCount(local(2026, 3, 15).addDays(-92), local(2026, 3, 15).addDays(360)));
        p.setViewIndex(0);
        EXPECT_EQ(p.picker()->pickerKey(), QStringLiteral("one_day_picker"));
    }
    {
        CombinedDatePickerOptions o;
        o.modes = std::vector<AvailablePickerMode>{AvailablePickerMode::range};
        o.maxDaysInPast = 1825;
        CombinedDatePickerPage p(std::nullopt, local(2026, 3, 3), onSelected, o);
        MonthPicker* pager = p.picker()->picker()->monthPicker();
        // maxDaysInPast moves the early bound alone: 1825 days back is 16 March 2021, since 29
        // February 2024 lies between, while the late bound stays 360 days ahead. That makes 73
        // months.
        EXPECT_EQ(pager->pageCount(), dates::monthPageCount(local(2026, 3, 15).addDays(-1825), local(2026, 3, 15).addDays(360)));
    }
}

TEST_F(DateFieldsTest, QuickSpansReportTheirFirstDayAndToday)
{
    std::vector<PickedDates> selected;
    std::vector<std::vector<QDateTime>> frames;
    CombinedDatePickerOptions o;
    o.showFastDate = true;
    // The filters are listed out of order on purpose for the label check below: the chips come out
    // in the page's own fixed order, not in the order given here.
    o.filters = std::vector<FastDateFilter>{FastDateFilter::last365days, FastDateFilter::last30days, FastDateFilter::year,
                                            FastDateFilter::last7Days, FastDateFilter::last60days, FastDateFilter::last180days};
    o.onDateFrameSelected = [&](const std::vector<QDateTime>& d) { frames.push_back(d); };
    // The later date is the first argument and the earlier one the second, the reverse of the
    // order in which picked dates are reported.
    auto* page = new CombinedDatePickerPage(local(2026, 3, 10), local(2026, 3, 1), [&](const PickedDates& d) { selected.push_back(d); }, o);
    pageLayout_->addWidget(page);
    page->show();
    page_->resize(450, 640);
    QApplication::processEvents();
    QStringList labels;
    for (auto* c : page->chips())
        labels << c->text();
    EXPECT_EQ(labels, (QStringList{"Last 7 Days", "Last 30 Days", "Year to Date", "60 Days", "180 Days", "365 Days"}));
    test::saveWidgetPng(page, QStringLiteral("combined_date_picker_page"));

    click(chip(page, QStringLiteral("Last 30 Days")));
    ASSERT_EQ(frames.size(), 1u);
    // The start is the same day one month earlier, 28 days back in this case, at local midnight.
    // The end is today at midnight UTC, so the two ends of a span differ in time spec.
    EXPECT_EQ(frames[0], (std::vector<QDateTime>{local(2026, 2, 15), utc(2026, 3, 15)}));
    ASSERT_EQ(selected.size(), 1u);
    // The same pair also reaches the page's selection callback, once for the click.
    EXPECT_EQ(selected[0], (PickedDates{local(2026, 2, 15), utc(2026, 3, 15)}));
    click(chip(page, QStringLiteral("365 Days")));
    // No leap day falls between, so 365 days back is the same date a year earlier.
    EXPECT_EQ(frames.back().front(), local(2025, 3, 15));

    // Without onDateFrameSelected a chip reaches neither callback.
    CombinedDatePickerOptions bare;
    bare.showFastDate = true;
    CombinedDatePickerPage quiet(std::nullopt, std::nullopt, [&](const PickedDates& d) { selected.push_back(d); }, bare);
    quiet.show();
    click(chip(&quiet, QStringLiteral("Last 7 Days")));
    // The two entries come from the two chips clicked on the first page. The quiet page appends to
    // the same vector, so a third entry would mean its chip had reported.
    EXPECT_EQ(selected.size(), 2u);
}

TEST_F(DateFieldsTest, DoneAtOnceReportsTheOwnersDatesUnchanged)
{
    // The time of day matters: a picker that rebuilt the date from its calendar day would lose
    // 14:30 and fail the comparison below.
    const std::vector<QDateTime> day{local(2026, 3, 9, 14, 30)};
    auto* single = place(new AppDatePicker({day, QStringLiteral("Mar 09, 2026"), {}, {}, [&](const auto& d) { reported.push_back(d); }}));
    click(single->pill()->textArea());
    // page() is used on the next lines, so the test must stop here if the click did not open the
    // editor.
    ASSERT_TRUE(single->editor().isOpen());
    EXPECT_EQ(single->page()->modes(), std::vector<AvailablePickerMode>{AvailablePickerMode::oneDay});
    EXPECT_EQ(single->page()->picker()->picker()->monthPicker()->shownMonth(), local(2026, 3, 1));
    click(single->editor().doneButton());
    EXPECT_FALSE(single->editor().isOpen());
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], day);

    AppMultiDatePicker::Inputs in;
    in.initialDates = {local(2026, 3, 1, 8, 0), local(2026, 3, 7, 8, 0)};
    in.dateLabel = QStringLiteral("Mar 01, 2026-Mar 07, 2026");
    in.onDaysPicked = [&](const auto& d) { reported.push_back(d); };
    auto* range = place(new AppMultiDatePicker(in));
    click(range->pill()->textArea());
    click(range->editor().doneButton());
    // The count runs on from the single field above, so the range's report is the second entry.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[1], in.initialDates);
}

TEST_F(DateFieldsTest, TheMultiFieldsWidthAndArrowsFollowItsDates)
{
    int previous = 0, next = 0;
    AppMultiDatePicker::Inputs in;
    in.initialDates = {local(2026, 3, 1), local(2026, 3, 7)};
    in.dateLabel = QStringLiteral("Mar 01, 2026-Mar 07, 2026");
    auto* range = place(new AppMultiDatePicker(in));
    // The pill is 220 wide without arrows when two dates are held, and 182 wide with arrows for
    // one date or none.
    EXPECT_EQ(range->pill()->width(), 220);
    EXPECT_FALSE(range->pill()->previousArrow()->isVisible());

    in.initialDates = {local(2026, 3, 1)};
    in.dateLabel = QStringLiteral("Mar 01, 2026");
    in.onPrevious = [&]() { ++previous; };
    in.onNext = [&]() { ++next; };
    auto* day = place(new AppMultiDatePicker(in));
    EXPECT_EQ(day->pill()->width(), 182);
    ASSERT_TRUE(day->pill()->previousArrow()->isVisible());
    click(day->pill()->previousArrow());
    click(day->pill()->nextArrow());
    EXPECT_EQ(previous, 1);
    EXPECT_EQ(next, 1);

    // Arrows without actions show but do nothing.
    in.initialDates = {};
    in.dateLabel = QStringLiteral("Today");
    // in is reused from the field above, so its actions must be cleared or this field would get
    // them too. Calling an empty std::function throws, so a click that passes quietly shows the
    // field does not call it.
    in.onPrevious = {};
    in.onNext = {};
    auto* none = place(new AppMultiDatePicker(in));
    EXPECT_EQ(none->pill()->width(), 182);
    EXPECT_TRUE(none->pill()->nextArrow()->isVisible());
    click(none->pill()->nextArrow());
    // The click on an idle arrow must not fall through to the text area, which would open the
    // editor.
    EXPECT_FALSE(none->editor().isOpen());
    test::saveWidgetPng(page_, QStringLiteral("date_fields"));
}

TEST_F(DateFieldsTest, NewInputsKeepTheHeldDatesUnlessTheFieldRestarts)
{
    AppMultiDatePicker::Inputs in;
    in.dateLabel = QStringLiteral("Today");
    auto* field = place(new AppMultiDatePicker(in));
    in.initialDates = {local(2026, 3, 1), local(2026, 3, 31)};
    in.dateLabel = QStringLiteral("Mar 01, 2026 - Mar 31, 2026");
    // New inputs do not touch the dates already held, even when none are held: the two March dates
    // are ignored here and taken up only by restart() with the same inputs.
    field->setInputs(in);
    EXPECT_TRUE(field->pickedDates().empty());
    field->restart(in);
    EXPECT_EQ(field->pickedDates(), in.initialDates);
    // Width and arrows follow the held dates, so they change to the two-date form with the
    // restart.
    EXPECT_EQ(field->pill()->width(), 220);
    EXPECT_FALSE(field->pill()->previousArrow()->isVisible());
}

TEST_F(DateFieldsTest, WithoutDatesThePageOpensWithNeitherStartNorEnd)
{
    AppMultiDatePicker::Inputs in;
    in.modes = std::vector<AvailablePickerMode>{AvailablePickerMode::range};
    in.onDaysPicked = [&](const auto& d) { reported.push_back(d); };
    auto* field = place(new AppMultiDatePicker(in));
    click(field->pill()->textArea());
    ASSERT_NE(field->page(), nullptr);
    // The range picker then starts from now, as a one-day range.
    EXPECT_EQ(field->page()->picker()->picker()->selection().start, local(2026, 3, 15, 10, 0));
    click(field->editor().doneButton());
    ASSERT_EQ(reported.size(), 1u);
    // The day the picker shows as its starting selection is not a pick. Done without a tap reports
    // once, with an empty list, instead of today's date.
    EXPECT_TRUE(reported[0].empty());
}

TEST_F(DateFieldsTest, CancelLeavesTheFieldsDatesAsTheyWere)
{
    const std::vector<QDateTime> original{local(2026, 3, 9, 14, 30)};
    auto* field = place(new AppDatePicker({original, QStringLiteral("Mar 09"), {}, {}, [&](const auto& d) { reported.push_back(d); }}));
    click(field->pill()->textArea());
    tapDay(field->page()->picker(), 20);
    click(field->editor().cancelButton());
    EXPECT_FALSE(field->editor().isOpen());
    // The tap on the 20th changed the open page but not the field; the field takes over a
    // selection on Done, not on each tap.
    EXPECT_EQ(field->pickedDates(), original);
    EXPECT_TRUE(reported.empty());

    // Reopened, the page shows the field's own dates, and Done reports them.
    click(field->pill()->textArea());
    EXPECT_EQ(field->page()->picker()->picker()->selection().start, original[0]);
    tapDay(field->page()->picker(), 21);
    click(field->editor().doneButton());
    ASSERT_EQ(reported.size(), 1u);
    // After a tap the reported day is midnight UTC, and the 14:30 of the date it replaces is gone.
    // The field then holds the same value it reported.
    EXPECT_EQ(reported[0], std::vector<QDateTime>{utc(2026, 3, 21)});
    EXPECT_EQ(field->pickedDates(), reported[0]);
}

TEST_F(DateFieldsTest, DoneAfterTheFirstTapOfARangeReportsThatDay)
{
    AppMultiDatePicker::Inputs in;
    in.initialDates = {local(2026, 3, 1), local(2026, 3, 7)};
    // Opens on the range view, where a first tap starts a new range instead of picking a finished
    // day.
    in.selectViewIndex = 1;
    in.onDaysPicked = [&](const auto& d) { reported.push_back(d); };
    auto* field = place(new AppMultiDatePicker(in));
    click(field->pill()->textArea());
    tapDay(field->page()->picker(), 11);
    click(field->editor().doneButton());
    ASSERT_EQ(reported.size(), 1u);
    // The tap on the 11th drops the old range and leaves the new one without an end. Done reports
    // such a range as a list of one date, not as the same day twice.
    EXPECT_EQ(reported[0], std::vector<QDateTime>{utc(2026, 3, 11)});
    EXPECT_EQ(field->pill()->width(), 182); // one day now: arrows back
}

TEST_F(DateFieldsTest, AQuickSpanClosesTheEditorAndReportsAtOnce)
{
    AppMultiDatePicker::Inputs in;
    in.initialDates = {local(2026, 3, 1)};
    in.showFastDate = true;
    in.filters = std::vector<FastDateFilter>{FastDateFilter::last7Days, FastDateFilter::year, FastDateFilter::last365days};
    // The chips belong to the range view, so the editor has to open there for the click below to
    // find one.
    in.selectViewIndex = 1;
    in.onDaysPicked = [&](const auto& d) { reported.push_back(d); };
    auto* field = place(new AppMultiDatePicker(in));
    click(field->pill()->textArea());
    test::saveWidgetPng(&window_, QStringLiteral("date_field_editor"));
    click(chip(field->page(), QStringLiteral("Last 7 Days")));
    EXPECT_FALSE(field->editor().isOpen());
    ASSERT_EQ(reported.size(), 1u);
    // Seven days back from 15 March is 8 March, so the span covers eight calendar days with both
    // ends counted. No Done is needed: the click both closes the editor and reports.
    EXPECT_EQ(reported[0], (std::vector<QDateTime>{local(2026, 3, 8), utc(2026, 3, 15)}));
    EXPECT_EQ(field->pill()->width(), 220);
}

// The pill's label is drawn white on the red: its strokes reach white, not the pale pink of
// a hairline face blended into the red.
TEST_F(DateFieldsTest, ThePillsLabelIsDrawnWhiteOnTheRed)
{
    AppMultiDatePicker::Inputs in;
    in.initialDates = {local(2026, 3, 1)};
    in.dateLabel = QStringLiteral("Today");
    auto* field = place(new AppMultiDatePicker(in));
    QWidget* text = field->pill()->textArea();
    const QImage image = field->pill()->grab().toImage();
    // The text area in the pill's own coordinates, which keeps the rest of the pill out of the
    // scan.
    const QRect area(text->mapTo(field->pill(), QPoint(0, 0)), text->size());
    int whitest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            // The grab may hold more pixels than the widget has units. On a display with ratio 2 a
            // 182-wide pill gives a 364-wide image, and x = 10 reads pixel 20.
            const QColor c = image.pixelColor(x * image.width() / field->pill()->width(), y * image.height() / field->pill()->height());
            // The smallest channel measures whiteness: white gives 255, a pale pink of (255, 180,
            // 180) only 180, and a pure red 0. The loop keeps the best pixel found.
            whitest = std::max(whitest, std::min({c.red(), c.green(), c.blue()}));
        }
    EXPECT_GE(whitest, 235) << "the label's brightest pixel";
}

} // namespace OLP_TEST_FILE
