// The calendar's stop sequence on a stand-in bloc: the order of the route's stops for the
// date's weekday, kept up with each new list of stops, the route preselected from the
// filter, and the save with its refusals.
#include <gtest/gtest.h>

#include <stdexcept>

#include "blocs/routes/CalendarSequenceState.h"
#include "support/RoutesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using test::calendarDay;
using test::calendarRoute;
using test::calendarStop;
using test::posRow;

namespace {

// Feeds a CalendarSequenceState with hand-made stops, filter routes and save answers, and compares
// the location ids it shows or saves. The subjects handed to the backend stay linked to the
// fixture's own, so adding a value there reaches the sequence at once. A test sets the route and
// the date, pushes stops, and then reads the order, which depends on these three together. Saves
// are recorded before they are answered, so a refused one can be inspected too.
struct Fixture {
    rx::BehaviorSubject<std::vector<std::shared_ptr<UIScheduleItemStop>>> stops;
    rx::BehaviorSubject<UIRouteList> filterRoutes = rx::BehaviorSubject<UIRouteList>::seeded({});
    bool posesKnown = true;
    std::vector<routes::Route> saved;
    // Looked up again at each save, so a test can replace it after the sequence has been built.
    std::function<rx::Future<bool>()> saveAnswer = []() { return rx::Future<bool>::ready(true); };
    // Declared last, so it is destroyed before the members its callbacks read.
    std::unique_ptr<CalendarSequenceState> sequence;
    Fixture()
    {
        CalendarSequenceBackend b;
        b.updateRoute = [this](const routes::Route& r) {
            saved.push_back(r);
            return saveAnswer();
        };
        b.stops = stops;
        b.filterRoutes = filterRoutes;
        b.posesKnown = [this]() { return posesKnown; };
        sequence = std::make_unique<CalendarSequenceState>(b);
    }
    std::vector<int> shownIds() const
    {
        std::vector<int> ids;
        for (const auto& s : sequence->sequenceStops().value())
            ids.push_back(s->customerLocationId);
        return ids;
    }
};

// A stop with one visible row, so that the sequence lists it.
std::shared_ptr<UIScheduleItemStop> listed(int locationId, const char* customer = nullptr)
{
    return calendarStop(locationId, {posRow(locationId, 5)}, customer);
}

// Gives the route one saved order, for weekday 1, which is Monday. Other weekdays have none and
// fall back to the default order.
std::shared_ptr<UIRoute> routeWithMondayOrder(std::vector<int> ids)
{
    auto route = calendarRoute(5);
    routes::LocationSequence monday;
    monday.set_day_of_week(1);
    for (int id : ids)
        monday.add_location_ids(id);
    route->locationSequences = {monday};
    return route;
}

} // namespace

TEST(CalendarSequenceState, TheStopsFollowTheRoutesOrderForTheDatesWeekday)
{
    Fixture f;
    f.stops.add({listed(10), listed(20), listed(30), calendarStop(40)});
    f.sequence->setSequenceRoute(routeWithMondayOrder({30, 10}));
    EXPECT_TRUE(f.shownIds().empty()) << "no date yet";
    f.sequence->setSequenceDate(calendarDay(2024, 5, 13)); // a Monday
    // Stops 30 and 10 come from the saved order, 20 is missing there and follows them, and 40 has
    // no row.
    EXPECT_EQ(f.shownIds(), (std::vector<int>{30, 10, 20})) << "the saved order, then the others; a stop without rows is left out";
    f.sequence->setSequenceDate(calendarDay(2024, 5, 14));
    EXPECT_EQ(f.shownIds(), (std::vector<int>{10, 20, 30})) << "Tuesday has no saved order";

    // A default QDateTime is invalid; it clears the date instead of being kept as one.
    f.sequence->setSequenceDate(QDateTime());
    EXPECT_FALSE(f.sequence->currentSequenceDate().has_value());
    EXPECT_TRUE(f.shownIds().empty()) << "an invalid date is none";
}

TEST(CalendarSequenceState, EachNewListOfStopsReplacesTheShownOrder)
{
    Fixture f;
    f.sequence->setSequenceRoute(calendarRoute(5));
    f.sequence->setSequenceDate(calendarDay(2024, 5, 13));
    f.stops.add({listed(1, "Beta"), listed(2, "Alpha")});
    EXPECT_EQ(f.shownIds(), (std::vector<int>{2, 1})) << "by customer title without a saved order";
    // Takes the stop at position 0, which is 2, to a position beyond the list's two entries; it
    // lands last and gives 1, 2.
    f.sequence->updateSequence(0, 5);
    EXPECT_EQ(f.shownIds(), (std::vector<int>{1, 2})) << "moved to the end";
    // Had the move survived, the result would be 1, 2, 3; sorting afresh by Alpha, Beta, Gamma
    // gives 2, 1, 3.
    f.stops.add({listed(1, "Beta"), listed(2, "Alpha"), listed(3, "Gamma")});
    EXPECT_EQ(f.shownIds(), (std::vector<int>{2, 1, 3})) << "the unsaved move is dropped";

    // The flag is a plain bool that announces no change, so a new list of stops has to follow for
    // the sequence to ask for it again.
    f.posesKnown = false;
    f.stops.add({listed(1)});
    EXPECT_TRUE(f.shownIds().empty()) << "no sequence before the points of sale are known";
}

TEST(CalendarSequenceState, TheFiltersFirstRouteIsPreselected)
{
    Fixture f;
    auto kept = calendarRoute(4);
    f.sequence->setSequenceRoute(kept);
    f.sequence->preselectSequenceRoute();
    EXPECT_EQ(f.sequence->sequenceRoute().value(), kept) << "an empty filter keeps the route";
    auto first = calendarRoute(6);
    // Two routes are offered, so the check tells the first from the last. The comparison is by
    // pointer: the filter's own object is taken over.
    f.filterRoutes.add({first, calendarRoute(7)});
    f.sequence->preselectSequenceRoute();
    EXPECT_EQ(f.sequence->sequenceRoute().value(), first);
}

TEST(CalendarSequenceState, ASaveStoresTheShownOrderAndGivesTheBackendsAnswer)
{
    Fixture f;
    auto route = routeWithMondayOrder({30, 10});
    f.sequence->setSequenceRoute(route);
    EXPECT_FALSE(f.sequence->saveSequence().value()) << "no date";
    EXPECT_TRUE(f.saved.empty());

    f.sequence->setSequenceDate(calendarDay(2024, 5, 13));
    // Differs from the stored Monday order of 30, 10, so the ids saved can only come from this
    // list.
    f.sequence->reorderSequence({listed(10), calendarStop(0), listed(30)});
    f.saveAnswer = []() { return rx::Future<bool>::ready(false); };
    EXPECT_FALSE(f.sequence->saveSequence().value()) << "the backend refused";
    ASSERT_EQ(f.saved.size(), 1u);
    ASSERT_EQ(f.saved[0].location_sequences_size(), 1);
    const auto& monday = f.saved[0].location_sequences(0);
    EXPECT_EQ(std::vector<int>(monday.location_ids().begin(), monday.location_ids().end()), (std::vector<int>{10, 30}))
        << "the stop without a customer location is not part of it";
    // Still one entry: Monday's order was replaced and no second Monday was appended. This holds
    // although the backend answered false.
    ASSERT_EQ(route->locationSequences.size(), 1u);
    EXPECT_EQ(route->locationSequences[0].location_ids(0), 10) << "the shared route holds the new order";

    f.sequence->clearSequenceRoute();
    EXPECT_FALSE(f.sequence->saveSequence().value()) << "no route";
    // The count is unchanged from the earlier save, so without a route the backend was not even
    // asked.
    EXPECT_EQ(f.saved.size(), 1u);
}

} // namespace OLP_TEST_FILE
