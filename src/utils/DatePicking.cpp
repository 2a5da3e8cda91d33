/*
 * Works out the days, ranges and month pages behind a date picker and a month calendar. A cell's
 * look comes from a selection through dayFlags and then dayLook; a tap goes through tapResult,
 * whose list applyPicked folds into the choice that doneResult returns. Tapped days are midnight
 * UTC values, while month starts and the first day of quick spans are local midnights, so day
 * matching goes by calendar date and moments are compared only for their order.
 */
#include "utils/DatePicking.h"

#include <algorithm>

#include "utils/DateText.h"
#include "utils/platform/Platform.h"

namespace olp {

QString toString(DatePickerMode mode)
{
    return QStringLiteral("DatePickerMode.") + (mode == DatePickerMode::single_date ? QStringLiteral("single_date") : QStringLiteral("date_range"));
}

QString toString(AvailablePickerMode mode)
{
    return QStringLiteral("AvailablePickerMode.") + (mode == AvailablePickerMode::oneDay ? QStringLiteral("oneDay") : QStringLiteral("range"));
}

QString toString(FastDateFilter filter)
{
    QString name;
    switch (filter) {
    case FastDateFilter::last7Days: name = QStringLiteral("last7Days"); break;
    case FastDateFilter::last30days: name = QStringLiteral("last30days"); break;
    case FastDateFilter::last60days: name = QStringLiteral("last60days"); break;
    case FastDateFilter::last180days: name = QStringLiteral("last180days"); break;
    case FastDateFilter::last365days: name = QStringLiteral("last365days"); break;
    case FastDateFilter::year: name = QStringLiteral("year"); break;
    }
    return QStringLiteral("FastDateFilter.") + name;
}

std::vector<QDateTime> presentDates(const PickedDates& picked)
{
    std::vector<QDateTime> out;
    for (const auto& d : picked)
        if (d)
            out.push_back(*d);
    return out;
}

namespace dates {

namespace {

// Division rounded down, for month counts below zero.
int floorDiv(int a, int b)
{
    // C++ division truncates toward zero: -1 / 12 is 0, and the correction makes it -1, so the
    // month left over in monthStart stays within 1 to 12.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// The 1st of a month counted from January of year 0 (year * 12 + month - 1).
QDate monthStart(int monthIndex)
{
    const int y = floorDiv(monthIndex, 12);
    return QDate(y, monthIndex - y * 12 + 1, 1);
}

// A bound of the selectable days as a calendar date: a day value (midnight UTC) stands
// for its own date, any other moment for its local date.
QDate boundDate(const QDateTime& bound)
{
    // Converting a UTC midnight to local time west of Greenwich would give the day before and
    // shift the bound by one.
    if (bound.timeSpec() == Qt::UTC && bound.time() == QTime(0, 0))
        return bound.date();
    return bound.toLocalTime().date();
}

} // namespace

QDateTime today()
{
    // At 23:30 on 6 March in a zone five hours behind UTC it is already 7 March in UTC; taking the
    // local date first gives 6 March.
    return dayValue(platform().clock().now().toLocalTime().date());
}

QDateTime dayValue(QDate date)
{
    return QDateTime(date, QTime(0, 0), Qt::UTC);
}

QDateTime dayValueOf(const QDateTime& moment)
{
    return moment.isValid() ? dayValue(moment.date()) : QDateTime();
}

QDateTime localMidnight(QDate date)
{
    return QDateTime(date, QTime(0, 0), Qt::LocalTime);
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

int firstDayOffset(int year, int month)
{
    return QDate(year, month, 1).dayOfWeek() % 7; // Qt: Monday 1 ... Sunday 7
}

int monthDelta(const QDateTime& a, const QDateTime& b)
{
    const QDate da = a.date(), db = b.date();
    return (db.year() - da.year()) * 12 + db.month() - da.month();
}

QDateTime addMonthsToMonthDate(const QDateTime& date, int n)
{
    const QDate d = date.date();
    return localMidnight(monthStart(d.year() * 12 + d.month() - 1 + n));
}

int monthPageCount(const QDateTime& earliest, const QDateTime& latest)
{
    // At least one page, even when latest lies before earliest; monthPageOf relies on it, as
    // std::clamp needs an upper bound not below 0.
    return std::max(1, monthDelta(earliest, latest) + 1);
}

int monthPageOf(const QDateTime& earliest, const QDateTime& latest, const QDateTime& date)
{
    return std::clamp(monthDelta(earliest, date), 0, monthPageCount(earliest, latest) - 1);
}

DayFlags dayFlags(QDate day, const DaySelection& s)
{
    DayFlags f;
    const QDateTime value = dayValue(day);
    // An invalid bound sets no limit on its side.
    f.disabled = (s.earliest.isValid() && day < boundDate(s.earliest)) || (s.latest.isValid() && day > boundDate(s.latest));
    f.start = s.start.isValid() && s.start.date() == day;
    f.rangeShown = s.mode == DatePickerMode::date_range && s.end.has_value();
    if (f.rangeShown) {
        f.end = s.end->date() == day;
        // This compares moments while start and end compare dates, so an edge day whose bound
        // carries another time or zone can be flagged inside too; dayLook tests the edges first
        // and hides that.
        f.inside = value > s.start && value < *s.end;
    }
    f.today = s.currentDay.isValid() && s.currentDay.date() == day;
    return f;
}

DayLook dayLook(const DayFlags& f)
{
    // Both ends on one day, or no end yet: a band would have nothing to join.
    if (f.start && (!f.rangeShown || f.end))
        return DayLook::startCircle;
    if (f.start)
        return DayLook::startBand;
    if (f.rangeShown && f.end)
        return DayLook::endBand;
    if (f.rangeShown && f.inside)
        return DayLook::inside;
    // The range looks come before this one, so a span reaching past a bound is still drawn whole.
    if (f.disabled)
        return DayLook::disabled;
    if (f.today)
        return DayLook::today;
    return DayLook::plain;
}

PickedDates tapResult(QDate tapped, const DaySelection& s)
{
    const QDateTime value = dayValue(tapped);
    if (s.mode == DatePickerMode::single_date)
        return {value};
    if (s.end)
        return {value, std::nullopt};
    // With 6 March as the start, a tap on 9 March gives [6, 9] and a tap on 2 March gives [2, 6];
    // a second tap on the 6th gives a range of one day.
    if (value > s.start)
        return {s.start, value};
    return {value, s.start};
}

PickerChoice applyPicked(DatePickerMode mode, const PickerChoice& current, const PickedDates& picked)
{
    // A list without a first day changes nothing, and front() must not be read on an empty one.
    if (picked.empty() || !picked.front())
        return current;
    PickerChoice next = current;
    next.start = *picked.front();
    if (mode == DatePickerMode::date_range)
        next.end = picked.size() > 1 ? picked[1] : std::nullopt;
    return next;
}

std::vector<QDateTime> doneResult(const PickerChoice& choice)
{
    std::vector<QDateTime> out{choice.start};
    if (choice.end)
        out.push_back(*choice.end);
    return out;
}

qint64 msUntilTodayRefresh(const QDateTime& now)
{
    // From 23:59:30 the result is 30,000 ms plus the extra 1,000, so a wait of that length ends
    // after the date has changed.
    const QDateTime next = localMidnight(now.toLocalTime().date().addDays(1));
    return now.msecsTo(next) + 1000;
}

std::vector<QDateTime> calendarGridDays(const QDateTime& date)
{
    const QDate d = date.date();
    const QDate first(d.year(), d.month(), 1);
    const QDate start = first.addDays(-first.dayOfWeek());
    const QDate last(d.year(), d.month(), daysInMonth(d.year(), d.month()));
    // For March 2026 the 1st is a Sunday, so the grid starts on 22 February; the 31st is a Tuesday
    // (2), (6 - 2 + 7) % 7 is 4, and it ends on 4 April: 42 days.
    const QDate end = last.addDays((6 - last.dayOfWeek() + 7) % 7);
    const qint64 count = (start.daysTo(end) + 1) / 7 * 7; // whole weeks only
    std::vector<QDateTime> days;
    days.reserve(static_cast<std::size_t>(count));
    for (qint64 i = 0; i < count; ++i)
        days.push_back(dayValue(start.addDays(i)));
    return days;
}

std::vector<bool> inShownMonthFlags(const std::vector<QDateTime>& gridDays)
{
    std::vector<bool> flags;
    flags.reserve(gridDays.size());
    bool started = false, ended = false;
    for (const auto& day : gridDays) {
        // Tested before started is set, so the first 1st opens the month and only the next one
        // closes it.
        if (started && day.date().day() == 1)
            ended = true;
        if (day.date().day() == 1)
            started = true;
        flags.push_back(started && !ended);
    }
    return flags;
}

QDateTime calendarPage(const QDateTime& selectedDay, int step)
{
    const QDate d = selectedDay.date();
    // Stepping from the 1st avoids the clamping addMonths does when the target month is too short
    // for the day.
    return localMidnight(QDate(d.year(), d.month(), 1).addMonths(step));
}

QDate carriedDate(int year, int month, int day)
{
    // Starting at the month's first day lets the rest overflow: 31 February 2026 becomes 1
    // February plus 30 days, which is 3 March.
    return monthStart(year * 12 + month - 1).addDays(day - 1);
}

QString fastDateFilterLabel(FastDateFilter filter)
{
    switch (filter) {
    case FastDateFilter::last7Days: return QStringLiteral("Last 7 Days");
    case FastDateFilter::last30days: return QStringLiteral("Last 30 Days");
    case FastDateFilter::year: return QStringLiteral("Year to Date");
    case FastDateFilter::last60days: return QStringLiteral("60 Days");
    case FastDateFilter::last180days: return QStringLiteral("180 Days");
    case FastDateFilter::last365days: return QStringLiteral("365 Days");
    }
    return {};
}

std::vector<FastDateFilter> fastDateFiltersInChipOrder(const std::vector<FastDateFilter>& given)
{
    static constexpr FastDateFilter kOrder[] = {FastDateFilter::last7Days,  FastDateFilter::last30days,
                                                FastDateFilter::year,       FastDateFilter::last60days,
                                                FastDateFilter::last180days, FastDateFilter::last365days};
    std::vector<FastDateFilter> out;
    // Walking the fixed order rather than the given list also drops duplicates.
    for (FastDateFilter f : kOrder)
        if (std::find(given.begin(), given.end(), f) != given.end())
            out.push_back(f);
    return out;
}

std::vector<QDateTime> fastDateRange(FastDateFilter filter, const QDateTime& today)
{
    const QDate t = today.date();
    const int y = t.year(), m = t.month(), d = t.day();
    QDate first;
    switch (filter) {
    case FastDateFilter::last7Days: first = carriedDate(y, m, d - 7); break;
    // The month-based spans step by calendar months, not by 30 days: from 6 March back to 6
    // February.
    case FastDateFilter::last30days: first = carriedDate(y, m - 1, d); break;
    case FastDateFilter::year: first = QDate(y, 1, 1); break;
    case FastDateFilter::last60days: first = carriedDate(y, m - 2, d); break;
    // In March, m - 6 is -3, which carriedDate reads as September of the year before.
    case FastDateFilter::last180days: first = carriedDate(y, m - 6, d); break;
    case FastDateFilter::last365days: first = carriedDate(y - 1, m, d); break;
    }
    return {localMidnight(first), today};
}

QString mediumDateText(const QDateTime& date)
{
    return formatDatePattern(date, QStringLiteral("ddd, MMM d"));
}

QString fullDateText(const QDateTime& date)
{
    return formatDatePattern(date, QStringLiteral("dddd, MMMM d, yyyy"));
}

QString monthYearText(const QDateTime& date)
{
    return formatDatePattern(date, QStringLiteral("MMMM yyyy"));
}

QString yearText(const QDateTime& date)
{
    return formatDatePattern(date, QStringLiteral("yyyy"));
}

} // namespace dates
} // namespace olp
