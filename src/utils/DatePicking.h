#pragma once

#include <optional>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QString>

namespace olp {

// How a picker chooses: one day that every tap replaces, or a start and an end.
enum class DatePickerMode { single_date, date_range };
// The kinds of choice a date field offers.
enum class AvailablePickerMode { oneDay, range };
// Quick spans that end today, offered as chips above the range picker.
enum class FastDateFilter { last7Days, last30days, last60days, last180days, last365days, year };

// "DatePickerMode.single_date", "AvailablePickerMode.oneDay", "FastDateFilter.last7Days".
QString toString(DatePickerMode mode);
QString toString(AvailablePickerMode mode);
QString toString(FastDateFilter filter);

// A list of picked dates as a picker reports it: [day], or [start, end] where the end is
// none right after the first tap of a new range.
using PickedDates = std::vector<std::optional<QDateTime>>;
// The dates of a list without the missing ones: [start] for a range that has only its
// first day, never [start, none].
std::vector<QDateTime> presentDates(const PickedDates& picked);

// The day rules of the application's date picker and month calendar. A day that the
// user taps is midnight UTC of its calendar date; a date that no tap replaced is kept as
// given, time of day included. Weeks begin on Sunday. "Now" is platform().clock().
namespace dates {

// The program's today: midnight UTC of the local calendar date. The visits, the schedules
// and the quick spans all count days from it.
QDateTime today();

// Midnight UTC of the date: the value of a tapped day.
QDateTime dayValue(QDate date);
// The day value of a moment's calendar date, read in the moment's own zone: a local
// midnight, a UTC midnight and a midnight at any offset of the same date give the same
// day. An invalid moment stays invalid.
QDateTime dayValueOf(const QDateTime& moment);
// Midnight local time of the date.
QDateTime localMidnight(QDate date);

bool isLeapYear(int year);
// 28 to 31.
int daysInMonth(int year, int month);
// Blank cells before the 1st in a Sunday-first week: Sunday 0 ... Saturday 6.
int firstDayOffset(int year, int month);

// Months from a to b, each read by its own year and month.
int monthDelta(const QDateTime& a, const QDateTime& b);
// Local midnight of the 1st of the month n months after the date's month (n may be negative).
QDateTime addMonthsToMonthDate(const QDateTime& date, int n);

// Page arithmetic of the month pager: page 0 is the month of `earliest`.
int monthPageCount(const QDateTime& earliest, const QDateTime& latest);
// The page of the month of `date`, kept inside the pages offered.
int monthPageOf(const QDateTime& earliest, const QDateTime& latest, const QDateTime& date);

// What a day cell of the picker's grid is.
struct DayFlags {
    bool disabled = false;
    bool start = false;
    // `end` and `inside` apply only while a range has its end (range mode, end present).
    bool rangeShown = false;
    bool end = false;
    bool inside = false;
    bool today = false;
    bool operator==(const DayFlags&) const = default;
};

// The selection a picker shows.
struct DaySelection {
    DatePickerMode mode = DatePickerMode::single_date;
    QDateTime start;
    std::optional<QDateTime> end;
    QDateTime currentDay;
    QDateTime earliest;
    QDateTime latest;
};

// The flags of a day. Enabling compares calendar dates: the day against each bound's own
// date (a day value by its date, any other moment by its local date), so the bound's day
// itself is always selectable, in every time zone.
DayFlags dayFlags(QDate day, const DaySelection& selection);

// How a day cell looks: the first rule that matches.
enum class DayLook {
    startCircle, // the start alone, or start and end on one day: a full circle
    startBand,   // the start of a range: rounded on the left
    endBand,     // the end of a range: rounded on the right
    inside,      // strictly between: a light square band
    disabled,
    today,
    plain,
};
DayLook dayLook(const DayFlags& flags);

// The list a tap on a day reports: [day] in single-date mode; in range mode [day, none]
// while the range is complete (a new range begins), else the start and the day in
// ascending order.
PickedDates tapResult(QDate tapped, const DaySelection& selection);

// A picker's selection after it took in a reported list: in range mode the start and the
// end become the list's two entries; in single-date mode only the start changes.
struct PickerChoice {
    QDateTime start;
    std::optional<QDateTime> end;
};
PickerChoice applyPicked(DatePickerMode mode, const PickerChoice& current, const PickedDates& picked);
// What "Done" returns: [start], and the end when there is one.
std::vector<QDateTime> doneResult(const PickerChoice& choice);

// Milliseconds from now until one second after the next local midnight, when the
// marking of today moves.
qint64 msUntilTodayRefresh(const QDateTime& now);

// The month calendar's grid of whole weeks, Sunday to Saturday: the midnights UTC of the
// days from the last Sunday before the 1st of the date's month (a week earlier when the
// 1st is a Sunday) to the first Saturday on or after its last day.
std::vector<QDateTime> calendarGridDays(const QDateTime& date);
// Per grid day: whether it belongs to the month the grid was built for (from the first
// 1st of the grid up to the next 1st).
std::vector<bool> inShownMonthFlags(const std::vector<QDateTime>& gridDays);
// Local midnight of the 1st of the month before (step -1) or after (step 1) the date's.
QDateTime calendarPage(const QDateTime& selectedDay, int step);

// The date built from year, month and day with overflow carried in both directions
// (day 0 is the last day of the month before, month 0 December of the year before).
QDate carriedDate(int year, int month, int day);

// The label of a quick span ("Last 7 Days", "Year to Date", ...).
QString fastDateFilterLabel(FastDateFilter filter);
// The given filters in the order the chips show them.
std::vector<FastDateFilter> fastDateFiltersInChipOrder(const std::vector<FastDateFilter>& given);
// A quick span: [local midnight of its first day, today] with today as dates::today()
// gives it. "365 Days" starts one year before today.
std::vector<QDateTime> fastDateRange(FastDateFilter filter, const QDateTime& today);

// English texts of the picker: "Fri, Mar 6", "Friday, March 6, 2026", "March 2026", "2026".
QString mediumDateText(const QDateTime& date);
QString fullDateText(const QDateTime& date);
QString monthYearText(const QDateTime& date);
QString yearText(const QDateTime& date);

} // namespace dates
} // namespace olp
