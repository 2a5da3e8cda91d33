/*
 * Holds the schedule editor's state and saves it as part of the whole route. Routes, points of
 * sale and the two chosen ids flow through combined streams into the current route and its groups
 * by range. selectDateRange or addDateRange then fills the editor, the change methods alter its
 * items and publish them, and saveSchedules merges them into the current route. The day, type,
 * inventory and visit actions work on the selected days, so switchDay comes before them.
 */
#include "blocs/routes/SchedulesBloc.h"

#include <algorithm>

#include "clients/Ridozudo.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "utils/Logger.h"

namespace olp {

SchedulesBackend SchedulesBackend::ridozudo()
{
    SchedulesBackend b;
    b.updateRoute = [](const routes::Route& route) {
        return Ridozudo::instance().updateRoute(route).map([](const UpsertResponse<routes::Route>& r) { return r.success; });
    };
    return b;
}

SchedulesBloc::SchedulesBloc(SchedulesBackend backend, QObject* parent) : QObject(parent), backend_(std::move(backend))
{
    // Gives a value only once both the routes and an id have arrived, and again whenever either
    // changes. A route without an id is compared as 0.
    auto current = rx::combineLatest(routes_.stream(), routeId_.stream(), [](const UIRouteList& routes, int id) {
        for (const auto& route : routes)
            if (route && route->id.value_or(0) == id)
                return route;
        return std::shared_ptr<UIRoute>();
    });
    subscriptions_ += current.listen([this](const std::shared_ptr<UIRoute>& r) { currentRoute_.add(r); });
    // Listens to the subject filled just above, so a new route list regroups the items as well. A
    // null current route yields no groups.
    auto grouped = rx::combineLatest(poses_.stream(), currentRoute_.stream(), posId_.stream(),
                                     [](const UIPosList& poses, const std::shared_ptr<UIRoute>& route, int posId) {
                                         consolePrint(QStringLiteral("creating schedules to edit"));
                                         return schedulerules::groupByRange(route, posId, poses);
                                     });
    subscriptions_ += grouped.listen([this](const SchedulesByRange& g) { groupedByRange_.add(g); });
}

SchedulesBloc::~SchedulesBloc() = default;

void SchedulesBloc::selectDateRange(const UIDateRange& range)
{
    UIScheduleItemList items;
    for (const auto& group : groupedByRange_.valueOr({}))
        if (group.range == range) {
            items = group.items;
            break;
        }
    // The editor shows one rotation for the whole range, the longest among its items: items of 1
    // and 2 weeks show 2. An empty range shows 1.
    int weeks = 1;
    for (const auto& item : items)
        weeks = std::max(weeks, item->weeksInRotation);
    weeksChanged_ = false;
    weeksInRotation_.add(weeks);
    // Every item of a group has the same range, so the first one speaks for all. A range that
    // matches no group loads an empty editor without dates.
    rangeStart_.add(items.empty() ? std::nullopt : items.front()->rangeStart);
    rangeEnd_.add(items.empty() ? std::nullopt : items.front()->rangeEnd);
    // Day 0 is preselected; it is the first day of the cycle, counted from an item's start date.
    selectedDays_.add({0});
    editingSchedules_.add(items);
}

void SchedulesBloc::addDateRange()
{
    weeksChanged_ = false;
    rangeStart_.add(std::nullopt);
    rangeEnd_.add(std::nullopt);
    weeksInRotation_.add(1);
    selectedDays_.add({0});
    editingSchedules_.add({});
}

void SchedulesBloc::switchDay(int day)
{
    auto days = selectedDays_.valueOr({});
    const auto it = std::find(days.begin(), days.end(), day);
    if (it != days.end())
        days.erase(it);
    else
        days.push_back(day);
    selectedDays_.add(days);
}

bool SchedulesBloc::isSelected(const UIScheduleItem& item) const
{
    // Items that lost their day belong to no selection, so the type, inventory and visit actions
    // pass them by.
    if (!item.dayInCycle)
        return false;
    const auto days = selectedDays_.valueOr({});
    return std::find(days.begin(), days.end(), *item.dayInCycle) != days.end();
}

void SchedulesBloc::changeWeeksInRotation(int weeks)
{
    weeksChanged_ = true;
    weeksInRotation_.add(weeks);
    auto items = editedItems();
    for (const auto& item : items) {
        item->weeksInRotation = weeks;
        // A day number only has meaning within its cycle: day 10 exists in 2 weeks but not in 1.
        // The cleared items stay in the editor, because their ids tell the save which stored items
        // to remove.
        item->dayInCycle = std::nullopt;
    }
    editingSchedules_.add(items);
    scheduleErrors_.add(std::nullopt);
}

// Works in two passes: items on the selected days get the type, then each selected day without an
// item gets a new one. With days 0 and 3 selected and an item on 0, that item is changed and one
// is added for 3. A choice without a type still adds items, but routeToSave leaves them out.
void SchedulesBloc::setTypeOfWork(const QString& text)
{
    const auto type = schedulerules::typeOfChoice(text);
    auto items = editedItems();
    for (const auto& item : items)
        if (isSelected(*item)) {
            item->typeOfWork = type;
            if (type == ServiceType::pogVerify)
                item->inventory = false;
        }
    std::shared_ptr<UIPos> pos;
    const int posId = posId_.valueOr(0);
    for (const auto& p : poses_.valueOr({}))
        if (p && p->id == posId) {
            pos = p;
            break;
        }
    for (int day : selectedDays_.valueOr({})) {
        // An item without a day equals no day number, so after a change of weeks every selected
        // day counts as free.
        const bool taken = std::any_of(items.begin(), items.end(), [day](const UIScheduleItemPtr& i) { return i->dayInCycle == day; });
        if (taken)
            continue;
        // The range dates aren't set here, since routeToSave puts them on each item it sends.
        auto item = std::make_shared<UIScheduleItem>();
        item->numberOfVisits = 1;
        item->route = currentRoute_.valueOr(nullptr);
        item->pos = pos;
        item->weeksInRotation = weeksInRotation_.valueOr(1);
        item->dayInCycle = day;
        item->inventory = false;
        item->typeOfWork = type;
        item->startDate = UIScheduleItem::defaultStartDate();
        items.push_back(item);
    }
    editingSchedules_.add(items);
}

void SchedulesBloc::setInventoryJobForScheduleItem(bool inventory)
{
    auto items = editedItems();
    for (const auto& item : items)
        if (isSelected(*item))
            item->inventory = inventory;
    editingSchedules_.add(items);
}

void SchedulesBloc::changeNumberOfVisitsPerDay(bool increase)
{
    auto items = editedItems();
    for (const auto& item : items)
        if (isSelected(*item)) {
            // Counts below 1 are read as 1 before the step, so 0 becomes 2 when increased and 1
            // when decreased. A decrease stops at 1.
            const int n = std::max(1, item->numberOfVisits);
            item->numberOfVisits = increase ? n + 1 : std::max(1, n - 1);
        }
    editingSchedules_.add(items);
}

void SchedulesBloc::setRangeStart(const QDateTime& date)
{
    for (const auto& item : editedItems()) {
        item->rangeStart = date;
        // The day count starts on a Sunday even when the range starts midweek: for a Wednesday
        // start, day 0 is the Sunday three days earlier.
        item->startDate = schedulerules::sundayOnOrBefore(date);
    }
    rangeStart_.add(date);
}

rx::Future<bool> SchedulesBloc::saveSchedules()
{
    const auto route = currentRoute_.valueOr(nullptr);
    if (!route || !backend_.updateRoute)
        return rx::Future<bool>::ready(false);
    auto items = editedItems();
    // The message must be built before the items without a day are erased: routeToSave needs their
    // ids to drop the stored versions, which would otherwise be sent back unchanged.
    const auto message = schedulerules::routeToSave(*route, items, rangeStart_.valueOr(std::nullopt), rangeEnd_.valueOr(std::nullopt));
    // The items left without a day are gone from the editor too.
    items.erase(std::remove_if(items.begin(), items.end(), [](const UIScheduleItemPtr& i) { return !i->dayInCycle; }), items.end());
    editingSchedules_.add(items);
    return backend_.updateRoute(message);
}

} // namespace olp
