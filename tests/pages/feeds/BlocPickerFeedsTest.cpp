// The pickers' feeds made of the blocs, on small caches of the backend client, and the
// feeds the widgets read while nothing is connected.
#include <gtest/gtest.h>

#include "blocs/pos/PointOfSalesBloc.h"
#include "blocs/pos/PosRules.h"
#include "blocs/shell/SessionFakes.h"
#include "clients/Ridozudo.h"
#include "models/ProtoStrings.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"
#include "models/UIRoute.h"
#include "models/UITax.h"
#include "models/UITruck.h"
#include "models/UIUser.h"
#include "models/UIVendor.h"
#include "pages/feeds/BlocPickerFeeds.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Builds a cache value as the backend client keeps it: shared records under their own id, inserted
// in the order given.
template <class M>
std::shared_ptr<IdMap<M>> imIdMap(std::vector<M> records)
{
    auto map = std::make_shared<IdMap<M>>();
    for (auto& r : records) {
        // Read before the move in the next statement. Within a single call the argument order is
        // not fixed, so the id might be taken from a record already moved away.
        const int id = r.id();
        map->insert(id, std::make_shared<M>(std::move(r)));
    }
    return map;
}

// Locations are keyed by sku location id, not by the id of the point of sale, warehouse or truck
// inside them, so they need their own builder.
std::shared_ptr<IdMap<locations::Location>> imLocationMap(std::vector<locations::Location> records)
{
    auto map = std::make_shared<IdMap<locations::Location>>();
    for (auto& r : records) {
        const int id = r.sku_location_id();
        map->insert(id, std::make_shared<locations::Location>(std::move(r)));
    }
    return map;
}

customers::Location imCustomerLocation(int id, const char* title)
{
    customers::Location l;
    l.set_id(id);
    l.set_title(title);
    return l;
}

// The title doubles as the code. The places are copied into the message, so their order is the
// order of the customer's locations.
customers::Customer imCustomer(int id, const char* title, std::vector<customers::Location> places, bool active = true)
{
    customers::Customer c;
    c.set_id(id);
    c.set_title(title);
    c.set_code(title);
    c.set_active(active);
    for (auto& l : places)
        *c.add_locations() = l;
    return c;
}

routes::Route imRoute(int id, const char* code)
{
    routes::Route r;
    r.set_id(id);
    r.set_code(code);
    return r;
}

// Carries three separate links for the feed to resolve: the customer's location and the schedule
// route sit on the point of sale, the customer id on the position. An id that matches no record is
// allowed and is how the tests make an unresolved link.
locations::Location imPosLocation(int skuLocationId, int posId, const char* code, int customerLocationId, int customerId,
                                int scheduleRouteId, bool active = true)
{
    locations::Location l;
    l.set_sku_location_id(skuLocationId);
    l.set_kind("pos");
    auto* p = l.mutable_point_of_sale();
    p->set_id(posId);
    p->set_code(code);
    p->set_title(code);
    p->set_location_id(customerLocationId);
    p->set_schedule_route_id(scheduleRouteId);
    p->set_active(active);
    l.mutable_position()->set_customer_id(customerId);
    return l;
}

// Has two ids that must not be mixed up: the sku location id keys the map, while the warehouse id
// is what a point of sale refers to.
locations::Location imWarehouseLocation(int skuLocationId, int warehouseId, const char* code, const char* description)
{
    locations::Location l;
    l.set_sku_location_id(skuLocationId);
    l.set_kind("Warehouse");
    auto* w = l.mutable_warehouse();
    w->set_id(warehouseId);
    w->set_code(code);
    w->set_description(description);
    w->set_active(true);
    return l;
}

// The truck's own id is the same number as its sku location id, so one argument serves both.
locations::Location imTruckLocation(int skuLocationId, const char* code, int routeId)
{
    locations::Location l;
    l.set_sku_location_id(skuLocationId);
    l.set_kind("truck");
    auto* t = l.mutable_truck();
    t->set_id(skuLocationId);
    t->set_code(code);
    t->set_route_id(routeId);
    t->set_active(true);
    return l;
}

// With nullopt the route id is not set at all, rather than set to 0.
users::User imUser(int id, const char* name, std::optional<int> routeId)
{
    users::User u;
    u.set_id(id);
    u.set_name(name);
    if (routeId)
        u.set_route_id(*routeId);
    return u;
}

// Each item is dereferenced, so the list must hold no null pointers. The texts keep the order of
// the list.
template <class List, class F>
QStringList imTextsOf(const List& list, F text)
{
    QStringList out;
    for (const auto& item : list)
        out << text(*item);
    return out;
}

// The latest value a stream gave while listened to (none when it gave nothing).
template <class T>
class ImLatest {
public:
    // The listener captures this, so an instance has to stay where it was built for as long as it
    // listens; the tests keep them as named locals.
    explicit ImLatest(const rx::Stream<T>& stream)
        : sub_(stream.listen([this](const T& v) {
              value = v;
              ++count;
          }))
    {
    }
    std::optional<T> value;
    // Tells how often the stream gave something, which value alone can't: a second delivery only
    // overwrites the first.
    int count = 0;

private:
    // Declared last on purpose: members are initialised in this order, so value and count are
    // ready if listen() delivers at once. Placed first, a value delivered during listen() would be
    // wiped by their own initialisers. It is also destroyed first, which ends the listening before
    // they go.
    rx::Subscription sub_;
};

} // namespace

TEST(PickerFeedPoses, EveryPointOfSaleInLocationOrderWithItsCustomerLocationRouteAndWarehouse)
{
    // Location id 10 belongs to both customers, to show which title is kept when ids collide.
    auto customerMap = imIdMap<customers::Customer>({imCustomer(1, "Acme", {imCustomerLocation(10, "Lobby"), imCustomerLocation(11, "Dock")}),
                                                 imCustomer(2, "Globex", {imCustomerLocation(10, "Lobby again")})});
    auto routeMap = imIdMap<routes::Route>({imRoute(5, "R5")});
    // Every link of A1 resolves: customer location 10, customer 1 and schedule route 5 here, then
    // warehouse 7, paying customer 2 and default route 5 below.
    auto a = imPosLocation(100, 1, "A1", 10, 1, 5);
    a.set_lat(41.5);
    a.mutable_point_of_sale()->mutable_warehouse_id()->set_value(7);
    a.mutable_point_of_sale()->mutable_pay_to_customer_id()->set_value(2);
    a.mutable_point_of_sale()->mutable_route_id()->set_value(5);
    // None of the ids 99, 3 and 42 exists in the maps, and the optional warehouse, payer and
    // default route stay unset, so B2 shows what a point of sale looks like without its links.
    auto b = imPosLocation(101, 2, "B2", 99, 3, 42, false);
    // A warehouse stands between the two points of sale and a truck after them, so leaving them
    // out must not disturb the order A1, B2.
    auto locationMap = imLocationMap({a, imWarehouseLocation(200, 7, "W1", "Main"), b, imTruckLocation(300, "T1", 5)});

    const auto poseList = assemblePointsOfSale(*routeMap, *locationMap, *customerMap, {}, {});

    ASSERT_EQ(poseList.size(), 2u) << "warehouses and trucks are no points of sale; inactive ones are kept";
    EXPECT_EQ(poseList[0]->code, QStringLiteral("A1"));
    ASSERT_TRUE(poseList[0]->customerLocation.has_value());
    // Customer locations are looked up by id across all customers, not within the customer of the
    // point of sale. A1 therefore shows Globex's title for location 10 while its customer, found
    // by customer id 1, is still Acme.
    EXPECT_EQ(poseList[0]->customerLocation->title(), "Lobby again") << "the later location of an id wins";
    ASSERT_TRUE(poseList[0]->customer.has_value());
    EXPECT_EQ(poseList[0]->customer->title(), "Acme");
    // The shown title follows the schedule route id; the default route further down follows the
    // separate, optional route id.
    EXPECT_EQ(poseList[0]->routeTitle, QStringLiteral("R5"));
    EXPECT_DOUBLE_EQ(poseList[0]->lat, 41.5);
    // Found by the warehouse's own id 7; its sku location id is 200, so a lookup by map key would
    // miss it.
    ASSERT_TRUE(poseList[0]->warehouse);
    ASSERT_TRUE(poseList[0]->payToCustomer);
    EXPECT_EQ(poseList[0]->payToCustomer->title, QStringLiteral("Globex"));
    ASSERT_TRUE(poseList[0]->defaultRoute);
    EXPECT_EQ(poseList[0]->defaultRoute->code, QStringLiteral("R5"));
    EXPECT_EQ(poseList[1]->code, QStringLiteral("B2"));
    EXPECT_FALSE(poseList[1]->customerLocation.has_value());
    EXPECT_FALSE(poseList[1]->customer.has_value());
    // An unresolved route still gives a text to show, where the customer and its location are left
    // empty.
    EXPECT_EQ(poseList[1]->routeTitle, QStringLiteral("Unknown Route"));
    EXPECT_FALSE(poseList[1]->active);
    EXPECT_FALSE(poseList[1]->warehouse);
    EXPECT_FALSE(poseList[1]->payToCustomer);
    EXPECT_FALSE(poseList[1]->defaultRoute);
}

// Members are initialised in the order written, so the platform scope and the offline backend
// stand before the client is reached.
class BlocPickerFeedsTest : public ::testing::Test {
protected:
    test::TestPlatformScope scope;
    test::OfflineBackend offline;
    Ridozudo& client = Ridozudo::instance();
};

TEST_F(BlocPickerFeedsTest, PosesFollowTheCaches)
{
    PointOfSalesBloc posesBloc(PointOfSalesBackend::ridozudo());
    const auto feed = posesPickerFeed(posesBloc);
    // Listening starts before any cache is filled, so the test sees both the silence and the first
    // value.
    ImLatest<UIPosList> posesSeen(feed.uiPoses);
    EXPECT_FALSE(posesSeen.value) << "nothing before the caches have a value";

    // The four caches are filled one after the other, and the feed is looked at only when routes,
    // users, customers and locations all have a value. The user's route 2 and the schedule route 5
    // are both in this map.
    client.cachesForTests().routes.add(imIdMap<routes::Route>({imRoute(5, "R5"), imRoute(2, "R2")}));
    client.cachesForTests().users.add(imIdMap<users::User>({imUser(1, "Ann", 2)}));
    client.cachesForTests().customers.add(imIdMap<customers::Customer>({imCustomer(1, "Acme", {imCustomerLocation(10, "Lobby")})}));
    client.cachesForTests().locationsBySkuLocationId.add(imLocationMap({imPosLocation(100, 1, "P1", 10, 1, 5)}));

    ASSERT_TRUE(posesSeen.value);
    ASSERT_EQ(posesSeen.value->size(), 1u);
    EXPECT_EQ((*posesSeen.value)[0]->routeTitle, QStringLiteral("R5"));

    // Only the routes change. The same subscription has to deliver the point of sale again with
    // the new title, without the locations being added a second time.
    client.cachesForTests().routes.add(imIdMap<routes::Route>({imRoute(5, "R5 new")}));
    EXPECT_EQ((*posesSeen.value)[0]->routeTitle, QStringLiteral("R5 new"));
}

TEST_F(BlocPickerFeedsTest, TheUnconnectedFeedsStayQuietAndTheirActionsInert)
{
    // What the widgets read while the application has installed no feeds.
    const PickerFeeds feeds;
    // Listeners on one feed of several groups, each starting at a count of 0.
    ImLatest<UIDiruvurReportList> reports(feeds.moneyRoom.uiReportsForPicker);
    ImLatest<UIScheduleItemStopList> stops(feeds.calendarSequence.combinedSequenceCurrentMonthScheduleStopsUI);
    ImLatest<TagValuesByCategory> tags(feeds.locationInfo.allAvailableTags);
    ImLatest<ProductPriceEntityList> entities(feeds.priceEntities.productPriceEntitiesByType(ProductPriceEntityType::pos));
    ImLatest<std::optional<UIInvoiceList>> invoices(feeds.customers.customerBalanceInvoices);
    // These calls have no result to check; they only have to return, with nothing behind them to
    // act on.
    feeds.calendarSequence.updateSequence(0, 1);
    feeds.locationInfo.changeTagSearchTerm(QStringLiteral("x"));
    feeds.trucks.createTruck();
    EXPECT_FALSE(feeds.trucks.validateTruck());
    EXPECT_FALSE(feeds.trucks.editTruckPage) << "no truck editor: the picker offers no \"Add Truck\"";
    EXPECT_FALSE(feeds.products.editingProduct());
    // Counts only go up, so a sum of 0 means that each of them is 0. Taken after the actions
    // above, it also shows that none of them published anything.
    EXPECT_EQ(reports.count + stops.count + tags.count + entities.count + invoices.count, 0);
}

} // namespace OLP_TEST_FILE
