#include "ui/pickers/SequencePosesPicker.h"

#include <algorithm>
#include <cmath>

#include "models/UIRoute.h"
#include "utils/DateText.h"
#include "utils/ReCase.h"

namespace olp {

namespace {

bool sequenceStopHasLocation(const UIScheduleItemStop& stop)
{
    return stop.customerLocationId != 0 || stop.customerLocation.id() != 0 || !stop.customerLocation.title().empty();
}

} // namespace

QString sequenceRouteChipText(const UIRoute* route)
{
    return route ? QStringLiteral("Route: ") + route->code : QStringLiteral("Route");
}

QString sequenceDateChipText(const std::optional<QDateTime>& date, const QDate& today)
{
    if (!date)
        return QStringLiteral("Today");
    const QDateTime start(today, QTime(0, 0), Qt::UTC);
    const QDateTime end(today, QTime(23, 59, 59), Qt::UTC);
    const QDateTime at = date->toUTC();
    if (at >= start && at <= end)
        return QStringLiteral("Today");
    return formatDatePattern(at, QStringLiteral("ddd, MMM dd yyyy"));
}

QDateTime sequenceDateOf(const QDate& picked)
{
    return QDateTime(picked, QTime(0, 0), Qt::UTC);
}

QString sequenceStopTitle(const UIScheduleItemStop& stop)
{
    const QString location = sequenceStopHasLocation(stop) ? qs(stop.customerLocation.title()) : QStringLiteral("No title");
    return titleCase(qs(stop.customer.title()) + QStringLiteral(" - ") + location);
}

QString sequenceStopAddress(const UIScheduleItemStop& stop)
{
    return titleCase(sequenceStopHasLocation(stop) ? qs(stop.customerLocation.address()) : QStringLiteral("No address"));
}

int sequenceColumns(double width, double spacing)
{
    const double stride = 180 + spacing;
    const int fit = width > 0 ? static_cast<int>(std::floor((width + spacing) / stride)) : 0;
    return std::clamp(fit, 1, 5);
}

int sequenceDropIndex(double x, double y, int columns, double cellWidth, double cellHeight, int count)
{
    if (count <= 0)
        return 0;
    const int cols = std::max(1, columns);
    const int column = std::clamp(static_cast<int>(std::floor(x / std::max(1.0, cellWidth))), 0, cols - 1);
    const int row = std::max(0, static_cast<int>(std::floor(y / std::max(1.0, cellHeight))));
    return std::clamp(row * cols + column, 0, count - 1);
}

} // namespace olp
