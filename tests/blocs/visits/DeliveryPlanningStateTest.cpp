// The visits bloc's delivery planning: the lookup of what exists for the point of sale and
// day, the two loads, the edited line, the checks and the saves, against a stand-in backend.
#include <gtest/gtest.h>

#include "blocs/visits/VisitsBloc.h"
#include "clients/StorageClient.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"
#include "models/Uuids.h"
#include "support/TestPlatform.h"
#include "support/VisitsFixtures.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

const QString kOrderUuid = QStringLiteral("12345678-1234-4234-8234-123456789abc");

struct FakeDeliveryBackend : test::FakeVisitCaches {
    std::optional<delivery::DeliveryOrder> pending;
    UpsertResponse<pick_orders::FindPickOrderResponse> found =
        UpsertResponse<pick_orders::FindPickOrderResponse>::ok(pick_orders::FindPickOrderResponse{});
    std::optional<pick_orders::PickOrder> forecast;
    std::optional<visits::Visit> lastVisit;
    bool saveSucceeds = true;
    QStringList calls;
    std::vector<PlannedDelivery> planned;
    std::vector<pick_orders::PickOrder> upserted;
    std::vector<delivery::DeliveryOrder> discarded;

    VisitsBackend backend()
    {
        VisitsBackend b = FakeVisitCaches::backend();
        b.loadVisitsOnDate = [](const std::vector<std::optional<QDateTime>>&) {
            return rx::Future<SharedList<visits::Visit>>::ready(std::make_shared<const std::vector<Shared<visits::Visit>>>());
        };
        b.loadPickOrders = [](const QDateTime&) {
            return rx::Future<std::optional<std::vector<pick_orders::PickOrder>>>::ready(std::vector<pick_orders::PickOrder>{});
        };
        b.loadOneDayOverrides = [](const QDateTime&, const QDateTime&) { return rx::Future<rx::Unit>::ready(rx::Unit{}); };
        b.getPendingDeliveryOrder = [this](int posId) {
            calls << QStringLiteral("pending %1").arg(posId);
            return rx::Future<std::optional<delivery::DeliveryOrder>>::ready(pending);
        };
        b.findPickOrder = [this](const QDateTime& day, int posId) {
            calls << QStringLiteral("find %1 %2").arg(day.date().toString(Qt::ISODate)).arg(posId);
            return rx::Future<UpsertResponse<pick_orders::FindPickOrderResponse>>::ready(found);
        };
        b.getForecastPickOrder = [this](int posId, const QDateTime&) {
            calls << QStringLiteral("forecast %1").arg(posId);
            return rx::Future<std::optional<pick_orders::PickOrder>>::ready(forecast);
        };
        b.loadFullVisitById = [this](int id) {
            calls << QStringLiteral("visit %1").arg(id);
            return rx::Future<std::optional<visits::Visit>>::ready(lastVisit);
        };
        b.planDelivery = [this](const PlannedDelivery& p) {
            planned.push_back(p);
            return rx::Future<UpsertResponse<NoData>>::ready(saveSucceeds ? UpsertResponse<NoData>::ok()
                                                                          : UpsertResponse<NoData>::failed(QStringLiteral("down")));
        };
        b.upsertPickOrder = [this](const pick_orders::PickOrder& order) {
            upserted.push_back(order);
            using R = UpsertResponse<pick_orders::PickOrder>;
            return rx::Future<R>::ready(saveSucceeds ? R::ok(order) : R::failed(QStringLiteral("down")));
        };
        b.upsertNextDeliveryOrder = [this](const delivery::DeliveryOrder& order) {
            discarded.push_back(order);
            return rx::Future<bool>::ready(saveSucceeds);
        };
        return b;
    }
};

// SKU 11 of "Zebra" (its own price 199) and SKU 21 of "apple" (no price of its own).
std::shared_ptr<IdMap<products::Product>> catalogue()
{
    auto zebra = std::make_shared<products::Product>();
    zebra->set_title("Zebra");
    zebra->set_price(150);
    auto* sku = zebra->add_skus();
    sku->set_id(11);
    sku->mutable_price()->set_value(199);
    auto apple = std::make_shared<products::Product>();
    apple->set_title("apple");
    apple->add_skus()->set_id(21);
    auto map = std::make_shared<IdMap<products::Product>>();
    map->insert(11, zebra);
    map->insert(21, apple);
    return map;
}

pick_orders::PickOrder pickOrderWith(std::vector<std::pair<int, int>> skuAmounts)
{
    pick_orders::PickOrder order;
    *order.mutable_uuid() = uuidMessage<pick_orders::UUID>(kOrderUuid);
    order.set_status("Planned");
    order.set_note("from the day's order");
    for (auto [sku, amount] : skuAmounts) {
        auto* item = order.add_items();
        *item->mutable_uuid() = uuidMessage<pick_orders::UUID>(newUuid());
        item->set_sku_id(sku);
        item->set_amount(amount);
        item->mutable_price()->set_value(90);
    }
    return order;
}

class DeliveryPlanningStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        fake.productsBySkuId.add(catalogue());
        fake.productImages.add(std::make_shared<IdMap<products::ProductImage>>());
        bloc = std::make_unique<VisitsBloc>(fake.backend(), std::make_shared<StorageClient>());
        planning().beginPlannedDelivery(freshPlan(false));
    }
    void TearDown() override { setConsoleEnabled(true); }

    static std::shared_ptr<PlannedDelivery> freshPlan(bool invoice)
    {
        auto p = std::make_shared<PlannedDelivery>();
        p->createInvoice = invoice;
        return p;
    }
    void pickEverything()
    {
        planning().selectDeliveryDate(QDateTime(QDate(2025, 1, 12), QTime(23, 30)));
        auto route = std::make_shared<UIRoute>();
        route->id = 4;
        planning().selectDeliveryRoute(route);
        auto pos = std::make_shared<UIPos>();
        pos->id = 8;
        pos->lastVisitId = 77;
        planning().selectDeliveryPos(pos);
    }
    std::shared_ptr<PlannedDelivery> plan() const { return planning().plannedDelivery().value(); }

    test::TestPlatformScope scope;
    FakeDeliveryBackend fake;
    std::unique_ptr<VisitsBloc> bloc;
    DeliveryPlanningState& planning() const { return bloc->deliveryPlanning(); }
};

} // namespace

TEST_F(DeliveryPlanningStateTest, PickingRemovesItsErrorAndTheChecksAppend)
{
    using E = DeliveryErrors;
    EXPECT_FALSE(planning().validatePlannedDeliveryPickOrderInfo());
    EXPECT_EQ(planning().plannedDeliveryErrors().value(), (std::vector<E>{E::noDate, E::noRoute, E::noPos}));
    planning().selectDeliveryDate(QDateTime(QDate(2025, 1, 12), QTime(9, 0)));
    EXPECT_EQ(planning().plannedDeliveryErrors().value(), (std::vector<E>{E::noRoute, E::noPos}));
    EXPECT_FALSE(planning().validatePlannedDelivery());
    EXPECT_EQ(planning().plannedDeliveryErrors().value(), (std::vector<E>{E::noRoute, E::noPos, E::noItems, E::noRoute, E::noPos}));
    pickEverything();
    EXPECT_EQ(planning().plannedDeliveryErrors().value(), (std::vector<E>{E::noItems}));
    EXPECT_TRUE(planning().validatePlannedDeliveryPickOrderInfo());
}

TEST_F(DeliveryPlanningStateTest, AnInvoiceLooksNothingUp)
{
    planning().beginPlannedDelivery(freshPlan(true));
    pickEverything();
    planning().setPlanDeliveryModeForTests(PlanDeliveryMode::edit); // left by an earlier planning
    EXPECT_EQ(planning().hasDeliveryOrderData().value(), DeliveryPickOrderState::notExist);
    EXPECT_TRUE(fake.calls.isEmpty());
    EXPECT_EQ(planning().planDeliveryMode(), PlanDeliveryMode::create);
}

TEST_F(DeliveryPlanningStateTest, APendingOrderInAnyCaseIsTakenOthersLeadToTheDaysPickOrder)
{
    pickEverything();
    delivery::DeliveryOrder order;
    order.set_uuid("next-1");
    order.set_status("PeNdInG");
    auto* item = order.add_items();
    item->set_uuid("line-1");
    item->set_sku_id(21);
    item->set_amount(6);
    item->set_price(70);
    fake.pending = order;
    plan()->note = QStringLiteral("old note");
    EXPECT_EQ(planning().hasDeliveryOrderData().value(), DeliveryPickOrderState::withNextOrder);
    EXPECT_EQ(fake.calls, QStringList{"pending 8"});
    EXPECT_EQ(plan()->uuid, QStringLiteral("next-1"));
    EXPECT_EQ(plan()->note, QString());
    ASSERT_EQ(plan()->items.size(), 1u);
    EXPECT_EQ(plan()->items[0].addActual, 6);
    EXPECT_EQ(plan()->items[0].price, 70);

    EXPECT_TRUE(planning().discardNextDeliveryOrder().value());
    ASSERT_EQ(fake.discarded.size(), 1u);
    EXPECT_EQ(fake.discarded[0].status(), "Discarded");
    EXPECT_EQ(fake.discarded[0].uuid(), "next-1");
    EXPECT_EQ(fake.discarded[0].items(0).amount(), 6);

    for (const char* status : {"Discarded", ""}) {
        SCOPED_TRACE(status);
        fake.calls.clear();
        order.set_status(status);
        fake.pending = order;
        EXPECT_EQ(planning().hasDeliveryOrderData().value(), DeliveryPickOrderState::notExist);
        EXPECT_EQ(fake.calls, (QStringList{"pending 8", "find 2025-01-12 8"}));
    }
}

TEST_F(DeliveryPlanningStateTest, TheDaysPickOrderWithoutAVisitIsUpdated)
{
    pickEverything();
    pick_orders::FindPickOrderResponse answer;
    *answer.mutable_pick_order() = pickOrderWith({{11, 3}, {21, 2}});
    fake.found = UpsertResponse<pick_orders::FindPickOrderResponse>::ok(answer);
    EXPECT_EQ(planning().hasDeliveryOrderData().value(), DeliveryPickOrderState::withoutVisitYet);
    EXPECT_EQ(planning().planDeliveryMode(), PlanDeliveryMode::edit);
    EXPECT_EQ(plan()->uuid, kOrderUuid);
    EXPECT_EQ(plan()->status, QStringLiteral("Planned"));
    ASSERT_EQ(plan()->items.size(), 2u);
    EXPECT_EQ(plan()->items[0].price, 199); // the SKU's own price wins
    EXPECT_EQ(plan()->items[1].price, 90);

    std::vector<std::vector<QDateTime>> days;
    bloc->days().selectDates({QDateTime(QDate(2025, 1, 12), QTime(0, 0))});
    auto sub = bloc->days().outSelectedDate().listen([&](const std::vector<QDateTime>& d) { days.push_back(d); });
    days.clear();
    EXPECT_TRUE(planning().upsertPlannedDelivery().value());
    EXPECT_TRUE(fake.planned.empty());
    ASSERT_EQ(fake.upserted.size(), 1u);
    EXPECT_EQ(uuidTextOf(fake.upserted[0].uuid()), kOrderUuid);
    EXPECT_EQ(fake.upserted[0].status(), "Planned");
    EXPECT_EQ(days.size(), 1u); // the operations page's days worked out again

    fake.saveSucceeds = false;
    EXPECT_FALSE(planning().upsertPlannedDelivery().value());
    EXPECT_EQ(plan()->items.size(), 2u); // kept for another try
}

TEST_F(DeliveryPlanningStateTest, TheDaysPickOrderWithAVisitMakesANewDelivery)
{
    pickEverything();
    pick_orders::FindPickOrderResponse answer;
    *answer.mutable_pick_order() = pickOrderWith({{21, 2}});
    answer.mutable_related_visit()->set_id(5);
    fake.found = UpsertResponse<pick_orders::FindPickOrderResponse>::ok(answer);
    EXPECT_EQ(planning().hasDeliveryOrderData().value(), DeliveryPickOrderState::alreadyHasVisit);
    EXPECT_EQ(planning().planDeliveryMode(), PlanDeliveryMode::create);
    EXPECT_EQ(plan()->items.size(), 1u);
    planning().setPlanDeliveryMode(PlanDeliveryMode::create); // "Blank"
    EXPECT_TRUE(plan()->items.empty());
    EXPECT_EQ(plan()->note, QStringLiteral("from the day's order"));

    EXPECT_TRUE(planning().upsertPlannedDelivery().value());
    ASSERT_EQ(fake.planned.size(), 1u);
    EXPECT_TRUE(fake.upserted.empty());
}

TEST_F(DeliveryPlanningStateTest, FailedLookupsAndAMissingCatalogue)
{
    pickEverything();
    plan()->items.push_back(UIVisitItem::fromVisit());
    fake.found = UpsertResponse<pick_orders::FindPickOrderResponse>::failed(QStringLiteral("down"));
    EXPECT_EQ(planning().hasDeliveryOrderData().value(), DeliveryPickOrderState::error);
    EXPECT_EQ(plan()->items.size(), 1u);

    fake.found = UpsertResponse<pick_orders::FindPickOrderResponse>::ok(pick_orders::FindPickOrderResponse{});
    EXPECT_EQ(planning().hasDeliveryOrderData().value(), DeliveryPickOrderState::notExist);

    // Standing and last order: nothing comes back, nothing changes.
    planning().loadStandingOrder();
    planning().loadLastOrder();
    EXPECT_EQ(fake.calls.mid(fake.calls.size() - 2), (QStringList{"forecast 8", "visit 77"}));
    EXPECT_EQ(plan()->items.size(), 1u);

    fake.productsBySkuId.add(nullptr);
    fake.calls.clear();
    EXPECT_EQ(planning().hasDeliveryOrderData().value(), DeliveryPickOrderState::error);
    EXPECT_TRUE(fake.calls.isEmpty());
}

TEST_F(DeliveryPlanningStateTest, StandingAndLastOrderComeSortedByTitle)
{
    pickEverything();
    planning().setPlanDeliveryModeForTests(PlanDeliveryMode::edit);
    fake.forecast = pickOrderWith({{21, 4}, {11, 1}});
    planning().loadStandingOrder();
    ASSERT_EQ(plan()->items.size(), 2u);
    EXPECT_EQ(plan()->items[0].skuId, 11); // Zebra before apple
    EXPECT_EQ(plan()->items[0].price, 90);  // the line's own price
    EXPECT_EQ(planning().planDeliveryMode(), PlanDeliveryMode::create);

    visits::Visit last;
    for (int sku : {21, 11}) {
        auto* item = last.add_items();
        item->set_sku_id(sku);
        item->set_qty_sold(sku);
    }
    fake.lastVisit = last;
    const QString before = plan()->uuid;
    planning().loadLastOrder();
    EXPECT_NE(plan()->uuid, before);
    ASSERT_EQ(plan()->items.size(), 2u);
    EXPECT_EQ(plan()->items[0].addActual, 11);
}

TEST_F(DeliveryPlanningStateTest, TheEditorWorksOnACopy)
{
    pickEverything();
    UIVisitItem line = UIVisitItem::fromVisit();
    line.skuId = 11;
    line.product = catalogue()->at(11);
    line.addActual = 5;
    line.price = 199;
    plan()->items.push_back(line);

    planning().selectItem(PlannedLineDraft::of(plan()->items[0]));
    planning().changeItemQuantity(QStringLiteral("9"));
    planning().changeItemPrice(QString()); // emptied: no price on the copy
    EXPECT_EQ(plan()->items[0].addActual, 5);
    EXPECT_EQ(plan()->items[0].price, 199);
    EXPECT_FALSE(planning().addItem());
    EXPECT_EQ(planning().plannedDeliveryErrors().value(), std::vector<DeliveryErrors>{DeliveryErrors::noPrice});
    // Leaving now (dropping the copy) leaves the line as it was, with quantity and price.

    planning().changeItemPrice(QStringLiteral("2.5"));
    EXPECT_TRUE(planning().plannedDeliveryErrors().value().empty());
    EXPECT_TRUE(planning().addItem());
    ASSERT_EQ(plan()->items.size(), 1u);
    EXPECT_EQ(plan()->items[0].addActual, 9);
    EXPECT_EQ(plan()->items[0].price, 250);

    planning().minusItemQuantity(plan()->items[0]);
    EXPECT_EQ(plan()->items[0].addActual, 8);
    planning().deleteItem(plan()->items[0]);
    EXPECT_TRUE(plan()->items.empty());
}

TEST_F(DeliveryPlanningStateTest, CreatingSendsTheDeliveryAndRefreshesTheDaysEvenAfterAFailure)
{
    pickEverything();
    bloc->days().selectDates({QDateTime(QDate(2025, 1, 12), QTime(0, 0))});
    int refreshes = 0;
    auto sub = bloc->days().outSelectedDate().listen([&](const std::vector<QDateTime>&) { ++refreshes; });
    refreshes = 0;
    fake.saveSucceeds = false;
    EXPECT_FALSE(planning().upsertPlannedDelivery().value());
    EXPECT_EQ(refreshes, 1);
    fake.saveSucceeds = true;
    EXPECT_TRUE(planning().upsertPlannedDelivery().value());
    ASSERT_EQ(fake.planned.size(), 2u);
    EXPECT_EQ(fake.planned[1].pos->id, 8);

    planning().dropPlannedDeliveryForTests();
    EXPECT_FALSE(planning().upsertPlannedDelivery().value());
    EXPECT_FALSE(planning().discardNextDeliveryOrder().value());
    EXPECT_TRUE(fake.discarded.empty());
}

} // namespace OLP_TEST_FILE
