// The calendar's selection on a stand-in bloc: the selection's route looked up in the cached
// routes, a whole date selected among given stops, the "changes to apply" flag, and the
// editing row after the page's start and after an apply.
#include <gtest/gtest.h>

#include "blocs/routes/CalendarSelectionState.h"
#include "support/RoutesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using test::calendarDay;
using test::calendarStop;
using test::plannedVisit;
using test::posRow;

namespace {

// Only the id is set, as that is what the tests compare.
std::shared_ptr<const routes::Route> cachedRoute(int id)
{
    auto r = std::make_shared<routes::Route>();
    r->set_id(id);
    return r;
}

// The routes are handed over as a function that reads the member on each call, so a test can take
// the map away later. It captures this, which ties the backend to this very object.
struct Fixture {
    rx::BehaviorSubject<ScheduleStopList> stops;
    rx::BehaviorSubject<std::optional<QDateTime>> selectedDate;
    SharedIdMap<routes::Route> routes;
    std::unique_ptr<CalendarSelectionState> selection;
    Fixture()
    {
        auto map = std::make_shared<IdMap<routes::Route>>();
        map->insert(5, cachedRoute(5));
        map->insert(6, cachedRoute(6));
        routes = map;
        // The subject has no seed; adding an empty date before the state is built gives it a
        // defined "no date selected" to start from.
        selectedDate.add(std::nullopt);
        CalendarSelectionBackend b;
        b.stops = stops;
        b.selectedDate = selectedDate;
        b.routes = [this]() { return routes; };
        selection = std::make_unique<CalendarSelectionState>(b);
    }
};

} // namespace

TEST(CalendarSelectionState, TheSelectionsRouteIsTheCachedRouteTheyAllShare)
{
    Fixture f;
    EXPECT_EQ(f.selection->selectedRoute().value(), nullptr) << "nothing selected";
    f.selection->selectScheduleItem(plannedVisit(7, 5, calendarDay(2027, 3, 10)), true);
    // Ends the test here if no route was found, before the pointer is followed below.
    ASSERT_TRUE(f.selection->selectedRoute().value());
    EXPECT_EQ(f.selection->selectedRoute().value()->id(), 5);
    EmptyDay day;
    day.pointOfSaleId = 8;
    day.routeId = 5;
    day.date = calendarDay(2027, 3, 11);
    f.selection->selectEmptyDay(day, true);
    EXPECT_EQ(f.selection->selectedRoute().value()->id(), 5) << "an empty cell of the same route";
    // The selections made with true add up: routes 5, 5 and now 6 have no route in common, so the
    // result is null instead of the first or the last one.
    f.selection->selectScheduleItem(plannedVisit(9, 6, calendarDay(2027, 3, 10)), true);
    EXPECT_EQ(f.selection->selectedRoute().value(), nullptr) << "two routes";
    f.selection->clearSelection();
    // The selection shares route 5 again, but there is no map to look it up in; the result is null
    // and the missing map must not be followed.
    f.routes = nullptr;
    f.selection->selectScheduleItem(plannedVisit(7, 5, calendarDay(2027, 3, 10)), true);
    EXPECT_EQ(f.selection->selectedRoute().value(), nullptr) << "no routes cached yet";
}

TEST(CalendarSelectionState, AllOnTheSelectedDateAmongTheStopsGiven)
{
    Fixture f;
    const QDateTime day = calendarDay(2027, 3, 10);
    // Point of sale 7 has a visit on the day and one on the next, 8 has a visit with another type
    // of work, and 9 sits on a stop that is not passed in at first.
    auto shown = calendarStop(1, {posRow(7, 5, {plannedVisit(7, 5, day), plannedVisit(7, 5, day.addDays(1))}),
                                  posRow(8, 5, {plannedVisit(8, 5, day, "service")})});
    auto hidden = calendarStop(2, {posRow(9, 5, {plannedVisit(9, 5, day)})});
    f.stops.add({shown, hidden});

    f.selection->selectAllOnDate({shown});
    // Without a date the call selects nothing, instead of taking the visits of all dates.
    EXPECT_TRUE(f.selection->selectedScheduledVisits().value().empty()) << "no selected date";

    f.selectedDate.add(day);
    f.selection->selectAllOnDate({shown});
    std::vector<int> posIds;
    for (const auto& v : f.selection->selectedScheduledVisits().value())
        posIds.push_back(v.pointOfSaleId);
    // 7 appears once, so its visit on the next day was left out; 9 is missing because its stop was
    // not given.
    EXPECT_EQ(posIds, (std::vector<int>{7, 8}));
    EXPECT_EQ(f.selection->selectedTypeOfWork().value(), std::nullopt) << "mixed types of work";

    f.selection->selectAllOnDate();
    // Now the stops come from the backend and bring in 9. The total is 3 and not 5, so the visits
    // for 7 and 8 that were already selected are not added a second time.
    EXPECT_EQ(f.selection->selectedScheduledVisits().value().size(), 3u) << "without stops given: every stop of the window";
}

TEST(CalendarSelectionState, ChangesToApplyAreToldOnlyWhenTheyChange)
{
    Fixture f;
    std::vector<bool> told;
    // The subscription is declared after the vector its listener writes to, so it is destroyed
    // first.
    auto sub = f.selection->hasScheduleChangesToApply().listen([&told](bool on) { told.push_back(on); });
    f.selection->selectScheduleItem(plannedVisit(7, 5, calendarDay(2027, 3, 10)), true);
    f.selection->editInventory(true);
    f.selection->editSkipPickOrder(true);
    // 0 is below the allowed range and is raised to 1.
    f.selection->editNumberOfVisits(0);
    EXPECT_EQ(f.selection->selectedNumberOfVisits().value(), 1) << "at least one visit";
    // Adding to the selection works the row out anew from the selected visits, so the edits made
    // so far no longer count as changes to apply.
    f.selection->selectScheduleItem(plannedVisit(8, 5, calendarDay(2027, 3, 10)), true);
    // False before any edit, one true for the three edits together, and false once the selection
    // has changed. A value equal to the last one is not told again.
    EXPECT_EQ(told, (std::vector<bool>{false, true, false}));
    const auto values = f.selection->editingValues();
    EXPECT_EQ(values.typeOfWork, UITypeOfWork::collect);
    EXPECT_EQ(values.numberOfVisits, 1);
}

TEST(CalendarSelectionState, ThePagesStartAndAnAppliedCancel)
{
    Fixture f;
    f.selection->resetEditRow();
    EXPECT_TRUE(f.selection->scheduleChanged().value());
    EXPECT_EQ(f.selection->selectedTypeOfWork().value(), std::nullopt);
    EXPECT_EQ(f.selection->selectedNumberOfVisits().value(), 1);
    // The changed flag alone is not enough: it is true after the reset, but with no selection
    // there is nothing an apply could work on.
    EXPECT_FALSE(f.selection->hasScheduleChangesToApply().value()) << "nothing selected";

    // Both rounds use the same fixture, so the second one also shows that the first left a clean
    // selection to start from.
    for (const bool cancelled : {false, true}) {
        auto visit = plannedVisit(7, 5, calendarDay(2027, 3, 10));
        // Both flags are on and the visit count is raised to 3, so that the return to off and 1
        // can be seen after the apply.
        visit.inventory = true;
        visit.skipPickOrder = true;
        f.selection->selectStop(calendarStop(1), true);
        f.selection->selectScheduleItem(visit, true);
        f.selection->editNumberOfVisits(3);
        std::vector<bool> inventory;
        auto sub = f.selection->selectedInventory().listen([&inventory](bool on) { inventory.push_back(on); });
        // Forgets what was told when the listener was attached; only the notices from the apply
        // remain.
        inventory.clear();
        f.selection->selectionApplied(cancelled);
        EXPECT_TRUE(f.selection->selectedScheduledVisits().value().empty());
        EXPECT_TRUE(f.selection->selectedStops().value().empty());
        EXPECT_FALSE(f.selection->scheduleChanged().value());
        EXPECT_EQ(f.selection->selectedNumberOfVisits().value(), 1);
        EXPECT_EQ(f.selection->selectedTypeOfWork().value(), std::nullopt);
        // This counts notices, not changes of value: a plain apply tells false once and a cancel
        // tells it twice, with the flag off in both cases. A listener has to cope with the
        // repeated value.
        EXPECT_EQ(inventory, (cancelled ? std::vector<bool>{false, false} : std::vector<bool>{false})) << cancelled;
        EXPECT_FALSE(f.selection->selectedSkipPickOrder().value());
    }
}

} // namespace OLP_TEST_FILE
