// The day rules of the date pickers and the month calendar, in Chicago and east of UTC.
#include <gtest/gtest.h>

#include "support/ScopedTimeZone.h"
#include "support/TestPlatform.h"
#include "utils/DatePicking.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::dates;
using olp::test::ScopedTimeZone;

namespace {

// The moment this stands for depends on the zone in force, so the tests that loop over zones build
// their values inside the loop, after the zone is switched.
QDateTime local(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime);
}
// With the default time this is midnight UTC, the form in which tapped days are returned. Read as
// local time in Chicago, such a value falls on the evening before, so its date must be taken from
// the value itself.
QDateTime utc(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC);
}

// The zones every rule that reads local time is checked in.
const char* const kZones[] = {"America/Chicago", "Asia/Tokyo"};

} // namespace

// Guards the other tests: if switching the zone had no effect, the loops over zones would run
// twice in the same one and prove little. Tokyo is nine hours ahead, so 09:00 there is midnight
// UTC.
TEST(DatePickingTest, TheLocalTimeZoneCanBeSwitchedInATest)
{
    ScopedTimeZone tokyo("Asia/Tokyo");
    EXPECT_EQ(local(2026, 3, 6, 9).toUTC(), utc(2026, 3, 6, 0));
}

// The type name and a dot are part of the text, so renaming an enumerator or its type changes the
// string that callers receive.
TEST(DatePickingTest, EnumerationTexts)
{
    EXPECT_EQ(toString(DatePickerMode::single_date), QStringLiteral("DatePickerMode.single_date"));
    EXPECT_EQ(toString(DatePickerMode::date_range), QStringLiteral("DatePickerMode.date_range"));
    EXPECT_EQ(toString(AvailablePickerMode::oneDay), QStringLiteral("AvailablePickerMode.oneDay"));
    EXPECT_EQ(toString(FastDateFilter::last30days), QStringLiteral("FastDateFilter.last30days"));
}

// The century years matter most: 1900 and 2100 divide by 100 but not by 400 and have 28 days in
// February, while 2000 divides by 400 and has 29. A plain test for division by four would fail on
// both of the former.
TEST(DatePickingTest, DaysInMonthAndLeapYears)
{
    struct Case {
        int year, month, days;
    };
    for (const Case& c : {Case{2100, 2, 28}, Case{2000, 2, 29}, Case{2028, 2, 29}, Case{2026, 2, 28}, Case{2026, 4, 30},
                          Case{2026, 12, 31}, Case{2026, 1, 31}, Case{1900, 2, 28}}) {
        SCOPED_TRACE(QString::number(c.year).toStdString() + "-" + std::to_string(c.month));
        EXPECT_EQ(daysInMonth(c.year, c.month), c.days);
    }
}

// The offset is the number of blank cells before the 1st in a week that starts on Sunday, so it
// runs from 0 to 6. Qt numbers Sunday as 7, which is why the Sunday case is worth pinning.
TEST(DatePickingTest, SundayFirstOffset)
{
    EXPECT_EQ(firstDayOffset(2026, 3), 0); // 1 March 2026 is a Sunday: no blank cell
    EXPECT_EQ(firstDayOffset(2026, 8), 6); // 1 August 2026 is a Saturday: six blanks
    EXPECT_EQ(firstDayOffset(2026, 1), 4); // a Thursday
    EXPECT_EQ(firstDayOffset(2027, 2), 1); // a Monday
}

// With months counted from zero, January 2026 minus 13 is -13, which must split into two years
// back and month 11: December 2024. Division that truncates toward zero would give one year back
// and a negative month.
TEST(DatePickingTest, MonthArithmeticRoundsDownForNegativeSteps)
{
    struct Case {
        QDate from;
        int n;
        QDate month;
    };
    const Case cases[] = {
        {QDate(2026, 3, 15), 0, QDate(2026, 3, 1)},   {QDate(2026, 3, 15), -1, QDate(2026, 2, 1)},
        {QDate(2026, 1, 10), -1, QDate(2025, 12, 1)}, {QDate(2026, 1, 31), -13, QDate(2024, 12, 1)},
        {QDate(2026, 1, 1), -12, QDate(2025, 1, 1)},  {QDate(2026, 11, 30), 2, QDate(2027, 1, 1)},
        {QDate(2026, 12, 1), 12, QDate(2027, 12, 1)}, {QDate(2026, 12, 1), 13, QDate(2028, 1, 1)},
        {QDate(2026, 6, 1), -6, QDate(2025, 12, 1)},  {QDate(2026, 6, 1), -18, QDate(2024, 12, 1)},
    };
    for (const char* zone : kZones) {
        ScopedTimeZone tz(zone);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(zone) + " " + c.from.toString(Qt::ISODate).toStdString() + " " + std::to_string(c.n));
            // The time of day and the day of the month are both discarded: 15:30 on the 31st leads
            // to midnight on the 1st. Dropping the day first also keeps a short target month from
            // spilling over into the next one.
            const QDateTime got = addMonthsToMonthDate(QDateTime(c.from, QTime(15, 30), Qt::LocalTime), c.n);
            EXPECT_EQ(got, local(c.month.year(), c.month.month(), 1));
            // Equality of QDateTime values compares moments, so a UTC value for the same moment
            // would pass the line above. The kind of time has to be checked on its own.
            EXPECT_EQ(got.timeSpec(), Qt::LocalTime);
            // monthDelta must undo the step for each row, negative ones included, since page
            // numbers and months are converted both ways.
            EXPECT_EQ(monthDelta(QDateTime(c.from, QTime(), Qt::LocalTime), got), c.n);
        }
    }
}

// Pages count calendar months, not spans of days: 20 November to 3 February touches four months,
// numbered 0 to 3, so January is page 2. A month outside the bounds is held at the nearest end,
// here 0 or 3.
TEST(DatePickingTest, MonthPagesStayInsideTheBounds)
{
    const QDateTime earliest = local(2025, 11, 20), latest = local(2026, 2, 3);
    EXPECT_EQ(monthPageCount(earliest, latest), 4);
    EXPECT_EQ(monthPageOf(earliest, latest, local(2026, 1, 9)), 2);
    EXPECT_EQ(monthPageOf(earliest, latest, local(2024, 1, 9)), 0);
    EXPECT_EQ(monthPageOf(earliest, latest, local(2027, 1, 9)), 3);
    // One month, or bounds the wrong way round: a single page.
    EXPECT_EQ(monthPageCount(local(2026, 3, 1), local(2026, 3, 31)), 1);
    // A count of zero or less would leave a pager without a page, so the floor is one even when
    // the latest date lies before the earliest.
    EXPECT_EQ(monthPageCount(local(2026, 3, 1), local(2025, 3, 31)), 1);
}

TEST(DatePickingTest, BoundsCompareCalendarDatesInEveryZone)
{
    // The bounds are moments of the local clock; the day of each bound stays selectable and
    // the days beyond it do not, whatever the time of day and the zone.
    for (const char* zone : kZones) {
        ScopedTimeZone tz(zone);
        // The hours are chosen so that the local and the UTC date part company. At 23:30 on 6
        // March in Chicago it is already the 7th in UTC, and at 01:30 in Tokyo it is still the
        // 5th. Comparing UTC dates would then shift a bound by a day.
        for (int hour : {0, 1, 8, 12, 17, 23}) {
            SCOPED_TRACE(std::string(zone) + " at " + std::to_string(hour));
            DaySelection s;
            s.start = local(2026, 3, 1);
            s.earliest = local(2026, 2, 10, hour, 30);
            s.latest = local(2026, 3, 6, hour, 30);
            EXPECT_TRUE(dayFlags(QDate(2026, 2, 9), s).disabled);
            EXPECT_FALSE(dayFlags(QDate(2026, 2, 10), s).disabled);
            EXPECT_FALSE(dayFlags(QDate(2026, 3, 6), s).disabled);
            EXPECT_TRUE(dayFlags(QDate(2026, 3, 7), s).disabled);
        }
    }
    // A bound given as a day value (midnight UTC) stands for its own date, also west of UTC.
    DaySelection s;
    // All three values are midnight UTC here. The start lies before the earliest day and is still
    // reported as disabled, so being selected does not exempt a day from the bounds.
    s.start = utc(2026, 3, 1);
    s.earliest = utc(2026, 3, 2);
    s.latest = utc(2026, 3, 6);
    EXPECT_TRUE(dayFlags(QDate(2026, 3, 1), s).disabled);
    EXPECT_FALSE(dayFlags(QDate(2026, 3, 2), s).disabled);
    EXPECT_FALSE(dayFlags(QDate(2026, 3, 6), s).disabled);
    EXPECT_TRUE(dayFlags(QDate(2026, 3, 7), s).disabled);
}

// The local date of the latest moment counts. Going by its UTC date, the 5th, the current day
// could not be picked in Tokyo until nine in the morning.
TEST(DatePickingTest, TodayIsSelectableEastOfUtcWhenTheLatestDayIsNow)
{
    ScopedTimeZone tokyo("Asia/Tokyo");
    DaySelection s;
    s.start = local(2026, 3, 1);
    s.latest = local(2026, 3, 6, 7, 0); // 22:00 UTC the day before
    EXPECT_FALSE(dayFlags(QDate(2026, 3, 6), s).disabled);
}

// Each check runs through two steps: dayFlags gathers independent facts about a day, and dayLook
// reduces them to the one look that is drawn.
TEST(DatePickingTest, StartEndInsideAndToday)
{
    DaySelection s;
    s.mode = DatePickerMode::date_range;
    // The start is a day value and the end is a local moment, to show that each contributes its
    // own date and the two kinds can be mixed in one range.
    s.start = utc(2026, 3, 4);
    s.end = local(2026, 3, 9, 18, 0); // a date given with a time of day keeps its own date
    s.currentDay = local(2026, 3, 12, 10, 0);
    s.earliest = local(2025, 3, 1);
    s.latest = local(2027, 3, 1);
    struct Case {
        int day;
        DayLook look;
    };
    // The days strictly between the ends read as inside, so 5 and 8 do while 4 and 9 get the
    // bands. Today gets its own look only because the 12th lies outside the range.
    for (const Case& c : {Case{3, DayLook::plain}, Case{4, DayLook::startBand}, Case{5, DayLook::inside},
                          Case{8, DayLook::inside}, Case{9, DayLook::endBand}, Case{10, DayLook::plain},
                          Case{12, DayLook::today}}) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(dayLook(dayFlags(QDate(2026, 3, c.day), s)), c.look);
    }

    // Without an end, or in single-date mode, the start is a full circle and nothing is inside.
    s.end.reset();
    EXPECT_EQ(dayLook(dayFlags(QDate(2026, 3, 4), s)), DayLook::startCircle);
    EXPECT_EQ(dayLook(dayFlags(QDate(2026, 3, 5), s)), DayLook::plain);
    s.mode = DatePickerMode::single_date;
    // The end is put back on purpose: in single-date mode it must be ignored although it is
    // present, so the 9th stays plain.
    s.end = local(2026, 3, 9);
    EXPECT_EQ(dayLook(dayFlags(QDate(2026, 3, 4), s)), DayLook::startCircle);
    EXPECT_EQ(dayLook(dayFlags(QDate(2026, 3, 9), s)), DayLook::plain);

    // A range on one day is one circle; a disabled day outside the range reads disabled.
    s.mode = DatePickerMode::date_range;
    s.end = utc(2026, 3, 4);
    EXPECT_EQ(dayLook(dayFlags(QDate(2026, 3, 4), s)), DayLook::startCircle);
    s.latest = local(2026, 3, 10);
    // Lowering the latest day to the 10th puts the 11th past the bound. It is neither in the range
    // nor today, so no other look competes with the disabled one.
    EXPECT_EQ(dayLook(dayFlags(QDate(2026, 3, 11), s)), DayLook::disabled);
}

// A tap returns the new dates and does not change the selection itself. The list has one entry in
// single-date mode and two in range mode, where an empty second entry means that the range has
// just been started.
TEST(DatePickingTest, TapsInBothModes)
{
    const QDateTime start = local(2026, 3, 10, 14, 25); // an untouched start keeps its time
    DaySelection s;
    s.start = start;
    // Each row replaces the mode and the end, while the start stays the same for the whole table.
    // Rows with an end in range mode stand for a finished range, which the next tap abandons.
    struct Case {
        const char* what;
        DatePickerMode mode;
        std::optional<QDateTime> end;
        int tappedDay;
        PickedDates expected;
    };
    const Case cases[] = {
        {"single", DatePickerMode::single_date, std::nullopt, 3, {utc(2026, 3, 3)}},
        {"single with an end", DatePickerMode::single_date, local(2026, 3, 20), 25, {utc(2026, 3, 25)}},
        {"range complete: a new range", DatePickerMode::date_range, local(2026, 3, 20), 25, {utc(2026, 3, 25), std::nullopt}},
        {"range: a later day", DatePickerMode::date_range, std::nullopt, 12, {start, utc(2026, 3, 12)}},
        {"range: an earlier day", DatePickerMode::date_range, std::nullopt, 2, {utc(2026, 3, 2), start}},
        // The tapped day's midnight UTC is before the start's moment in Chicago.
        {"range: the start's day", DatePickerMode::date_range, std::nullopt, 10, {utc(2026, 3, 10), start}},
    };
    // The order of a range follows the moments, not the dates. Tapping the 10th gives midnight
    // UTC, which is 19:00 on the 9th in Chicago and so before the start at 14:25; the tapped value
    // comes first and the old start, with its time, becomes the end.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        s.mode = c.mode;
        s.end = c.end;
        EXPECT_EQ(tapResult(QDate(2026, 3, c.tappedDay), s), c.expected);
    }

    // A start that came from a tap, tapped again, gives two equal dates.
    s.mode = DatePickerMode::date_range;
    // Now the start is itself midnight UTC, so the tapped moment equals it and neither comes
    // first. The tap must still finish the range instead of leaving its end empty.
    s.start = utc(2026, 3, 10);
    s.end.reset();
    EXPECT_EQ(tapResult(QDate(2026, 3, 10), s), (PickedDates{utc(2026, 3, 10), utc(2026, 3, 10)}));
}

// Follows the state of an open picker: applyPicked merges the result of a tap into the current
// choice, and doneResult turns that choice into the list handed back.
TEST(DatePickingTest, PicksAndDone)
{
    const PickerChoice opened{local(2026, 3, 1, 9, 0), local(2026, 3, 7, 9, 0)};
    // Done before any tap gives the dates exactly as given.
    EXPECT_EQ(doneResult(opened), (std::vector<QDateTime>{local(2026, 3, 1, 9, 0), local(2026, 3, 7, 9, 0)}));

    // The list has a single entry, so there is nothing to say about the end. That differs from a
    // second entry that is present but empty, which clears it in range mode below.
    const auto single = applyPicked(DatePickerMode::single_date, opened, {utc(2026, 3, 3)});
    EXPECT_EQ(single.start, utc(2026, 3, 3));
    EXPECT_EQ(single.end, local(2026, 3, 7, 9, 0)); // single-date mode leaves the end alone

    const auto firstTap = applyPicked(DatePickerMode::date_range, opened, {utc(2026, 3, 3), std::nullopt});
    EXPECT_EQ(firstTap.start, utc(2026, 3, 3));
    EXPECT_FALSE(firstTap.end.has_value());
    // A range with only its first day reports that one day.
    EXPECT_EQ(doneResult(firstTap), std::vector<QDateTime>{utc(2026, 3, 3)});
    // Empty entries are dropped rather than passed on, so receivers get a plain list of dates
    // whose length may be one.
    EXPECT_EQ(presentDates({utc(2026, 3, 3), std::nullopt}), std::vector<QDateTime>{utc(2026, 3, 3)});

    // An empty list means that nothing was picked and must leave the start as it was; reading its
    // first entry unchecked would go out of range.
    EXPECT_EQ(applyPicked(DatePickerMode::date_range, opened, {}).start, opened.start);
}

// The wait is the time to the next local midnight plus one second, so that the refresh lands on
// the new day. From 23:59 that is 60,000 + 1,000 ms. On 8 March the wait is 82,801,000 ms instead
// of 86,401,000, so the next midnight has to be found by date, not by adding 24 hours.
TEST(DatePickingTest, TodaysMarkMovesOneSecondAfterLocalMidnight)
{
    for (const char* zone : kZones) {
        ScopedTimeZone tz(zone);
        SCOPED_TRACE(zone);
        EXPECT_EQ(msUntilTodayRefresh(local(2026, 3, 6, 23, 59)), 61'000);
        EXPECT_EQ(msUntilTodayRefresh(local(2026, 3, 6, 0, 0)), 86'401'000);
    }
    // Across the spring change of the clocks in Chicago the day has 23 hours.
    EXPECT_EQ(msUntilTodayRefresh(local(2026, 3, 8, 0, 0)), 23 * 3'600'000 + 1000);
}

TEST(DatePickingTest, CalendarGridsAreWholeWeeksOfUtcMidnights)
{
    // The month is given by an arbitrary day in it, the first and last are the corner cells, and
    // weeks times seven is the number of cells. February 2026 has 7 leading days plus its own 28,
    // which makes 35 cells or five weeks.
    struct Case {
        QDate month;
        QDate first, last;
        int weeks;
    };
    const Case cases[] = {
        // The 1st on a Sunday: a whole week of the month before; the last day a Saturday.
        {QDate(2026, 2, 14), QDate(2026, 1, 25), QDate(2026, 2, 28), 5},
        {QDate(2026, 3, 31), QDate(2026, 2, 22), QDate(2026, 4, 4), 6},
        // The 1st on a Saturday, the last day a Monday.
        {QDate(2026, 8, 1), QDate(2026, 7, 26), QDate(2026, 9, 5), 6},
        {QDate(2026, 5, 20), QDate(2026, 4, 26), QDate(2026, 6, 6), 6},
        {QDate(2027, 2, 1), QDate(2027, 1, 31), QDate(2027, 3, 6), 5},
        // A last day on a Sunday runs to the Saturday six days later.
        {QDate(2026, 5, 1), QDate(2026, 4, 26), QDate(2026, 6, 6), 6},
    };
    for (const char* zone : kZones) {
        ScopedTimeZone tz(zone);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(zone) + " " + c.month.toString(Qt::ISODate).toStdString());
            // The late hour is deliberate: 23:30 on 31 March in Chicago is already April in UTC.
            // The month shown must come from the local date, although the cells themselves are UTC
            // midnights.
            const auto days = calendarGridDays(QDateTime(c.month, QTime(23, 30), Qt::LocalTime));
            ASSERT_EQ(days.size(), static_cast<std::size_t>(c.weeks * 7));
            EXPECT_EQ(days.front(), utc(c.first.year(), c.first.month(), c.first.day()));
            EXPECT_EQ(days.back(), utc(c.last.year(), c.last.month(), c.last.day()));
            // Comparing the corners only proves their moments. Each cell is checked for UTC and
            // for 00:00, since a grid stepped in local time could slip by an hour where the clocks
            // change.
            for (const auto& d : days) {
                EXPECT_EQ(d.timeSpec(), Qt::UTC);
                EXPECT_EQ(d.time(), QTime(0, 0));
            }
            // Qt counts the days of the week from Monday as 1, so 7 is Sunday.
            EXPECT_EQ(days.front().date().dayOfWeek(), 7);
            // The function receives the cells and no month, so it has to tell the shown month from
            // the grid alone. The answer is one flag for each cell, in the same order.
            const auto inMonth = inShownMonthFlags(days);
            for (std::size_t i = 0; i < days.size(); ++i)
                EXPECT_EQ(inMonth[i], days[i].date().month() == c.month.month()) << days[i].date().toString(Qt::ISODate).toStdString();
        }
    }
    // A last day on a Sunday: 31 May 2026.
    EXPECT_EQ(calendarGridDays(local(2026, 5, 3)).back(), utc(2026, 6, 6));
}

// Starting from the 31st is the case to watch: stepping the month while keeping the day would ask
// for dates that some months lack. Going straight to the 1st avoids that, and the result is local
// midnight even when the input is in UTC.
TEST(DatePickingTest, CalendarPagesGoToTheFirstOfTheNextOrPreviousMonth)
{
    EXPECT_EQ(calendarPage(local(2026, 12, 18, 9, 30), 1), local(2027, 1, 1));
    EXPECT_EQ(calendarPage(local(2026, 1, 31), -1), local(2025, 12, 1));
    EXPECT_EQ(calendarPage(utc(2026, 3, 31), -1), local(2026, 2, 1));
}

// Surplus days run on into the next month instead of being cut to its end: 31 February 2026 is
// three days past the 28th, so 3 March, and in a leap year 2 March. Counting works backward too:
// day 0 is the last day of the month before, month 0 is the previous December and month -5 the
// previous July.
TEST(DatePickingTest, CarriedDates)
{
    EXPECT_EQ(carriedDate(2026, 2, 31), QDate(2026, 3, 3));
    EXPECT_EQ(carriedDate(2028, 2, 31), QDate(2028, 3, 2));
    EXPECT_EQ(carriedDate(2026, 1, 3 - 7), QDate(2025, 12, 27));
    EXPECT_EQ(carriedDate(2026, 0, 15), QDate(2025, 12, 15));
    EXPECT_EQ(carriedDate(2026, -5, 15), QDate(2025, 7, 15));
    EXPECT_EQ(carriedDate(2026, 1, 0), QDate(2025, 12, 31));
}

TEST(DatePickingTest, TodayIsUtcMidnightOfTheLocalDate)
{
    for (const char* zone : kZones) {
        ScopedTimeZone tz(zone);
        // The platform scope supplies a clock that the test can set, so the answer does not depend
        // on the day the test runs. It is made anew for each zone.
        test::TestPlatformScope scope;
        // Just after local midnight and just before it: the local date in every zone.
        scope.clock->set(local(2026, 3, 15, 0, 5));
        EXPECT_EQ(today(), utc(2026, 3, 15)) << zone;
        scope.clock->set(local(2026, 3, 15, 23, 55));
        EXPECT_EQ(today(), utc(2026, 3, 15)) << zone;
        // The same moment given in UTC: for Chicago this reads 04:55 on the 16th. The clock's
        // value must be converted to local time before its date is taken.
        scope.clock->set(local(2026, 3, 15, 23, 55).toUTC());
        EXPECT_EQ(today(), utc(2026, 3, 15)) << zone;
    }
}

// Apart from the seven-day range, these step by calendar units despite their names: 30, 60 and 180
// days go back one, two and six months, and 365 days one year. Days that do not exist carry over,
// so 31 March less a month is 31 February, hence 3 March, and 29 February 2028 less a year is 1
// March 2027.
TEST(DatePickingTest, QuickRanges)
{
    struct Case {
        QDate today;
        FastDateFilter filter;
        QDate first;
    };
    const Case cases[] = {
        {QDate(2026, 3, 15), FastDateFilter::last7Days, QDate(2026, 3, 8)},
        {QDate(2026, 3, 15), FastDateFilter::last30days, QDate(2026, 2, 15)},
        {QDate(2026, 3, 15), FastDateFilter::last60days, QDate(2026, 1, 15)},
        {QDate(2026, 3, 15), FastDateFilter::last180days, QDate(2025, 9, 15)},
        {QDate(2026, 3, 15), FastDateFilter::year, QDate(2026, 1, 1)},
        {QDate(2026, 3, 15), FastDateFilter::last365days, QDate(2025, 3, 15)},
        {QDate(2026, 3, 31), FastDateFilter::last30days, QDate(2026, 3, 3)},
        {QDate(2028, 3, 31), FastDateFilter::last30days, QDate(2028, 3, 2)},
        {QDate(2026, 3, 31), FastDateFilter::last180days, QDate(2025, 10, 1)},
        {QDate(2026, 3, 31), FastDateFilter::last60days, QDate(2026, 1, 31)},
        {QDate(2028, 2, 29), FastDateFilter::last365days, QDate(2027, 3, 1)},
        {QDate(2026, 1, 3), FastDateFilter::last7Days, QDate(2025, 12, 27)},
        {QDate(2026, 1, 3), FastDateFilter::last30days, QDate(2025, 12, 3)},
        {QDate(2026, 1, 3), FastDateFilter::year, QDate(2026, 1, 1)},
        {QDate(2026, 1, 3), FastDateFilter::last365days, QDate(2025, 1, 3)},
    };
    for (const char* zone : kZones) {
        ScopedTimeZone tz(zone);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(zone) + " " + c.today.toString(Qt::ISODate).toStdString() + " " +
                         toString(c.filter).toStdString());
            const QDateTime t = dayValue(c.today);
            const auto span = fastDateRange(c.filter, t);
            ASSERT_EQ(span.size(), 2u);
            // The two ends are of different kinds: the first is midnight local time, while the
            // last is the day value passed in, returned unchanged. Turning both into the same kind
            // would shift one of them by the zone's offset.
            EXPECT_EQ(span[0], QDateTime(c.first, QTime(0, 0), Qt::LocalTime));
            EXPECT_EQ(span[1], t);
        }
    }
}

// The input order is scrambled on purpose, because the chips follow a fixed order of their own.
// Year to Date stands third, between 30 and 60 days, so sorting by length of the range would not
// reproduce it.
TEST(DatePickingTest, QuickRangeChipsInTheirOrder)
{
    const auto all = fastDateFiltersInChipOrder({FastDateFilter::last365days, FastDateFilter::year, FastDateFilter::last60days,
                                                 FastDateFilter::last7Days, FastDateFilter::last180days,
                                                 FastDateFilter::last30days});
    QStringList labels;
    for (auto f : all)
        labels << fastDateFilterLabel(f);
    EXPECT_EQ(labels, (QStringList{"Last 7 Days", "Last 30 Days", "Year to Date", "60 Days", "180 Days", "365 Days"}));
    // A subset keeps the same relative order, and filters that were not asked for are not added.
    EXPECT_EQ(fastDateFiltersInChipOrder({FastDateFilter::year, FastDateFilter::last7Days}),
              (std::vector<FastDateFilter>{FastDateFilter::last7Days, FastDateFilter::year}));
}

TEST(DatePickingTest, EnglishTexts)
{
    // The printed date is the one the value itself carries. Converted to local time in Chicago,
    // midnight UTC on the 6th would print as Thursday the 5th.
    EXPECT_EQ(mediumDateText(utc(2026, 3, 6)), QStringLiteral("Fri, Mar 6"));
    EXPECT_EQ(fullDateText(utc(2026, 3, 6)), QStringLiteral("Friday, March 6, 2026"));
    EXPECT_EQ(monthYearText(local(2026, 3, 1)), QStringLiteral("March 2026"));
    EXPECT_EQ(yearText(utc(2026, 3, 6)), QStringLiteral("2026"));
}

} // namespace OLP_TEST_FILE
