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
    return dayValueOf(localDateOf(seconds));
}

} // namespace olp::sim
