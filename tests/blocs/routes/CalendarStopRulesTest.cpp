// The calendar's month stops: due days in the window with the cycle's offset, range
// edges, one-day overrides, the selected date, the route filter and the counts per date.
#include <gtest/gtest.h>

#include "blocs/routes/CalendarStopRules.h"
#include "models/UIPos.h"
#include "support/ScopedTimeZone.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Checks the pure functions that turn schedule items, one-day overrides and points of sale into
// the calendar's stops and counts per date. The builders create the messages, window() gathers
// them into one input for a fixed period in spring 2026, and the tests adjust that input before
// passing it to monthStops(). Results are read by walking stops, then rows, then visits. Dates are
// midnight UTC throughout, and the counts are keyed by the milliseconds of that instant.
QDateTime utc(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::UTC);
}

routes::Date date(int y, int m, int d)
{
    routes::Date out;
    out.set_year(y);
    out.set_month(m);
    out.set_day(d);
    return out;
}

// Two different starts are involved: the cycle is counted from Monday 5 January 2026, while the
// range only limits which due days are valid. Days count from zero, so day 2 is Wednesday 7
// January and day 15 is Tuesday 20 January. The default range is wide enough to leave the test
// window untouched.
routes::ScheduleItem item(int id, int posId, int routeId, int day, int weeks, routes::Date end = date(2100, 1, 1),
                          routes::Date start = date(2026, 1, 1))
{
    routes::ScheduleItem i;
    i.set_id(id);
    i.set_point_of_sale_id(posId);
    i.set_route_id(routeId);
    i.set_day_in_cycle(day);
    i.set_weeks_in_rotation(weeks);
    i.set_type_of_work("collect");
    i.set_number_of_visits(1);
    i.mutable_start_date()->set_seconds(utc(2026, 1, 5).toSecsSinceEpoch());
    *i.mutable_range_start() = start;
    *i.mutable_range_end() = end;
    return i;
}

// The number of visits is left unset, which differs from a set zero; a test that needs a number
// sets it on the finished message. The default type differs from the one item() uses, so a visit's
// type tells where it came from.
routes::OneDayOverride override(int posId, int routeId, QDateTime day, bool canceled, const char* type = "service")
{
    routes::OneDayOverride o;
    o.set_point_of_sale_id(posId);
    o.set_route_id(routeId);
    o.mutable_planned_date()->set_seconds(day.toSecsSinceEpoch());
    o.set_canceled(canceled);
    o.set_type_of_work(type);
    return o;
}

// A location id of 0 leaves the location unset, which is how the tests get points of sale that
// belong to no location.
std::shared_ptr<UIPos> pos(int id, const char* title, int locationId)
{
    auto p = std::make_shared<UIPos>();
    p->id = id;
    p->title = title;
    if (locationId) {
        customers::Location l;
        l.set_id(locationId);
        p->customerLocation = l;
    }
    return p;
}

// Only point of sale 1, at location 10, is put in; a test with items for others has to add those
// to the poses itself. The window runs from Wednesday 25 February to Tuesday 7 April 2026 and
// holds six Wednesdays, hence the six visits of a weekly item in many tests.
CalendarStopInputs window(std::vector<routes::ScheduleItem> items)
{
    CalendarStopInputs in;
    in.poses = {pos(1, "P1", 10)};
    for (auto& i : items) {
        auto* list = in.scheduleItemsByPosId.find(i.point_of_sale_id());
        if (!list) {
            in.scheduleItemsByPosId.insert(i.point_of_sale_id(), {});
            // Looked up again after the insert, because the first lookup returned null and the
            // list to append to exists only now.
            list = in.scheduleItemsByPosId.find(i.point_of_sale_id());
        }
        list->push_back(i);
    }
    in.windowStart = utc(2026, 2, 25);
    in.windowEnd = utc(2026, 4, 7);
    return in;
}

// Keeps the order of stops, rows and visits without sorting, so comparisons also check that the
// visits come in the expected order.
std::vector<QDate> visitDates(const CalendarStops& out)
{
    std::vector<QDate> dates;
    for (const auto& stop : out.stops)
        for (const auto& row : stop->poses())
            for (const auto& v : row->scheduledVisits)
                dates.push_back(v.date.date());
    return dates;
}

} // namespace

struct OffsetCase {
    const char* what;
    routes::ScheduleItem item;
    std::vector<QDate> dates;
    // The sum over the dates counted, which can be lower than the number of dates listed: a visit
    // after the window is shown but not counted.
    int counted;
};

TEST(CalendarMonthStops, DueDaysFollowTheCycleFromItsStart)
{
    // In two-week steps from 7 January the due days include 18 February, 4 March, 18 March and 1
    // April; the first lies before the window, which leaves three. In four-week steps from 20
    // January they are 17 February, 17 March and 14 April: the first is too early, the last lies
    // beyond 7 April and stays uncounted.
    const std::vector<OffsetCase> cases = {
        {"weekly Wednesday", item(1, 1, 5, 2, 1),
         {QDate(2026, 2, 25), QDate(2026, 3, 4), QDate(2026, 3, 11), QDate(2026, 3, 18), QDate(2026, 3, 25), QDate(2026, 4, 1)},
         6},
        {"every other Wednesday", item(1, 1, 5, 2, 2), {QDate(2026, 3, 4), QDate(2026, 3, 18), QDate(2026, 4, 1)}, 3},
        {"four weeks: the last one after the window stays, uncounted", item(1, 1, 5, 15, 4), {QDate(2026, 3, 17), QDate(2026, 4, 14)}, 1},
        {"range end excluded", item(1, 1, 5, 2, 1, date(2026, 3, 4)), {QDate(2026, 2, 25)}, 1},
        {"range start on a due day included", item(1, 1, 5, 2, 1, date(2100, 1, 1), date(2026, 3, 25)), {QDate(2026, 3, 25), QDate(2026, 4, 1)}, 2},
    };
    for (const auto& c : cases) {
        // One zone lies behind UTC and one ahead. Midnight UTC is still the previous evening in
        // Chicago, so a rule that used local dates would move the visits by a day.
        for (const char* zone : {"America/Chicago", "Asia/Tokyo"}) {
            test::ScopedTimeZone tz(zone);
            const auto out = calendarrules::monthStops(window({c.item}));
            EXPECT_EQ(visitDates(out), c.dates) << c.what << " in " << zone;
            // Checked before the dereference below, since the counts can be absent.
            ASSERT_TRUE(out.visitsCountByDate) << c.what;
            int total = 0;
            for (int n : *out.visitsCountByDate)
                total += n;
            EXPECT_EQ(total, c.counted) << c.what;
        }
    }
}

TEST(CalendarMonthStops, OverridesCancelChangeAndAddVisits)
{
    auto in = window({item(1, 1, 5, 2, 1)});
    // The first two overrides share point of sale, route and day: the cancel uses up the scheduled
    // visit of 4 March, and the other then adds one of its own. The third changes the visit of 11
    // March, and the last is for route 7, which has no item.
    in.overrides = {override(1, 5, utc(2026, 3, 4), true), override(1, 5, utc(2026, 3, 4), false),
                    override(1, 5, utc(2026, 3, 11), false, "pog_verify"), override(1, 7, utc(2026, 3, 12), false)};
    in.overrides[2].mutable_number_of_visits()->set_value(3);
    const auto out = calendarrules::monthStops(in);
    ASSERT_EQ(out.stops.size(), 1u);
    const auto rows = out.stops[0]->poses();
    ASSERT_EQ(rows.size(), 2u) << "an override on another route makes a row of its own";
    // The order of the two rows is not part of the rule, so the one for route 5 is picked by its
    // first visit.
    const auto& visits = rows[0]->scheduledVisits.front().routeId == 5 ? rows[0]->scheduledVisits : rows[1]->scheduledVisits;
    std::vector<QString> seen;
    for (const auto& v : visits)
        seen.push_back(v.date.date().toString(Qt::ISODate) + QLatin1Char(' ') + v.typeOfWork + QString::number(v.numberOfVisits));
    // The added visit of 4 March stands at the end, after the scheduled ones, and not in date
    // order.
    EXPECT_EQ(seen, (std::vector<QString>{"2026-02-25 collect1", "2026-03-11 pog_verify3", "2026-03-18 collect1", "2026-03-25 collect1",
                                          "2026-04-01 collect1", "2026-03-04 service1"}))
        << "the cancelled day is gone and the second override of that day is an added visit";
}

TEST(CalendarMonthStops, ASelectedDateKeepsOnlyScheduledRowsAndTheRouteFilterOthers)
{
    // Item 2 is due on day 3, a Thursday, so point of sale 2 has nothing on Wednesday 4 March and
    // drops out once that date is selected.
    auto in = window({item(1, 1, 5, 2, 1), item(2, 2, 6, 3, 1)});
    in.poses.push_back(pos(2, "P2", 0));
    in.poses.push_back(pos(3, "P3", 0));
    in.overrides = {override(3, 5, utc(2026, 3, 4), false)};
    in.selectedDate = utc(2026, 3, 4);
    auto out = calendarrules::monthStops(in);
    EXPECT_FALSE(out.visitsCountByDate) << "the counts stay as they were";
    ASSERT_EQ(out.stops.size(), 2u) << "P1's stop and the stop without location (P3 by its override)";
    int rows = 0;
    for (const auto& s : out.stops)
        rows += static_cast<int>(s->poses().size());
    EXPECT_EQ(rows, 2);

    // Without a date, the filter for route 6 leaves point of sale 2 alone: the item of point of
    // sale 1 and the override of point of sale 3 are both on route 5.
    in.selectedDate.reset();
    in.routeIds = {6};
    out = calendarrules::monthStops(in);
    ASSERT_EQ(out.stops.size(), 1u);
    EXPECT_EQ(out.stops[0]->customerLocationId, 0) << "points of sale without a location are one stop";
    EXPECT_EQ(out.stops[0]->poses().front()->pos->id, 2);
}

TEST(CalendarMonthStops, AnItemWithoutCycleIsSkippedAndNoRoutesMapIsEmpty)
{
    // Zero weeks gives no cycle to step by, so item 1 is reported by its id. Item 2 has the same
    // point of sale and day, and its six visits show that the skip does not spread to it.
    auto in = window({item(1, 1, 5, 2, 0), item(2, 1, 5, 2, 1)});
    const auto out = calendarrules::monthStops(in);
    EXPECT_EQ(out.skippedItemIds, (std::vector<int>{1}));
    ASSERT_EQ(out.stops.size(), 1u);
    EXPECT_FALSE(out.stops[0]->poses().front()->route) << "no routes map: rows without route";
    EXPECT_EQ(visitDates(out).size(), 6u);
}

TEST(CalendarCandidates, OnlyActivePointsOfSaleThatEveryFilterNamesArePlanned)
{
    auto withCustomer = [](std::shared_ptr<UIPos> p, int customerId, PosType type) {
        customers::Customer c;
        c.set_id(customerId);
        p->customer = c;
        p->posType = type;
        return p;
    };
    const std::vector<std::shared_ptr<UIPos>> all = {
        withCustomer(pos(1, "P1", 10), 100, PosType::vending),
        withCustomer(pos(2, "P2", 20), 200, PosType::micromarket),
        pos(3, "P3", 0),
    };
    // Has the same customer, location and type as P1, so a filter on these that lets P1 through
    // would let this one through as well; only the active flag keeps it out.
    auto archived = withCustomer(pos(4, "P4", 10), 100, PosType::vending);
    archived->active = false;
    auto everyone = all;
    everyone.push_back(archived);

    struct Case {
        const char* what;
        CalendarPosFilter filter;
        std::vector<int> ids;
    };
    // The filter's four sets are ids, customers, locations and types, and an empty set does not
    // restrict. The sets are combined: in the last case P2 passes by id and customer but fails on
    // location 10, which leaves P1. The location case names 20 before 10 and still expects 1, 2,
    // so the order is that of the points of sale.
    const std::vector<Case> cases = {
        {"no filter: every active one", {}, {1, 2, 3}},
        {"by id, the archived one named too", {{2, 4}, {}, {}, {}}, {2}},
        {"by customer: none without a customer", {{}, {100}, {}, {}}, {1}},
        {"by location: none without a location", {{}, {}, {20, 10}, {}}, {1, 2}},
        {"by type: none without a type", {{}, {}, {}, {PosType::micromarket}}, {2}},
        {"all filters together", {{1, 2}, {100, 200}, {10}, {PosType::vending}}, {1}},
    };
    for (const auto& c : cases) {
        std::vector<int> ids;
        for (const auto& p : calendarrules::candidatePoses(everyone, c.filter))
            ids.push_back(p->id);
        EXPECT_EQ(ids, c.ids) << c.what;
    }
}

TEST(CalendarCandidates, AnArchivedPointOfSaleWithWeeklyItemsHasNoStopNorCount)
{
    auto in = window({item(1, 1, 5, 2, 1), item(2, 2, 5, 2, 1)});
    in.poses.push_back(pos(2, "P2", 20));
    in.poses[0]->active = false;
    // 12 March is a Thursday with no item due, so a count there could come only from this
    // override.
    in.overrides = {override(1, 5, utc(2026, 3, 12), false)};
    const auto out = calendarrules::monthStops(in);
    ASSERT_EQ(out.stops.size(), 1u) << "only the active point of sale's stop";
    EXPECT_EQ(out.stops[0]->poses().front()->pos->id, 2);
    ASSERT_TRUE(out.visitsCountByDate);
    // Both points of sale have an item due that Wednesday; the 1 is that of P2.
    EXPECT_EQ(out.visitsCountByDate->value(utc(2026, 3, 4).toMSecsSinceEpoch()), 1) << "the archived one's visit is not counted";
    EXPECT_EQ(out.visitsCountByDate->value(utc(2026, 3, 12).toMSecsSinceEpoch()), 0) << "nor its override's visit";

    // This option keeps rows without visits on a selected date, which could let an archived point
    // of sale return as an empty row.
    in.includeUnscheduledPos = true;
    in.selectedDate = utc(2026, 3, 4);
    EXPECT_EQ(calendarrules::monthStops(in).stops.size(), 1u) << "kept unscheduled rows do not bring it back";
}

TEST(CalendarMonthStops, EachRoutesOverrideShapesOnlyThatRoutesVisitOfTheDay)
{
    // P1 is due on route 5 every Wednesday and on route 6 on 4 March only by an override.
    const auto wed = utc(2026, 3, 4);
    struct Case {
        const char* what;
        std::vector<routes::OneDayOverride> overrides;
        // Route 5's visit on the day (its type of work, none: no visit), route 6's.
        std::optional<QString> route5, route6;
        int counted;
    };
    // The second and third cases hold the same two overrides in opposite order and expect the same
    // result, so the match must go by route and not by position. In the fourth, route 6 has no
    // scheduled visit for its cancel to remove, and the cancel must not fall on route 5 instead.
    const std::vector<Case> cases = {
        {"an override adding route 6's visit leaves route 5's visit alone", {override(1, 6, wed, false, "pog_verify")}, "collect", "pog_verify", 2},
        {"each route's override shapes its own visit",
         {override(1, 6, wed, false, "pog_verify"), override(1, 5, wed, false, "service")},
         "service",
         "pog_verify",
         2},
        {"route 5's override listed after route 6's", {override(1, 5, wed, false, "service"), override(1, 6, wed, false, "pog_verify")}, "service",
         "pog_verify", 2},
        {"route 6's cancel does not cancel route 5", {override(1, 6, wed, true), override(1, 6, wed, false, "pog_verify")}, "collect",
         "pog_verify", 2},
        {"route 5 cancelled, route 6 added", {override(1, 5, wed, true), override(1, 6, wed, false, "pog_verify")}, std::nullopt, "pog_verify",
         1},
    };
    for (const auto& c : cases) {
        auto in = window({item(1, 1, 5, 2, 1)});
        in.overrides = c.overrides;
        const auto out = calendarrules::monthStops(in);
        // Stays empty when a route has no visit that day, which is the expected result for a
        // cancelled one.
        std::optional<QString> seen5, seen6;
        for (const auto& stop : out.stops)
            for (const auto& row : stop->poses())
                for (const auto& v : row->scheduledVisits) {
                    if (v.date != wed)
                        continue;
                    // A visit that follows the cycle unchanged carries no override, so the check
                    // applies only where one is present.
                    if (v.oneDayOverride) {
                        EXPECT_EQ(v.oneDayOverride->route_id(), v.routeId) << c.what << ": a visit carries its own route's override";
                    }
                    (v.routeId == 5 ? seen5 : seen6) = v.typeOfWork;
                }
        EXPECT_EQ(seen5, c.route5) << c.what;
        EXPECT_EQ(seen6, c.route6) << c.what;
        ASSERT_TRUE(out.visitsCountByDate);
        // Also catches a duplicate: a second visit of the same route would merely overwrite the
        // type seen above, but it would raise the count.
        EXPECT_EQ(out.visitsCountByDate->value(wed.toMSecsSinceEpoch()), c.counted) << c.what;
    }
}

} // namespace OLP_TEST_FILE

namespace OLP_TEST_FILE {

// An archived route plans no stop: its schedule items and its overrides are left out of the
// month, so neither its visits nor its counts show.
TEST(CalendarMonthStops, AnArchivedRoutePlansNoVisit)
{
    IdMap<routes::Route> routes;
    // Route 5 is explicitly inactive, while route 6 leaves the field unset; an unset field has to
    // count as running. Both get the same weekly Wednesday item for point of sale 1, with ids 50
    // and 60.
    for (const auto& [id, active] : std::vector<std::pair<int, std::optional<bool>>>{{5, false}, {6, std::nullopt}}) {
        auto r = std::make_shared<routes::Route>();
        r->set_id(id);
        if (active)
            r->set_active(*active);
        *r->add_schedule() = item(id * 10, 1, id, 2, 1);
        routes.insert(id, r);
    }
    auto shown = std::make_shared<std::vector<Shared<routes::OneDayOverride>>>();
    shown->push_back(std::make_shared<routes::OneDayOverride>(override(1, 5, utc(2026, 3, 12), false)));
    // 13 March is a Friday, so this override adds a visit and does not reshape one of the
    // Wednesdays.
    shown->push_back(std::make_shared<routes::OneDayOverride>(override(1, 6, utc(2026, 3, 13), false)));
    shown->push_back(std::make_shared<routes::OneDayOverride>(override(2, 6, utc(2026, 3, 13), false)));

    // Built without items, because the real grouping by point of sale fills them in next and
    // leaves out those of the archived route.
    CalendarStopInputs in = window({});
    in.scheduleItemsByPosId = calendarrules::scheduleItemsByPosId(routes);
    in.overrides = calendarrules::overridesOfRunningRoutes(shown, routes);
    ASSERT_EQ(in.overrides.size(), 2u);
    // Of the two overrides left on route 6, one is for point of sale 1 and the other for 2; the
    // third argument keeps the first.
    EXPECT_EQ(calendarrules::overridesOfRunningRoutes(shown, routes, 1).size(), 1u) << "of one point of sale";
    const auto out = calendarrules::monthStops(in);
    int visits = 0;
    for (const auto& stop : out.stops)
        for (const auto& row : stop->poses())
            for (const auto& v : row->scheduledVisits) {
                EXPECT_EQ(v.routeId, 6) << v.date.date().toString(Qt::ISODate).toStdString();
                ++visits;
            }
    // The override for point of sale 2 adds nothing, since only point of sale 1 is among the poses
    // of this input.
    EXPECT_EQ(visits, 7) << "six weekly visits and the override";
    ASSERT_TRUE(out.visitsCountByDate);
    int counted = 0;
    for (int n : *out.visitsCountByDate)
        counted += n;
    EXPECT_EQ(counted, 7);
}

} // namespace OLP_TEST_FILE
