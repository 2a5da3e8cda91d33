// The route list's rules: when a schedule item is due, today's completed visits, the route
// list, the details route, the editor's copy, validation and tags.
#include <gtest/gtest.h>

#include "blocs/routes/RouteRules.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UITruck.h"
#include "models/UIVisit.h"
#include "models/UIWarehouse.h"
#include "support/ScopedTimeZone.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

routes::Date date(int y, int m, int d)
{
    routes::Date out;
    out.set_year(y);
    out.set_month(m);
    out.set_day(d);
    return out;
}

QDateTime utc(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::UTC);
}

// The defaults make a weekly item whose range is wide enough never to matter, so a test states
// only what it is about. Passing nullopt leaves that end of the range unset, which the rule treats
// differently from a distant date.
routes::ScheduleItem item(int posId, int day, int weeks = 1, std::optional<routes::Date> start = date(2020, 1, 1),
                          std::optional<routes::Date> end = date(2100, 1, 1))
{
    routes::ScheduleItem out;
    out.set_point_of_sale_id(posId);
    out.set_day_in_cycle(day);
    out.set_weeks_in_rotation(weeks);
    // The cycle is counted from Sunday 6 January 2019, so in a weekly rotation day 0 is Sunday, 2
    // Tuesday and 3 Wednesday.
    out.mutable_start_date()->set_seconds(utc(2019, 1, 6).toSecsSinceEpoch());
    if (start)
        *out.mutable_range_start() = *start;
    if (end)
        *out.mutable_range_end() = *end;
    return out;
}

// The two ids differ on purpose: schedule items name a point of sale by id, while visits name it
// by skuLocationId.
std::shared_ptr<UIPos> pos(int id, int sku)
{
    auto p = std::make_shared<UIPos>();
    p->id = id;
    p->skuLocationId = sku;
    p->title = QStringLiteral("P%1").arg(id);
    return p;
}

std::shared_ptr<UIVisit> visit(int sku, const QDateTime& created, const QString& status)
{
    auto v = std::make_shared<UIVisit>();
    v->skuLocationId = sku;
    v->createdAt = created.toSecsSinceEpoch();
    v->status = status;
    return v;
}

// Each route is copied into the map under its own id, so later changes to the list passed in do
// not reach the map.
SharedIdMap<routes::Route> routeMap(std::vector<routes::Route> list)
{
    auto map = std::make_shared<IdMap<routes::Route>>();
    for (auto& r : list)
        map->insert(r.id(), std::make_shared<routes::Route>(r));
    return map;
}

routes::Route route(int id, const char* code, std::vector<routes::ScheduleItem> items = {})
{
    routes::Route r;
    r.set_id(id);
    r.set_code(code);
    for (auto& i : items)
        *r.add_schedule() = i;
    return r;
}

} // namespace

struct DueCase {
    const char* what;
    routes::ScheduleItem item;
    QDateTime now;
    bool due;
};

TEST(RouteScheduleRule, DueOnItsDayWithinItsRange)
{
    // 2024-05-14 is a Tuesday; 2019-01-06 a Sunday.
    const std::vector<DueCase> cases = {
        {"weekly Tuesday, early Tuesday UTC", item(1, 2), utc(2024, 5, 14, 0, 30), true},
        {"weekly Tuesday, late Tuesday UTC", item(1, 2), utc(2024, 5, 14, 23, 59), true},
        {"weekly Tuesday on a Wednesday", item(1, 2), utc(2024, 5, 15, 10), false},
        {"two weeks, an on-week Tuesday", item(1, 2, 2), utc(2024, 5, 14, 10), (utc(2024, 5, 14).daysTo(utc(2019, 1, 6)) % 14) == 0},
        {"two weeks, day 9 on the other Tuesdays", item(1, 9, 2), utc(2024, 5, 14, 10), (utc(2019, 1, 6).daysTo(utc(2024, 5, 14)) % 14) == 9},
        {"12 hours before the start counts as day 0", item(1, 0, 1, std::nullopt), utc(2019, 1, 5, 12), true},
        {"36 hours before the start is the cycle's last day", item(1, 6, 1, std::nullopt), utc(2019, 1, 4, 12), true},
        {"range start today: due after its midnight", item(1, 2, 1, date(2024, 5, 14)), utc(2024, 5, 14, 0, 1), true},
        {"range end today: not due that day", item(1, 2, 1, date(2020, 1, 1), date(2024, 5, 14)), utc(2024, 5, 14, 12), false},
        {"no range end: never due", item(1, 2, 1, date(2020, 1, 1), std::nullopt), utc(2024, 5, 14, 12), false},
        {"no range start: no lower bound", item(1, 2, 1, std::nullopt), utc(2024, 5, 14, 12), true},
        {"no cycle: never due", item(1, 2, 0), utc(2024, 5, 14, 12), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(routerules::isDueAt(c.item, c.now), c.due) << c.what;
}

TEST(RouteList, TodaysVisitStatusIsReadWithoutRegardToCase)
{
    // The backend writes "completed"; a newer open visit still hides the completed one.
    test::ScopedTimeZone zone("America/Chicago");
    // 15:00 local time, later than every visit below, the last of which is at noon.
    const QDateTime now(QDate(2024, 5, 14), QTime(15, 0), Qt::LocalTime);
    auto poses = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
    for (int id = 1; id <= 4; ++id)
        poses->insert(id, pos(id, 100 * id));
    routerules::RouteListInputs in;
    in.posesById = poses;
    // An item for each of the seven days makes all four points of sale due whatever the weekday is
    // in UTC, so only the visits decide the result.
    std::vector<routes::ScheduleItem> items;
    for (int id = 1; id <= 4; ++id)
        for (int d = 0; d < 7; ++d)
            items.push_back(item(id, d));
    in.routes = routeMap({route(7, "R7", items)});
    const QDateTime morning(QDate(2024, 5, 14), QTime(9, 0), Qt::LocalTime);
    // Point of sale 3 was completed at 09:00 but has a newer visit at 12:00 that is not. Only the
    // newest visit counts, so it drops out of the completed ones.
    in.visits = std::make_shared<const UIVisitList>(UIVisitList{
        visit(100, morning, QStringLiteral("completed")),
        visit(200, morning, QStringLiteral("COMPLETED")),
        visit(300, morning, QStringLiteral("completed")),
        visit(300, morning.addSecs(3 * 3600), QStringLiteral("incomplete")),
        visit(400, morning, QStringLiteral("skipped")),
    });
    const auto list = routerules::buildRoutes(in, now);
    ASSERT_EQ(list.size(), 1u);
    ASSERT_EQ(list[0]->todayPoses->size(), 4u);
    ASSERT_EQ(list[0]->todayVisits->size(), 2u) << "the first two; the third has a newer open visit, the fourth was skipped";
    EXPECT_EQ((*list[0]->todayVisits)[0]->skuLocationId, 100);
    EXPECT_EQ((*list[0]->todayVisits)[1]->skuLocationId, 200);
}

TEST(RouteScheduleRule, TheEveningWestOfUtcCountsTodaysVisitsFromLocalMidnight)
{
    // 20:00 in Chicago is already the next day in UTC; the visit at 09:00 local was today.
    test::ScopedTimeZone zone("America/Chicago");
    const QDateTime now(QDate(2024, 5, 14), QTime(20, 0), Qt::LocalTime);
    // Today starts at local midnight, although the due day is worked out in UTC. The rest of this
    // test depends on both holding at once.
    EXPECT_EQ(routerules::startOfToday(now), QDateTime(QDate(2024, 5, 14), QTime(0, 0), Qt::LocalTime));

    auto p = pos(1, 100);
    auto poses = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
    poses->insert(1, p);
    routerules::RouteListInputs in;
    in.posesById = poses;
    // Due on Tuesdays (UTC); at 20:00 Chicago on Tuesday it is Wednesday 01:00 UTC, so use
    // an item due every day.
    routes::ScheduleItem daily = item(1, 0, 0);
    daily.set_weeks_in_rotation(1);
    std::vector<routes::ScheduleItem> items;
    for (int d = 0; d < 7; ++d)
        items.push_back(item(1, d));
    in.routes = routeMap({route(7, "R7", {items[3]})}); // Wednesday in UTC
    // 09:00 in Chicago is 14:00 UTC on the 14th, while now is already 01:00 UTC on the 15th.
    // Counting from UTC midnight would lose this visit.
    const QDateTime morning(QDate(2024, 5, 14), QTime(9, 0), Qt::LocalTime);
    in.visits = std::make_shared<const UIVisitList>(UIVisitList{visit(100, morning, QStringLiteral("Completed"))});
    const auto list = routerules::buildRoutes(in, now);
    ASSERT_EQ(list.size(), 1u);
    ASSERT_EQ(list[0]->todayPoses->size(), 1u);
    EXPECT_EQ(list[0]->todayVisits->size(), 1u) << "the morning's completed visit shows as progress in the evening";
    // The route's start is taken from when the visit was created, not from the start of the day.
    EXPECT_EQ(list[0]->routeStartedAt, morning);
}

TEST(RouteList, TodaysVisitIsTheNewestCompletedOneAndDriverTruckWarehouseAreLookedUp)
{
    test::ScopedTimeZone zone("Asia/Tokyo");
    // Still Tuesday both in UTC and in Tokyo, so the items for day 2 are due and the one for day 3
    // is not.
    const QDateTime now = utc(2024, 5, 14, 3); // Tuesday, 12:00 in Tokyo
    auto poses = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
    poses->insert(1, pos(1, 100));
    poses->insert(2, pos(2, 200));
    routerules::RouteListInputs in;
    in.posesById = poses;
    in.routes = routeMap({route(7, "R7", {item(1, 2), item(2, 2), item(1, 3), item(9, 2)}), route(8, "R8")});
    const QDateTime early = now.addSecs(-3600);
    // Point of sale 2 has a completed visit from an hour ago and one in progress from a minute
    // ago. The newer one hides the completed one.
    in.visits = std::make_shared<const UIVisitList>(UIVisitList{
        visit(100, early, QStringLiteral("Completed")),
        visit(200, early, QStringLiteral("Completed")),
        visit(200, now.addSecs(-60), QStringLiteral("In Progress")),
    });
    auto users = std::make_shared<IdMap<users::User>>();
    // Both users are on route 7 and none on route 8, which covers the choice between several
    // drivers as well as the text for a route without one.
    for (auto [id, name, routeId] : {std::tuple{1, "Ann", 7}, std::tuple{2, "Bob", 7}}) {
        users::User u;
        u.set_id(id);
        u.set_name(name);
        u.set_route_id(routeId);
        users->insert(id, std::make_shared<users::User>(u));
    }
    in.users = users;
    auto r7 = routeMap({});
    {
        // Point of sale 1 has items on two days, so allPoses must list it once. Point of sale 9 is
        // not in posesById and stands for an id that cannot be looked up.
        routes::Route withTruck = route(7, "R7", {item(1, 2), item(2, 2), item(1, 3), item(9, 2)});
        withTruck.set_truck_id(5);
        withTruck.set_warehouse_id(3);
        in.routes = routeMap({withTruck, route(8, "R8")});
    }
    auto truck = std::make_shared<UITruck>();
    truck->id = 5;
    in.trucks = {truck};
    auto warehouse = std::make_shared<UIWarehouse>();
    warehouse->id = 3;
    in.warehouses = {warehouse};

    const auto list = routerules::buildRoutes(in, now);
    ASSERT_EQ(list.size(), 2u);
    const auto& r = *list[0];
    EXPECT_EQ(r.driverName, QStringLiteral("Ann")) << "the first user of the route";
    EXPECT_EQ(list[1]->driverName, QStringLiteral("Not Assigned"));
    EXPECT_EQ(r.truck, truck);
    EXPECT_EQ(r.warehouse, warehouse);
    ASSERT_EQ(r.todayPoses->size(), 3u) << "P1, P2 and the unknown point of sale are due";
    // The empty entry keeps its place, so code that walks todayPoses has to check each pointer
    // before using it.
    EXPECT_FALSE((*r.todayPoses)[2]) << "an unknown point of sale is an empty entry";
    ASSERT_EQ(r.allPoses->size(), 3u) << "each point of sale once";
    ASSERT_EQ(r.todayVisits->size(), 1u) << "P2's newest visit is not completed";
    EXPECT_EQ((*r.todayVisits)[0]->skuLocationId, 100);

    // Unlike the route in the list, whose allPoses holds all three, the details route leaves out
    // of allPoses whatever is due today.
    auto details = routerules::routeDetailsOf(list, 7);
    ASSERT_TRUE(details);
    EXPECT_TRUE(details->allPoses->empty()) << "all its points of sale are due today";
    // An id that is not in the list gives a null pointer, so callers must check the result.
    EXPECT_FALSE(routerules::routeDetailsOf(list, 99));
}

TEST(RouteEditing, TheCopyKeepsTheStopSequencesAndTagsAreItsOwn)
{
    UIRoute original;
    original.id = 4;
    original.code = QStringLiteral("R4");
    original.tags.addTag(QStringLiteral("Division:North"));
    routes::LocationSequence seq;
    seq.set_day_of_week(2);
    seq.add_location_ids(11);
    // Sequences are checked through toGrpc because that is the message built from the copy; a copy
    // that lost them would send none.
    original.locationSequences = {seq};
    auto copy = routerules::editingCopyOf(original);
    ASSERT_EQ(copy->toGrpc().location_sequences_size(), 1) << "a save keeps the stop sequences";
    // A second value is added to a category the original already has. If the two shared their
    // tags, the original's Division would now hold two values instead of one.
    copy->tags.addTag(QStringLiteral("Division:South"));
    EXPECT_EQ(original.tags.find(QStringLiteral("Division"))->size(), 1);
}

TEST(RouteEditing, ValidationInCheckOrder)
{
    const auto routes = routeMap({route(1, "R1"), route(2, "R2")});
    UIRoute fresh;
    using E = EditRouteError;
    // The vectors are compared whole, so the order of the errors matters as well as which ones are
    // there. Passing true as the last argument drops only the truck error.
    EXPECT_EQ(routerules::validateRoute(fresh, routes, false), (std::vector<E>{E::emptyCode, E::emptyTruck, E::emptyWarehouse}));
    EXPECT_EQ(routerules::validateRoute(fresh, routes, true), (std::vector<E>{E::emptyCode, E::emptyWarehouse}));
    UIRoute edited;
    // Route 1 takes the code that belongs to route 2. The id tells the check which entry in the
    // map is the route itself, so keeping R1 further down is not a clash.
    edited.id = 1;
    edited.code = QStringLiteral("R2");
    // An empty truck and warehouse are enough, since validation only asks whether one is set.
    edited.truck = std::make_shared<UITruck>();
    edited.warehouse = std::make_shared<UIWarehouse>();
    EXPECT_EQ(routerules::validateRoute(edited, routes, false), (std::vector<E>{E::existingCode}));
    edited.code = QStringLiteral("R1");
    EXPECT_TRUE(routerules::validateRoute(edited, routes, false).empty()) << "its own code";
    edited.code = QStringLiteral("r2");
    EXPECT_TRUE(routerules::validateRoute(edited, routes, false).empty()) << "codes compare exactly";
    edited.code = QStringLiteral(" ");
    EXPECT_TRUE(routerules::validateRoute(edited, routes, false).empty()) << "blanks are a code";
    EXPECT_EQ(toString(E::existingCode), QStringLiteral("EditRouteError.existingCode"));
}

TEST(RouteEditing, ChoicesMarkTheRoutesValuesAndASaveKeepsCategoriesNotOffered)
{
    // Division is the only category offered. The route also carries Legacy, which gets no choices
    // and must still survive a save.
    accounts::Tag division;
    division.set_name("Division");
    division.add_values("North");
    division.add_values("South");
    UIRoute r;
    r.tags.addTag(QStringLiteral("Division:South"));
    r.tags.addTag(QStringLiteral("Legacy:Old"));
    const auto choices = routerules::routeTagChoices({division}, r);
    ASSERT_EQ(choices.size(), 1u);
    // Values come in the order the offered tag lists them, North then South, and the route's own
    // value is the one marked.
    const auto& values = *choices.find(QStringLiteral("Division"));
    ASSERT_EQ(values.size(), 2u);
    EXPECT_FALSE(values[0].selected);
    EXPECT_TRUE(values[1].selected);

    TagMap chosen;
    chosen.addTag(QStringLiteral("Division:North"));
    // For an offered category the chosen values replace the route's, so South gives way to North.
    // Legacy is not offered, so it is kept as it was and comes first.
    const auto merged = routerules::mergeOfferedTags(r.tags, chosen, {division});
    EXPECT_EQ(merged.expand(), (QStringList{"Legacy:Old", "Division:North"}));
}

} // namespace OLP_TEST_FILE
