/*
 * Works out the calendar's month windows and the one-day overrides that an edit produces, without
 * keeping state. An apply turns each selected day or visit into an override message and adds it to
 * two lists: the working one on display and the changed one awaiting a save. Entries are matched
 * by planned second, point of sale and route, and after a reload the changed entries are laid over
 * the loaded ones by that same key.
 */
#include "blocs/routes/CalendarEditRules.h"

#include <algorithm>
#include <cmath>

#include "blocs/routes/CalendarScheduleBloc.h"

namespace olp::editrules {

namespace {

// The month is read in UTC: 31 March 23:30 at UTC-2 is already 1 April 01:30, so it gives 1 April.
QDate monthOf(const QDateTime& start)
{
    const QDate d = start.toUTC().date();
    return QDate(d.year(), d.month(), 1);
}

QString typeOfWorkText(UITypeOfWork type)
{
    switch (type) {
    case UITypeOfWork::service: return QStringLiteral("service");
    case UITypeOfWork::collect: return QStringLiteral("collect");
    case UITypeOfWork::pogVerify: return QStringLiteral("pog_verify");
    case UITypeOfWork::none: break;
    }
    // An override without a type of work carries an empty text.
    return {};
}

routes::OneDayOverride overrideOf(int routeId, int posId, const QDateTime& date)
{
    routes::OneDayOverride o;
    o.set_route_id(routeId);
    o.set_point_of_sale_id(posId);
    // Only whole seconds are stored, and sameOverrideKey compares just those.
    o.mutable_planned_date()->set_seconds(date.toSecsSinceEpoch());
    return o;
}

routes::OneDayOverride plannedOverride(int routeId, int posId, const QDateTime& date, const EditingValues& values)
{
    auto o = overrideOf(routeId, posId, date);
    o.set_type_of_work(typeOfWorkText(values.typeOfWork.value_or(UITypeOfWork::none)).toStdString());
    o.set_inventory(values.inventory);
    o.set_skip_pick_order(values.skipPickOrder);
    o.set_canceled(false);
    // At least one visit is sent, so 0 becomes 1. The count is a nested message, which
    // cancellation leaves unset.
    o.mutable_number_of_visits()->set_value(std::max(1, values.numberOfVisits));
    return o;
}

// The type is the fixed "collect", whatever the visit's own type was; the canceled flag carries
// the meaning.
routes::OneDayOverride cancellation(const UIScheduledVisit& visit)
{
    auto o = overrideOf(visit.routeId, visit.pointOfSaleId, visit.date);
    o.set_type_of_work("collect");
    o.set_inventory(false);
    o.set_skip_pick_order(false);
    o.set_canceled(true);
    return o;
}

bool sameMessage(const routes::OneDayOverride& a, const routes::OneDayOverride& b)
{
    // Compares the whole content, where sameOverrideKey looks at the key alone.
    return a.SerializeAsString() == b.SerializeAsString();
}

// A visit's new override takes the place of the visit's own and of any entry of its key.
void putVisitOverride(OverrideLists& lists, const UIScheduledVisit& visit, routes::OneDayOverride o)
{
    auto& working = lists.working;
    // Held as a copy, because the erasing below shifts the elements of the list.
    std::optional<routes::OneDayOverride> found;
    for (const auto& w : working)
        if (sameOverrideKey(w, o)) {
            found = w;
            break;
        }
    // The visit's own override is the one of its route; another route's entry of the day
    // belongs to that route's visit and stays.
    if (visit.oneDayOverride && visit.oneDayOverride->route_id() == visit.routeId
        && visit.oneDayOverride->point_of_sale_id() == visit.pointOfSaleId) {
        const routes::OneDayOverride own = *visit.oneDayOverride;
        working.erase(std::remove_if(working.begin(), working.end(), [&own](const auto& w) { return sameOverrideKey(w, own); }),
                      working.end());
    }
    if (found) {
        const auto sameAsFound = [&found](const routes::OneDayOverride& w) { return sameMessage(w, *found); };
        // The entry may be gone already: if the visit's own override has the same key, the step
        // above removed it.
        if (auto it = std::find_if(working.begin(), working.end(), sameAsFound); it != working.end())
            working.erase(it);
        // The changed list may hold the entry under an earlier value of the same key.
        auto& changed = lists.changed;
        changed.erase(std::remove_if(changed.begin(), changed.end(), [&o](const auto& c) { return sameOverrideKey(c, o); }),
                      changed.end());
    }
    // Copied into the first list before it is moved into the second; the other way round would
    // store an emptied message here.
    working.push_back(o);
    lists.changed.push_back(std::move(o));
}

} // namespace

std::pair<QDateTime, QDateTime> nextMonthWindow(const QDateTime& windowStart)
{
    // The window starts in the month before the shown one, so two months on is the next. A start
    // of 23 February shows March and leads to April; a start in November leads to January of the
    // next year.
    const QDate shown = monthOf(windowStart).addMonths(2);
    return calendarrules::monthWindow(shown.year(), shown.month());
}

std::pair<QDateTime, QDateTime> prevMonthWindow(const QDateTime& windowStart)
{
    // The start already lies in the month before the shown one, so no step is needed: 23 February,
    // showing March, leads to February.
    const QDate shown = monthOf(windowStart);
    return calendarrules::monthWindow(shown.year(), shown.month());
}

bool sameOverrideKey(const routes::OneDayOverride& a, const routes::OneDayOverride& b)
{
    return a.planned_date().seconds() == b.planned_date().seconds() && a.point_of_sale_id() == b.point_of_sale_id()
           && a.route_id() == b.route_id();
}

// With A, B and C loaded and B2 (the key of B) and D changed, the result is A, C, B2, D. Null
// entries are skipped.
Overrides withUnsavedChanges(const std::vector<std::shared_ptr<const routes::OneDayOverride>>& loaded, const Overrides& changed)
{
    Overrides out;
    out.reserve(loaded.size() + changed.size());
    for (const auto& o : loaded) {
        if (!o)
            continue;
        const bool replaced = std::any_of(changed.begin(), changed.end(), [&o](const auto& c) { return sameOverrideKey(*o, c); });
        if (!replaced)
            out.push_back(*o);
    }
    out.insert(out.end(), changed.begin(), changed.end());
    return out;
}

// The lists are taken by value and returned, so the caller's own stay unchanged until it stores
// the result.
OverrideLists appliedOverrides(OverrideLists lists, const Visits& visits, const EmptyDays& days, const EditingValues& values)
{
    if (!values.typeOfWork || *values.typeOfWork == UITypeOfWork::none) {
        for (const auto& v : visits)
            putVisitOverride(lists, v, cancellation(v));
        return lists;
    }
    for (const auto& d : days) {
        // A day without a route gets route id 0 here, while schedulePosIdsByRoute leaves such a
        // day out.
        auto o = plannedOverride(d.routeId.value_or(0), d.pointOfSaleId, d.date, values);
        lists.working.push_back(o);
        lists.changed.push_back(std::move(o));
    }
    for (const auto& v : visits)
        putVisitOverride(lists, v, plannedOverride(v.routeId, v.pointOfSaleId, v.date, values));
    return lists;
}

std::map<int, std::vector<int>> schedulePosIdsByRoute(const EmptyDays& days, const Visits& visits)
{
    // Two maps keep days ahead of visits within a route. Day 10 on route 5 with visits 11 on route
    // 5 and 12 on route 8 gives 5: 10, 11 and 8: 12. Repeated ids are kept.
    std::map<int, std::vector<int>> fromDays;
    std::map<int, std::vector<int>> fromVisits;
    for (const auto& d : days)
        if (d.routeId)
            fromDays[*d.routeId].push_back(d.pointOfSaleId);
    for (const auto& v : visits)
        fromVisits[v.routeId].push_back(v.pointOfSaleId);
    auto out = std::move(fromDays);
    for (auto& [routeId, ids] : fromVisits) {
        // Creates an empty list for a route that has visits but no empty days.
        auto& list = out[routeId];
        list.insert(list.end(), ids.begin(), ids.end());
    }
    return out;
}

int steppedNumberOfVisits(std::optional<int> current, bool up)
{
    // Raised to 1 before the step, so -4 goes up to 2 and down to 1.
    const int n = std::max(1, current.value_or(1));
    if (up)
        return n + 1;
    return n > 1 ? n - 1 : 1;
}

double parsedAdjustment(const QString& text)
{
    bool ok = false;
    const double percent = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(percent))
        return 0;
    return percent / 100.0;
}

QString adjustmentText(double fraction)
{
    // Rounds rather than cuts, since 0.29 * 100 falls just below 29. Halves go away from zero:
    // 0.125 shows as "13".
    return QString::number(std::llround(fraction * 100.0));
}

} // namespace olp::editrules
