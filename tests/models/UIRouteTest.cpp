/*
 * Checks how routes, schedule entries, planned visits and calendar stops turn into and out of
 * protobuf messages, and how they answer searches and print as text. The builders at the top make
 * small messages and models; a test adds what it needs, calls the model and compares the result
 * field by field. Round trips go through fromGrpc and then toGrpc, so a field that is read but not
 * written back shows up as absent. Search tests on stops also change state, because
 * returnCategories marks or drops rows as it matches. Tests that depend on the current day create
 * a TestPlatformScope first, since it supplies the clock the models read.
 */
#include <unordered_set>

#include <gtest/gtest.h>

#include <QSet>

#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIScheduleItem.h"
#include "models/UITruck.h"
#include "models/UIVisit.h"
#include "models/UIWarehouse.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

routes::Route routeMessage()
{
    // The values are picked to expose mistakes in a round trip: two tags share the category
    // Division, the location ids are out of numeric order, and active and created_at are set
    // although toGrpc leaves both out.
    routes::Route r;
    r.set_id(8);
    r.set_code("North 1");
    r.mutable_created_at()->set_seconds(1600000000);
    r.set_truck_id(999);     // the caller looked the truck up
    r.set_warehouse_id(998); // and the warehouse
    r.set_active(true);
    r.add_tags("Division:East");
    r.add_tags("Division:West");
    r.add_tags("Shift:Night");
    auto* item = r.add_schedule();
    item->set_id(70);
    item->set_point_of_sale_id(5);
    auto* sequence = r.add_location_sequences();
    sequence->set_day_of_week(1);
    sequence->add_location_ids(3);
    sequence->add_location_ids(1);
    return r;
}

// Passing std::nullopt gives a visit without a creation time, which the search for the start of
// the route has to step over.
std::shared_ptr<UIVisit> visitCreatedAt(std::optional<std::int64_t> seconds)
{
    auto v = std::make_shared<UIVisit>();
    v->createdAt = seconds;
    return v;
}

// Reads the hour and minute as wall clock time in the local zone on 7 March 2023, so
// localSeconds(7, 55) comes back as 07:55 once the model converts the seconds to local time.
qint64 localSeconds(int h, int m)
{
    return QDateTime(QDate(2023, 3, 7), QTime(h, m), Qt::LocalTime).toSecsSinceEpoch();
}

// The customer title is what the Account criterion of a stop search matches, and a missing type is
// what its text "none" finds.
std::shared_ptr<UIPos> pos(int id, const char* code, std::optional<PosType> type, const char* customerTitle)
{
    auto p = std::make_shared<UIPos>();
    p->id = id;
    p->code = code;
    p->posType = type;
    customers::Customer c;
    c.set_title(customerTitle);
    p->customer = c;
    return p;
}

std::shared_ptr<UIRoute> routeWithCode(int id, const char* code)
{
    auto r = std::make_shared<UIRoute>();
    r->id = id;
    r->code = code;
    return r;
}

// The route may be null. Such a row belongs to a stop but cannot match a route search.
std::shared_ptr<SchedulePos1> row(std::shared_ptr<UIPos> p, std::shared_ptr<UIRoute> route)
{
    auto r = std::make_shared<SchedulePos1>(std::move(p));
    r->route = std::move(route);
    return r;
}

// Sets the four values that make up the id of a planned visit. Equality looks at three of them and
// leaves out the schedule item id.
UIScheduledVisit planned(int scheduleItemId, int posId, int routeId, QDateTime date)
{
    UIScheduledVisit v;
    v.scheduleItemId = scheduleItemId;
    v.pointOfSaleId = posId;
    v.routeId = routeId;
    v.date = date;
    return v;
}

} // namespace

TEST(UIRouteGrpc, NewRouteSendsOnlyWhatItHas)
{
    test::TestPlatformScope platform;
    const UIRoute r;
    EXPECT_FALSE(r.id.has_value());
    EXPECT_EQ(r.code, "");
    // An unset active flag counts as active, yet toGrpc does not write it, as the has_active check
    // below shows.
    EXPECT_TRUE(r.isActive());
    const routes::Route m = r.toGrpc();
    // Presence is checked apart from the value, because reading an absent protobuf number also
    // gives 0. Without a warehouse the id is still written, as 0, while a missing truck leaves its
    // field absent.
    EXPECT_TRUE(m.has_warehouse_id());
    EXPECT_EQ(m.warehouse_id(), 0);
    EXPECT_FALSE(m.has_truck_id());
    EXPECT_FALSE(m.has_id());
    EXPECT_EQ(m.schedule_size(), 0);
    EXPECT_FALSE(m.has_active());
    EXPECT_TRUE(m.has_code());
}

TEST(UIRouteGrpc, ReadsRouteWithItsLookupsAndWritesItBack)
{
    test::TestPlatformScope platform;
    auto truck = std::make_shared<UITruck>();
    truck->id = 4;
    truck->name = "Box truck";
    auto warehouse = std::make_shared<UIWarehouse>();
    warehouse->id = 2;
    const auto served = std::vector<std::shared_ptr<UIPos>>{pos(5, "V1", PosType::vending, "Acme")};

    // The truck and warehouse are passed in with ids 4 and 2, while the message names 999 and 998.
    // The ids written back later therefore show which source toGrpc uses.
    const UIRoute r = UIRoute::fromGrpc(routeMessage(), truck, QStringLiteral("Sam"), served, std::nullopt,
                                        std::nullopt, warehouse);
    EXPECT_EQ(r.id, 8);
    EXPECT_EQ(r.code, "North 1");
    EXPECT_EQ(r.active, true);
    EXPECT_EQ(r.driverName, QString("Sam"));
    // Comparing shared pointers compares addresses, so this checks that the route holds the very
    // object passed in.
    EXPECT_EQ(r.truck, truck);
    EXPECT_EQ(r.warehouse, warehouse);
    EXPECT_EQ(r.allPoses->front()->id, 5);
    // A list of visits that was not given stays absent, and without one there is no start time
    // either.
    EXPECT_FALSE(r.todayVisits.has_value());
    EXPECT_FALSE(r.routeStartedAt.has_value());
    // Each tag text is split at the colon and grouped by category: "Division:East" and
    // "Division:West" become one entry with two values in message order.
    EXPECT_EQ(r.tags.value("Division"), (QStringList{"East", "West"}));
    ASSERT_EQ(r.schedules->size(), 1u);
    EXPECT_EQ(r.locationSequences.size(), 1u);
    EXPECT_EQ(r.auditLog, nullptr);

    const routes::Route m = r.toGrpc();
    EXPECT_EQ(m.id(), 8);
    // The ids come from the attached truck and warehouse objects, not from the 999 and 998 of the
    // message that was read.
    EXPECT_EQ(m.truck_id(), 4);
    EXPECT_EQ(m.warehouse_id(), 2);
    // Grouping is undone here: the Division entry with two values becomes two tag texts again,
    // followed by "Shift:Night".
    EXPECT_EQ(toStringList(m.tags()), (QStringList{"Division:East", "Division:West", "Shift:Night"}));
    ASSERT_EQ(m.schedule_size(), 1);
    EXPECT_EQ(m.schedule(0).id(), 70);
    ASSERT_EQ(m.location_sequences_size(), 1);
    // The sequence was 3, 1, so index 1 must still hold 1. A sorted list would give 3 here and
    // lose the driving order.
    EXPECT_EQ(m.location_sequences(0).location_ids(1), 1);
    // Both fields were set in the message that was read, so their absence shows that toGrpc omits
    // them even when the route has a value for active.
    EXPECT_FALSE(m.has_active());
    EXPECT_FALSE(m.has_created_at());
}

TEST(UIRouteGrpc, RouteStartsWithTheEarliestVisitOfToday)
{
    test::TestPlatformScope platform;
    const routes::Route message = routeMessage();
    // The visits are given out of order with one lacking a time. Of 08:10, 07:55 and none, the
    // earliest known time is 07:55, so neither list order nor a missing time may decide the
    // result.
    const UIRoute started = UIRoute::fromGrpc(
        message, nullptr, std::nullopt, std::nullopt,
        UIVisitList{visitCreatedAt(localSeconds(8, 10)), visitCreatedAt(localSeconds(7, 55)), visitCreatedAt(std::nullopt)});
    ASSERT_TRUE(started.routeStartedAt.has_value());
    EXPECT_EQ(started.routeStartedAt->time(), QTime(7, 55));
    EXPECT_EQ(started.routeStartedAt->timeSpec(), Qt::LocalTime);
    // The visit without a creation time is skipped only for the start time; it stays in the list.
    EXPECT_EQ(started.todayVisits->size(), 3u);

    // An empty list means that visits were looked up and none were found. It stays present, unlike
    // the absent list in the round trip test, but gives no start time.
    const UIRoute quiet = UIRoute::fromGrpc(message, nullptr, std::nullopt, std::nullopt, UIVisitList{});
    EXPECT_FALSE(quiet.routeStartedAt.has_value());
    EXPECT_TRUE(quiet.todayVisits.has_value());
}

TEST(UIRouteSearch, CodeDriverAndTruckChips)
{
    test::TestPlatformScope platform;
    UIRoute r;
    r.code = "North \"A\"";
    struct Case {
        QString text;
        QStringList chips;
    };
    // With no driver and no truck those two criteria are passed over, so "sam" finds nothing until
    // the driver is set below.
    const std::vector<Case> withoutDriverOrTruck = {{"north", {"Route code"}}, {"\"a\"", {"Route code"}}, {"sam", {}}};
    for (const Case& c : withoutDriverOrTruck)
        EXPECT_EQ(r.returnCategories(c.text, false), c.chips) << c.text.toStdString();

    r.driverName = "Sam North";
    r.truck = std::make_shared<UITruck>();
    r.truck->name = "NORTHSTAR";
    // Matching ignores case and looks for the text anywhere in a field. Chips come in a fixed
    // order: code, driver, truck. "a" hits all three, in "A", "Sam" and "NORTHSTAR", while "north
    // a" fails on the code because a quote character stands between the space and the A.
    const std::vector<Case> cases = {
        {"", {}},
        {"north", {"Route code", "Driver name", "Truck name"}},
        {"SAM", {"Driver name"}},
        {"star", {"Truck name"}},
        {"a", {"Route code", "Driver name", "Truck name"}},
        {"north a", {}}, // quote characters are not removed
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.returnCategories(c.text, false), c.chips) << c.text.toStdString();
}

TEST(UIRouteTags, HasTagValues)
{
    test::TestPlatformScope platform;
    UIRoute r = UIRoute::fromGrpc(routeMessage());
    // Adds a category that has no values, to cover the case where there is nothing to compare.
    r.tags.insert("Empty", {});
    struct Case {
        std::optional<QString> category;
        std::optional<QStringList> values;
        bool expected;
    };
    // Every value the route has in the category must be among the given ones, not the other way
    // round. East and West are both in {West, East, South}, so that passes; {East} alone lacks
    // West, so it fails. A category without values passes with any list, but an unknown category,
    // an absent category or an absent list fails.
    const std::vector<Case> cases = {
        {QStringLiteral("Division"), QStringList{"West", "East", "South"}, true},
        {QStringLiteral("Division"), QStringList{"East"}, false},
        {QStringLiteral("Empty"), QStringList{}, true},
        {QStringLiteral("Empty"), QStringList{"Any"}, true},
        {QStringLiteral("Missing"), QStringList{"East"}, false},
        {std::nullopt, QStringList{"East"}, false},
        {QStringLiteral("Division"), std::nullopt, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.hasTagValues(c.category, c.values), c.expected) << c.category.value_or("(absent)").toStdString();
}

TEST(UIRouteText, FieldsInOrder)
{
    test::TestPlatformScope platform;
    UIRoute r;
    r.code = "R1";
    // The whole text is compared, so adding, renaming or moving a field in toString breaks this
    // test. Absent values print as null, while an empty list prints as [].
    EXPECT_EQ(r.toString(), "UIRoute(id: null, truck: null, code: R1, driverName: null, routeStartedAt: null, "
                            "allPoses: null, todayVisits: null, warehouse: null, schedules: null, todayPoses: null, "
                            "active: null, locationSequences: [], auditLog: null)");
}

TEST(UIRouteText, RouteAndPointOfSaleNamingEachOtherEndInShortForms)
{
    // The route serves the point of sale, and the point of sale lists the route among its
    // routes: the text of either ends, naming the one met again by its id only.
    test::TestPlatformScope platform;
    // Route 8 and point of sale 7 refer to each other, so printing either one in full at each
    // meeting would recurse without end.
    auto route = routeWithCode(8, "North 1");
    auto machine = pos(7, "V7", PosType::vending, "Clinic");
    route->allPoses = UIPosList{machine};
    route->todayPoses = UIPosList{machine};
    machine->allRoutes = {route};
    machine->defaultRoute = route;

    // Printing starts at route 8, goes into point of sale 7 and meets route 8 again, both as its
    // default route and in its list. Each of those meetings must give the short form.
    const QString routeText = route->toString();
    EXPECT_TRUE(routeText.startsWith("UIRoute(id: 8, truck: null, code: North 1")) << routeText.toStdString();
    EXPECT_TRUE(routeText.contains("UIPos(id: 7, skuLocationId: 0, code: V7")) << routeText.toStdString();
    EXPECT_TRUE(routeText.contains("defaultRoute: UIRoute(id: 8, ...), allRoutes: [UIRoute(id: 8, ...)]"))
        << routeText.toStdString();

    // From the other side the roles swap: point of sale 7 prints in full, its route prints in
    // full, and the point of sale inside that route is cut short.
    const QString posText = machine->toString();
    EXPECT_TRUE(posText.startsWith("UIPos(id: 7, skuLocationId: 0, code: V7")) << posText.toStdString();
    EXPECT_TRUE(posText.contains("allPoses: [UIPos(id: 7, ...)]")) << posText.toStdString();

    // Nothing stays marked: the same texts again, and a route without the ring in full.
    EXPECT_EQ(route->toString(), routeText);
    // Removing both references back to the route opens the ring. The point of sale still stands in
    // two lists of the route, and being printed twice in a row must not count as meeting it again.
    machine->allRoutes.clear();
    machine->defaultRoute.reset();
    EXPECT_FALSE(route->toString().contains("...")) << route->toString().toStdString();
}

TEST(UIRouteWithDateModel, SearchAndMoneyRoomFigures)
{
    test::TestPlatformScope platform;
    UIRouteWithDate summary;
    // Without a route there is nothing to search, and the call must return no chips instead of
    // reaching through the null pointer.
    EXPECT_TRUE(summary.returnCategories("north", false).isEmpty());
    summary.route = routeWithCode(8, "North 1");
    summary.uncountedBags = 3;
    summary.countedBags = 4;
    summary.countedAmount = 12345;
    EXPECT_EQ(summary.returnCategories("NORTH", false), QStringList{"Route code"});
    EXPECT_TRUE(summary.returnCategories("", false).isEmpty());
    EXPECT_TRUE(summary.returnCategories("south", false).isEmpty());
    // Collected bags are the uncounted and the counted ones together, 3 + 4 = 7. The amount is
    // held as a whole number of hundredths, so 12345 reads as 123.45.
    EXPECT_EQ(summary.collectedBags(), 7);
    EXPECT_DOUBLE_EQ(summary.countedAmountUnits(), 123.45);
}

TEST(ScheduleEnums, TextForms)
{
    // These are the display texts, with the type name in front. The text sent in messages differs:
    // pogVerify goes out as "pog_verify".
    EXPECT_EQ(toString(ServiceType::pogVerify), "ServiceType.pogVerify");
    EXPECT_EQ(toString(CalendarRowType::stop), "CalendarRowType.stop");
    // The numeric values are pinned, so reordering the enumerators or putting a new one before
    // them fails here.
    EXPECT_EQ(static_cast<int>(ServiceType::collect), 0);
    EXPECT_EQ(static_cast<int>(ServiceType::pogVerify), 2);
}

TEST(UIScheduleItemGrpc, ReadsScheduleItem)
{
    test::TestPlatformScope platform;
    routes::ScheduleItem message;
    message.set_id(70);
    message.set_weeks_in_rotation(2);
    message.set_day_in_cycle(9);
    message.set_inventory(true);
    message.mutable_start_date()->set_seconds(1546732800);
    message.mutable_range_start()->set_year(2023);
    message.mutable_range_start()->set_month(3);
    message.mutable_range_start()->set_day(12); // the day daylight saving time starts
    message.mutable_range_end()->set_year(2100);
    message.mutable_range_end()->set_month(1);
    message.mutable_range_end()->set_day(1);
    // Zero visits is read as one, as checked below; a larger count such as 3 is kept.
    message.set_number_of_visits(0);

    struct Case {
        const char* text;
        ServiceType type;
    };
    // Upper case is accepted for "POG_VERIFY", but the underscore matters: "pogVerify" is not a
    // known text. Unknown and empty texts fall back to service instead of failing.
    for (const Case& c : std::vector<Case>{{"collect", ServiceType::collect},
                                           {"POG_VERIFY", ServiceType::pogVerify},
                                           {"service", ServiceType::service},
                                           {"", ServiceType::service},
                                           {"pogVerify", ServiceType::service}}) {
        message.set_type_of_work(c.text);
        EXPECT_EQ(UIScheduleItem::fromGrpc(message, nullptr, nullptr).typeOfWork, c.type) << c.text;
    }

    const UIScheduleItem item = UIScheduleItem::fromGrpc(message, nullptr, nullptr);
    EXPECT_EQ(item.id, 70);
    EXPECT_EQ(item.weeksInRotation, 2);
    EXPECT_EQ(item.dayInCycle, 9);
    EXPECT_TRUE(item.inventory);
    EXPECT_EQ(item.numberOfVisits, 1);
    // The start date is an instant held in UTC, whereas the range days are calendar days held as
    // local midnight. Mixing the two kinds would move a day wherever local time is not UTC.
    EXPECT_EQ(item.startDate.timeSpec(), Qt::UTC);
    EXPECT_EQ(item.startDate, UIScheduleItem::defaultStartDate());
    ASSERT_TRUE(item.rangeStart.has_value());
    EXPECT_EQ(item.rangeStart->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(item.rangeStart->date(), QDate(2023, 3, 12));
    // The message carries only year, month and day. The result must be midnight on that same date,
    // even on a day that is an hour shorter than usual.
    EXPECT_EQ(item.rangeStart->time(), QTime(0, 0));
    EXPECT_EQ(item.rangeEnd->date(), QDate(2100, 1, 1));

    // Clearing the two days makes them absent, which must give an open range and not a date built
    // from zeros.
    message.clear_range_start();
    message.clear_range_end();
    message.set_number_of_visits(3);
    const UIScheduleItem open = UIScheduleItem::fromGrpc(message, nullptr, nullptr);
    EXPECT_FALSE(open.rangeStart.has_value());
    EXPECT_FALSE(open.rangeEnd.has_value());
    EXPECT_EQ(open.numberOfVisits, 3);
}

TEST(UIScheduleItemGrpc, WritesDefaultsForMissingRangeAndType)
{
    test::TestPlatformScope platform;
    UIScheduleItem item;
    EXPECT_FALSE(item.inventory);
    EXPECT_EQ(item.numberOfVisits, 1);
    item.pos = pos(5, "V1", PosType::vending, "Acme");
    item.route = routeWithCode(8, "North 1");
    item.dayInCycle = 3;
    item.weeksInRotation = 1;

    // The item has no id, type or range yet. toGrpc leaves the id out, but fills in service as the
    // type, today as the first day and 1 January 2100 as the last.
    const routes::ScheduleItem m = item.toGrpc();
    EXPECT_EQ(m.point_of_sale_id(), 5);
    EXPECT_EQ(m.route_id(), 8);
    // This is midnight UTC on 6 January 2019, the default start date of a new entry.
    EXPECT_EQ(m.start_date().seconds(), 1546732800);
    EXPECT_EQ(m.start_date().nanos(), 0);
    EXPECT_EQ(m.type_of_work(), "service");
    // Today in the test clock's local time zone.
    EXPECT_EQ(m.range_start().year(), 2023);
    EXPECT_EQ(m.range_start().month(), 3);
    EXPECT_EQ(m.range_start().day(), 7);
    EXPECT_EQ(m.range_end().year(), 2100);
    EXPECT_EQ(m.range_end().month(), 1);
    EXPECT_EQ(m.range_end().day(), 1);
    EXPECT_EQ(m.number_of_visits(), 1);
    // Fields the item has no value for must be absent, not sent as zero.
    EXPECT_FALSE(m.has_id());
    EXPECT_FALSE(m.has_created_at());
    EXPECT_FALSE(m.has_updated_at());
    EXPECT_FALSE(m.has_avg_visit_time());

    item.id = 70;
    item.typeOfWork = ServiceType::pogVerify;
    item.rangeStart = QDateTime(QDate(2023, 4, 1), QTime(0, 0), Qt::LocalTime);
    item.rangeEnd = QDateTime(QDate(2023, 4, 30), QTime(0, 0), Qt::LocalTime);
    // The extra 999 milliseconds must be cut off, not rounded up: the message still carries
    // 1546732800 and not the next second.
    item.startDate = QDateTime(QDate(2019, 1, 6), QTime(0, 0, 0, 999), Qt::UTC);
    const routes::ScheduleItem edited = item.toGrpc();
    EXPECT_EQ(edited.id(), 70);
    EXPECT_EQ(edited.type_of_work(), "pog_verify");
    EXPECT_EQ(edited.range_start().day(), 1);
    EXPECT_EQ(edited.range_end().day(), 30);
    EXPECT_EQ(edited.start_date().seconds(), 1546732800);

    item.typeOfWork = ServiceType::collect;
    EXPECT_EQ(item.toGrpc().type_of_work(), "collect");
}

TEST(UIScheduleItemRange, EntriesWithTheSameDaysShareARange)
{
    test::TestPlatformScope platform;
    UIScheduleItem a;
    UIScheduleItem b;
    // Two entries without any range days must also fall into the same range.
    EXPECT_EQ(a.dateRange(), b.dateRange());
    a.rangeStart = b.rangeStart = QDateTime(QDate(2023, 4, 1), QTime(0, 0), Qt::LocalTime);
    EXPECT_EQ(a.dateRange(), b.dateRange());
    // Equal ranges need equal hashes, otherwise a hash container keyed by range would split
    // entries that belong together.
    EXPECT_EQ(a.dateRange().hash(), b.dateRange().hash());
    b.rangeEnd = QDateTime(QDate(2023, 4, 30), QTime(0, 0), Qt::LocalTime);
    EXPECT_FALSE(a.dateRange() == b.dateRange());
    EXPECT_EQ(b.dateRange().end, b.rangeEnd);
}

TEST(UIScheduledVisitIdentity, EqualityHashAndId)
{
    const QDateTime day(QDate(2023, 3, 7), QTime(0, 0), Qt::UTC);
    // The two visits share point of sale, route and day but differ in schedule item, type of work,
    // inventory and number of visits. None of those differences may affect equality or the hash.
    UIScheduledVisit fromSchedule = planned(12, 5, 8, day);
    fromSchedule.typeOfWork = "service";
    UIScheduledVisit fromOverride = planned(0, 5, 8, day);
    fromOverride.typeOfWork = "collect";
    fromOverride.inventory = true;
    fromOverride.numberOfVisits = 2;

    EXPECT_TRUE(fromSchedule == fromOverride);
    EXPECT_EQ(fromSchedule.hashCode(), fromOverride.hashCode());
    EXPECT_EQ(qHash(fromSchedule), qHash(fromOverride));
    EXPECT_NE(fromSchedule.id(), fromOverride.id());
    // The id is the schedule item, point of sale and route numbers run together, then the date:
    // 12, 5, 8 and the day give "12582023-03-07...". With schedule item 0 the text starts "058",
    // so equal visits can have different ids.
    EXPECT_EQ(fromSchedule.id(), "12582023-03-07T00:00:00.000Z");
    EXPECT_EQ(fromOverride.id(), "0582023-03-07T00:00:00.000Z");

    struct Case {
        UIScheduledVisit other;
        const char* what;
    };
    // Each entry changes one thing against fromSchedule and keeps schedule item 12, so a failure
    // names the part that equality ignored. The last entry is the same moment, but held in local
    // time it counts as different.
    const std::vector<Case> different = {
        {planned(12, 6, 8, day), "point of sale"},
        {planned(12, 5, 9, day), "route"},
        {planned(12, 5, 8, day.addDays(1)), "day"},
        {planned(12, 5, 8, day.toLocalTime()), "same instant in local time"},
    };
    for (const Case& c : different)
        EXPECT_FALSE(fromSchedule == c.other) << c.what;

    // Midnight UTC is 18:00 on the previous day in the local zone used here, six hours behind. A
    // local date is written without the Z that marks UTC.
    EXPECT_EQ(planned(1, 2, 3, day.toLocalTime()).id(), "1232023-03-06T18:00:00.000");

    // The standard set and the Qt set take their hashes from different functions, so both are
    // tried. Either one must find the stored visit when asked with its equal twin.
    std::unordered_set<UIScheduledVisit> selected{fromSchedule};
    EXPECT_EQ(selected.count(fromOverride), 1u);
    QSet<UIScheduledVisit> qtSelected{fromSchedule};
    EXPECT_TRUE(qtSelected.contains(fromOverride));
}

TEST(ScheduleRows, StopAndRowDefaults)
{
    test::TestPlatformScope platform;
    auto p = pos(5, "V1", PosType::vending, "Acme");
    SchedulePos1 r(p);
    EXPECT_EQ(r.rowType(), CalendarRowType::pos);
    EXPECT_EQ(r.pos, p);
    EXPECT_TRUE(r.scheduledVisits.empty());
    EXPECT_FALSE(r.isSelected || r.isScheduledForDate || r.filteredOut);
    EXPECT_TRUE(r.toString().startsWith("SchedulePos1(scheduledVisits: [], ranges: [], pos: UIPos("));

    customers::Location at;
    at.set_id(3);
    // The location id, route id and route title are handed to the stop directly; here the row
    // itself has no route at all.
    const UIScheduleItemStop stop(3, customers::Customer(), at, 8, "North 1", {row(p, nullptr)}, {});
    EXPECT_EQ(stop.rowType(), CalendarRowType::stop);
    EXPECT_TRUE(stop.isExpanded);
    EXPECT_FALSE(stop.isSelected);
    EXPECT_EQ(stop.customerLocationId, 3);
    EXPECT_EQ(stop.routeId, 8);
    EXPECT_EQ(stop.routeTitle, "North 1");
    EXPECT_EQ(stop.poses().size(), 1u);
    EXPECT_TRUE(stop.isActive());
}

TEST(ScheduleStopSearch, CriteriaHideRowsInOrder)
{
    test::TestPlatformScope platform;
    auto north = routeWithCode(8, "North 1");
    auto south = routeWithCode(9, "South 2");
    // Builds new rows on each call, because a search marks the rows it hides and those marks would
    // carry over into the next case.
    auto makeStop = [&] {
        std::vector<std::shared_ptr<SchedulePos1>> rows = {
            row(pos(1, "V100", PosType::vending, "Acme Labs"), north),
            row(pos(2, "M200", PosType::micromarket, "Acme Labs"), south),
            row(pos(3, "F300", PosType::food, "Beta Foods"), north),
            row(pos(4, "X400", std::nullopt, "Beta Foods"), nullptr),
        };
        return std::make_shared<UIScheduleItemStop>(3, customers::Customer(), customers::Location(), 8, "North 1", rows,
                                                    std::vector<routes::ScheduleRange>{});
    };
    // Goes through poses(), which leaves out hidden rows, while posRows below still counts them.
    auto visibleIds = [](const UIScheduleItemStop& stop) {
        std::vector<int> ids;
        for (const auto& r : stop.poses())
            ids.push_back(r->pos->id);
        return ids;
    };
    struct Case {
        QString text;
        QStringList chips;
        std::vector<int> visible;
        std::size_t rowsLeft;
    };
    // In each of these cases at most one criterion matches. It hides the rows that do not fit but
    // removes none, so four rows are always left. "none" finds the row without a type, and
    // "nobody" matches no criterion, so nothing is hidden.
    const std::vector<Case> cases = {
        {"north", {"Route"}, {1, 3}, 4},           // the row without a route is hidden too
        {"micro", {"POS Type"}, {2}, 4},
        {"none", {"POS Type"}, {4}, 4},
        {"beta", {"Account"}, {3, 4}, 4},
        {"x4", {"POS"}, {4}, 4},
        {"nobody", {}, {1, 2, 3, 4}, 4},
    };
    for (const Case& c : cases) {
        auto stop = makeStop();
        EXPECT_EQ(stop->returnCategories(c.text, false), c.chips) << c.text.toStdString();
        EXPECT_EQ(visibleIds(*stop), c.visible) << c.text.toStdString();
        EXPECT_EQ(stop->posRows.size(), c.rowsLeft) << c.text.toStdString();
    }
}

TEST(ScheduleStopSearch, AccountKeepsOnlyTheRowsLeftByTheRouteCriterion)
{
    test::TestPlatformScope platform;
    // The route title shares the word "Labs" with the customer of rows 1 and 2, so one search text
    // meets two criteria in turn.
    auto north = routeWithCode(8, "Labs run");
    auto south = routeWithCode(9, "South 2");
    std::vector<std::shared_ptr<SchedulePos1>> rows = {
        row(pos(1, "V100", PosType::vending, "Acme Labs"), north),
        row(pos(2, "M200", PosType::micromarket, "Acme Labs"), south),
        row(pos(3, "F300", PosType::food, "Beta Foods"), north),
    };
    UIScheduleItemStop stop(3, customers::Customer(), customers::Location(), 8, "Labs run", rows, {});

    // "labs" matches route "Labs run" (rows 1 and 3 stay) and then account "Acme Labs":
    // the hidden row 2 leaves the stop, and row 3 is hidden by the account.
    EXPECT_EQ(stop.returnCategories("labs", false), (QStringList{"Route", "Account"}));
    // Two counts tell dropping from hiding: row 2 is gone from posRows, while row 3 is still there
    // but missing from poses().
    ASSERT_EQ(stop.posRows.size(), 2u);
    EXPECT_EQ(stop.posRows[0]->pos->id, 1);
    EXPECT_EQ(stop.posRows[1]->pos->id, 3);
    ASSERT_EQ(stop.poses().size(), 1u);
    EXPECT_EQ(stop.poses()[0]->pos->id, 1);

    // An empty text shows the rows that are left; the dropped row stays dropped.
    EXPECT_TRUE(stop.returnCategories("", false).isEmpty());
    EXPECT_EQ(stop.poses().size(), 2u);
    // Hides a row by hand, to show that reset() brings back hidden rows without a search.
    stop.posRows[1]->filteredOut = true;
    stop.reset();
    EXPECT_EQ(stop.poses().size(), 2u);
}

TEST(SchedulePDFDataModel, OfferedOnlyWithRoutesAndStops)
{
    test::TestPlatformScope platform;
    const SchedulePDFData none;
    // With no date given, the current time is used. The comparison relies on the test clock giving
    // the same time at both readings.
    EXPECT_EQ(none.date, platform.clock->now());
    EXPECT_FALSE(none.hasAllDataForPDF());

    const QDateTime chosen(QDate(2023, 3, 9), QTime(0, 0), Qt::LocalTime);
    auto stop = std::make_shared<UIScheduleItemStop>(3, customers::Customer(), customers::Location(), 8, "North 1",
                                                     std::vector<std::shared_ptr<SchedulePos1>>{},
                                                     std::vector<routes::ScheduleRange>{});
    const std::vector<std::shared_ptr<UIRoute>> routes = {routeWithCode(8, "North 1")};
    EXPECT_EQ(SchedulePDFData(chosen).date, chosen);
    // Both lists must be present and hold something. An empty list of stops, an absent one and an
    // empty list of routes each block the PDF; one route and one stop are enough.
    EXPECT_FALSE(SchedulePDFData(chosen, routes, std::vector<std::shared_ptr<UIScheduleItemStop>>{}).hasAllDataForPDF());
    EXPECT_FALSE(SchedulePDFData(chosen, routes, std::nullopt).hasAllDataForPDF());
    EXPECT_FALSE(SchedulePDFData(chosen, std::vector<std::shared_ptr<UIRoute>>{},
                                 std::vector<std::shared_ptr<UIScheduleItemStop>>{stop})
                     .hasAllDataForPDF());
    EXPECT_TRUE(SchedulePDFData(chosen, routes, std::vector<std::shared_ptr<UIScheduleItemStop>>{stop}).hasAllDataForPDF());
}

} // namespace OLP_TEST_FILE
