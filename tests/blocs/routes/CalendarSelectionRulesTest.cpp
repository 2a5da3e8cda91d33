// The calendar's edit-row values from the selected visits and empty cells, and the order of
// a route's stops for a weekday with the sequence a save stores.
#include <gtest/gtest.h>

#include "blocs/routes/CalendarSelectionRules.h"
#include "models/UIPos.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::selectionrules;

namespace {

QDateTime utc(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC);
}

// Defaults to one visit on route 5 without inventory, so a case below spells out only what it is
// about.
UIScheduledVisit visit(const char* type, int visits = 1, int route = 5, bool inventory = false)
{
    UIScheduledVisit v;
    v.typeOfWork = QString::fromUtf8(type);
    v.numberOfVisits = visits;
    v.routeId = route;
    v.inventory = inventory;
    return v;
}

// Point of sale and date are fixed because the edit-row cases below vary nothing but the route.
EmptyDay cell(int route)
{
    EmptyDay e;
    e.pointOfSaleId = 1;
    e.routeId = route;
    e.date = utc(2024, 5, 14);
    return e;
}

// A null customer leaves the title empty, for the stop that sorts last by title. Without a row the
// stop has nothing to show and is left out of the ordering.
std::shared_ptr<UIScheduleItemStop> stop(int locationId, const char* customer, bool withRow = true)
{
    customers::Customer c;
    if (customer)
        c.set_title(customer);
    std::vector<std::shared_ptr<SchedulePos1>> rows;
    if (withRow)
        rows.push_back(std::make_shared<SchedulePos1>(std::make_shared<UIPos>()));
    return std::make_shared<UIScheduleItemStop>(locationId, c, customers::Location(), 5, QStringLiteral("R5"), rows,
                                                std::vector<routes::ScheduleRange>{});
}

std::vector<int> idsOf(const std::vector<std::shared_ptr<UIScheduleItemStop>>& stops)
{
    std::vector<int> out;
    for (const auto& s : stops)
        out.push_back(s->customerLocationId);
    return out;
}

} // namespace

TEST(CalendarEditRow, TypeOfWork)
{
    struct Case {
        const char* what;
        Visits visits;
        EmptyDays empty;
        std::optional<UITypeOfWork> expected;
    };
    // Two different outcomes look alike: "none" is a type of its own, given when only empty cells
    // are selected, while no value means there is no common type. One visit next to an empty cell
    // is already a mix.
    const std::vector<Case> cases = {
        {"nothing selected", {}, {}, std::nullopt},
        {"one pog_verify visit", {visit("pog_verify")}, {}, UITypeOfWork::pogVerify},
        {"a visit and an empty cell", {visit("pog_verify")}, {cell(5)}, std::nullopt},
        {"empty cells alone", {}, {cell(5), cell(6)}, UITypeOfWork::none},
        {"same type in other letter case", {visit("collect"), visit("COLLECT")}, {}, UITypeOfWork::collect},
        {"two types", {visit("collect"), visit("service")}, {}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(combinedTypeOfWork(c.visits, c.empty), c.expected) << c.what;

    // The visit itself says "collect" and its override "service"; the override wins, as it
    // replaces the plan for that day.
    UIScheduledVisit overridden = visit("collect");
    routes::OneDayOverride o;
    o.set_type_of_work("service");
    overridden.oneDayOverride = o;
    EXPECT_EQ(combinedTypeOfWork({overridden}, {}), UITypeOfWork::service) << "the override's type counts";
}

TEST(CalendarEditRow, VisitsPerDayFlagsAndRoute)
{
    EXPECT_EQ(combinedNumberOfVisits({visit("collect", 3), visit("collect", 3)}, {}), 3);
    // 3 and 2 do not agree, so the row falls back to 1, not to the smaller or the larger number.
    // Empty cells alone give 1 too.
    EXPECT_EQ(combinedNumberOfVisits({visit("collect", 3), visit("collect", 2)}, {}), 1);
    EXPECT_EQ(combinedNumberOfVisits({visit("collect", 4)}, {}), 4);
    EXPECT_EQ(combinedNumberOfVisits({}, {cell(5)}), 1);
    EXPECT_TRUE(combinedInventory({visit("collect", 1, 5, true), visit("service", 1, 6, true)}, {}));
    // One visit without the flag is enough to turn it off.
    EXPECT_FALSE(combinedInventory({visit("collect", 1, 5, true), visit("service", 1, 6, false)}, {}));
    // With nothing selected the flag is off, though "all of them have it" would hold for an empty
    // list; the empty case needs its own answer.
    EXPECT_FALSE(combinedSkipPickOrder({}, {}));

    // Visits and empty cells count together: 5 with 5 gives 5, while 5 with 6 gives no route.
    EXPECT_EQ(combinedRouteId({visit("collect", 1, 5)}, {cell(5)}), 5);
    EXPECT_EQ(combinedRouteId({visit("collect", 1, 5)}, {cell(6)}), std::nullopt);
    EXPECT_EQ(combinedRouteId({}, {cell(6)}), 6);
    EXPECT_EQ(combinedRouteId({}, {}), std::nullopt);
}

TEST(CalendarSequence, SavedOrderThenTheRestByLocationId)
{
    routes::LocationSequence monday;
    monday.set_day_of_week(1);
    // The saved order holds an id with no stop, 99, and 30 twice, to show how leftovers and
    // repeats are handled.
    for (int id : {30, 10, 99, 30})
        monday.add_location_ids(id);
    const std::vector<routes::LocationSequence> sequences{monday};
    const auto stops = std::vector{stop(10, "Beta"), stop(20, "Alpha"), stop(30, "Gamma"), stop(5, nullptr), stop(40, "Zed", false)};

    const auto saved = savedSequence(sequences, utc(2024, 5, 13)); // a Monday
    // The saved list comes back as it was stored, with 99 and the second 30; dropping them is left
    // to the ordering.
    EXPECT_EQ(saved, (std::vector<int>{30, 10, 99, 30}));
    // 30 and 10 come from the saved order, and the repeated 30 does not show its stop twice. The
    // two that were not saved follow by id, 5 before 20.
    EXPECT_EQ(idsOf(orderedStops(stops, saved)), (std::vector<int>{30, 10, 5, 20})) << "99 has no stop; 40 has no visible row";

    // No sequence is stored for this weekday. The empty result switches the ordering from location
    // id to customer title: Alpha, Beta, Gamma, then the stop without a title.
    const auto tuesday = savedSequence(sequences, utc(2024, 5, 14));
    EXPECT_TRUE(tuesday.empty());
    EXPECT_EQ(idsOf(orderedStops(stops, tuesday)), (std::vector<int>{20, 10, 30, 5})) << "by customer title, none last";

    // Id 0 means no location. Its title would put it first by name, but it has to come after 10
    // and must still be listed.
    const auto withNoLocation = std::vector{stop(0, "Aaa"), stop(10, "Beta")};
    EXPECT_EQ(idsOf(orderedStops(withNoLocation, {10})), (std::vector<int>{10, 0})) << "the stop without location goes last";
}

TEST(CalendarSequence, SavingReplacesOrAppendsTheWeekday)
{
    routes::LocationSequence friday;
    friday.set_day_of_week(5);
    friday.add_location_ids(7);
    // Monday is not in the list yet, so it is appended after Friday, and the 0 is filtered out of
    // {30, 10, 0}.
    auto once = withSequence({friday}, 1, {30, 10, 0});
    ASSERT_EQ(once.size(), 2u);
    EXPECT_EQ(once[0].day_of_week(), 5) << "other weekdays untouched";
    EXPECT_EQ(std::vector<int>(once[1].location_ids().begin(), once[1].location_ids().end()), (std::vector<int>{30, 10}))
        << "no id 0 in a saved order";
    // Monday exists now, so it is replaced at its place and the size stays 2. An empty order does
    // not remove the weekday's entry.
    auto again = withSequence(once, 1, {});
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1].location_ids_size(), 0) << "an empty list is stored as such";
    // 19 May 2024 is a Sunday: weekdays run from 1 for Monday to 7 for Sunday, as in QDate, and
    // not from 0.
    EXPECT_EQ(weekdayOf(utc(2024, 5, 19)), 7);
}

} // namespace OLP_TEST_FILE
