// The manual schedule and the calendar against the stand-in backend: a route's rows with
// the day's estimated totals, a status tap that schedules a point of sale for the day and a
// second that cancels it again, a failed tap kept as it was, and a stop sequence saved into
// its route.
#include <algorithm>

#include "blocs/routes/CalendarScheduleBloc.h"
#include "blocs/routes/ManualScheduleBloc.h"
#include "blocs/routes/RoutesBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
const std::string kSetOverrides = "/routes.RoutesService/SetOneDayOverrides";
} // namespace

// The subscription is declared last and so is destroyed first, before the blocs its callback works
// with.
class ManualScheduleRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        auto& r = Ridozudo::instance();
        // These loads are awaited because the code below reads the SKU locations and builds the
        // blocs on what is then in the caches.
        await(r.loadRoutes());
        await(r.loadSkuLocations());
        await(r.loadOneDayOverrides());
        routes = std::make_unique<RoutesBloc>(RoutesBackend::ridozudo());
        auto poses = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
        // The points of sale are built from the SKU locations. Entries that are null or belong to
        // something other than a point of sale are skipped.
        for (const auto& [sku, location] : *r.locationsBySkuLocationId.value())
            if (location && location->has_point_of_sale()) {
                auto p = std::make_shared<UIPos>();
                p->id = location->point_of_sale().id();
                p->title = QString::fromStdString(location->point_of_sale().title());
                p->estimatedSales = location->point_of_sale().estimated_sales();
                // Only the id of the customer location is filled in; the stop sequence test
                // compares such location ids.
                customers::Location place;
                place.set_id(location->point_of_sale().location_id());
                p->customerLocation = place;
                poses->insert(p->id, p);
            }
        routes->inPosesById(poses);
        routes->inVisits(nullptr);
        routes->inTrucks({});
        routes->inWarehouses({});
        // An empty map gives the cache a value without a load, and only where it has none yet, so
        // loaded users are not overwritten.
        if (!r.users.hasValue())
            r.cachesForTests().users.add(std::make_shared<const IdMap<users::User>>());
        if (!r.customers.hasValue())
            r.cachesForTests().customers.add(std::make_shared<const IdMap<customers::Customer>>());
        // The lines below read the route list with value() and take its first entry, so it must
        // exist and not be empty.
        ASSERT_TRUE(waitUntil([this] { return routes->uiRoutes().hasValue() && !routes->uiRoutes().value().empty(); }));
        calendar = std::make_shared<CalendarScheduleBloc>(CalendarScheduleBackend::ridozudo());
        calendar->inPosesById(poses);
        calendar->inUiRoutesById(routes->uiRoutesById().value());
        manual = std::make_unique<ManualScheduleBloc>(ManualScheduleBackend::ridozudo(), calendar);
        manual->inRouteList(routes->uiRoutes().value());
        manual->setShown(true); // as the page does while it is shown
        // This link brings the calendar's planned stops to the manual schedule. It is made before
        // the route is selected and must end before the manual bloc does, because the callback
        // uses it through this.
        pipe_ = calendar->currentMonthScheduleStops().listen([this](const ScheduleStopList& stops) { manual->inScheduleStops(stops); });
        manual->setDefault();
        manual->selectRouteById(*routes->uiRoutes().value().front()->id);
        ASSERT_TRUE(waitUntil([this] { return manual->schedulesList().hasValue() && !manual->schedulesList().value().empty(); }, 5000));
    }
    void TearDown() override
    {
        // Assigning an empty subscription drops the link before the base fixture is taken down.
        pipe_ = {};
        FieldCallsFixture::TearDown();
    }

    // Searches the list as it is now, so a caller gets the row after a reload and not one it kept
    // from before. Returns null when no row has that point of sale.
    std::shared_ptr<SchedulePos1> rowOf(int posId) const
    {
        for (const auto& row : manual->schedulesList().value())
            if (row->pos && row->pos->id == posId)
                return row;
        return nullptr;
    }

    std::unique_ptr<RoutesBloc> routes;
    std::shared_ptr<CalendarScheduleBloc> calendar;
    std::unique_ptr<ManualScheduleBloc> manual;
    rx::Subscription pipe_;
};

TEST_F(ManualScheduleRoadsTest, AStatusTapSchedulesTheDayAndASecondCancelsIt)
{
    // One row with totals is enough, as points of sale may lack an estimate.
    auto hasTotals = [this] {
        for (const auto& row : manual->schedulesList().value())
            if (row->estimatedOrderTotals)
                return true;
        return false;
    };
    EXPECT_TRUE(waitUntil(hasTotals, 5000)) << "the day's estimated totals reach the rows";

    // A point of sale not planned for the day: the first day of the week that has one.
    std::shared_ptr<SchedulePos1> free;
    // Stores the row it finds in free as a side effect, so a success inside the wait below also
    // ends the outer loop.
    auto findFree = [&] {
        for (const auto& row : manual->schedulesList().value())
            if (row->pos && !row->isScheduledForDate) {
                free = row;
                return true;
            }
        return false;
    };
    // The current day is tried before the date moves: if it already has a free row, no step is
    // made. Otherwise the date moves at most seven times.
    for (int step = 0; step < 7 && !findFree(); ++step) {
        const QDateTime next = manual->selectedDate().value().addDays(1);
        manual->selectNextDate();
        // The result is ignored on purpose: a day with no free row runs into the 1.5 second limit
        // and the loop goes on, so seven such days take about 10.5 seconds.
        waitUntil([&] {
            // The calendar must have reached the new date before a row is accepted, since it
            // supplies the stops that decide whether a row is planned.
            return manual->schedulesList().hasValue() && calendar->selectedDate().value() == std::optional<QDateTime>(next) && findFree();
        }, 1500);
    }
    ASSERT_TRUE(free) << "the route has a point of sale without a visit today";
    // The id is kept because the row itself was read before the tap and is not the one to judge
    // the result by.
    const int posId = free->pos->id;

    ASSERT_TRUE(await(manual->toggleSchedule(free)));
    const auto sent = lastRequest<routes::SetOneDayOverridesRequest>(kSetOverrides);
    ASSERT_EQ(sent.one_day_overrides_size(), 1);
    EXPECT_FALSE(sent.one_day_overrides(0).canceled());
    // The planned date must be the same instant as the selected date, compared in whole seconds
    // since the epoch.
    EXPECT_EQ(sent.one_day_overrides(0).planned_date().seconds(), manual->selectedDate().value().toSecsSinceEpoch());
    ASSERT_TRUE(waitUntil([&] { return rowOf(posId) && rowOf(posId)->isScheduledForDate; }, 5000)) << "the reloaded overrides plan it";

    // The second tap is given the current row, which is now scheduled; that state is what makes
    // the tap a cancel.
    ASSERT_TRUE(await(manual->toggleSchedule(rowOf(posId))));
    EXPECT_TRUE(lastRequest<routes::SetOneDayOverridesRequest>(kSetOverrides).one_day_overrides(0).canceled());
    ASSERT_TRUE(waitUntil([&] { return rowOf(posId) && !rowOf(posId)->isScheduledForDate; }, 5000)) << "cancelled again";

    server().failMethod(kSetOverrides, grpc::StatusCode::UNAVAILABLE, "down");
    EXPECT_FALSE(await(manual->toggleSchedule(rowOf(posId))));
    EXPECT_FALSE(errors.isEmpty()) << "the failure is reported";
    // Settling first gives a late change time to show up, so the check doesn't pass merely by
    // being early.
    settle();
    EXPECT_FALSE(rowOf(posId)->isScheduledForDate) << "nothing changed";
}

TEST_F(ManualScheduleRoadsTest, AStopSequenceIsSavedIntoItsRoute)
{
    const auto route = routes->uiRoutes().value().front();
    calendar->sequence().setSequenceRoute(route);
    // The next Monday in the window.
    QDateTime day = manual->selectedDate().value();
    // Qt numbers Monday as 1. From a Thursday (4) the loop adds four days; on a Monday it adds
    // none.
    while (day.date().dayOfWeek() != 1)
        day = day.addDays(1);
    calendar->selectDate(day);
    // Two stops are the least for which reversing can change the order.
    ASSERT_TRUE(waitUntil([&] { return calendar->sequence().sequenceStops().value().size() >= 2; }, 5000));
    auto order = calendar->sequence().sequenceStops().value();
    std::reverse(order.begin(), order.end());
    std::vector<int> expected;
    // Stops without a customer location are left out of the expected list: locations 7, 0, 5 in
    // the new order should be saved as 7, 5.
    for (const auto& stop : order)
        if (stop->customerLocationId != 0)
            expected.push_back(stop->customerLocationId);
    calendar->sequence().reorderSequence(order);
    ASSERT_TRUE(await(calendar->sequence().saveSequence()));
    // The cached route is read afresh on each poll, because the saved sequence may arrive after
    // the save has reported success. The ids must match in order and number, for Monday's entry
    // only.
    ASSERT_TRUE(waitUntil([&] {
        const auto saved = Ridozudo::instance().routes.value()->value(*route->id);
        for (const auto& s : saved->location_sequences())
            if (s.day_of_week() == 1)
                return std::vector<int>(s.location_ids().begin(), s.location_ids().end()) == expected;
        return false;
    }));
}

} // namespace OLP_TEST_FILE
