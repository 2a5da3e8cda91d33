/*
 * Converts between protobuf timestamps and QDateTime, and compares and hashes date-times by
 * instant and time spec. sameDateTime and dateTimeHash depend on each other: values the first
 * calls equal must hash alike, so a change to one has to be carried into the other.
 */
#include "models/Timestamps.h"

#include <functional>

#include "ProtoTime.h"
#include "utils/DateText.h"

namespace olp {

QDateTime localFromSeconds(std::int64_t seconds)
{
    return QDateTime::fromMSecsSinceEpoch(seconds * 1000, Qt::LocalTime);
}

QDateTime utcFromSeconds(std::int64_t seconds)
{
    return QDateTime::fromMSecsSinceEpoch(seconds * 1000, Qt::UTC);
}

QDateTime localDateTime(const Timestamp& ts)
{
    return proto::localDateTime(ts);
}

QDateTime utcDateTime(const Timestamp& ts)
{
    return proto::utcDateTime(ts);
}

std::optional<QDateTime> localOrAbsent(const Timestamp& ts)
{
    // Only the seconds are tested, so 0 seconds with nanos set is absent too.
    if (ts.seconds() == 0)
        return std::nullopt;
    return localDateTime(ts);
}

std::optional<QDateTime> utcOrAbsent(const Timestamp& ts)
{
    if (ts.seconds() == 0)
        return std::nullopt;
    return utcDateTime(ts);
}

Timestamp toTimestamp(const QDateTime& dt)
{
    // Milliseconds / 1000 toward zero is the same as microseconds / 1,000,000.
    return proto::timestampFromDateTime(dt, true);
}

QString dateText(const QDateTime& dt)
{
    return datetext::formatIso8601(dt);
}

bool sameDateTime(const QDateTime& a, const QDateTime& b)
{
    // Validity is settled before the instants are compared: two invalid date-times are equal, an
    // invalid and a valid one are not.
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    return a.timeSpec() == b.timeSpec() && a.toMSecsSinceEpoch() == b.toMSecsSinceEpoch();
}

bool sameDateTime(const std::optional<QDateTime>& a, const std::optional<QDateTime>& b)
{
    if (!a || !b)
        return a.has_value() == b.has_value();
    return sameDateTime(*a, *b);
}

std::size_t dateTimeHash(const std::optional<QDateTime>& dt)
{
    // Absent and invalid share a hash although sameDateTime tells them apart; such a collision is
    // allowed, different hashes for equal values are not.
    if (!dt || !dt->isValid())
        return 0x9e3779b9u;
    const std::size_t h = std::hash<qint64>{}(dt->toMSecsSinceEpoch());
    return h * 31u + static_cast<std::size_t>(dt->timeSpec()) + 1u;
}

} // namespace olp
