#pragma once

#include <optional>

#include <google/protobuf/timestamp.pb.h>
#include <google/protobuf/wrappers.pb.h>

#include <QDateTime>

namespace olp::proto {

using google::protobuf::Timestamp;

// Most writers: whole seconds since the epoch (milliseconds / 1000, remainder dropped),
// nanos 0 (set, or left unset when setNanos is false).
Timestamp timestampFromDateTime(const QDateTime& dt, bool setNanos = true);
// The standard conversion (schedule ranges, the audit-log filter): seconds rounded down,
// nanos the non-negative remainder.
Timestamp standardTimestamp(const QDateTime& dt);
// Readers use the seconds alone.
QDateTime localDateTime(const Timestamp& ts);
QDateTime utcDateTime(const Timestamp& ts);

// Wrappers: a set wrapper gives its value (0, false and "" included), an unset one none.
template <class Wrapper>
auto wrapperValue(bool present, const Wrapper& wrapper) -> std::optional<std::decay_t<decltype(wrapper.value())>>
{
    if (!present)
        return std::nullopt;
    return wrapper.value();
}

inline google::protobuf::Int32Value int32Value(int v)
{
    google::protobuf::Int32Value w;
    w.set_value(v);
    return w;
}
inline google::protobuf::DoubleValue doubleValue(double v)
{
    google::protobuf::DoubleValue w;
    w.set_value(v);
    return w;
}
inline google::protobuf::BoolValue boolValue(bool v)
{
    google::protobuf::BoolValue w;
    w.set_value(v);
    return w;
}
inline google::protobuf::StringValue stringValue(const std::string& v)
{
    google::protobuf::StringValue w;
    w.set_value(v);
    return w;
}

} // namespace olp::proto
