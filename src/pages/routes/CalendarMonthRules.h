#pragma once

// What the calendar's month view shows: its rows (a stop, then its points of sale), the
// text of a day cell, and the chips' labels.

#include <functional>
#include <memory>
#include <vector>

#include <QColor>
#include <QDateTime>
#include <QString>

#include "blocs/routes/RangesBuilder.h"
#include "models/ModelLists.h"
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
// The indexes of the dates that fall on a Sunday (a dashed line marks each such column).
std::vector<int> sundayIndices(const std::vector<QDateTime>& dates);

// The letter of a type of work ("C", "S", "P"), with the visits per day above 1 ("2C");
// empty without a visit that day (a cancelled override shows nothing).
QString cellText(const SchedulePos1& row, const QDateTime& day);

// "Routes", or "Routes: " and the codes, five at most ("Routes: 101, 102, 103, 104, 105 +2").
QString routesChipLabel(const UIRouteList& routes);
// "Pos Types", or "Pos Types: " and the first label ("Pos Types: Vending +1").
QString posTypesChipLabel(const std::vector<PosType>& types);

// "Accounts", "Locations", "POS", or the title and the first code ("Accounts: C-1 +2").
QString codesChipLabel(const QString& title, const QStringList& codes);

// The calendar's selection text: stops first, then point-of-sale rows, then visits and empty
// days ("2 Stop(s) Selected"; on a phone "2 Stops selected"); empty with nothing selected.
QString selectionText(int stops, int rows, int cells, bool phone);

// The range actions the selection offers, in their order.
QStringList rangeActions(int stops, int rows);

// How a day cell of a point-of-sale row looks.
struct CellLook {
    // The first planned visit of the day (none: an empty day).
    const UIScheduledVisit* visit = nullptr;
    QRgb fill = 0xFFFFFFFF;
    QRgb border = 0xFFB0BEC5;
    // Shown above 1.
    int count = 1;
    // The day's override skips the pick order (shown also on a cancelled visit).
    bool skipPickOrder = false;
};
// White with a blue-grey border without a visit or for a cancelled one; else the colours of
// its type of work, an inventory visit filled amber.
CellLook cellLook(const SchedulePos1& row, const QDateTime& day);

// The room, in pixels, of each range bar's label in a row drawing `items` (in their order):
// from 8 pixels into the bar's first column, four columns at most, and never past 4 pixels
// before the tick of a bar that starts later in the row, so neighbouring labels stay apart.
// A bar that starts before the window carries no label (room 0).
std::vector<double> rangeLabelRooms(const std::vector<RangeItem>& items, double columnWidth);

// The label of a bar in `room` pixels, as `widthOf` measures texts: its text ("Inv 15%",
// "Holiday"); an adjustment's bare figure ("15%") when the whole text does not fit; else
// the text itself, which the painter cuts with an ellipsis.
QString rangeLabel(const RangeItem& item, double room, const std::function<double(const QString&)>& widthOf);

} // namespace olp::calendarmonth
