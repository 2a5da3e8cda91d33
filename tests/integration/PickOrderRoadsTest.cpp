// A visit's pick order through the pick-orders bloc and the real client against the
// stand-in backend: made from the previous visit or the standing order, one line changed,
// one added and one deleted, with only pinned lines sent; the day's generation and lists.
#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductsBloc.h"
#include "blocs/warehouses/PickOrdersBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "models/Uuids.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
// gRPC paths have the form /package.Service/Method. The tests hand them to failMethod, lastRequest
// and callsOf to pick out one kind of call.
const std::string kUpsertPickOrder = "/pick_orders.PickOrdersService/UpsertPickOrder";
const std::string kGeneratePos = "/pick_orders.PickOrdersService/GeneratePointOfSalePickOrder";
const std::string kGenerateRoutes = "/pick_orders.PickOrdersService/GenerateRoutePickOrders";
} // namespace

// Fixture for the pick-orders bloc. Lines get their products through the catalogue listener set up
// here, so a test can compare a line's product with the catalogue's own map.
class PickOrderRoadsTest : public AtInstants<FieldCallsFixture> {
protected:
    void SetUp() override
    {
        // A fatal assertion leaves just the function it is in, so this wrapper is what stops the
        // derived SetUp when the base one fails.
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        auto& r = Ridozudo::instance();
        await(r.loadProducts());
        await(r.loadProductsFamilies());
        await(r.loadProductsImages());
        await(r.loadRoutes());
        bloc = std::make_unique<PickOrdersBloc>();
        // The lines take their products from the catalogue, as the registry pipes it.
        products = std::make_shared<ProductsBloc>(ProductsBackend::ridozudo());
        // The lambda keeps this plain pointer, which does not hold the bloc alive, so the
        // subscription has to end before the bloc is destroyed.
        PickOrdersBloc* orders = bloc.get();
        catalogue = products->catalogue().uiProductsBySkuId().listen(
            [orders](const UIProductsBySkuIdMap& bySku) { orders->inUiProductsBySkuId(bySku); });
        // The map must be there before an order is loaded, because the tests expect a product on
        // the loaded lines.
        ASSERT_TRUE(products->catalogue().uiProductsBySkuId().hasValue());
        // Forgets the calls of the loads above, so the tests look at their own requests.
        server().clearCalls();
    }
    void TearDown() override
    {
        // Assigning an empty subscription drops the listener that points into the bloc; the bloc
        // may go after that, not before.
        catalogue = rx::Subscription();
        bloc.reset();
        products.reset();
        FieldCallsFixture::TearDown();
    }
    // Tomorrow's first seeded pick order, loaded into the bloc.
    UIPickOrderPtr loadTomorrowsOrder()
    {
        // The day's list supplies the id, and the second call loads that order as the one being
        // edited. An empty day records a failure and returns null, which the tests stop on with
        // ASSERT_TRUE.
        const auto day = await(bloc->getListPickOrders(dayValue(1)));
        EXPECT_FALSE(day.empty());
        if (day.empty())
            return nullptr;
        await(bloc->getPickOrderById(day.front().id()));
        return bloc->currentEditingPickOrder();
    }

    std::unique_ptr<PickOrdersBloc> bloc;
    std::shared_ptr<ProductsBloc> products;
    rx::Subscription catalogue;
};

TEST_P(PickOrderRoadsTest, ChangingAddingAndDeletingLinesSendsOnlyThePinnedOnes)
{
    auto order = loadTomorrowsOrder();
    ASSERT_TRUE(order);
    ASSERT_GE(order->items.size(), 3u);
    // Every loaded line shows the catalogue's product of its SKU.
    const auto bySku = products->catalogue().uiProductsBySkuId().value();
    for (const auto& item : order->items) {
        ASSERT_TRUE(item->product) << item->productsSkuId;
        EXPECT_EQ(item->product, bySku->value(item->productsSkuId)) << item->productsSkuId;
    }
    // Seeded pins are cleared, so a line found in the request was pinned by an edit of this test.
    for (auto& item : order->items)
        item->isPinned = false;
    // The uuids are copied now, as the edits below work on this same order and its lines.
    const QString changed = order->items[0]->uuid;
    const QString deleted = order->items[1]->uuid;

    bloc->editPickOrderItem(*order->items[0]);
    bloc->removeStringToPickOrderItemAmount();
    bloc->addStringToPickOrderItemAmount(QStringLiteral("7"));
    // The expected amount is read back from the bloc because it depends on the seeded amount as
    // well as on the typed 7.
    const int typed = bloc->currentEditingPickOrderItem()->amount.value();
    ASSERT_TRUE(bloc->addPickOrderItem());
    bloc->deletePickOrderItem(*order->items[1]);

    const int skuId = bySku->begin()->first;
    bloc->createPickOrderItemFromSku(bySku->begin()->second, skuId);
    bloc->addStringToPickOrderItemAmount(QStringLiteral("4"));
    ASSERT_TRUE(bloc->addPickOrderItem());

    // A failed save keeps the edit; the next try sends it.
    server().failMethod(kUpsertPickOrder, grpc::StatusCode::UNAVAILABLE, "down", 1);
    // The optional tells a finished save that failed (false) from one that gave no answer
    // (nullopt).
    EXPECT_EQ(await(bloc->uploadPickOrder()), std::optional<bool>(false));
    EXPECT_EQ(errors.size(), 1);
    ASSERT_EQ(await(bloc->uploadPickOrder()), std::optional<bool>(true));
    const auto sent = lastRequest<pick_orders::UpsertPickOrderRequest>(kUpsertPickOrder).pick_orders(0);
    // Two lines are pinned by now, the changed one and the new one. The deleted line and the
    // untouched, unpinned ones must not be in the request.
    ASSERT_EQ(sent.items_size(), 2);
    EXPECT_EQ(QString::fromStdString(sent.items(0).uuid()), changed);
    EXPECT_EQ(sent.items(0).pinned_amount(), typed);
    EXPECT_EQ(sent.items(1).sku_id(), skuId);
    EXPECT_EQ(sent.items(1).pinned_amount(), 4);
    for (const auto& item : sent.items())
        EXPECT_NE(QString::fromStdString(item.uuid()), deleted);
}

TEST_P(PickOrderRoadsTest, APickOrderFromThePreviousVisitAndFromTheStandingOrder)
{
    auto order = loadTomorrowsOrder();
    ASSERT_TRUE(order);

    // The standing order: the backend's generation for the order's point of sale and day.
    server().failMethod(kGeneratePos, grpc::StatusCode::INTERNAL, "down", 1);
    EXPECT_EQ(await(bloc->generatePickOrder()), std::optional<bool>(false));
    // Compares pointers: a failed generation must leave the very same order object in the editor.
    EXPECT_EQ(bloc->currentEditingPickOrder(), order);
    ASSERT_EQ(await(bloc->generatePickOrder()), std::optional<bool>(true));
    auto generated = bloc->currentEditingPickOrder();
    ASSERT_TRUE(generated);
    EXPECT_EQ(generated->pos, order->pos);
    for (const auto& item : generated->items)
        EXPECT_GT(item->amount, 0);

    // The previous visit: a visit of the account, loaded in full by its uuid.
    const auto visits = await(Ridozudo::instance().loadVisitsOnDate({now().addDays(-1)}));
    ASSERT_TRUE(visits && !visits->empty());
    UIVisit previous;
    previous.uuid = uuidTextOf(visits->front()->uuid()).value_or(QString());
    // Set to true so that finding it false afterwards shows that the call cleared it. The checks
    // go through the pointer taken earlier, so the order has to be changed in place.
    generated->isNew = true;
    ASSERT_TRUE(await(bloc->pickOrderFromPrevVisit(previous)));
    EXPECT_FALSE(generated->isNew);
    for (const auto& item : generated->items)
        EXPECT_TRUE(item->isPinned);

    UIVisit missing;
    // A fresh uuid belongs to no stored visit, so the load finds nothing and the call has to
    // answer false.
    missing.uuid = newUuid();
    EXPECT_FALSE(await(bloc->pickOrderFromPrevVisit(missing)));
}

TEST_P(PickOrderRoadsTest, TheDaysGenerationAndItsFullOrders)
{
    const auto day = await(bloc->getListPickOrders(dayValue(1)));
    ASSERT_FALSE(day.empty());
    EXPECT_TRUE(await(bloc->generateRoutePickOrders({day.front().route_id()}, dayValue(1))));
    EXPECT_FALSE(callsOf(kGenerateRoutes).empty());
    // Fails one call, so the same request that has just succeeded must now come back as false.
    server().failMethod(kGenerateRoutes, grpc::StatusCode::INTERNAL, "down", 1);
    EXPECT_FALSE(await(bloc->generateRoutePickOrders({day.front().route_id()}, dayValue(1))));

    const auto full = await(bloc->getListFullPickOrdersByIds({day.front().id()}));
    ASSERT_EQ(full.size(), 1u);
    ASSERT_TRUE(full[0]->pos);
    // The list carries the point of sale as an id, while the full order carries it as an object;
    // both must name the same one.
    EXPECT_EQ(full[0]->pos->id, day.front().point_of_sale_id());
    for (const auto& item : full[0]->items)
        EXPECT_GT(item->amount, 0);
}

OLP_AT_INSTANTS(PickOrderRoadsTest);

} // namespace OLP_TEST_FILE
