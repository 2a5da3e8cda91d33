#pragma once

#include <memory>
#include <vector>

#include <QString>

// The calendar of a location's accomplished visits: its months and the texts of its day
// tiles. Pure functions.

namespace olp {

class UIVisit;

// The visits of one location by month ("March, 2024"): the latest month first, each
// month's visits earliest first.
struct AccomplishedVisitMonth {
    QString title;
    std::vector<std::shared_ptr<UIVisit>> visits;
};
std::vector<AccomplishedVisitMonth> accomplishedVisitMonths(const std::vector<std::shared_ptr<UIVisit>>& visits);
// A tile's texts: the day of the month, and the first letter of the actual type of work
// upper-cased ("" when that is blank).
QString accomplishedVisitDayText(const UIVisit& visit);
QString accomplishedVisitTypeLetter(const UIVisit& visit);

} // namespace olp
