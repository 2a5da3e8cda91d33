// The routes and schedules blocs against the stand-in backend: a route saved from the
// editor (its stop sequences kept), a failed save kept for another try, a schedule that
// lands on the picked weekday, "Clear Schedules" and archiving.
#include <QDate>

#include "blocs/routes/RoutesBloc.h"
#include "blocs/routes/SchedulesBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
const std::string kUpdateRoute = "/routes.RoutesService/UpdateRoute";
} // namespace

// Puts a RoutesBloc on top of the loaded Ridozudo caches. The tests act through the bloc and wait
// on its published lists, since a saved or archived route shows up there some time after the call
// has returned.
class RoutesRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up only leaves that function. The macro makes this one
        // stop too, so nothing below runs on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        auto& r = Ridozudo::instance();
        // Routes and locations are loaded before the bloc is made, so the caches it builds on are
        // already filled.
        await(r.loadRoutes());
        await(r.loadSkuLocations());
        bloc = std::make_unique<RoutesBloc>(RoutesBackend::ridozudo());
        // The tests do not depend on points of sale, visits, trucks or warehouses in the bloc, so
        // these inputs are handed over empty rather than left without a value.
        bloc->inPosesById(std::make_shared<const OrderedMap<int, std::shared_ptr<UIPos>>>());
        bloc->inVisits(nullptr);
        bloc->inTrucks({});
        bloc->inWarehouses({});
        // An empty map is added only when no value is there yet, so users or customers that were
        // already loaded are not overwritten.
        if (!r.users.hasValue())
            r.cachesForTests().users.add(std::make_shared<const IdMap<users::User>>());
        if (!r.customers.hasValue())
            r.cachesForTests().customers.add(std::make_shared<const IdMap<customers::Customer>>());
        // The tests take the front or back of this list straight away, so set-up ends only once it
        // holds at least one route.
        ASSERT_TRUE(waitUntil([this] { return bloc->uiRoutes().hasValue() && !bloc->uiRoutes().value().empty(); }));
    }

    // Prefers a route with both stop sequences and schedules, because keeping an empty list would
    // prove little. If none has both, the first route is used, which the wait in the set-up
    // guarantees to exist.
    std::shared_ptr<UIRoute> routeWithSequences() const
    {
        for (const auto& route : bloc->uiRoutes().value())
            if (!route->locationSequences.empty() && route->schedules && !route->schedules->empty())
                return route;
        return bloc->uiRoutes().value().front();
    }

    std::unique_ptr<RoutesBloc> bloc;
};

TEST_F(RoutesRoadsTest, ARouteSavedFromTheEditorKeepsItsStopSequencesAndAFailedSaveKeepsTheEdit)
{
    const auto route = routeWithSequences();
    // Remembered before the edit; the count is compared again after the second, successful upload.
    const auto sequences = route->locationSequences.size();
    bloc->editRoute(*route);
    bloc->changeRouteCode(route->code + QStringLiteral(" X"));

    server().failMethod(kUpdateRoute, grpc::StatusCode::UNAVAILABLE, "down");
    // The first attempt has to fail before anything else is checked, as the edit surviving this
    // failure is what the retry below builds on.
    EXPECT_FALSE(await(bloc->uploadRoute()));
    EXPECT_EQ(bloc->editingRoute().value()->code, route->code + QStringLiteral(" X")) << "the edit stays for another try";
    EXPECT_FALSE(errors.isEmpty());

    // Removes the forced failure. The next upload runs without another editRoute or
    // changeRouteCode, so the new code can only come from the kept edit.
    server().clearControls();
    ASSERT_TRUE(await(bloc->uploadRoute()));
    // The upload's return does not mean that the list by id is already rebuilt, so the test waits
    // for the new code to appear before reading the saved route.
    ASSERT_TRUE(waitUntil([&] { return bloc->uiRoutesById().value()->value(*route->id)->code == route->code + QStringLiteral(" X"); }));
    const auto saved = bloc->uiRoutesById().value()->value(*route->id);
    EXPECT_EQ(saved->locationSequences.size(), sequences) << "the stop sequences are kept";
    EXPECT_EQ(saved->schedules->size(), route->schedules->size());
}

TEST_F(RoutesRoadsTest, AScheduleLandsOnThePickedWeekdayAndClearSchedulesRemovesIt)
{
    const auto route = routeWithSequences();
    SchedulesBloc schedules(SchedulesBackend::ridozudo());
    // Hands the route lists of one bloc to the other. This is how a save made through the
    // schedules bloc, and later the clearing, become visible in its grouped schedules.
    auto connection = bloc->uiRoutes().listen([&schedules](const UIRouteList& list) { schedules.inRoutes(list); });
    auto pos = std::make_shared<UIPos>();
    // A point of sale the route does not serve yet.
    int posId = 0;
    // Looks for the first location whose point of sale has no item in the route, so that items
    // found for it later can only come from this test.
    for (const auto& [sku, location] : *Ridozudo::instance().locationsBySkuLocationId.value())
        if (location->has_point_of_sale()) {
            const int id = location->point_of_sale().id();
            bool served = false;
            for (const auto& item : *route->schedules)
                served = served || item.point_of_sale_id() == id;
            if (!served) {
                posId = id;
                break;
            }
        }
    // Zero means that the search found nothing, in which case the rest of the test would have no
    // point of sale to work on.
    ASSERT_NE(posId, 0);
    pos->id = posId;
    schedules.inPoses({pos});
    schedules.setRouteId(*route->id);
    schedules.setPosId(posId);
    // The starting state has to be empty; otherwise the waits for a filled list and, at the end,
    // for an empty one would mean nothing.
    EXPECT_TRUE(schedules.schedulesGroupedByRange().value().empty());

    // A Wednesday start, and Tuesday of the rotation picked.
    schedules.addDateRange();
    schedules.setRangeStart(QDateTime(QDate(2030, 5, 15), QTime(0, 0)));
    schedules.switchDay(0);
    // Days are counted from Sunday as 0, so 2 is Tuesday, the weekday on which the saved item is
    // expected to be due.
    schedules.switchDay(2);
    schedules.setTypeOfWork(QStringLiteral("Collect"));
    ASSERT_TRUE(await(schedules.saveSchedules()));
    ASSERT_TRUE(waitUntil([&] { return !schedules.schedulesGroupedByRange().value().empty(); }));
    // A copy of the route, held until the end of the test, since item points into its schedules
    // and the bloc may publish newer routes meanwhile.
    const auto saved = *bloc->uiRoutesById().value()->value(*route->id);
    const routes::ScheduleItem* item = nullptr;
    for (const auto& i : *saved.schedules)
        if (i.point_of_sale_id() == posId)
            item = &i;
    ASSERT_TRUE(item);
    // The start date is read in UTC; read in a local zone west of it, midnight would fall on the
    // day before.
    const QDate start = QDateTime::fromSecsSinceEpoch(item->start_date().seconds(), Qt::UTC).date();
    // The range starts on Wednesday 15 May 2030, and going back three days gives Sunday 12 May.
    // The picked weekday is then counted from that Sunday.
    EXPECT_EQ(start, QDate(2030, 5, 12)) << "the Sunday on or before the range start";
    // 21 May is the Tuesday of the week after the start, already inside the range. The next day is
    // a Wednesday like the range start itself, and must not be due.
    EXPECT_TRUE(routerules::isDueAt(*item, QDateTime(QDate(2030, 5, 21), QTime(12, 0), Qt::UTC))) << "a Tuesday";
    EXPECT_FALSE(routerules::isDueAt(*item, QDateTime(QDate(2030, 5, 22), QTime(12, 0), Qt::UTC))) << "not a Wednesday";

    // "Clear Schedules": the route in the editor without the point of sale's items.
    bloc->editRoute(saved);
    bloc->clearPosId(posId);
    ASSERT_TRUE(await(bloc->uploadRoute()));
    ASSERT_TRUE(waitUntil([&] { return schedules.schedulesGroupedByRange().value().empty(); }));
    // The number of items is back to what it was before the test, so clearing removed the added
    // items and left those of the other points of sale.
    EXPECT_EQ(bloc->uiRoutesById().value()->value(*route->id)->schedules->size(), route->schedules->size());
}

TEST_F(RoutesRoadsTest, ArchivingReloadsTheRoutes)
{
    const auto route = bloc->uiRoutes().value().back();
    await(bloc->archiveRoute(*route->id));
    // Accepts both outcomes, a route that is gone from the list and one that is still there but
    // inactive.
    ASSERT_TRUE(waitUntil([&] {
        const auto* r = bloc->uiRoutesById().value()->find(*route->id);
        return !r || !(*r)->isActive();
    }));
}

} // namespace OLP_TEST_FILE
