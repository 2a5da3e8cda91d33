#pragma once

// The calendar's edit rules: month steps of the window, the one-day overrides an apply or a
// cancel makes from the selection, the points of sale a save reassigns by route, the visits
// counter and the pick-order adjustment text. Pure functions.

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include <QDateTime>
#include <QString>

#include "models/UIEnums.h"
#include "models/UIScheduleItem.h"
#include "routes.pb.h"

namespace olp::editrules {

using Visits = std::vector<UIScheduledVisit>;
using EmptyDays = std::vector<EmptyDay>;
using Overrides = std::vector<routes::OneDayOverride>;

// The window of the month after (before) the one that follows the month of the window's
// start: the last seven days of the month before the shown one to the 7th of the month after.
std::pair<QDateTime, QDateTime> nextMonthWindow(const QDateTime& windowStart);
std::pair<QDateTime, QDateTime> prevMonthWindow(const QDateTime& windowStart);

// The values of the editing row.
struct EditingValues {
    std::optional<UITypeOfWork> typeOfWork;
    int numberOfVisits = 1;
    bool inventory = false;
    bool skipPickOrder = false;
};

// The overrides the calendar shows while editing, and those the user made since the last save.
struct OverrideLists {
    Overrides working;
    Overrides changed;
};

// Two overrides are one entry when their planned-date seconds, point of sale and route agree.
bool sameOverrideKey(const routes::OneDayOverride& a, const routes::OneDayOverride& b);

// The working list over a newly loaded cache while changes wait to be saved: the loaded
// overrides without those of a changed entry's key, then the changed ones in their order,
// so the calendar keeps showing what the next save sends.
Overrides withUnsavedChanges(const std::vector<std::shared_ptr<const routes::OneDayOverride>>& loaded, const Overrides& changed);

// Applies the editing values to the selection. With a type of work, each empty day gets a new
// override (appended as it is) and each visit one that replaces the visit's own override and
// any entry of the same key; without one (or `none`) the selected visits are cancelled and
// empty days get nothing. Each override takes the route of its day or visit.
OverrideLists appliedOverrides(OverrideLists lists, const Visits& visits, const EmptyDays& days, const EditingValues& values);

// The points of sale whose schedule a save updates, by route: each route's empty days first,
// then its visits.
std::map<int, std::vector<int>> schedulePosIdsByRoute(const EmptyDays& days, const Visits& visits);

// The visits counter after "–" (up false) or "+" (up true): at least 1, absent counting as 1.
int steppedNumberOfVisits(std::optional<int> current, bool up);

// The text of the "Adjustment" field as a fraction: "12.5" gives 0.125; other text gives 0.
double parsedAdjustment(const QString& text);
// The fraction as the field shows it: percent without decimals (0.15 gives "15").
QString adjustmentText(double fraction);

} // namespace olp::editrules
