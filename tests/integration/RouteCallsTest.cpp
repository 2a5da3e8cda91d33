// The route, schedule-range and one-day-override calls against the stand-in backend.
#include <algorithm>
#include <functional>

#include "integration/support/FieldCallsSupport.h"
#include "proto/ProtoText.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
const std::string kListRoutes = "/routes.RoutesService/ListRoutes";
const std::string kUpdateRoute = "/routes.RoutesService/UpdateRoute";
const std::string kUpdateRoutes = "/routes.RoutesService/UpdateRoutes";
const std::string kArchive = "/routes.RoutesService/ArchiveRoutes";
const std::string kUpsertRanges = "/routes.RoutesService/UpsertScheduleRanges";
const std::string kDeleteRanges = "/routes.RoutesService/DeleteScheduleRanges";
const std::string kSetOverrides = "/routes.RoutesService/SetOneDayOverrides";
const std::string kListLocations = "/locations.LocationsService/ListLocations";

// Builds an override with its id left unset. The planned date is passed as Unix seconds, so
// callers must give the same day value they later look for in the loaded map.
routes::OneDayOverride overrideOf(int routeId, int posId, qint64 day)
{
    routes::OneDayOverride o;
    o.set_route_id(routeId);
    o.set_point_of_sale_id(posId);
    o.mutable_planned_date()->set_seconds(day);
    o.set_type_of_work("service");
    // The count is a wrapper message, so touching it marks it as present; an override without a
    // count differs from one with a count of zero.
    o.mutable_number_of_visits()->set_value(2);
    return o;
}
} // namespace

class RouteCallsTest : public FieldCallsFixture {
protected:
    // Loads the routes only when the cache is empty or lacks the id, so a test that needs two
    // routes normally costs one ListRoutes call. The tests that count those calls depend on this.
    routes::Route cachedRoute(int id)
    {
        auto& r = Ridozudo::instance();
        // The order of the test matters: hasValue() must be asked first, because value() is only
        // read when there is one.
        if (!r.routes.hasValue() || !r.routes.value()->contains(id))
            await(r.loadRoutes());
        EXPECT_TRUE(r.routes.value()->contains(id));
        // The record is returned by value, so a test can edit its route freely while the cached
        // one stays as the backend sent it.
        return *r.routes.value()->value(id);
    }
};

TEST_F(RouteCallsTest, SavingARouteSendsItWholeAndActiveAndCachesTheAnswerAtOnce)
{
    auto& r = Ridozudo::instance();
    auto route = cachedRoute(1);
    // Two items are needed because two different edits follow: item 0 gets a new number of visits
    // and item 1 loses its end.
    ASSERT_GE(route.schedule_size(), 2);
    // Keeps the map from before the save, so that the checks below can tell by pointer which
    // records were replaced.
    const auto before = r.routes.value();
    // Set to false on purpose: the request is expected to carry true, which then can only come
    // from the call itself and not from the route passed in.
    route.set_active(false);
    route.mutable_schedule(0)->set_number_of_visits(3);
    route.mutable_schedule(1)->clear_range_end();

    // The location reload is started but not waited for.
    const auto locations = r.locationsBySkuLocationId.valueOr(nullptr);
    // The hold has to be in place before the save. With the location call stuck at the server, an
    // updateRoute that waited for the reload could not return here.
    server().holdMethod(kListLocations, true);
    const auto saved = await(r.updateRoute(route));
    ASSERT_TRUE(saved.success) << saved.error.value_or(QString()).toStdString();
    ASSERT_TRUE(saved.data.has_value());
    EXPECT_EQ(saved.data->id(), 1);
    // One held call shows that the save did start the reload, which the successful await alone
    // would not tell.
    EXPECT_TRUE(waitForHeld(1, kListLocations));

    const auto request = lastRequest<routes::UpdateRouteRequest>(kUpdateRoute);
    EXPECT_EQ(request.id(), 1);
    EXPECT_EQ(request.code(), route.code());
    EXPECT_EQ(request.truck_id(), route.truck_id());
    EXPECT_TRUE(request.has_warehouse_id());
    EXPECT_TRUE(request.active()) << "a route is always saved active";
    EXPECT_EQ(request.tags_size(), route.tags_size());
    ASSERT_EQ(request.location_sequences_size(), route.location_sequences_size());
    // Comparing the serialized bytes covers the whole message, including fields this test does not
    // name.
    EXPECT_EQ(request.location_sequences(0).SerializeAsString(), route.location_sequences(0).SerializeAsString());
    ASSERT_EQ(request.items_size(), route.schedule_size());
    EXPECT_EQ(request.items(0).number_of_visits(), 3);
    EXPECT_EQ(request.items(0).point_of_sale_id(), route.schedule(0).point_of_sale_id());
    EXPECT_EQ(request.items(0).range_start().year(), route.schedule(0).range_start().year());
    EXPECT_TRUE(request.items(1).has_range_end()) << "an item without an end still sends an empty one";
    // A size of zero bytes means that the end is present but has no field set. This is how an end
    // cleared in the editor differs from an end that is missing from the request.
    EXPECT_EQ(request.items(1).range_end().ByteSizeLong(), 0u);

    // The answer replaced the cached route before the reload ended; the others stay.
    const auto after = r.routes.value();
    EXPECT_EQ(after->keys(), before->keys());
    // Pointers are compared here: route 1 must be a new object, while route 2 further down must
    // still be the very object of the old map, not an equal copy.
    EXPECT_NE(after->value(1), before->value(1));
    EXPECT_EQ(after->value(1)->SerializeAsString(), saved.data->SerializeAsString());
    EXPECT_EQ(after->value(2), before->value(2));
    // Exactly one pair belongs to the save. The location reload is still held at this point and
    // has added nothing.
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded route (") + okStatusOf<routes::Status>() + QStringLiteral(") in ")));

    server().releaseAll();
    // A different pointer shows that the released reload published a new map. Waiting for it also
    // keeps the reload from running on past the end of the test.
    EXPECT_TRUE(waitUntil([&] { return r.locationsBySkuLocationId.valueOr(nullptr) != locations; }));
    EXPECT_TRUE(errors.isEmpty());
}

// The same two routes are saved three times with different stop maps. Only a map that has entries
// turns the schedule update on; a missing map and an empty one both send skip_update_schedule as
// true.
TEST_F(RouteCallsTest, SavingSeveralRoutesAssignsOnlyTheNamedStopsAndReloadsTheRoutes)
{
    auto& r = Ridozudo::instance();
    auto first = cachedRoute(1);
    auto second = cachedRoute(2);
    // Gives the first route a number of visits, so the later check that no item sends one has
    // something to catch.
    first.mutable_schedule(0)->set_number_of_visits(3);
    // The skip field is the value expected in the request for these posIds, not an input of the
    // call.
    struct Case {
        const char* name;
        std::optional<RouteCalls::SchedulePosIds> posIds;
        bool skip;
    };
    // In the last case route 1 is named with no stops and route 2 with stop 3, so the request must
    // carry an empty list for the first route and {3} for the second.
    const std::vector<Case> cases = {
        {"no map", std::nullopt, true},
        {"an empty map", RouteCalls::SchedulePosIds{}, true},
        {"a map naming one route", RouteCalls::SchedulePosIds{{1, {}}, {2, {3}}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Flags pile up over the cases; without clearing, the second pass would see two pairs
        // instead of one.
        flags.clear();
        // Counted before the save, since the first load and the reloads of earlier cases are
        // already in the list.
        const std::size_t reloads = callsOf(kListRoutes).size();
        // As in the single save, holding the reload first proves that updateRoutes returns without
        // it.
        server().holdMethod(kListRoutes, true);
        EXPECT_TRUE(await(r.updateRoutes({first, second}, c.posIds)));
        EXPECT_TRUE(waitForHeld(1, kListRoutes)) << "the reload is not waited for";
        // The hold is lifted before the release, so ListRoutes calls that come later pass straight
        // through until the next case sets it again.
        server().holdMethod(kListRoutes, false);
        server().releaseAll();
        // The next case must not begin until this reload is counted, or its own starting count
        // would be one too low.
        EXPECT_TRUE(waitUntil([&] { return callsOf(kListRoutes).size() == reloads + 1; }));

        const auto request = lastRequest<routes::UpdateRoutesRequest>(kUpdateRoutes);
        EXPECT_EQ(request.skip_update_schedule(), c.skip);
        ASSERT_EQ(request.routes_size(), 2);
        EXPECT_EQ(request.routes(0).id(), 1);
        EXPECT_EQ(request.routes(0).points_of_sale_to_update_size(), 0);
        // Stop 3 belongs to route 2 alone. With the schedule skipped, the list must be empty
        // rather than name all the stops of the route.
        EXPECT_EQ(std::vector<int>(request.routes(1).points_of_sale_to_update().begin(), request.routes(1).points_of_sale_to_update().end()),
                  c.skip ? std::vector<int>{} : std::vector<int>{3});
        for (const auto& route : request.routes()) {
            EXPECT_TRUE(route.active());
            for (const auto& item : route.items())
                EXPECT_FALSE(item.has_number_of_visits()) << "the several-route save sends no number of visits";
        }
        EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    }
    // The single save logs this line on success and the several-route save does not, so the
    // absence is checked once after all three cases.
    EXPECT_FALSE(logHas(QStringLiteral("[Network] Loaded route ("))) << "no success line";
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(RouteCallsTest, ArchivingARouteSendsOneIdAndChangesNoCache)
{
    auto& r = Ridozudo::instance();
    // Only fills the cache; the returned copy is not needed. Without a loaded map there would be
    // nothing to compare after the call.
    cachedRoute(5);
    const auto before = r.routes.value();
    const auto archived = await(r.archiveRoute(5));
    ASSERT_TRUE(archived.success) << archived.error.value_or(QString()).toStdString();
    const auto request = lastRequest<routes::ArchiveRoutesRequest>(kArchive);
    EXPECT_EQ(std::vector<int>(request.ids().begin(), request.ids().end()), std::vector<int>{5});
    // Equality of pointers is stricter than equality of content: even a reload that brought the
    // same routes would fail here.
    EXPECT_EQ(r.routes.value(), before);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] archiveRoutet in ")));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
}

// Checks the conversion alone, without a server call: upsertScheduleRangeOf is static and turns a
// stored range into the form that is sent. The kind decides which action goes along, and optional
// fields are sent as present even when the range leaves them unset.
TEST_F(RouteCallsTest, AScheduleRangeSendsTheActionOfItsKindOnly)
{
    routes::ScheduleRange holiday;
    holiday.set_id(4);
    holiday.set_customer_id(2);
    holiday.set_kind(routes::Holiday);
    // Calling the mutable accessor is enough to mark the empty holiday message as present; it
    // needs no field of its own.
    holiday.mutable_holiday();
    holiday.mutable_start_at()->set_seconds(1000);
    holiday.mutable_created_at()->set_seconds(50);

    routes::ScheduleRange adjustment;
    adjustment.set_point_of_sale_id(3);
    adjustment.set_kind(routes::PickOrderAdjustment); // no action of its own yet

    const auto h = RouteCalls::upsertScheduleRangeOf(holiday);
    EXPECT_EQ(h.id(), 4);
    EXPECT_EQ(h.customer_id(), 2);
    EXPECT_TRUE(h.has_holiday());
    EXPECT_FALSE(h.has_pick_order_adjustment());
    EXPECT_EQ(h.start_at().seconds(), 1000);
    EXPECT_TRUE(h.has_end_at()) << "an unset end goes as an empty time stamp";
    // The empty time stamp reads as 0 seconds, so presence and value have to be checked
    // separately.
    EXPECT_EQ(h.end_at().seconds(), 0);

    const auto a = RouteCalls::upsertScheduleRangeOf(adjustment);
    EXPECT_TRUE(a.has_pick_order_adjustment()) << "present even when empty";
    EXPECT_FALSE(a.has_holiday());
    EXPECT_TRUE(a.has_kind());
    EXPECT_EQ(a.kind(), routes::PickOrderAdjustment);
    EXPECT_TRUE(a.has_start_at() && a.has_end_at());
    // The adjustment never set an id, customer or location. They must still be present in the
    // request, carrying their default values.
    EXPECT_TRUE(a.has_id() && a.has_customer_id() && a.has_location_id());
}

// Follows ranges and overrides through upsert, load, delete and set. The write calls must leave
// the caches alone; only loadScheduleRanges, called explicitly, brings the stored ranges in.
TEST_F(RouteCallsTest, RangesAndOverridesAreOnlySent)
{
    auto& r = Ridozudo::instance();
    // Midnight UTC three days ahead. The exact second also serves as the mark by which the two
    // created ranges are found again after the load.
    const qint64 day = QDateTime(today().addDays(3), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();

    routes::ScheduleRange holiday;
    holiday.set_customer_id(1);
    holiday.set_kind(routes::Holiday);
    holiday.mutable_start_at()->set_seconds(day);
    holiday.mutable_end_at()->set_seconds(day + 86400);
    routes::ScheduleRange adjustment;
    adjustment.set_point_of_sale_id(1);
    adjustment.set_kind(routes::PickOrderAdjustment);
    adjustment.mutable_pick_order_adjustment()->set_adjustment(0.1f);
    adjustment.mutable_start_at()->set_seconds(day);
    adjustment.mutable_end_at()->set_seconds(day + 86400);

    // The cache may still be empty here, so null stands for that state and an unchanged null also
    // counts as unchanged.
    const auto rangesBefore = r.scheduleRanges.valueOr(nullptr);
    const auto overridesBefore = r.oneDayOverridesByDate.valueOr(nullptr);
    ASSERT_TRUE(await(r.upsertScheduleRanges({holiday, adjustment})).success);
    const auto request = lastRequest<routes::UpsertScheduleRangesRequest>(kUpsertRanges);
    ASSERT_EQ(request.ranges_size(), 2);
    EXPECT_TRUE(request.ranges(0).has_holiday());
    EXPECT_FLOAT_EQ(request.ranges(1).pick_order_adjustment().adjustment(), 0.1f);
    EXPECT_TRUE(logHas(QStringLiteral("[Network] Upsert schedule ranges (ranges: {\n"))) << "the answer's text form";
    // The logged text form ends with a line break before the closing bracket, so head and tail are
    // matched as two pieces and the ids in between stay free.
    EXPECT_TRUE(logHasTimed(QStringLiteral("}\n) in ")));
    EXPECT_EQ(r.scheduleRanges.valueOr(nullptr), rangesBefore) << "no cache is changed";

    // The stored ranges are what the delete names.
    await(r.loadScheduleRanges());
    std::vector<int> created;
    for (const auto& range : *r.scheduleRanges.value())
        if (range->start_at().seconds() == day)
            created.push_back(range->id());
    // The answer's ids are not used; the ranges are recognised by their start. This holds only
    // while the backend has no other range that starts at this very second.
    ASSERT_EQ(created.size(), 2u);
    // Taken after the load, because that load replaced the map and the earlier pointer would no
    // longer be the right one to compare with.
    const auto ranges = r.scheduleRanges.value();
    ASSERT_TRUE(await(r.deleteScheduleRanges(created)).success);
    const auto deleteRequest = lastRequest<routes::DeleteScheduleRangesRequest>(kDeleteRanges);
    EXPECT_EQ(std::vector<int>(deleteRequest.ids().begin(), deleteRequest.ids().end()), created);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] delete schedule ranges in ")));
    EXPECT_EQ(r.scheduleRanges.value(), ranges);

    // Overrides go unchanged; an empty list still makes the call.
    const auto override = overrideOf(1, 1, day);
    ASSERT_TRUE(await(r.setOneDayOverrides({override})).success);
    const auto setRequest = lastRequest<routes::SetOneDayOverridesRequest>(kSetOverrides);
    ASSERT_EQ(setRequest.one_day_overrides_size(), 1);
    EXPECT_EQ(setRequest.one_day_overrides(0).SerializeAsString(), override.SerializeAsString());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded create one day (") + okStatusOf<routes::Status>() + QStringLiteral(") [1] in ")));
    ASSERT_TRUE(await(r.setOneDayOverrides({})).success);
    // The second call, with the empty list, must have reached the server: one call for the single
    // override plus one for none gives two.
    EXPECT_EQ(callsOf(kSetOverrides).size(), 2u);
    // The number in square brackets follows the size of the list: [1] for the call before and [0]
    // for this one.
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded create one day (") + okStatusOf<routes::Status>() + QStringLiteral(") [0] in ")));
    EXPECT_EQ(r.oneDayOverridesByDate.valueOr(nullptr), overridesBefore) << "the callers load the overrides again";

    // Four pairs for four writes: upsert, delete and two sets. The load of the ranges in between
    // adds none.
    EXPECT_EQ(flags, (std::vector<bool>{true, false, true, false, true, false, true, false}));
    EXPECT_TRUE(errors.isEmpty());
}

// Runs the six write calls through one table. Each is made to fail with the same status, and the
// text pushed to errors, the log line and the flags must follow one pattern, with only the prefix
// and log head differing.
TEST_F(RouteCallsTest, FailedWritesPushTheirTextLogItAndKeepTheRoutes)
{
    auto& r = Ridozudo::instance();
    const auto route = cachedRoute(1);
    const auto cache = r.routes.value();
    // The calls return different types, so each is wrapped in a function that yields the same
    // pair.
    struct Case {
        std::string method;
        // Whether the call reported success, and the error text of its result.
        std::function<std::pair<bool, std::optional<QString>>()> call;
        QString prefix;
        QString logHead;
    };
    // Fits the four calls that answer with UpsertResponse<NoData>. The single route save has
    // another result type and is unpacked by hand, and the several-route save gives only a bool,
    // so it is paired with no error.
    auto plain = [](const UpsertResponse<NoData>& res) { return std::make_pair(res.success, res.error); };
    const std::vector<Case> cases = {
        {kUpdateRoute,
         [&] {
             const auto res = await(r.updateRoute(route));
             return std::make_pair(res.success, res.error);
         },
         QStringLiteral("Error updating route: "), QStringLiteral("[Network] Loaded route (")},
        {kUpdateRoutes, [&] { return std::make_pair(await(r.updateRoutes({route})), std::optional<QString>()); },
         QStringLiteral("Error updating route: "), QStringLiteral("[Network] Loaded route (")},
        {kArchive, [&] { return plain(await(r.archiveRoute(1))); }, QStringLiteral("Error archiveRoute: "),
         QStringLiteral("[Network] archiveRoute (")},
        {kUpsertRanges, [&] { return plain(await(r.upsertScheduleRanges({routes::ScheduleRange()}))); },
         QStringLiteral("Error upserting schedule ranges: "), QStringLiteral("[Network] Upsert schedule ranges (")},
        {kDeleteRanges, [&] { return plain(await(r.deleteScheduleRanges({1}))); }, QStringLiteral("Error deleting schedule ranges: "),
         QStringLiteral("[Network] (")},
        {kSetOverrides, [&] { return plain(await(r.setOneDayOverrides({}))); }, QStringLiteral("Error creating one day override: "),
         QStringLiteral("[Network] Loaded create one day (")},
    };
    const QString e = errorText(grpc::StatusCode::UNAVAILABLE, QStringLiteral("down"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        flags.clear();
        errors.clear();
        // Needed because the first two cases expect the same text and the same log head. A line
        // left by the first would let the second pass without logging anything.
        logger().resetForTests();
        server().failMethod(c.method, grpc::StatusCode::UNAVAILABLE, "down");
        const auto [success, error] = c.call();
        EXPECT_FALSE(success);
        // This call reports only success or failure, so there is no error in its result to
        // compare; its text is still checked through errors and the log.
        if (c.method != kUpdateRoutes) {
            EXPECT_EQ(error, e);
        }
        // For the archive case the text is "Error archiveRoute: " followed by e, and the log line
        // wraps that text as "[Network] archiveRoute (" + text + ") in " and the time taken.
        const QString text = c.prefix + e;
        EXPECT_EQ(errors, QStringList{text});
        EXPECT_TRUE(logHasTimed(c.logHead + text + QStringLiteral(") in ")));
        EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    }
    EXPECT_EQ(r.routes.value(), cache);
    // The one ListRoutes call is the load that filled the cache; a reload after a failed save
    // would make it two.
    EXPECT_TRUE(callsOf(kListLocations).empty() && callsOf(kListRoutes).size() == 1u) << "a failed save reloads nothing";
}

TEST_F(RouteCallsTest, OverridesLoadedAgainKeepTheRecordsThatDidNotChange)
{
    auto& r = Ridozudo::instance();
    // The loaded map is keyed by the seconds of this midnight UTC, so the same value is used to
    // write, to load and to look up.
    const QDateTime day(today().addDays(4), QTime(0, 0), Qt::UTC);
    ASSERT_TRUE(await(r.setOneDayOverrides({overrideOf(1, 1, day.toSecsSinceEpoch()), overrideOf(1, 2, day.toSecsSinceEpoch())})).success);
    await(r.loadOneDayOverrides(day, day.addDays(1)));
    const auto first = r.oneDayOverridesByDate.valueOr(nullptr);
    ASSERT_TRUE(first && first->find(day.toSecsSinceEpoch()));
    // Copies the day's list out of the map, which keeps the first records at hand for comparing
    // pointers after the later loads.
    const auto onDay = *first->find(day.toSecsSinceEpoch());
    ASSERT_EQ(onDay.size(), 2u);

    // Nothing changed on the backend: the cache keeps its records and publishes no new map.
    await(r.loadOneDayOverrides(day, day.addDays(1)));
    EXPECT_EQ(r.oneDayOverridesByDate.valueOr(nullptr), first);

    // One changed: a new map, the unchanged record the one held before, the changed one new.
    auto changed = overrideOf(1, 2, day.toSecsSinceEpoch());
    changed.set_type_of_work("collect");
    // Only the changed override is sent. The one for point of sale 1 must stay stored on the
    // backend.
    ASSERT_TRUE(await(r.setOneDayOverrides({changed})).success);
    await(r.loadOneDayOverrides(day, day.addDays(1)));
    const auto again = r.oneDayOverridesByDate.valueOr(nullptr);
    ASSERT_TRUE(again && again != first && again->find(day.toSecsSinceEpoch()));
    const auto now = *again->find(day.toSecsSinceEpoch());
    // Still two: the changed override took the place of the earlier one for the same route, point
    // of sale and day instead of being added as a third.
    ASSERT_EQ(now.size(), 2u);
    for (const auto& o : now) {
        // Records are matched by id, so the test does not depend on their order and also requires
        // that the changed override kept its id.
        const auto was = std::find_if(onDay.begin(), onDay.end(), [&o](const auto& h) { return h->id() == o->id(); });
        ASSERT_NE(was, onDay.end());
        // Point of sale 1 must still be the same object as before, while point of sale 2 must be a
        // new object with the new type of work.
        if (o->point_of_sale_id() == 1)
            EXPECT_EQ(o, *was) << "the unchanged record is kept";
        else
            EXPECT_TRUE(o != *was && o->type_of_work() == "collect");
    }
}

} // namespace OLP_TEST_FILE
