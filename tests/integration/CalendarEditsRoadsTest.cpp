// The calendar's edits against the stand-in backend: a visit changed, saved and shown again
// after the reload; a failed save kept for a retry; the ranges dialog's delete, upsert and
// reload in order; a sequence saved through the picker's feed; and an override of the same
// day, point of sale and route replacing the stored one.
#include <algorithm>

#include "blocs/routes/CalendarScheduleBloc.h"
#include "blocs/routes/RoutesBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "pages/feeds/BlocPickerFeeds.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
// Full gRPC method paths. They are compared with the recorded calls and passed to failMethod, so
// they have to match the service's names exactly.
const std::string kSetOverrides = "/routes.RoutesService/SetOneDayOverrides";
const std::string kUpdateRoutes = "/routes.RoutesService/UpdateRoutes";
const std::string kDeleteRanges = "/routes.RoutesService/DeleteScheduleRanges";
const std::string kUpsertRanges = "/routes.RoutesService/UpsertScheduleRanges";
const std::string kListRanges = "/routes.RoutesService/ListScheduleRanges";
} // namespace

// Builds a routes bloc from the loaded caches and feeds its routes to a calendar bloc. The tests
// edit through the calendar, then check both the requests the backend received and the state after
// the reload.
class CalendarEditsRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        // A fatal assertion inside the base SetUp only returns from that function; the wrapper
        // makes this one stop as well.
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        auto& r = Ridozudo::instance();
        // These loads are awaited one by one before the blocs are built, since the loop below
        // reads the location cache straight away.
        await(r.loadRoutes());
        await(r.loadSkuLocations());
        await(r.loadScheduleRanges());
        await(r.loadOneDayOverrides());
        routes = std::make_unique<RoutesBloc>(RoutesBackend::ridozudo());
        // Reduced points of sale, keyed by their own id and not by the sku location id of the
        // source map. Only the id, title and customer location id are filled in.
        auto poses = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
        for (const auto& [sku, location] : *r.locationsBySkuLocationId.value())
            if (location && location->has_point_of_sale()) {
                auto p = std::make_shared<UIPos>();
                p->id = location->point_of_sale().id();
                p->title = QString::fromStdString(location->point_of_sale().title());
                customers::Location place;
                place.set_id(location->point_of_sale().location_id());
                p->customerLocation = place;
                poses->insert(p->id, p);
            }
        routes->inPosesById(poses);
        routes->inVisits(nullptr);
        routes->inTrucks({});
        routes->inWarehouses({});
        // This SetUp loads neither users nor customers itself. An empty map is added only where
        // the cache has no value, so data that is already there is not overwritten.
        if (!r.users.hasValue())
            r.cachesForTests().users.add(std::make_shared<const IdMap<users::User>>());
        if (!r.customers.hasValue())
            r.cachesForTests().customers.add(std::make_shared<const IdMap<customers::Customer>>());
        // The calendar takes a one-time copy of the routes' value below, and front() needs a
        // non-empty list, so the routes have to be there first.
        ASSERT_TRUE(waitUntil([this] { return routes->uiRoutes().hasValue() && !routes->uiRoutes().value().empty(); }));
        calendar = std::make_shared<CalendarScheduleBloc>(CalendarScheduleBackend::ridozudo());
        calendar->inPosesById(poses);
        calendar->inUiRoutesById(routes->uiRoutesById().value());
        calendar->resetForOpening();
        calendar->filters().selectFilterRoutes({routes->uiRoutes().value().front()});
        // The two lookup helpers call value() on this stream with no fallback, so SetUp ends only
        // once the month has stops for the selected route.
        ASSERT_TRUE(waitUntil([this] { return !calendar->currentMonthScheduleStops().valueOr({}).empty(); }, 5000));
    }

    // A planned visit of the window without an override of its own, from today on.
    std::optional<UIScheduledVisit> plainVisit() const
    {
        // Midnight UTC of the current date, to compare with the visit dates. A visit dated today
        // at 00:00 UTC still qualifies; yesterday's does not.
        const QDateTime today(QDate::currentDate(), QTime(0, 0), Qt::UTC);
        for (const auto& stop : calendar->currentMonthScheduleStops().value())
            for (const auto& row : stop->poses())
                for (const auto& v : row->scheduledVisits)
                    if (!v.oneDayOverride && v.date >= today)
                        return v;
        return std::nullopt;
    }

    // The visit of the point of sale and route on the day, as the calendar shows it now.
    std::optional<UIScheduledVisit> shownVisit(const UIScheduledVisit& like) const
    {
        // Matches on date, point of sale and route, not on object identity, so a visit copied
        // before a save can be found again in the rebuilt list. The stream's current value is read
        // on each call, which lets waitUntil poll this helper.
        for (const auto& stop : calendar->currentMonthScheduleStops().value())
            for (const auto& row : stop->poses())
                for (const auto& v : row->scheduledVisits)
                    if (v.date == like.date && v.pointOfSaleId == like.pointOfSaleId && v.routeId == like.routeId)
                        return v;
        return std::nullopt;
    }

    std::unique_ptr<RoutesBloc> routes;
    // Declared after routes and so destroyed before it. Shared because the sequence picker's feed
    // is built from the shared pointer.
    std::shared_ptr<CalendarScheduleBloc> calendar;
};

TEST_F(CalendarEditsRoadsTest, AChangedVisitIsSavedAndShownAfterTheReload)
{
    const auto visit = plainVisit();
    ASSERT_TRUE(visit);
    // The edits below apply to the selected visit, so the selection comes first. updateSchedule
    // then turns them into a pending override, and saveEditingSchedule sends what is pending.
    calendar->selection().selectScheduleItem(*visit, true);
    calendar->selection().editTypeOfWork(UITypeOfWork::service);
    calendar->selection().editSkipPickOrder(true);
    // One step up: the final check expects 2 visits, so the chosen visit starts from 1.
    calendar->selection().changeNumberOfVisits(true);
    ASSERT_TRUE(calendar->selection().hasScheduleChangesToApply().value());
    calendar->overrides().updateSchedule();
    ASSERT_TRUE(await(calendar->overrides().saveEditingSchedule()));

    EXPECT_EQ(lastRequest<routes::UpdateRoutesRequest>(kUpdateRoutes).routes_size(), 0) << "no routes with the overrides";
    const auto sent = lastRequest<routes::SetOneDayOverridesRequest>(kSetOverrides);
    ASSERT_EQ(sent.one_day_overrides_size(), 1);
    EXPECT_EQ(sent.one_day_overrides(0).planned_date().seconds(), visit->date.toSecsSinceEpoch());
    EXPECT_EQ(sent.one_day_overrides(0).route_id(), visit->routeId);
    // A successful save empties the pending list; the failure test below checks that a failed one
    // keeps it.
    EXPECT_TRUE(calendar->overrides().changedOneDayOverrides().value().empty());
    // The awaited save does not mean that the calendar has been rebuilt, so the shown visit is
    // polled. Requiring has_id() keeps an override that has no id yet from ending the wait early.
    ASSERT_TRUE(waitUntil([&] {
        const auto shown = shownVisit(*visit);
        return shown && shown->oneDayOverride && shown->oneDayOverride->has_id() && shown->oneDayOverride->skip_pick_order()
               && shown->numberOfVisits == 2;
    }, 5000)) << "the reloaded overrides bring the saved state back";
}

TEST_F(CalendarEditsRoadsTest, AFailedSaveKeepsTheChangesForAnotherTry)
{
    const auto visit = plainVisit();
    ASSERT_TRUE(visit);
    calendar->selection().selectScheduleItem(*visit, true);
    calendar->selection().editTypeOfWork(UITypeOfWork::collect);
    calendar->overrides().updateSchedule();
    // The method keeps answering UNAVAILABLE until clearControls is called, so the controls have
    // to be cleared before the second save.
    server().failMethod(kSetOverrides, grpc::StatusCode::UNAVAILABLE, "down");
    EXPECT_FALSE(await(calendar->overrides().saveEditingSchedule()));
    EXPECT_FALSE(errors.isEmpty()) << "the failure is reported";
    EXPECT_EQ(calendar->overrides().changedOneDayOverrides().value().size(), 1u) << "kept for another try";

    server().clearControls();
    // Nothing is selected or edited again: the second save has only the kept change to send, and
    // the request must carry exactly that one override.
    ASSERT_TRUE(await(calendar->overrides().saveEditingSchedule()));
    EXPECT_EQ(lastRequest<routes::SetOneDayOverridesRequest>(kSetOverrides).one_day_overrides_size(), 1);
    ASSERT_TRUE(waitUntil([&] {
        const auto shown = shownVisit(*visit);
        return shown && shown->oneDayOverride && shown->oneDayOverride->has_id();
    }, 5000));
}

TEST_F(CalendarEditsRoadsTest, TheRangesDialogDeletesThenUpsertsThenReloads)
{
    auto& r = Ridozudo::instance();
    ASSERT_TRUE(r.scheduleRanges.hasValue());
    const auto before = r.scheduleRanges.value();
    ASSERT_GE(before->size(), 2u);
    // Copied by value, because the cached list is replaced by the reload while the id is still
    // needed for the later check.
    const auto removed = *before->front();
    routes::ScheduleRange added;
    added.set_kind(routes::Holiday);
    // Called for its side effect: in protobuf, taking the mutable pointer marks the holiday
    // message as present even though none of its fields is set.
    added.mutable_holiday();
    added.set_point_of_sale_id(1);
    // The range starts 40 days ahead and ends two days later, both at midnight UTC: from 1 March
    // that gives 10 April to 12 April.
    const QDateTime start(QDate::currentDate().addDays(40), QTime(0, 0), Qt::UTC);
    added.mutable_start_at()->set_seconds(start.toSecsSinceEpoch());
    added.mutable_end_at()->set_seconds(start.addDays(2).toSecsSinceEpoch());
    // Drops the calls recorded during SetUp, which loaded the ranges too; otherwise an earlier
    // list call would come first in the order checked below.
    server().clearCalls();
    ASSERT_TRUE(await(calendar->ranges().saveScheduleRanges({removed.id()}, {added})));
    // The save is over once the upsert has answered; the reload it starts may reach the
    // backend a moment later.
    std::vector<std::string> order;
    // The order is rebuilt from the full record at each poll and other methods are skipped.
    // Waiting for three entries also keeps the indexes 0 to 2 below in range.
    ASSERT_TRUE(waitUntil([&] {
        order.clear();
        for (const auto& c : server().calls())
            if (c.method == kDeleteRanges || c.method == kUpsertRanges || c.method == kListRanges)
                order.push_back(c.method);
        return order.size() >= 3u;
    }, 5000)) << order.size() << " of the three calls";
    EXPECT_EQ(order[0], kDeleteRanges);
    EXPECT_EQ(order[1], kUpsertRanges);
    EXPECT_EQ(order[2], kListRanges);
    // A recorded list call does not prove that its answer has reached the cache, so the cache is
    // polled separately. The new range is found by point of sale and start time, as the local
    // message holds no id from the backend.
    ASSERT_TRUE(waitUntil([&] {
        const auto now = r.scheduleRanges.value();
        const bool gone = std::none_of(now->begin(), now->end(), [&](const auto& x) { return x->id() == removed.id(); });
        const bool there = std::any_of(now->begin(), now->end(), [&](const auto& x) {
            return x->point_of_sale_id() == 1 && x->start_at().seconds() == start.toSecsSinceEpoch();
        });
        return gone && there;
    }));

    // A failed delete sends no upsert: the dialog keeps its list.
    server().failMethod(kDeleteRanges, grpc::StatusCode::UNAVAILABLE, "down");
    server().clearCalls();
    // The id of the local message was never set and reads as 0, so the delete is asked for id
    // 1000. The call log was cleared just before, so the upsert of the first save cannot be
    // mistaken for one sent here.
    EXPECT_FALSE(await(calendar->ranges().saveScheduleRanges({added.id() + 1000}, {added})));
    EXPECT_TRUE(callsOf(kUpsertRanges).empty());
}

TEST_F(CalendarEditsRoadsTest, ASequenceIsSavedThroughThePickersFeed)
{
    const auto feed = calendarSequencePickerFeed(calendar);
    const auto route = routes->uiRoutes().value().front();
    feed.changeSequenceRoute(route);
    // The next Tuesday in the window.
    QDateTime day(QDate::currentDate(), QTime(0, 0), Qt::UTC);
    // Qt counts weekdays from Monday as 1, so 2 is Tuesday. On a Tuesday the loop does not run and
    // today is used; from a Thursday it moves five days on. The saved sequence is looked up under
    // the same number below.
    while (day.date().dayOfWeek() != 2)
        day = day.addDays(1);
    feed.changeSequenceDate(day);
    ASSERT_EQ(feed.currentSequenceDate(), std::optional<QDateTime>(day));
    ScheduleStopList shown;
    auto listening = feed.combinedSequenceCurrentMonthScheduleStopsUI.listen([&shown](const UIScheduleItemStopList& s) { shown = s; });
    // At least two stops are needed for the move from the first to the last position to change
    // anything.
    ASSERT_TRUE(waitUntil([&] { return shown.size() >= 2; }, 5000));
    // With four stops this is updateSequence(0, 3). The expected order is then read from shown
    // with no wait in between, so it is whatever the feed has delivered by the time this call
    // returns.
    feed.updateSequence(0, static_cast<int>(shown.size()) - 1);
    std::vector<int> expected;
    // Stops with customer location id 0 are left out, as the saved sequence is expected to hold
    // only real location ids, in the shown order.
    for (const auto& stop : shown)
        if (stop->customerLocationId != 0)
            expected.push_back(stop->customerLocationId);
    ASSERT_TRUE(await(calendar->sequence().saveSequence()));
    // The route is read again from the cache at each poll. Only the entry for weekday 2 counts,
    // and its ids must match in order as well as in content; while there is no such entry the wait
    // goes on.
    ASSERT_TRUE(waitUntil([&] {
        const auto saved = Ridozudo::instance().routes.value()->value(*route->id);
        for (const auto& s : saved->location_sequences())
            if (s.day_of_week() == 2)
                return std::vector<int>(s.location_ids().begin(), s.location_ids().end()) == expected;
        return false;
    }));
}

TEST_F(CalendarEditsRoadsTest, AnOverrideOfTheSameDayPosAndRouteReplacesTheStoredOne)
{
    auto& r = Ridozudo::instance();
    const QDateTime day(QDate::currentDate().addDays(9), QTime(0, 0), Qt::UTC);
    routes::OneDayOverride o;
    o.set_route_id(1);
    o.set_point_of_sale_id(1);
    o.mutable_planned_date()->set_seconds(day.toSecsSinceEpoch());
    o.set_type_of_work("service");
    o.mutable_number_of_visits()->set_value(1);
    ASSERT_TRUE(await(r.setOneDayOverrides({o})).success);
    // The copy keeps the day, point of sale and route, which together decide what is replaced, and
    // changes the rest. Clearing the number of visits removes the wrapper message, so the field is
    // absent and not 0.
    routes::OneDayOverride cancel = o;
    cancel.set_type_of_work("collect");
    cancel.set_canceled(true);
    cancel.clear_number_of_visits();
    ASSERT_TRUE(await(r.setOneDayOverrides({cancel})).success);
    // Null until the stream delivers a list, which is why the poll below checks it before
    // iterating.
    SharedList<routes::OneDayOverride> cached;
    auto listening = r.oneDayOverrides().listen([&cached](const SharedList<routes::OneDayOverride>& list) { cached = list; });
    // The window runs from the day before to the day after, so the override's day lies inside it
    // and not on its edge.
    await(r.loadOneDayOverrides(day.addDays(-1), day.addDays(1)));
    ASSERT_TRUE(waitUntil([&] {
        if (!cached)
            return false;
        int count = 0;
        bool cancelled = false;
        for (const auto& x : *cached)
            if (x->planned_date().seconds() == day.toSecsSinceEpoch() && x->point_of_sale_id() == 1 && x->route_id() == 1) {
                ++count;
                cancelled = x->canceled();
            }
        // Both conditions are needed: if the second override had been added beside the first the
        // count would be 2, and if it had been dropped the count would be 1 with cancelled still
        // false.
        return count == 1 && cancelled;
    }));
}

} // namespace OLP_TEST_FILE
