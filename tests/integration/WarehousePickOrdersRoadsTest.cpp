// The warehouse's pick orders and a truck's par levels through the registry and the real
// channel to the stand-in backend: the main warehouse's pick orders of a day complete with
// their pickers and the last visits of their points of sale, and a truck par edit that keeps
// the lines the location view's search hides.
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/pos/LocationInfoBloc.h"
#include "blocs/settings/UsersBloc.h"
#include "blocs/warehouses/WarehousePickOrderRules.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "clients/Ridozudo.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIVisit.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// These tests take their blocs from the shared registry, which outlives a single test. It is
// therefore reset both before and after each one.
class WarehousePickOrdersRoadsTest : public FieldCallsFixture {
protected:
    static inline const std::string kListVisits = "/visits.VisitsService/ListVisits";
    static inline const std::string kUpsertInventory = "/locations.LocationsService/UpsertInventory";

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        await(Ridozudo::instance().loadData(), 30000);
        // The result of the load is not looked at; this wait for the warehouses decides whether
        // the setup succeeded.
        ASSERT_TRUE(waitUntil([] { return blocProvider().warehouses()->uiWarehouses().hasValue(); }));
        // Drops the calls made while loading, so each test finds only those it caused itself.
        server().clearCalls();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the registry's blocs are let go before the base fixture is torn
        // down.
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
        FieldCallsFixture::TearDown();
    }
};

TEST_F(WarehousePickOrdersRoadsTest, TheMainWarehousesPickOrdersComeWithTheirPickersAndLastVisits)
{
    auto warehouses = blocProvider().warehouses();
    // The pickers are the account's users.
    ASSERT_TRUE(waitUntil([] { return !blocProvider().users()->uiUsers().valueOr({}).empty(); }, 15000));
    warehouses->openWarehouse(warehouses->getWarehouseById(1));
    // The generated pick orders are tomorrow's.
    warehouses->pickOrders().setPickOrdersDate(now().addDays(1));
    // The list can be missing in two ways, with no value on the stream or with an empty optional
    // in it. Both are read as an empty list here, so the wait goes on until there are orders.
    ASSERT_TRUE(waitUntil([&] { return !warehouses->pickOrders().pickOrdersList().valueOr(std::nullopt).value_or(std::vector<UIPickOrderPtr>{}).empty(); }, 15000));
    const auto list = *warehouses->pickOrders().pickOrdersList().value();
    // The checks on pickers and visits run only for orders that have them. These flags make the
    // test fail if no order did.
    bool picked = false;
    bool visited = false;
    for (const auto& order : list) {
        ASSERT_TRUE(order->pos);
        EXPECT_FALSE(order->items.empty());
        if (!order->pickers().empty()) {
            picked = true;
            EXPECT_TRUE(warehousepickorders::pickerNames(*order).startsWith(QLatin1Char(' ')));
            EXPECT_EQ(order->pickedPercentage(), 100);
        }
        if (order->lastVisit) {
            visited = true;
            // Comparing as optionals makes a point of sale without a last visit id fail the check
            // instead of being dereferenced.
            EXPECT_EQ(std::optional<int>(order->lastVisit->id), order->pos->lastVisitId);
            EXPECT_FALSE(warehousepickorders::lastVisitText(order->lastVisit.get()).isEmpty());
        }
    }
    EXPECT_TRUE(picked) << "the demo's first pick order was picked by two users";
    EXPECT_TRUE(visited);
    EXPECT_FALSE(callsOf(kListVisits).empty());

    // Another day without pick orders lists none.
    warehouses->pickOrders().setPickOrdersDate(now().addDays(30));
    // The fallback is a list of one null order, the opposite of the wait above: a list that has
    // not loaded looks non-empty, so only a loaded list without orders ends the wait.
    ASSERT_TRUE(waitUntil([&] { return warehouses->pickOrders().pickOrdersList().valueOr(std::nullopt).value_or(std::vector<UIPickOrderPtr>(1)).empty(); }, 15000));
}

TEST_F(WarehousePickOrdersRoadsTest, TodaysOrdersListTheirWarehouseOnlyAndAnotherWarehouseWaitsForItsOwn)
{
    auto warehouses = blocProvider().warehouses();
    ASSERT_TRUE(waitUntil([] { return !blocProvider().users()->uiUsers().valueOr({}).empty(); }, 15000));
    // Folds the two missing states into one nullopt. A loaded list without orders still has a
    // value, which is what the waits below tell apart.
    const auto listed = [&]() -> std::optional<std::vector<UIPickOrderPtr>> { return warehouses->pickOrders().pickOrdersList().valueOr(std::nullopt); };
    // Sorted, so the comparison ignores the order of the list. An order without a point of sale
    // adds an empty code and makes the comparison fail.
    const auto codes = [](const std::vector<UIPickOrderPtr>& orders) {
        QStringList out;
        for (const auto& order : orders)
            out << (order->pos ? order->pos->code : QString());
        out.sort();
        return out;
    };

    warehouses->openWarehouse(warehouses->getWarehouseById(1));
    warehouses->pickOrders().setPickOrdersDate(now());
    ASSERT_TRUE(waitUntil([&] { return listed().has_value(); }, 15000));
    EXPECT_EQ(codes(*listed()), (QStringList{QStringLiteral("P2009"), QStringLiteral("P2020"), QStringLiteral("P2050")}));

    // The second warehouse: the first one's orders are gone at once, its own come.
    warehouses->openWarehouse(warehouses->getWarehouseById(2));
    // Read with no wait in between, so the old list must be dropped by the opening itself. If it
    // lingered, the wait below would end at once on the first warehouse's orders.
    EXPECT_FALSE(listed().has_value());
    warehouses->pickOrders().setPickOrdersDate(now());
    ASSERT_TRUE(waitUntil([&] { return listed().has_value(); }, 15000));
    const auto north = *listed();
    // Has to be an ASSERT, since the lines below index the first order.
    ASSERT_EQ(codes(north), (QStringList{QStringLiteral("P2028")}));
    // Picked last night by two users.
    EXPECT_EQ(north[0]->pickedPercentage(), 100);
    EXPECT_TRUE(warehousepickorders::pickerNames(*north[0]).contains(QStringLiteral(" / ")));
}

TEST_F(WarehousePickOrdersRoadsTest, AChosenPickOrderDayFarFromTodayBringsItsOneDayOverrides)
{
    auto& r = Ridozudo::instance();
    auto warehouses = blocProvider().warehouses();
    warehouses->openWarehouse(warehouses->getWarehouseById(1));
    // An override half a year ahead, far outside what the session loaded at sign-in.
    const QDateTime day(QDate::currentDate().addDays(200), QTime(0, 0), Qt::UTC);
    routes::OneDayOverride o;
    o.set_route_id(1);
    o.set_point_of_sale_id(1);
    // The planned date is midnight UTC of the day, in seconds. The search in the cache compares
    // this exact value.
    o.mutable_planned_date()->set_seconds(day.toSecsSinceEpoch());
    o.set_type_of_work("service");
    o.mutable_number_of_visits()->set_value(1);
    ASSERT_TRUE(await(r.setOneDayOverrides({o})).success);
    SharedList<routes::OneDayOverride> cached;
    // The listener writes to cached, which is declared before it and so outlives it. The handle is
    // kept so that the subscription lasts until the test ends.
    auto listening = r.oneDayOverrides().listen([&cached](const SharedList<routes::OneDayOverride>& list) { cached = list; });
    const auto held = [&cached, &day]() {
        if (cached)
            for (const auto& x : *cached)
                if (x->planned_date().seconds() == day.toSecsSinceEpoch() && x->point_of_sale_id() == 1 && x->route_id() == 1)
                    return true;
        return false;
    };
    EXPECT_FALSE(held()) << "not loaded before the day is chosen";
    // The save and anything before it are forgotten, so the request examined below belongs to the
    // choice of the day.
    server().clearCalls();

    // Gives 08:00 UTC in local time, which keeps the local date on the intended day for offsets
    // down to UTC-8. At UTC-5, midnight UTC is 19:00 of the day before, and eight hours later it
    // is 03:00 of the day itself.
    const QDateTime chosen = day.toLocalTime().addSecs(8 * 3600);
    warehouses->pickOrders().choosePickOrdersDate(chosen);
    ASSERT_TRUE(waitUntil(held, 15000)) << "the chosen day's overrides reach the cache";
    const auto request = lastRequest<routes::OneDayOverridesRequest>("/routes.RoutesService/OneDayOverrides");
    // Only the bounds are checked: the requested range may be wider, but it must reach from the
    // chosen moment to the same time a day later.
    EXPECT_LE(request.from().seconds(), chosen.toSecsSinceEpoch());
    EXPECT_GE(request.to().seconds(), chosen.addDays(1).toSecsSinceEpoch()) << "the day and the one that follows";
    EXPECT_EQ(warehouses->pickOrders().pickOrdersDate().value(), chosen);
}

TEST_F(WarehousePickOrdersRoadsTest, ATruckParEditSavesTheLinesTheSearchHides)
{
    auto locationInfo = blocProvider().locationInfo();
    auto warehouses = blocProvider().warehouses();
    // Clearing the location first makes the choice of 3 a change even if it was already the
    // current one.
    locationInfo->setCurrentLocationId(std::nullopt);
    locationInfo->setCurrentLocationId(3); // the first truck
    // Both the id and the number of lines are awaited, so neither another location's list nor an
    // incomplete one is taken as the starting point.
    ASSERT_TRUE(waitUntil([&] {
        const auto info = warehouses->parEditing().parFilteredLocationInfoWithProducts().valueOr({});
        return info.location && info.location->sku_location_id() == 3 && info.items.size() == 10u;
    }, 15000));
    // The location view's search shows one line; the edited copy keeps all ten.
    const auto all = warehouses->parEditing().parFilteredLocationInfoWithProducts().value().items;
    ASSERT_TRUE(all.front().product);
    // Searching for the title of the line to be edited keeps that line in view and hides others,
    // whose survival in the save is the point of the test.
    locationInfo->changeSearchTerm(all.front().product->title);
    // Waits until the search has really narrowed the view; otherwise the size compared next would
    // prove nothing.
    ASSERT_TRUE(waitUntil([&] { return locationInfo->searchedLocationInfoWithProducts().valueOr({}).items.size() < all.size(); }));
    EXPECT_EQ(warehouses->parEditing().parFilteredLocationInfoWithProducts().value().items.size(), all.size());

    // The order matters: a line is opened for editing, its par typed as text, the line saved into
    // the edited copy, and only then is the whole copy sent.
    warehouses->parEditing().editInventoryItem(all.front());
    warehouses->parEditing().inventoryItemParChanged(QStringLiteral("31"));
    ASSERT_TRUE(warehouses->parEditing().saveEditingInventoryItem());
    ASSERT_TRUE(await(warehouses->parEditing().saveInventory()));
    const auto sent = lastRequest<locations::UpsertInventoryRequest>(kUpsertInventory);
    EXPECT_EQ(sent.sku_location_id(), 3);
    // All ten lines must go out, not just the edited or the visible ones.
    ASSERT_EQ(sent.inventories_size(), 10);
    int edited = 0;
    // The line is found by its sku, not by its position. If it were missing, edited would stay 0
    // and the check for 31 would fail.
    for (const auto& line : sent.inventories())
        if (line.sku_id() == all.front().inventory.sku_id())
            edited = line.par();
    EXPECT_EQ(edited, 31);

    // The reloaded truck keeps all its lines with the new par.
    ASSERT_TRUE(waitUntil([&] {
        // Polls until the line with this sku shows 31; while the list is empty or still holds the
        // old par, the wait goes on.
        for (const auto& cell : warehouses->parEditing().parFilteredLocationInfoWithProducts().valueOr({}).items)
            if (cell.inventory.sku_id() == all.front().inventory.sku_id())
                return cell.inventory.par() == 31;
        return false;
    }, 15000));
    EXPECT_EQ(warehouses->parEditing().parFilteredLocationInfoWithProducts().value().items.size(), 10u);
    // Clears the search term, so it is not left set on the location bloc.
    locationInfo->changeSearchTerm(QString());
}

} // namespace OLP_TEST_FILE
