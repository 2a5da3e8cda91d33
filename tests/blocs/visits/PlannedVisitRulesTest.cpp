/*
 * Checks how visits are planned from route schedules and one-day overrides, how the plan is merged
 * with recorded visits, and which visits are dropped for inactive points of sale. Small builders
 * turn plain values into messages, and the tests hand these to free functions. The planning tests
 * start from one weekly item anchored on Monday 1 January 2024 and change a field or two at a
 * time. The merge is checked by a traced example and against a plain model on generated lists. The
 * merge sort is checked here too, for stability and for comparisons that are no order.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include <QUuid>

#include "blocs/visits/PlannedVisitRules.h"
#include "core/MergeSort.h"
#include "models/UIPos.h"
#include "support/ScopedTimeZone.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Instants are built in UTC, so the expected dates do not move with the zone the test runs in.
QDateTime utc(int y, int m, int d, int h = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, 0), Qt::UTC);
}

routes::Date dateMsg(int y, int m, int d)
{
    routes::Date date;
    date.set_year(y);
    date.set_month(m);
    date.set_day(d);
    return date;
}

// The defaults describe a visit every Monday: the anchor is a Monday, the cycle is one week long
// and the day in it is 0. The validity is wide enough to cover the dates asked for below, so a
// test that changes one field sees the effect of that field alone.
struct Item {
    int id = 1;
    int routeId = 7;
    int posId = 50;
    QDateTime start = utc(2024, 1, 1);
    int dayInCycle = 0;
    int weeks = 1;
    std::optional<routes::Date> rangeStart = dateMsg(2023, 1, 1);
    std::optional<routes::Date> rangeEnd = dateMsg(2025, 12, 31);
    std::string typeOfWork = "service";
};

// Items with the same route id become schedules of one route, in the order given.
IdMap<routes::Route> routesWith(const std::vector<Item>& items)
{
    IdMap<routes::Route> map;
    std::map<int, std::shared_ptr<routes::Route>> byId;
    for (const auto& i : items) {
        // This is a reference into the map: it is null for the first item of a route, and the
        // route stored through it is found again by the later items.
        auto& route = byId[i.routeId];
        if (!route) {
            route = std::make_shared<routes::Route>();
            route->set_id(i.routeId);
        }
        auto* s = route->add_schedule();
        s->set_id(i.id);
        s->set_route_id(i.routeId);
        s->set_point_of_sale_id(i.posId);
        s->mutable_start_date()->set_seconds(i.start.toSecsSinceEpoch());
        s->set_day_in_cycle(i.dayInCycle);
        s->set_weeks_in_rotation(i.weeks);
        s->set_type_of_work(i.typeOfWork);
        // An absent date leaves the field unset instead of writing a default, which the case
        // without an end of validity depends on.
        if (i.rangeStart)
            *s->mutable_range_start() = *i.rangeStart;
        if (i.rangeEnd)
            *s->mutable_range_end() = *i.rangeEnd;
    }
    for (auto& [id, route] : byId)
        map.insert(id, route);
    return map;
}

// Each pair is the SKU location first, then the point of sale. Schedules and overrides name a
// point of sale while a planned visit names a SKU location, so planning needs this map to get from
// one to the other.
IdMap<locations::Location> locationsFor(std::initializer_list<std::pair<int, int>> skuAndPos)
{
    IdMap<locations::Location> map;
    for (const auto& [sku, pos] : skuAndPos) {
        auto l = std::make_shared<locations::Location>();
        l->set_sku_location_id(sku);
        l->mutable_point_of_sale()->set_id(pos);
        map.insert(sku, l);
    }
    return map;
}

// The name is legal, as override has a special meaning in C++ only in certain places of a member
// or class declaration. The default type of work differs from the items' "service", so a result
// shows whether its type came from the item or from the override.
Shared<routes::OneDayOverride> override(int routeId, int posId, const QDateTime& day, bool canceled,
                                        const std::string& typeOfWork = "collect")
{
    auto o = std::make_shared<routes::OneDayOverride>();
    o->set_route_id(routeId);
    o->set_point_of_sale_id(posId);
    o->mutable_planned_date()->set_seconds(day.toSecsSinceEpoch());
    o->set_canceled(canceled);
    o->set_type_of_work(typeOfWork);
    return o;
}

Shared<visits::Visit> visit(int routeId, int sku, const std::string& status = "Completed", int id = 0)
{
    auto v = std::make_shared<visits::Visit>();
    v->set_id(id);
    v->set_route_id(routeId);
    v->set_sku_location_id(sku);
    v->set_status(status);
    return v;
}

} // namespace

struct ExpansionCase {
    const char* what;
    Item item;
    QDateTime first;
    QDateTime last;
    int expected;
};

// A day matches when its distance from the anchor, modulo 7 times the weeks, equals the day in the
// cycle. For the two-week item with day 3, 18 January is 17 days on and 17 mod 14 is 3, so it
// matches; 11 January gives 10 and does not. 25 December 2023 lies 7 days before the anchor and
// matches too, so the cycle also runs backwards.
TEST(PlannedVisits, ScheduleItemsFallOnTheirCycleDaysInEveryZone)
{
    // The time of the anchor carries over to the visit, which here falls on 8 January at 10:00. A
    // range whose last instant is midnight of 8 January stops short of it, while one that lasts
    // until 9 January holds it.
    Item notMidnight;
    notMidnight.start = utc(2024, 1, 1, 10);
    Item late;
    late.rangeStart = dateMsg(2024, 1, 9);
    Item ended;
    ended.rangeEnd = dateMsg(2024, 1, 7);
    // An unset end date reads as a day before year 1, so the validity is over before any day asked
    // for and the item plans nothing.
    Item noEnd;
    noEnd.rangeEnd.reset();
    Item twoWeeks;
    twoWeeks.weeks = 2;
    Item dayThree = twoWeeks;
    dayThree.dayInCycle = 3;
    // The range from 1 to 21 January holds three Mondays, the 1st, 8th and 15th, yet one visit is
    // expected: an item is planned once for the range, not once for each cycle.
    const std::vector<ExpansionCase> cases = {
        {"a later Monday", {}, utc(2024, 1, 8), utc(2024, 1, 8), 1},
        {"a Monday before the anchor", {}, utc(2023, 12, 25), utc(2023, 12, 25), 1},
        {"a Tuesday", {}, utc(2024, 1, 9), utc(2024, 1, 9), 0},
        {"every second week on", twoWeeks, utc(2024, 1, 15), utc(2024, 1, 15), 1},
        {"every second week on again", twoWeeks, utc(2024, 1, 29), utc(2024, 1, 29), 1},
        {"every second week off", twoWeeks, utc(2024, 1, 8), utc(2024, 1, 8), 0},
        {"day 3 of the cycle", dayThree, utc(2024, 1, 4), utc(2024, 1, 4), 1},
        {"day 3 two weeks on", dayThree, utc(2024, 1, 18), utc(2024, 1, 18), 1},
        {"day 3 in the off week", dayThree, utc(2024, 1, 11), utc(2024, 1, 11), 0},
        {"a week gives one visit", {}, utc(2024, 1, 1), utc(2024, 1, 21), 1},
        {"valid only after the day", late, utc(2024, 1, 8), utc(2024, 1, 8), 0},
        {"valid only before the day", ended, utc(2024, 1, 8), utc(2024, 1, 8), 0},
        {"no end of validity", noEnd, utc(2024, 1, 8), utc(2024, 1, 8), 0},
        {"an anchor at 10:00, one day", notMidnight, utc(2024, 1, 8), utc(2024, 1, 8), 0},
        {"an anchor at 10:00, a range", notMidnight, utc(2024, 1, 7), utc(2024, 1, 9), 1},
        {"an anchor at 10:00, a range ending on its day", notMidnight, utc(2024, 1, 6), utc(2024, 1, 8), 0},
    };
    // The zones lie on both sides of UTC. Midnight UTC on 8 January is still 18:00 on the 7th in
    // Chicago and already 09:00 on the 8th in Tokyo, so a rule that read local days would shift a
    // visit.
    for (const char* zone : {"America/Chicago", "Asia/Tokyo"}) {
        test::ScopedTimeZone tz(zone);
        for (const auto& c : cases) {
            const auto planned =
                getVisitsFromScheduleItems(routesWith({c.item}), locationsFor({{900, 50}}), {}, c.first, c.last);
            EXPECT_EQ(static_cast<int>(planned.size()), c.expected) << c.what << " in " << zone;
            // The SKU location is found through point of sale 50; the route and the type of work
            // come from the item. Id and start time must stay unset, not zero, which sets a
            // planned visit apart from a recorded one.
            for (const auto& p : planned) {
                EXPECT_EQ(p->status(), "Scheduled");
                EXPECT_EQ(p->sku_location_id(), 900);
                EXPECT_EQ(p->route_id(), 7);
                EXPECT_EQ(p->type_of_work_actual(), "service");
                EXPECT_FALSE(p->has_id());
                EXPECT_FALSE(p->has_started_at());
            }
        }
    }
}

// An override applies when its route, point of sale and day match. It cancels the scheduled visit
// or puts its own type of work in its place, and two of them for one visit give two visits.
// Without a matching item it adds a visit, unless it is a cancel, which then has nothing to
// remove.
TEST(PlannedVisits, OverridesCancelChangeAndAddVisits)
{
    const QDateTime day = utc(2024, 1, 8);
    const auto routes = routesWith({Item{}});
    const auto locations = locationsFor({{900, 50}, {901, 51}});
    struct Case {
        const char* what;
        OverrideMessages overrides;
        std::vector<std::pair<int, std::string>> expected; // sku location, type of work
    };
    // The first cancel is planned for 01:00 and still removes the visit at midnight, so the match
    // goes by day and not by instant. Point of sale 77 has no location, and its visit is kept with
    // SKU location 0 rather than dropped.
    const std::vector<Case> cases = {
        {"none", {}, {{900, "service"}}},
        {"cancelled", {override(7, 50, day.addSecs(3600), true)}, {}},
        {"another route's cancel", {override(8, 50, day, true)}, {{900, "service"}}},
        {"changed", {override(7, 50, day, false, "collect")}, {{900, "collect"}}},
        {"changed twice", {override(7, 50, day, false, "collect"), override(7, 50, day, false, "pog_verify")},
         {{900, "collect"}, {900, "pog_verify"}}},
        {"added without an item", {override(7, 51, day, false, "collect")}, {{900, "service"}, {901, "collect"}}},
        {"cancelled without an item", {override(7, 51, day, true)}, {{900, "service"}}},
        {"outside the day", {override(7, 50, day.addDays(1), true), override(7, 51, day.addDays(-1), false)},
         {{900, "service"}}},
        {"a point of sale without a location", {override(7, 77, day, false)}, {{900, "service"}, {0, "collect"}}},
    };
    for (const auto& c : cases) {
        const auto planned = getVisitsFromScheduleItems(routes, locations, c.overrides, day, day);
        // An ordered list is compared, not a set, so a doubled visit would show, and so would an
        // added visit placed before the scheduled one.
        std::vector<std::pair<int, std::string>> got;
        for (const auto& p : planned) {
            got.emplace_back(p->sku_location_id(), p->type_of_work());
            EXPECT_EQ(p->type_of_work(), p->type_of_work_actual());
        }
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

// The weeks give the length of the cycle, so 0 or a negative number leaves no cycle to count in.
// Such an item is left out alone and the rest of its route is still planned. The ids of those left
// out go to the optional last argument in item order, here 4 and then 5.
TEST(PlannedVisits, AnItemWithoutWeeksInRotationIsSkippedAndReported)
{
    Item none;
    none.id = 4;
    none.weeks = 0;
    Item negative;
    negative.id = 5;
    negative.weeks = -2;
    Item fine;
    fine.id = 6;
    std::vector<int> skipped;
    const auto planned = getVisitsFromScheduleItems(routesWith({none, negative, fine}), locationsFor({{900, 50}}), {},
                                                    utc(2024, 1, 1), utc(2024, 1, 31), &skipped);
    EXPECT_EQ(planned.size(), 1u);
    EXPECT_EQ(skipped, (std::vector<int>{4, 5}));
}

// Days are counted from 1 January 1970 as day 0. 29 February 2024 is followed by 1 March, month 13
// rolls over into January of the next year, and a message with no field set lands before the first
// day of year 1.
TEST(PlannedVisits, UnsetAndRolledOverDatesReadAsCalendarDays)
{
    EXPECT_EQ(dayNumberOf(dateMsg(1970, 1, 1)), 0);
    EXPECT_EQ(dayNumberOf(dateMsg(2024, 3, 1)), dayNumberOf(dateMsg(2024, 2, 29)) + 1);
    EXPECT_EQ(dayNumberOf(dateMsg(2024, 13, 1)), dayNumberOf(dateMsg(2025, 1, 1)));
    EXPECT_LT(dayNumberOf(routes::Date()), dayNumberOf(dateMsg(1, 1, 1)));
}

// Visits are paired by route and SKU location. The plan for (1, 10) gives its place to x, the
// first recorded visit of that key; y has the same key but no plan left, so it follows at the end
// with z, which was never planned. The third plan has SKU location 10 too, but on route 2, so it
// stays.
TEST(PlannedVisits, RecordedVisitsReplaceTheirPlanThenFollowInOrder)
{
    const auto planA = visit(1, 10, "Scheduled");
    const auto planB = visit(1, 11, "Scheduled");
    const auto planC = visit(2, 10, "Scheduled");
    const auto x = visit(1, 10, "Completed", 1);
    const auto y = visit(1, 10, "In Progress", 2);
    const auto z = visit(3, 99, "Completed", 3);
    const auto merged = mergePlannedWithRecorded({planA, planB, planC}, {x, y, z});
    EXPECT_EQ(merged, (VisitMessages{x, planB, planC, y, z}));
    EXPECT_EQ(mergePlannedWithRecorded({}, {x, z}), (VisitMessages{x, z}));
}

TEST(PlannedVisits, AMergeTakesEachKeysRecordedVisitsInTurnWhateverTheMix)
{
    // The plain rule: the n-th planned visit of a route and SKU location is replaced by the
    // n-th recorded one of them; the recorded visits left follow in their order.
    const auto plain = [](const VisitMessages& planned, const VisitMessages& recorded) {
        // For each key, the positions of its recorded visits in list order.
        std::map<std::pair<int, int>, std::vector<std::size_t>> byKey;
        for (std::size_t i = 0; i < recorded.size(); ++i)
            byKey[{recorded[i]->route_id(), recorded[i]->sku_location_id()}].push_back(i);
        // How many recorded visits of each key are already placed. The reference n taken from it
        // below is advanced as a visit is used, so the next plan of the same key gets the next
        // one.
        std::map<std::pair<int, int>, std::size_t> used;
        std::vector<bool> taken(recorded.size(), false);
        VisitMessages out;
        for (const auto& p : planned) {
            const std::pair<int, int> k{p->route_id(), p->sku_location_id()};
            std::size_t& n = used[k];
            if (n < byKey[k].size()) {
                taken[byKey[k][n]] = true;
                out.push_back(recorded[byKey[k][n++]]);
            } else {
                out.push_back(p);
            }
        }
        for (std::size_t i = 0; i < recorded.size(); ++i)
            if (!taken[i])
                out.push_back(recorded[i]);
        return out;
    };
    // The fixed seed gives the same numbers on each run, so a failing round can be repeated.
    std::mt19937 random(20261230);
    for (int round = 0; round < 200; ++round) {
        // Few routes and locations, so that keys repeat on both sides; a negative id too.
        auto some = [&random](const char* status, int count) {
            VisitMessages list;
            // Routes run from -1 to 2 and SKU locations from 0 to 4, which makes 20 keys. The cast
            // stands before the subtraction because the generator gives unsigned numbers, where 0
            // minus 1 would wrap.
            for (int i = 0; i < count; ++i)
                list.push_back(visit(static_cast<int>(random() % 4) - 1, static_cast<int>(random() % 5), status, i));
            return list;
        };
        // A side has 0 to 11 visits, so an empty plan or an empty record can come up as well.
        const auto planned = some("Scheduled", static_cast<int>(random() % 12));
        const auto recorded = some("Completed", static_cast<int>(random() % 12));
        EXPECT_EQ(mergePlannedWithRecorded(planned, recorded), plain(planned, recorded)) << "round " << round;
    }
}

// Only 2 is dropped. SKU location 3 has one inactive and one active point of sale, and a single
// active one is enough to keep its visits; 4 has none in the list, and an unknown location does
// not count as inactive.
TEST(PlannedVisits, VisitsOfInactivePointsOfSaleAreLeftOut)
{
    auto pos = [](int sku, bool active) {
        auto p = std::make_shared<UIPos>();
        p->skuLocationId = sku;
        p->active = active;
        return p;
    };
    const UIPosList poses = {pos(1, true), pos(2, false), pos(3, false), pos(3, true)};
    const auto a = visit(1, 1), b = visit(1, 2), c = visit(1, 3), d = visit(1, 4);
    EXPECT_EQ(withoutInactivePoses({a, b, c, d}, poses), (VisitMessages{a, c, d}));
}

TEST(MergeSort, SortsStablyAndSurvivesComparisonsThatAreNoOrder)
{
    std::vector<std::pair<int, int>> items;
    // 37 mod 11 is 4, so the keys run 0, 4, 8, 1 and on through all 11 values, each at least 27
    // times. The second number is the starting position, by which ties are checked afterwards.
    for (int i = 0; i < 300; ++i)
        items.emplace_back((i * 37) % 11, i);
    auto byKey = items;
    mergeSort(byKey, [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < byKey.size(); ++i) {
        ASSERT_LE(byKey[i - 1].first, byKey[i].first);
        if (byKey[i - 1].first == byKey[i].first) {
            ASSERT_LT(byKey[i - 1].second, byKey[i].second) << "ties keep their order";
        }
    }
    // A comparison that is not transitive (rock, paper, scissors) still ends with every
    // element kept once.
    auto rps = items;
    // This puts 0 before 1, 1 before 2 and 2 before 0, as (0 - 2 + 3) % 3 is 1. std::sort has
    // undefined behaviour with such a comparison.
    mergeSort(rps, [](const auto& a, const auto& b) { return (b.first - a.first + 3) % 3 == 1; });
    // The resulting order means nothing here, so the elements are put back by starting position;
    // equality with the input then shows that none was lost or doubled.
    auto sorted = rps;
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_EQ(sorted, items);
}

} // namespace OLP_TEST_FILE

namespace OLP_TEST_FILE {

// An archived route no longer runs: neither its schedule items nor its overrides plan a
// visit, while a route without the flag runs.
TEST(PlannedVisits, AnArchivedRoutePlansNothing)
{
    const QDateTime day = utc(2024, 1, 8);
    // This item would plan a visit for route 8 at SKU location 901 if the route ran.
    Item other;
    other.id = 2;
    other.routeId = 8;
    other.posId = 51;
    auto routes = routesWith({Item{}, other});
    // The message is copied before its flag is cleared, and the copy then takes the place of the
    // first one under the same id.
    auto archived = std::make_shared<routes::Route>(**routes.find(8));
    archived->set_active(false);
    routes.insert(8, archived);
    const auto locations = locationsFor({{900, 50}, {901, 51}});
    // Both overrides match no item of their route, so each would add a visit. Only route 7 gets
    // one, (7, 901); route 8 must not show up with (8, 900).
    const OverrideMessages overrides = {override(8, 50, day, false), override(7, 51, day, false)};
    std::vector<std::pair<int, int>> seen; // route, sku location
    for (const auto& v : getVisitsFromScheduleItems(routes, locations, overrides, day, day))
        seen.emplace_back(v->route_id(), v->sku_location_id());
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{7, 900}, {7, 901}}));
    // An unset flag has to be told from one set to false, since reading an unset bool would
    // normally give false and stop the route.
    EXPECT_TRUE(routeRuns(routes::Route{})) << "no flag: the route runs";
    EXPECT_EQ(stoppedRouteIds(routes), QSet<int>{8});
}

} // namespace OLP_TEST_FILE
