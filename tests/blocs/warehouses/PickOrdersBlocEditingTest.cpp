// The pick-orders bloc: a whole order made by the backend or from a visit, one line edited
// on the keypad and put back, and the day's orders.
#include <gtest/gtest.h>

#include "blocs/warehouses/PickOrdersBloc.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "models/Uuids.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

using OrderList = std::vector<pick_orders::PickOrder>;

// Its functions answer with futures that are already finished, so a bloc call has its result by
// the time it returns and the tests need no waiting. The functions that record calls or read the
// answers keep a pointer to this object, so it must stay in place and outlive the bloc.
struct FakeBackend {
    // An empty optional plays a failed load, both here and for the visit and the day's orders
    // below. An empty list would be a load that succeeded and found nothing.
    std::optional<OrderList> fullOrders;
    std::vector<std::vector<int>> fullIds;
    UpsertResponse<pick_orders::PickOrder> generated = UpsertResponse<pick_orders::PickOrder>::failed(QStringLiteral("down"));
    std::vector<std::tuple<int, int, QString>> generateCalls;
    std::optional<visits::Visit> fullVisit;
    QStringList visitUuids;
    std::optional<OrderList> dayOrders;
    std::vector<pick_orders::PickOrder> upserts;

    // The answers are read from the fields when a function is called, not when it is built. A test
    // can therefore change them after the bloc has been created.
    PickOrdersBackend backend()
    {
        PickOrdersBackend b;
        b.loadFullPickOrders = [this](const std::vector<int>& ids) {
            fullIds.push_back(ids);
            return rx::Future<std::optional<OrderList>>::ready(fullOrders);
        };
        // The order sent is kept and echoed back as saved, so a test can inspect exactly what the
        // bloc wrote.
        b.upsertPickOrder = [this](const pick_orders::PickOrder& order) {
            upserts.push_back(order);
            return rx::Future<UpsertResponse<pick_orders::PickOrder>>::ready(UpsertResponse<pick_orders::PickOrder>::ok(order));
        };
        b.generatePointOfSalePickOrder = [this](int posId, int routeId, const QString& day) {
            generateCalls.emplace_back(posId, routeId, day);
            return rx::Future<UpsertResponse<pick_orders::PickOrder>>::ready(generated);
        };
        b.loadFullVisitByUuid = [this](const QString& uuid) {
            visitUuids << uuid;
            return rx::Future<std::optional<visits::Visit>>::ready(fullVisit);
        };
        b.loadPickOrders = [this](const QDateTime&) { return rx::Future<std::optional<OrderList>>::ready(dayOrders); };
        // Whatever the id, a route comes back with a code made from it. Route 4 gives R4, which
        // tells this source apart from routes handed to the bloc directly.
        b.routeById = [](int id) {
            auto r = std::make_shared<UIRoute>();
            r->id = id;
            r->code = QStringLiteral("R%1").arg(id);
            return r;
        };
        return b;
    }
    // The product of a SKU as the catalogue has it.
    static std::shared_ptr<UIProduct> productOfSku(int skuId)
    {
        auto p = std::make_shared<UIProduct>(QStringLiteral("C%1").arg(skuId), QStringLiteral("Product %1").arg(skuId));
        // The price follows from the SKU number, so SKU 5 costs 500 cents.
        p->price = 100 * skuId;
        return p;
    }
    // Only SKUs 1 to 20 have a product, so a test can use a higher number for a SKU without one.
    static PickOrderProductsBySkuId catalogue()
    {
        auto map = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
        for (int skuId = 1; skuId <= 20; ++skuId)
            map->insert(skuId, productOfSku(skuId));
        return map;
    }
};

// Each call makes new uuids for the order and its lines, so two messages share no line even with
// the same SKUs. The lines carry no price, and editing one therefore starts at 0 cents.
pick_orders::PickOrder orderMessage(int id, std::vector<std::pair<int, int>> skuAmounts)
{
    pick_orders::PickOrder o;
    o.set_id(id);
    *o.mutable_uuid() = uuidMessage<pick_orders::UUID>(newUuid());
    o.set_point_of_sale_id(31);
    o.set_route_id(4);
    o.set_status("Planned");
    o.mutable_order_date()->set_seconds(1'736'640'000); // 2025-01-12 00:00 UTC
    for (auto [sku, amount] : skuAmounts) {
        auto* line = o.add_items();
        *line->mutable_uuid() = uuidMessage<pick_orders::UUID>(newUuid());
        line->set_sku_id(sku);
        line->set_amount(amount);
    }
    return o;
}

// A bloc editing an existing order of three lines (SKU 1 ×2 pinned, SKU 2 ×4, SKU 3 ×0).
struct Editing {
    // The fake is declared before the bloc because members are built in this order and destroyed
    // in reverse. The bloc's functions point into the fake, so it has to exist first and go last.
    FakeBackend fake;
    PickOrdersBloc bloc{fake.backend()};
    UIPickOrderPtr order;

    Editing()
    {
        // The products and the point of sale go in before the load, since the load finishes at
        // once and the order is read straight afterwards.
        bloc.inUiProductsBySkuId(fake.catalogue());
        auto pos = std::make_shared<UIPos>();
        pos->id = 31;
        pos->posType = PosType::delivery;
        bloc.inUiPoses({pos});
        auto message = orderMessage(9, {{1, 2}, {2, 4}, {3, 0}});
        message.mutable_items(0)->set_pinned(true);
        fake.fullOrders = OrderList{message};
        bloc.getPickOrderById(9);
        // This is the bloc's own order object, not a copy, so the tests see later changes to its
        // lines through this pointer.
        order = bloc.currentEditingPickOrder();
    }
};

} // namespace

TEST(PickOrdersBlocEditing, AnOrderLoadedByIdWithItsPointOfSaleAndRoute)
{
    Editing e;
    ASSERT_TRUE(e.order);
    EXPECT_EQ(e.fake.fullIds, (std::vector<std::vector<int>>{{9}}));
    EXPECT_EQ(e.order->id, 9);
    ASSERT_TRUE(e.order->pos);
    EXPECT_EQ(e.order->pos->posType, PosType::delivery);
    ASSERT_TRUE(e.order->route);
    EXPECT_EQ(e.order->route->code, QStringLiteral("R4"));
    EXPECT_EQ(e.order->items.size(), 3u);
    // Starting from true means the check passes only if the stream hands over its current value on
    // subscribing.
    bool loading = true;
    auto sub = e.bloc.isPickOrderLoading().listen([&](bool b) { loading = b; });
    EXPECT_FALSE(loading);

    e.fake.fullOrders = std::nullopt; // a failed load publishes nothing
    e.bloc.getPickOrderById(10);
    EXPECT_EQ(e.bloc.currentEditingPickOrder(), e.order);
}

TEST(PickOrdersBlocEditing, TheEditedLineIsACopyUntilItIsPutBack)
{
    Editing e;
    // Holding the old line here keeps it readable after the order has put a new object in its
    // place.
    const UIPickOrderItemPtr second = e.order->items[1];
    // The outer optional tells no errors shown from a list of errors, so an empty entry means the
    // display was cleared.
    std::vector<std::optional<std::vector<PickOrderItemErrors>>> errors;
    auto sub = e.bloc.pickOrderItemErrors().listen([&](const auto& v) { errors.push_back(v); });

    e.bloc.editPickOrderItem(*second);
    e.bloc.addStringToPickOrderItemAmount(QStringLiteral("7")); // 4 → 47
    e.bloc.addStringToPickOrderItemPrice(QStringLiteral("5"));  // 0 → 0.05
    e.bloc.addStringToPickOrderItemPrice(QStringLiteral("0"));  // 0.50
    ASSERT_TRUE(e.bloc.currentEditingPickOrderItem());
    EXPECT_EQ(e.bloc.currentEditingPickOrderItem()->amount, 47);
    EXPECT_EQ(e.bloc.currentEditingPickOrderItem()->priceCents, 50);
    EXPECT_TRUE(e.bloc.currentEditingPickOrderItem()->line.isPinned);
    EXPECT_EQ(second->amount, 4); // the order's line is untouched while typing
    EXPECT_FALSE(second->isPinned);
    ASSERT_FALSE(errors.empty());
    EXPECT_FALSE(errors.back()); // every key clears the errors

    // The copy kept the line's uuid, so it replaces index 1 and the order still has three lines.
    // The 50 cents go back as a price of 0.5.
    EXPECT_TRUE(e.bloc.addPickOrderItem());
    ASSERT_EQ(e.order->items.size(), 3u);
    EXPECT_EQ(e.order->items[1]->uuid, second->uuid);
    EXPECT_EQ(e.order->items[1]->amount, 47);
    EXPECT_DOUBLE_EQ(e.order->items[1]->price, 0.5);

    // A count that no longer fits a whole number is refused: 2 followed by nine 9s.
    e.bloc.editPickOrderItem(*e.order->items[0]);
    // After eight nines the count is 299999999, which still fits. The ninth would make 2999999999,
    // past the int limit of 2147483647, and the count becomes empty.
    for (int i = 0; i < 9; ++i)
        e.bloc.addStringToPickOrderItemAmount(QStringLiteral("9"));
    EXPECT_FALSE(e.bloc.currentEditingPickOrderItem()->amount);
    // The refusal reports the missing count and leaves the order's line at 2.
    EXPECT_FALSE(e.bloc.addPickOrderItem());
    ASSERT_TRUE(errors.back());
    EXPECT_EQ(*errors.back(), std::vector<PickOrderItemErrors>{PickOrderItemErrors::noAmount});
    EXPECT_EQ(e.order->items[0]->amount, 2);
}

TEST(PickOrdersBlocEditing, AddAndDeleteLinesThenOnlyPinnedLinesAreMarkedForSaving)
{
    Editing e;
    auto product = e.fake.productOfSku(5);
    // Creating the line also makes it the one being edited, so the key typed next goes to it
    // without a call to edit it first.
    const EditedPickOrderItem created = e.bloc.createPickOrderItemFromSku(product, 5);
    EXPECT_EQ(created.priceCents, 500);
    EXPECT_EQ(created.amount, 0);
    e.bloc.addStringToPickOrderItemAmount(QStringLiteral("3"));
    ASSERT_TRUE(e.bloc.addPickOrderItem());
    ASSERT_EQ(e.order->items.size(), 4u);
    EXPECT_EQ(e.order->items[3]->productsSkuId, 5);
    EXPECT_EQ(e.order->items[3]->amount, 3);

    auto swapped = e.fake.productOfSku(6);
    // Swapping the product keeps the line's uuid, so putting it back replaces index 3 instead of
    // adding a fifth line.
    e.bloc.editPickOrderItem(*e.order->items[3]);
    e.bloc.changePickOrderItemProductSku(swapped, 6);
    ASSERT_TRUE(e.bloc.addPickOrderItem());
    EXPECT_EQ(e.order->items[3]->productsSkuId, 6);
    EXPECT_EQ(e.order->items[3]->product, swapped);

    // This removes the line that came pinned from the backend. Of what is left, only the one made
    // here was pinned, by its creation and its count key.
    e.bloc.deletePickOrderItem(*e.order->items[0]);
    ASSERT_EQ(e.order->items.size(), 3u);

    ASSERT_EQ(e.bloc.uploadPickOrder().value(), std::optional<bool>(true));
    ASSERT_EQ(e.fake.upserts.size(), 1u);
    std::vector<std::pair<int, bool>> sent;
    for (const auto& item : e.fake.upserts[0].items())
        sent.emplace_back(item.sku_id(), item.pinned());
    EXPECT_EQ(sent, (std::vector<std::pair<int, bool>>{{2, false}, {3, false}, {6, true}}));
}

TEST(PickOrdersBlocEditing, GeneratedOrderKeepsItsCountedLines)
{
    Editing e;
    // Lines with counts of 0 and -1 are dropped, which leaves SKUs 2 and 4.
    e.fake.generated = UpsertResponse<pick_orders::PickOrder>::ok(orderMessage(12, {{1, 0}, {2, 5}, {3, -1}, {4, 1}}));
    EXPECT_EQ(e.bloc.generatePickOrder().value(), std::optional<bool>(true));
    ASSERT_EQ(e.fake.generateCalls.size(), 1u);
    // The request is built from the order being edited: its point of sale, its route and its date
    // written as year, month and day.
    EXPECT_EQ(e.fake.generateCalls[0], std::make_tuple(31, 4, QStringLiteral("2025-01-12")));
    auto generated = e.bloc.currentEditingPickOrder();
    // The generated order takes the place of the edited one as a new object, while the point of
    // sale is carried over as the same object.
    ASSERT_NE(generated, e.order);
    EXPECT_EQ(generated->id, 12);
    ASSERT_EQ(generated->items.size(), 2u);
    EXPECT_EQ(generated->pos, e.order->pos);

    // A failed request gives false and the previous generated order stays current. This differs
    // from the empty result below, where the order has no date.
    e.fake.generated = UpsertResponse<pick_orders::PickOrder>::failed(QStringLiteral("down"));
    EXPECT_EQ(e.bloc.generatePickOrder().value(), std::optional<bool>(false));
    EXPECT_EQ(e.bloc.currentEditingPickOrder(), generated);

    e.bloc.currentEditingPickOrder()->orderDate.reset();
    EXPECT_EQ(e.bloc.generatePickOrder().value(), std::nullopt); // nothing to ask for
}

TEST(PickOrdersBlocEditing, LinesFromThePreviousVisit)
{
    Editing e;
    // The flag is set by hand to show that only a successful load clears it.
    e.order->isNew = true;
    UIVisit previous;
    previous.uuid = QStringLiteral("visit-uuid");
    EXPECT_FALSE(e.bloc.pickOrderFromPrevVisit(previous).value()); // the visit cannot be loaded
    EXPECT_EQ(e.order->items.size(), 3u);
    EXPECT_TRUE(e.order->isNew);

    visits::Visit full;
    // SKU 7 takes its actual 3 over the planned 9. SKU 8 has -1 as its actual figure and falls
    // back to the planned 2.
    for (auto [sku, addActual, add] : {std::tuple{7, 3, 9}, std::tuple{8, -1, 2}}) {
        auto* item = full.add_items();
        item->set_sku_id(sku);
        item->set_add_actual(addActual);
        item->set_add(add);
    }
    e.fake.fullVisit = full;
    EXPECT_TRUE(e.bloc.pickOrderFromPrevVisit(previous).value());
    EXPECT_EQ(e.fake.visitUuids.back(), QStringLiteral("visit-uuid"));
    // The visit's two lines replace the three old ones inside the same order object, so the
    // pointer held by the test sees them.
    ASSERT_EQ(e.order->items.size(), 2u);
    EXPECT_EQ(e.order->items[0]->amount, 3);
    EXPECT_EQ(e.order->items[1]->amount, 2);
    EXPECT_TRUE(e.order->items[1]->isPinned);
    ASSERT_TRUE(e.order->items[1]->product);
    EXPECT_EQ(e.order->items[1]->product->title, QStringLiteral("Product 8"));
    EXPECT_FALSE(e.order->isNew);
}

TEST(PickOrdersBlocEditing, TheDaysOrders)
{
    FakeBackend fake;
    PickOrdersBloc bloc(fake.backend());
    bloc.inUiProductsBySkuId(fake.catalogue());
    // A failed load of the day's orders comes back as an error, whereas a failed load of full
    // orders by id, further down, comes back as an empty list. A caller of the second cannot tell
    // failure from nothing found.
    EXPECT_TRUE(bloc.getListPickOrders(QDateTime::currentDateTime()).hasError()); // none loaded
    fake.dayOrders = OrderList{orderMessage(1, {}), orderMessage(2, {})};
    auto day = bloc.getListPickOrders(QDateTime::currentDateTime());
    ASSERT_FALSE(day.hasError());
    EXPECT_EQ(day.value().size(), 2u);

    fake.fullOrders = std::nullopt;
    EXPECT_TRUE(bloc.getListFullPickOrdersByIds({1, 2}).value().empty());
    // SKU 1 has a count of 0 and is dropped, so the first order keeps only its line for SKU 2.
    fake.fullOrders = OrderList{orderMessage(1, {{1, 0}, {2, 3}}), orderMessage(2, {{3, 1}})};
    const auto full = bloc.getListFullPickOrdersByIds({1, 2}).value();
    ASSERT_EQ(full.size(), 2u);
    EXPECT_EQ(fake.fullIds.back(), (std::vector<int>{1, 2}));
    ASSERT_EQ(full[0]->items.size(), 1u); // only counted lines
    EXPECT_EQ(full[0]->items[0]->productsSkuId, 2);
    // This bloc was given no points of sale, yet the order still has one with the id from the
    // message.
    ASSERT_TRUE(full[0]->pos);
    EXPECT_EQ(full[0]->pos->id, 31);
    ASSERT_TRUE(full[0]->route);
    EXPECT_EQ(full[0]->route->code, QStringLiteral("R4"));
}

// The day's list: the listed orders as view models once the points of sale, routes and
// products are in; a saved order lists the day again.
TEST(PickOrdersBlocDay, TheDaysOrdersBecomeViewModelsWithProductsBySkuOnceEveryInputIsIn)
{
    FakeBackend fake;
    PickOrdersBackend b = fake.backend();
    // The day's orders arrive through this subject, so the test decides when each input comes in
    // and can check the state between them.
    rx::BehaviorSubject<std::optional<OrderList>> day;
    b.dayPickOrders = day.stream();
    std::vector<QDate> days;
    b.setPickOrderDate = [&days](const QDate& d) { days.push_back(d); };
    PickOrdersBloc bloc{b};
    // Building the bloc sets the day once. That single call is the baseline for the count at the
    // end of the test.
    ASSERT_EQ(days.size(), 1u) << "the bloc's day chooses the listed day";
    EXPECT_EQ(bloc.statusFilter().value(), QStringLiteral("All"));

    day.add(std::nullopt); // a failed load lists nothing
    // SKU 99 lies outside the catalogue and SKU 3 has a count of 0, so this one order covers both
    // an unknown product and an uncounted line.
    day.add(OrderList{orderMessage(7, {{2, 5}, {99, 1}, {3, 0}})});
    // Nothing is published while an input is missing, so the same check is repeated after the
    // points of sale and routes go in. Only the products, which come last, release the list.
    EXPECT_FALSE(bloc.combinedPickOrders().hasValue());
    auto pos = std::make_shared<UIPos>();
    pos->id = 31;
    bloc.inUiPoses({pos});
    auto route = std::make_shared<UIRoute>();
    route->id = 4;
    // The code differs from the R4 that the lookup by id would give, so the route in the list can
    // be traced to the ones handed in here.
    route->code = QStringLiteral("R-four");
    bloc.inUiRoutes({route});
    EXPECT_FALSE(bloc.combinedPickOrders().hasValue());
    bloc.inUiProductsBySkuId(FakeBackend::catalogue());
    ASSERT_TRUE(bloc.combinedPickOrders().hasValue());
    const auto orders = bloc.combinedPickOrders().value();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0]->pos, pos);
    EXPECT_EQ(orders[0]->route, route);
    // The line with a count of 0 stays, unlike in the full orders loaded by ids and the generated
    // ones, which keep counted lines only.
    ASSERT_EQ(orders[0]->items.size(), 3u) << "no line is dropped";
    ASSERT_TRUE(orders[0]->items[0]->product);
    EXPECT_EQ(orders[0]->items[0]->product->title, QStringLiteral("Product 2"));
    EXPECT_FALSE(orders[0]->items[1]->product) << "a SKU no product has";

    // Saving an order publishes the day again, which lists it again.
    fake.fullOrders = OrderList{orderMessage(7, {{2, 5}})};
    // Loading an order by id makes it both the selected and the edited one, as the same object,
    // and the upload below sends that order.
    bloc.getPickOrderById(7);
    ASSERT_TRUE(bloc.currentSelectedPickOrder());
    EXPECT_EQ(bloc.currentSelectedPickOrder(), bloc.currentEditingPickOrder());
    ASSERT_EQ(bloc.uploadPickOrder().value(), std::optional<bool>(true));
    // The save sets the date a second time, and it is this call that asks for the day's list
    // again.
    EXPECT_EQ(days.size(), 2u);
}

} // namespace OLP_TEST_FILE
