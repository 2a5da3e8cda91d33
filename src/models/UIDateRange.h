#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <QDateTime>

#include "core/Json.h"

namespace olp {

// A range of date-times: the money room's date selection and the report presets.
struct UIDateRange {
    QDateTime start;
    std::optional<QDateTime> end;

    // {"start": ms, "end": ms or null}: local date-times of the milliseconds since the
    // epoch. None when "start" is not a whole number or "end" is neither a whole number nor
    // null (a missing "end" counts as null).
    static std::optional<UIDateRange> fromJson(const Json& json);
    Json toJson() const;

    // From picked days (absent entries left out): the first day from 00:00:00 local time
    // to the last day (the first when only one remains) at 23:59:59 local time, both held
    // in UTC. None when no day remains.
    static std::optional<UIDateRange> fromListDateTime(const std::vector<std::optional<QDateTime>>& dates);
    // [start, end].
    std::vector<std::optional<QDateTime>> toListDateTime() const;

    // The earlier start and the later end of the two (on equal starts or ends, the other
    // range's). A range without an end is open, so the result then has no end either.
    UIDateRange expandOn(const UIDateRange& other) const;

    // Equal when both date-times are the same instant of the same kind (local or UTC);
    // two absent ends are equal.
    bool operator==(const UIDateRange& other) const;
    // The product of the hashes of start and end.
    std::size_t hash() const;
};

} // namespace olp

template <>
struct std::hash<olp::UIDateRange> {
    std::size_t operator()(const olp::UIDateRange& r) const noexcept { return r.hash(); }
};
