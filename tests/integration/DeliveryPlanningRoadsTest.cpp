// Delivery planning through the visits bloc and the real backend client against the
// stand-in backend: an invoice, a pending next order and its discard, the day's pick order.
#include "blocs/visits/VisitsBloc.h"
#include "clients/StorageClient.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"
#include "models/Uuids.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
const std::string kPending = "/delivery.DeliveryService/GetPendingDeliveryOrder";
const std::string kUpsertDeliveryOrder = "/delivery.DeliveryService/UpsertDeliveryOrder";
const std::string kFind = "/pick_orders.PickOrdersService/FindPickOrder";
const std::string kUpsertPickOrder = "/pick_orders.PickOrdersService/UpsertPickOrder";
const std::string kCreateDelivery = "/visits.VisitsService/CreateDelivery";
const std::string kListPickOrders = "/pick_orders.PickOrdersService/ListPickOrders";
} // namespace

class DeliveryPlanningRoadsTest : public AtInstants<FieldCallsFixture> {
protected:
    void SetUp() override
    {
        // A fatal assertion in the base SetUp leaves just that function. The macro makes this one
        // stop as well, before it uses a backend that did not come up.
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        auto& r = Ridozudo::instance();
        // Products and images are requested before the bloc exists. The wait below then confirms
        // that its caches hold both.
        await(r.loadProducts());
        await(r.loadProductsImages());
        bloc = std::make_unique<VisitsBloc>(VisitsBackend::ridozudo(), std::make_shared<StorageClient>());
        // A cache may have no value yet or hold a null pointer. valueOr(nullptr) turns both into
        // false, so the wait ends when both pointers are set.
        ASSERT_TRUE(waitUntil([&] {
            return bloc->caches().productsBySkuId().valueOr(nullptr) && bloc->caches().productImages().valueOr(nullptr);
        }))
            << "the catalogue caches are filled";
        // Loading the catalogue made calls of its own. Clearing them here lets the tests count
        // what delivery planning sends and nothing from the setup.
        server().clearCalls();
    }
    void TearDown() override
    {
        // The bloc goes first, in the reverse order of SetUp, so it is not left alive while the
        // fixture beneath it is taken down.
        bloc.reset();
        FieldCallsFixture::TearDown();
    }

    // A fresh planning as the operations page opens it, with day, route and point of sale.
    std::shared_ptr<PlannedDelivery> open(bool invoice, int posId, int routeId, const QDateTime& day)
    {
        // The planning state and the test share this object. What the lookups fill in, such as the
        // uuid and the items, can therefore be read through the returned pointer.
        auto planned = std::make_shared<PlannedDelivery>();
        planned->createInvoice = invoice;
        planning().beginPlannedDelivery(planned);
        planning().selectDeliveryDate(day);
        auto route = std::make_shared<UIRoute>();
        route->id = routeId;
        planning().selectDeliveryRoute(route);
        auto pos = std::make_shared<UIPos>();
        pos->id = posId;
        planning().selectDeliveryPos(pos);
        // EXPECT is used because ASSERT needs a function returning void. A planning that fails
        // validation is still returned, with the test marked as failed.
        EXPECT_TRUE(planning().validatePlannedDeliveryPickOrderInfo());
        return planned;
    }
    // A SKU of the catalogue with its product.
    std::pair<int, Shared<products::Product>> anySku() const
    {
        // Dereferencing the cache relies on SetUp, which waited for a non-null map. Any entry will
        // do, since the caller compares the result with the SKU it was given.
        const auto& map = *bloc->caches().productsBySkuId().value();
        auto it = map.begin();
        return {it->first, it->second};
    }
    // The first pick order of tomorrow (as the seed makes them), without and with a visit.
    pick_orders::PickOrder tomorrowsOrder()
    {
        const auto orders = await(Ridozudo::instance().loadPickOrders(dayValue(1)));
        EXPECT_TRUE(orders && !orders->empty());
        // If loading fails or gives no orders, a default order is returned. Its point of sale id
        // is 0, which the caller's check for an id above 0 catches.
        return orders && !orders->empty() ? orders->front() : pick_orders::PickOrder();
    }

    std::unique_ptr<VisitsBloc> bloc;
    DeliveryPlanningState& planning() const { return bloc->deliveryPlanning(); }
};

TEST_P(DeliveryPlanningRoadsTest, AnInvoiceLooksNothingUpAndIsCreatedCompletedOnThePickedDay)
{
    // Half an hour before local midnight, the UTC date can already be the next day: at UTC-5 this
    // is 04:30 tomorrow. The request must still carry today's local date.
    const QDateTime lateToday(today(), QTime(23, 30), Qt::LocalTime);
    auto planned = open(true, 6, 1, lateToday);
    // Point of sale 6 has a pending order, as the next test shows. The answer notExist with no
    // recorded lookup proves that the invoice flag skips both queries.
    EXPECT_EQ(await(planning().hasDeliveryOrderData()), DeliveryPickOrderState::notExist);
    EXPECT_TRUE(callsOf(kPending).empty());
    EXPECT_TRUE(callsOf(kFind).empty());

    planning().setPlanDeliveryMode(PlanDeliveryMode::create); // "Blank"
    const auto [skuId, product] = anySku();
    // The empty draft becomes the line being edited. The product, quantity and price changes act
    // on it until addItem puts it into the planning.
    planning().selectItem(PlannedLineDraft::empty());
    UIProduct ui = UIProduct::fromGrpc(*product);
    // A product can have several SKUs, so the one matching the catalogue key is picked out before
    // the draft takes it.
    for (const auto& sku : product->skus())
        if (sku.id() == skuId)
            planning().changeItemProduct(ui, sku);
    planning().changeItemQuantity(QStringLiteral("4"));
    planning().changeItemPrice(QStringLiteral("1.25"));
    ASSERT_TRUE(planning().addItem());
    ASSERT_TRUE(planning().validatePlannedDelivery());

    // A failed save keeps the planning for another try.
    server().failMethod(kCreateDelivery, grpc::StatusCode::UNAVAILABLE, "down", 1);
    // The failure is set for one call, so this save fails and the same planning goes through on
    // the second attempt below.
    EXPECT_FALSE(await(planning().upsertPlannedDelivery()));
    EXPECT_EQ(planned->items.size(), 1u);
    EXPECT_EQ(errors.size(), 1);

    ASSERT_TRUE(await(planning().upsertPlannedDelivery()));
    const auto request = lastRequest<visits::CreateDeliveryRequest>(kCreateDelivery);
    EXPECT_TRUE(request.complete_visit());
    // The picked time of 23:30 is gone from the request: the order date is the plain ISO day.
    EXPECT_EQ(QString::fromStdString(request.order_date()), today().toString(Qt::ISODate));
    ASSERT_EQ(request.items_size(), 1);
    EXPECT_EQ(request.items(0).sku_id(), skuId);
    EXPECT_EQ(request.items(0).pinned_amount(), 4);
    // The price typed as 1.25 is sent in cents, so 1.25 becomes 125.
    EXPECT_EQ(request.items(0).price().value(), 125);
}

TEST_P(DeliveryPlanningRoadsTest, APendingOrderIsLoadedAndDiscarded)
{
    auto planned = open(false, 6, 1, QDateTime(today(), QTime(9, 0), Qt::LocalTime));
    // The pending order is asked for first and settles the state, which is why no pick order
    // lookup has been recorded at this point.
    ASSERT_EQ(await(planning().hasDeliveryOrderData()), DeliveryPickOrderState::withNextOrder);
    EXPECT_TRUE(callsOf(kFind).empty());
    ASSERT_EQ(planned->items.size(), 1u);
    // The order's amount of 3 arrives as addActual and is sent back as amount 3 when the order is
    // discarded.
    EXPECT_EQ(planned->items[0].addActual, 3);
    EXPECT_FALSE(planned->uuid.isEmpty());

    server().failMethod(kUpsertDeliveryOrder, grpc::StatusCode::INTERNAL, "down", 1);
    // The one-off failure must leave the loaded order in place, since the second discard sends it
    // again.
    EXPECT_FALSE(await(planning().discardNextDeliveryOrder()));
    ASSERT_TRUE(await(planning().discardNextDeliveryOrder()));
    const auto sent = lastRequest<delivery::UpsertDeliveryOrderRequest>(kUpsertDeliveryOrder);
    EXPECT_EQ(sent.delivery_order().status(), "Discarded");
    // The discard is an upsert under the uuid that was loaded. It changes the status of the
    // existing order and keeps its lines.
    EXPECT_EQ(QString::fromStdString(sent.delivery_order().uuid()), planned->uuid);
    EXPECT_EQ(sent.delivery_order().items(0).amount(), 3);

    // Discarded, it no longer counts: the day's pick order is looked up next.
    EXPECT_EQ(await(planning().hasDeliveryOrderData()), DeliveryPickOrderState::notExist);
    EXPECT_FALSE(callsOf(kFind).empty());
}

TEST_P(DeliveryPlanningRoadsTest, TheDaysPickOrderIsUpdatedOrANewDeliveryMade)
{
    // The order is read before planning opens, so its point of sale, route, uuid and status can
    // serve as the expected values.
    const auto order = tomorrowsOrder();
    ASSERT_GT(order.point_of_sale_id(), 0);
    const QDateTime tomorrow(today().addDays(1), QTime(10, 0), Qt::LocalTime);
    auto planned = open(false, order.point_of_sale_id(), order.route_id(), tomorrow);
    const auto state = await(planning().hasDeliveryOrderData());
    // Either state is valid for the first order of tomorrow. Both are accepted here, and the
    // branches below check the save that belongs to each.
    ASSERT_TRUE(state == DeliveryPickOrderState::withoutVisitYet || state == DeliveryPickOrderState::alreadyHasVisit);
    EXPECT_EQ(planned->uuid, uuidTextOf(order.uuid()).value_or(QString()));
    EXPECT_FALSE(planned->items.empty());
    // With a visit already made from the pick order, the mode switches to create. Saving then
    // makes one new delivery and leaves the pick order untouched.
    if (state == DeliveryPickOrderState::alreadyHasVisit) {
        EXPECT_EQ(planning().planDeliveryMode(), PlanDeliveryMode::create);
        ASSERT_TRUE(await(planning().upsertPlannedDelivery()));
        EXPECT_EQ(callsOf(kCreateDelivery).size(), 1u);
        EXPECT_TRUE(callsOf(kUpsertPickOrder).empty());
        return;
    }
    // Without a visit, the same save call updates the pick order under its own uuid, and no
    // delivery is created.
    EXPECT_EQ(planning().planDeliveryMode(), PlanDeliveryMode::edit);
    ASSERT_TRUE(await(planning().upsertPlannedDelivery()));
    EXPECT_TRUE(callsOf(kCreateDelivery).empty());
    const auto sent = lastRequest<pick_orders::UpsertPickOrderRequest>(kUpsertPickOrder);
    ASSERT_EQ(sent.pick_orders_size(), 1);
    EXPECT_EQ(QString::fromStdString(sent.pick_orders(0).uuid()), planned->uuid);
    // Editing must not move the order on: the status sent equals the status that was loaded.
    EXPECT_EQ(sent.pick_orders(0).status(), order.status());
    EXPECT_EQ(sent.pick_orders(0).items_size(), static_cast<int>(planned->items.size()));
}

// TEST_P bodies run when their suite is instantiated with parameters, so the fixture needs this
// line as well as the tests above.
OLP_AT_INSTANTS(DeliveryPlanningRoadsTest);

} // namespace OLP_TEST_FILE
