#pragma once

// What the date ranges of a point of sale's schedule on a route show without a screen.

#include <optional>

#include <QDateTime>
#include <QString>

namespace olp {

// "Mar 01 2024 - Infinite".
QString scheduleRangeText(const QDateTime& start, const std::optional<QDateTime>& end);

} // namespace olp
