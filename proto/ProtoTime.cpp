/*
 * Converts between QDateTime and protobuf timestamps by way of milliseconds since the epoch. The
 * two writers differ in how they treat the part below a second, and the two readers differ only in
 * the time zone of the result.
 */
#include "ProtoTime.h"

namespace olp::proto {

Timestamp timestampFromDateTime(const QDateTime& dt, bool setNanos)
{
    Timestamp ts;
    // Division truncates towards zero, so -1500 ms gives -1 second, not -2.
    ts.set_seconds(dt.toMSecsSinceEpoch() / 1000);
    if (setNanos)
        ts.set_nanos(0);
    return ts;
}

Timestamp standardTimestamp(const QDateTime& dt)
{
    const qint64 micros = dt.toMSecsSinceEpoch() * 1000;
    qint64 seconds = micros / 1000000;
    qint64 rest = micros % 1000000;
    // Nanos must not be negative, so a second is borrowed before the epoch: -1 ms is -1000 micros,
    // which becomes second -1 and 999000000 nanos.
    if (rest < 0) {
        rest += 1000000;
        seconds -= 1;
    }
    Timestamp ts;
    ts.set_seconds(seconds);
    ts.set_nanos(static_cast<int>(rest * 1000));
    return ts;
}

QDateTime localDateTime(const Timestamp& ts)
{
    return QDateTime::fromMSecsSinceEpoch(ts.seconds() * 1000, Qt::LocalTime);
}

QDateTime utcDateTime(const Timestamp& ts)
{
    return QDateTime::fromMSecsSinceEpoch(ts.seconds() * 1000, Qt::UTC);
}

} // namespace olp::proto
