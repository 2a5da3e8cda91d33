#pragma once

// The rules of a point of sale's recurring schedule on a route: its items grouped into
// date ranges, the editor's type choices, the Sunday a range's day count starts from, the
// route message a save sends, and the days the preview marks. Pure functions.

#include <memory>
#include <optional>
#include <vector>

#include <QDate>
#include <QDateTime>
#include <QString>

#include "models/ModelLists.h"
#include "models/UIDateRange.h"
#include "models/UIScheduleItem.h"
#include "routes.pb.h"

namespace olp {

using UIScheduleItemPtr = std::shared_ptr<UIScheduleItem>;
using UIScheduleItemList = std::vector<UIScheduleItemPtr>;

// The items of one date range, in schedule order.
struct ScheduleRangeGroup {
    UIDateRange range;
    UIScheduleItemList items;
};
// In the order in which each range first appears in the route's schedule.
using SchedulesByRange = std::vector<ScheduleRangeGroup>;

enum class EditScheduleError { emptyDayInCycle };
// "EditScheduleError.emptyDayInCycle".
QString toString(EditScheduleError error);

namespace schedulerules {

// The point of sale's items of the route as editor items, grouped by their date range.
// Empty without a route.
SchedulesByRange groupByRange(const std::shared_ptr<UIRoute>& route, int posId, const UIPosList& poses);

// The editor's choice: "collect", "service", "pog verify" (any case); "none" and any other
// text give no type.
std::optional<ServiceType> typeOfChoice(const QString& text);

// The Sunday on or before the date, at the same time of day.
QDateTime sundayOnOrBefore(const QDateTime& date);

// A range without an end, or ending in 2100 or later (the stored stand-in for no end),
// reads "Infinite".
bool isOpenEnd(const std::optional<QDateTime>& end);

// The route a save sends: the route's items without the edited range's saved ones (by
// id), then the edited items that have a day and a type, with the range's dates.
routes::Route routeToSave(const UIRoute& route, const UIScheduleItemList& edited, const std::optional<QDateTime>& rangeStart,
                          const std::optional<QDateTime>& rangeEnd);

// The saved items of the edited range a save would delete (those left without a day or a
// type).
int savedItemsDroppedBySave(const UIScheduleItemList& edited);

// Whether an item falls on the shown calendar day: the whole days from its start instant to
// the UTC midnight of that date, modulo its cycle, equal its day in cycle, and the day lies
// strictly between start and end. An item without a day or a positive cycle marks nothing.
bool previewMarks(const UIScheduleItem& item, const QDate& day, const QDateTime& start, const QDateTime& end);

} // namespace schedulerules
} // namespace olp
