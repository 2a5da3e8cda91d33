#include "utils/DateText.h"

#include <QLocale>

namespace olp {

QString formatDatePattern(const QDateTime& dt, const QString& pattern)
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    if (!dt.isValid())
        return {};
    // A moment outside 1900 to 9999 is no date a record of this system has: it reads as
    // unknown, never as a negative or five-digit year (year 1 in local mean time falls in
    // year 0, which the toolkit writes as -1).
    if (dt.date().year() < 1900 || dt.date().year() > 9999)
        return QStringLiteral("Unknown date");
    // QLocale formats the fields as the date-time holds them, in its own zone.
    return locale.toString(dt, pattern);
}

namespace datetext {

QString formatIso8601(const QDateTime& dt)
{
    return formatDatePattern(dt, QStringLiteral("yyyy-MM-dd"));
}
QString formatIso8601HhMm(const QDateTime& dt)
{
    return formatDatePattern(dt, QStringLiteral("yyyy-MM-dd HH:mm"));
}
QString formatMmmDd(const QDateTime& dt)
{
    return formatDatePattern(dt, QStringLiteral("MMM dd"));
}
QString formatMmmDdCoYyyy(const QDateTime& dt)
{
    return formatDatePattern(dt, QStringLiteral("MMM dd, yyyy"));
}
QString formatMmmmDdYyyy(const QDateTime& dt)
{
    return formatDatePattern(dt, QStringLiteral("MMMM dd, yyyy"));
}
QString formatMmmmDdYyyyHHmm(const QDateTime& dt)
{
    return formatDatePattern(dt, QStringLiteral("MMMM dd, yyyy HH:mm"));
}
QString formatMmmmDdYyyyHhmm12(const QDateTime& dt)
{
    if (!dt.isValid())
        return {};
    const int hour = dt.time().hour() % 12 == 0 ? 12 : dt.time().hour() % 12;
    return formatDatePattern(dt, QStringLiteral("MMMM dd, yyyy ")) + QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'))
        + formatDatePattern(dt, QStringLiteral(":mm"));
}
QString formatMmDdYyyy(const QDateTime& dt)
{
    return formatDatePattern(dt, QStringLiteral("MM-dd-yyyy"));
}

bool isBetween(const std::optional<QDateTime>& date, const QDateTime& start, const QDateTime& end)
{
    if (!date)
        return false;
    constexpr qint64 msPerDay = 86'400'000;
    const qint64 fromStart = start.msecsTo(*date) / msPerDay;
    const qint64 toEnd = date->msecsTo(end) / msPerDay;
    return fromStart >= 0 && toEnd >= 0;
}

bool isSame(const QDateTime& a, const QDateTime& b)
{
    const QDateTime ma(a.date(), QTime(0, 0), Qt::LocalTime);
    const QDateTime mb(b.date(), QTime(0, 0), Qt::LocalTime);
    return ma == mb;
}

} // namespace datetext

QString DateFormatter::dateString(const QDateTime& dt) const
{
    return formatDatePattern(dt, QStringLiteral("MM/dd/yyyy"));
}
QString DateFormatter::dateString2(const QDateTime& dt) const
{
    return formatDatePattern(dt, QStringLiteral("yyyy/MM/dd"));
}
QString DateFormatter::dateTimeStringWithMonth(const QDateTime& dt) const
{
    return formatDatePattern(dt, QStringLiteral("MMM dd, yyyy HH:mm"));
}

} // namespace olp
