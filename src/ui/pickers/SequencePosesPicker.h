#pragma once

// SequencePosesPicker: the stops of one route on one weekday in visiting order, numbered
// from 1; a stop is dragged to another place. It reads and writes the calendar's
// stop-sequence state and picks nothing for a caller.

#include <optional>

#include <QDate>
#include <QDateTime>
#include <QString>

#include "blocs/PickerFeeds.h"
#include "models/UIScheduleItem.h"

namespace olp {

// "Route" without a route, else "Route: " and its code.
QString sequenceRouteChipText(const UIRoute* route);
// "Today" for no date or one within today (its UTC bounds formed from the local date
// `today`), else "Tue, Mar 05 2024".
QString sequenceDateChipText(const std::optional<QDateTime>& date, const QDate& today);
// The UTC midnight of a picked day.
QDateTime sequenceDateOf(const QDate& picked);

// "Customer - Location" in title case ("No title" without a customer location).
QString sequenceStopTitle(const UIScheduleItemStop& stop);
// The location's address in title case ("No address" without a customer location).
QString sequenceStopAddress(const UIScheduleItemStop& stop);

// The cards per row: as many 180-wide cards as the width holds, at least 1, at most 5.
int sequenceColumns(double width, double spacing);

// Where a dragged card lands: the index of the card position nearest to the drop point,
// for `count` cards laid out in rows of `columns`; the position the stop has after the move.
int sequenceDropIndex(double x, double y, int columns, double cellWidth, double cellHeight, int count);

} // namespace olp
