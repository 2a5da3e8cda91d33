#pragma once

#include <optional>

#include <QDateTime>
#include <QString>

namespace olp {

// Fixed date texts with English month names. Each formats the date-time's own fields:
// a UTC value is not turned into local time, nor a local one into UTC.
namespace datetext {

QString formatIso8601(const QDateTime& dt);           // 2023-03-07
QString formatIso8601HhMm(const QDateTime& dt);       // 2023-03-07 14:05
QString formatMmmDd(const QDateTime& dt);             // Mar 07
QString formatMmmDdCoYyyy(const QDateTime& dt);       // Mar 07, 2023
QString formatMmmmDdYyyy(const QDateTime& dt);        // March 07, 2023
QString formatMmmmDdYyyyHHmm(const QDateTime& dt);    // March 07, 2023 14:05
// The 12-hour clock with no day-half marker (QLocale's "hh" alone counts 0 to 23).
QString formatMmmmDdYyyyHhmm12(const QDateTime& dt);  // March 07, 2023 02:05
QString formatMmDdYyyy(const QDateTime& dt);          // 03-07-2023

// True when the date lies between start and end, counting whole days truncated toward
// zero: up to a day (less a millisecond) outside either end still counts. None is false.
bool isBetween(const std::optional<QDateTime>& date, const QDateTime& start, const QDateTime& end);
// True when both fall on the same calendar day (each by its own year, month and day).
bool isSame(const QDateTime& a, const QDateTime& b);

} // namespace datetext

class DateFormatter {
public:
    QString dateString(const QDateTime& dt) const;              // 03/07/2023
    QString dateString2(const QDateTime& dt) const;             // 2023/03/07
    QString dateTimeStringWithMonth(const QDateTime& dt) const; // Mar 07, 2023 14:05
};

// The date-time's fields in a pattern of QLocale (English, United States); "Unknown date"
// for a moment before 1900 or after 9999, "" for an invalid one.
QString formatDatePattern(const QDateTime& dt, const QString& pattern);

} // namespace olp
