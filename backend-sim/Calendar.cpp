/*
 * Turns moments into local dates, and dates into midnight-UTC day values and back, keeping local
 * time and UTC apart.
 */
#include "Calendar.h"

#include <QDateTime>
#include <QTimeZone>

namespace olp::sim {

QDate localDateOf(std::int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime).date();
}

std::int64_t dayValueOf(const QDate& date)
{
    return QDateTime(date, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
}

std::int64_t dayValueAt(std::int64_t seconds)
{
    // With a local zone of UTC+2, 23:30 UTC on 1 May is already 2 May, so the result is midnight
    // UTC of 2 May.
    return dayValueOf(localDateOf(seconds));
}

QDate dateOfDayValue(std::int64_t dayValue)
{
    return QDateTime::fromSecsSinceEpoch(dayValue, QTimeZone::utc()).date();
}

std::int64_t localMomentOn(const QDate& date, const QTime& time)
{
    const QDateTime at(date, time, Qt::LocalTime);
    // A wall time that a clock change skips counts from the day's first moment.
    if (!at.isValid())
        return date.startOfDay(Qt::LocalTime).toSecsSinceEpoch() + QTime(0, 0).secsTo(time);
    return at.toSecsSinceEpoch();
}

} // namespace olp::sim
