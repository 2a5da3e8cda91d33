#pragma once

// The calendar's selection and its editing row: the stops or point-of-sale rows an added
// range applies to, the planned visits and empty cells an edit applies to, and the editing
// row's values (type of work, inventory, skip pick order, visits per day) drawn from them
// until a control edits one. The rules are in CalendarSelectionRules and CalendarEditRules.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>

#include "blocs/routes/CalendarEditRules.h"
#include "clients/Caches.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/UIEnums.h"
#include "models/UIScheduleItem.h"
#include "routes.pb.h"

namespace olp {

using ScheduleStopList = std::vector<std::shared_ptr<UIScheduleItemStop>>;

struct CalendarSelectionBackend {
    // What it reads of its bloc: the window's stops and the selected date (a whole date's
    // visits are selected from them), and the cached routes (the selection's route).
    rx::ValueStream<ScheduleStopList> stops;
    rx::ValueStream<std::optional<QDateTime>> selectedDate;
    std::function<SharedIdMap<routes::Route>()> routes;
};

class CalendarSelectionState {
public:
    explicit CalendarSelectionState(CalendarSelectionBackend backend);
    CalendarSelectionState(const CalendarSelectionState&) = delete;
    CalendarSelectionState& operator=(const CalendarSelectionState&) = delete;

    // The selections an edit applies to, and the edit row's values drawn from them.
    rx::ValueStream<ScheduleStopList> selectedStops() const { return selectedStops_; }
    rx::ValueStream<std::vector<std::shared_ptr<SchedulePos1>>> selectedPoses() const { return selectedPoses_; }
    rx::ValueStream<std::vector<UIScheduledVisit>> selectedScheduledVisits() const { return selectedVisits_; }
    rx::ValueStream<std::vector<EmptyDay>> selectedEmptyDays() const { return selectedEmptyDays_; }
    rx::ValueStream<bool> scheduleChanged() const { return scheduleChanged_; }
    rx::ValueStream<std::optional<UITypeOfWork>> selectedTypeOfWork() const { return selectedTypeOfWork_; }
    // The selection's route as the backend client holds it.
    rx::ValueStream<std::shared_ptr<const routes::Route>> selectedRoute() const { return selectedRoute_; }
    rx::ValueStream<int> selectedNumberOfVisits() const { return selectedNumberOfVisits_; }
    rx::ValueStream<bool> selectedSkipPickOrder() const { return selectedSkipPickOrder_; }
    rx::ValueStream<bool> selectedInventory() const { return selectedInventory_; }
    // Something is selected and a value of the editing row changed since the selection did.
    rx::ValueStream<bool> hasScheduleChangesToApply() const { return hasChangesToApply_; }
    // The editing row's values as an apply reads them.
    editrules::EditingValues editingValues() const;

    void selectStop(const std::shared_ptr<UIScheduleItemStop>& stop, bool selected);
    void selectPos(const std::shared_ptr<SchedulePos1>& row, bool selected);
    void selectEmptyDay(const EmptyDay& day, bool selected);
    void selectScheduleItem(const UIScheduledVisit& visit, bool selected);
    // Every visit on the selected date of the visible rows becomes the visit selection.
    void selectAllOnDate();
    // The same among the given stops only (those a search leaves on the page).
    void selectAllOnDate(const ScheduleStopList& among);
    void clearSelection();

    // The editing row: each control marks the schedule edited.
    void editTypeOfWork(UITypeOfWork type);
    void editInventory(bool on);
    void editSkipPickOrder(bool on);
    void editNumberOfVisits(int visits);
    void changeNumberOfVisits(bool up);
    // The page's start: the row counts as edited, with no type of work and one visit.
    void resetEditRow();
    // The selection was applied: it is emptied, and a cancel also turns the inventory and
    // skip toggles off.
    void selectionApplied(bool cancelled);

private:
    void updateEditRow();
    void updateChangesToApply();

    CalendarSelectionBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<ScheduleStopList> selectedStops_;
    rx::BehaviorSubject<std::vector<std::shared_ptr<SchedulePos1>>> selectedPoses_;
    rx::BehaviorSubject<std::vector<UIScheduledVisit>> selectedVisits_;
    rx::BehaviorSubject<std::vector<EmptyDay>> selectedEmptyDays_;
    rx::BehaviorSubject<bool> scheduleChanged_;
    rx::BehaviorSubject<std::optional<UITypeOfWork>> selectedTypeOfWork_;
    rx::BehaviorSubject<std::shared_ptr<const routes::Route>> selectedRoute_;
    rx::BehaviorSubject<int> selectedNumberOfVisits_;
    rx::BehaviorSubject<bool> selectedSkipPickOrder_;
    rx::BehaviorSubject<bool> selectedInventory_;
    rx::BehaviorSubject<bool> hasChangesToApply_;
};

} // namespace olp
