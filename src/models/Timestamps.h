#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include <QDateTime>
#include <QString>

#include <google/protobuf/timestamp.pb.h>

// The timestamps of messages as date-times and back, and the equality of date-times.
//
// Timestamps are read by their whole seconds (nanos ignored). Written back, a date-time
// becomes its microseconds since the epoch divided by 1,000,000 (truncating), nanos 0.

namespace olp {

using google::protobuf::Timestamp;

QDateTime localFromSeconds(std::int64_t seconds);
QDateTime utcFromSeconds(std::int64_t seconds);
QDateTime localDateTime(const Timestamp& ts);
QDateTime utcDateTime(const Timestamp& ts);
// None where 0 seconds means the event never happened (an unset field reads as 0).
std::optional<QDateTime> localOrAbsent(const Timestamp& ts);
std::optional<QDateTime> utcOrAbsent(const Timestamp& ts);
Timestamp toTimestamp(const QDateTime& dt);
// Writes the timestamp into a message field only when the date-time is present.
inline void setTimestampIfPresent(Timestamp* field, const std::optional<QDateTime>& dt, bool* wrote = nullptr)
{
    if (dt)
        *field = toTimestamp(*dt);
    if (wrote)
        *wrote = dt.has_value();
}

// The date-time's own fields as "yyyy-MM-dd" (no zone conversion), the form of date texts
// written into messages.
QString dateText(const QDateTime& dt);

// Equal instants of the same kind (local or UTC); QDateTime's own == ignores the kind.
bool sameDateTime(const QDateTime& a, const QDateTime& b);
bool sameDateTime(const std::optional<QDateTime>& a, const std::optional<QDateTime>& b);
// A hash that agrees with sameDateTime; an absent value has a fixed non-zero hash.
std::size_t dateTimeHash(const std::optional<QDateTime>& dt);

} // namespace olp
