/*
 * Converts a date range to and from epoch milliseconds in JSON and lists of picked days, and joins
 * or compares two ranges. Reading from JSON yields local date-times, while picked days yield UTC
 * ones. As equality also compares that kind, a range built from picked days differs from the same
 * range after a trip through toJson and fromJson.
 */
#include "models/UIDateRange.h"

#include <cmath>

#include "models/Timestamps.h"

namespace olp {

namespace {

// A whole number of milliseconds of a JSON member; none for anything else.
std::optional<qint64> wholeMilliseconds(const Json& value)
{
    if (value.isInt())
        return value.toInt();
    if (value.isDouble()) {
        const double d = value.toDouble();
        // Below 9.0e15 a double holds every whole number exactly (2^53 is about 9.007e15), so the
        // cast loses nothing. 1.5 fails the trunc test and infinity the isfinite test.
        if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9.0e15)
            return static_cast<qint64>(d);
    }
    return std::nullopt;
}

} // namespace

std::optional<UIDateRange> UIDateRange::fromJson(const Json& json)
{
    if (!json.isObject())
        return std::nullopt;
    const auto start = wholeMilliseconds(json[QStringLiteral("start")]);
    if (!start)
        return std::nullopt;
    UIDateRange range;
    range.start = QDateTime::fromMSecsSinceEpoch(*start, Qt::LocalTime);
    const Json& end = json[QStringLiteral("end")];
    if (!end.isNull()) {
        const auto ms = wholeMilliseconds(end);
        if (!ms)
            return std::nullopt;
        range.end = QDateTime::fromMSecsSinceEpoch(*ms, Qt::LocalTime);
    }
    return range;
}

Json UIDateRange::toJson() const
{
    Json::Object o;
    o.insert(QStringLiteral("start"), Json(static_cast<std::int64_t>(start.toMSecsSinceEpoch())));
    o.insert(QStringLiteral("end"), end ? Json(static_cast<std::int64_t>(end->toMSecsSinceEpoch())) : Json());
    return Json(std::move(o));
}

std::optional<UIDateRange> UIDateRange::fromListDateTime(const std::vector<std::optional<QDateTime>>& dates)
{
    std::vector<QDateTime> days;
    for (const auto& d : dates)
        if (d && d->isValid())
            days.push_back(*d);
    if (days.empty())
        return std::nullopt;
    UIDateRange range;
    // The days must come in ascending order, as the first and last are taken without sorting.
    // Their times of day are dropped: at UTC+2, a pick on 5 March starts at 22:00 UTC on 4 March.
    range.start = QDateTime(days.front().date(), QTime(0, 0, 0), Qt::LocalTime).toUTC();
    range.end = QDateTime(days.back().date(), QTime(23, 59, 59), Qt::LocalTime).toUTC();
    return range;
}

std::vector<std::optional<QDateTime>> UIDateRange::toListDateTime() const
{
    return {start, end};
}

UIDateRange UIDateRange::expandOn(const UIDateRange& other) const
{
    UIDateRange out;
    out.start = start < other.start ? start : other.start;
    if (end && other.end)
        out.end = *end > *other.end ? *end : *other.end;
    return out;
}

bool UIDateRange::operator==(const UIDateRange& other) const
{
    return sameDateTime(start, other.start) && sameDateTime(end, other.end);
}

std::size_t UIDateRange::hash() const
{
    return dateTimeHash(start) * dateTimeHash(end);
}

} // namespace olp
