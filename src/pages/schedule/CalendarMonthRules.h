#pragma once

// What the calendar's month view shows: its rows (a stop, then its points of sale), the
// text of a day cell, and the chips' labels.

#include <memory>
#include <vector>

#include <QDateTime>
#include <QString>

#include "blocs/PickerFeeds.h"
#include "models/UIEnums.h"
#include "models/UIScheduleItem.h"

namespace olp::calendarmonth {

struct MonthRow {
    std::shared_ptr<UIScheduleItemStop> stop;
    // None on a stop's own row.
    std::shared_ptr<SchedulePos1> pos;
};

// Each stop followed by its visible rows.
std::vector<MonthRow> rowsOf(const std::vector<std::shared_ptr<UIScheduleItemStop>>& stops);

// The window's dates, UTC midnights, both ends included.
std::vector<QDateTime> windowDates(const QDateTime& start, const QDateTime& end);

// The letter of a type of work ("C", "S", "P"), with the visits per day above 1 ("2C");
// empty without a visit that day (a cancelled override shows nothing).
QString cellText(const SchedulePos1& row, const QDateTime& day);

// "Division" with no route, the code of one route, or "3 routes".
QString routesChipLabel(const UIRouteList& routes);
// "POS Types" with none, the label of one, or "2 types".
QString posTypesChipLabel(const std::vector<PosType>& types);

} // namespace olp::calendarmonth
