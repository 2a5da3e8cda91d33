/*
 * Exercises PickOrdersBloc, and at the end PlanogramBloc, against in-memory data. A visit goes
 * into the bloc; one that names a pick order makes it ask the scripted backend, whose promise the
 * test resolves when it chooses, while a visit without one is answered on the spot. The resulting
 * order is read back from the editing and selected values, and the loading flag is recorded
 * through a listener. Saves pass through the same backend, which notes each request and replies
 * with whatever answer is set at that moment. The catalogue has to be handed to the bloc before an
 * order arrives, because the line titles come from it.
 */
#include <gtest/gtest.h>

#include <map>

#include "blocs/pos/PlanogramBloc.h"
#include "blocs/warehouses/PickOrdersBloc.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Answers each load when the test says so, so that the order of answers can be chosen.
struct FakePickOrders {
    // Keyed by the first id of a request. Indexing creates the promise when the bloc asks, and the
    // test later resolves that same entry, so a load stays pending until then.
    std::map<int, rx::Promise<std::optional<std::vector<pick_orders::PickOrder>>>> loads;
    std::vector<std::vector<int>> loadIds;
    std::vector<pick_orders::PickOrder> upserts;
    // Refuses by default. A test that wants a save to succeed has to replace this before it
    // uploads.
    UpsertResponse<pick_orders::PickOrder> upsertAnswer = UpsertResponse<pick_orders::PickOrder>::failed(QStringLiteral("down"));

    // The callbacks capture this object's address, so the fake must outlive the bloc; each test
    // therefore declares the fake first.
    PickOrdersBackend backend()
    {
        PickOrdersBackend b;
        b.loadFullPickOrders = [this](const std::vector<int>& ids) {
            loadIds.push_back(ids);
            // Needs at least one id, since front() of an empty vector is undefined.
            return loads[ids.front()].future();
        };
        b.upsertPickOrder = [this](const pick_orders::PickOrder& order) {
            upserts.push_back(order);
            // The answer is read at the time of the call and the future is already complete, so a
            // test can change the answer between two saves and read the result without waiting.
            return rx::Future<UpsertResponse<pick_orders::PickOrder>>::ready(upsertAnswer);
        };
        return b;
    }
    // The catalogue's products of the SKUs the orders hold.
    static PickOrderProductsBySkuId catalogue()
    {
        auto map = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
        for (int skuId : {1, 2, 3}) {
            auto p = std::make_shared<UIProduct>();
            // The case is mixed on purpose. Ignoring case the titles sort as apple, Chips, water,
            // the reverse of the SKU order; a sort that respected case would put Chips first.
            p->title = skuId == 1 ? QStringLiteral("water") : skuId == 2 ? QStringLiteral("Chips") : QStringLiteral("apple");
            map->insert(skuId, p);
        }
        return map;
    }
};

// Lines are added in SKU order 1, 2, 3 with amounts 2, 4, 6, so any other order seen in a test
// comes from the bloc.
pick_orders::PickOrder orderWithLines(int id, const QString& note)
{
    pick_orders::PickOrder o;
    o.set_id(id);
    o.set_status(std::string("Picked"));
    o.set_note(note.toStdString());
    o.set_point_of_sale_id(31);
    for (int sku : {1, 2, 3}) {
        auto* line = o.add_items();
        line->set_sku_id(sku);
        line->set_amount(sku * 2);
    }
    return o;
}

// A pickOrderId of 0 means that the visit has no pick order yet. The place id 31 matches the one
// in orderWithLines.
UIVisit visitWithPickOrder(int pickOrderId, std::optional<PosType> type = PosType::food)
{
    UIVisit v;
    v.id = 100 + pickOrderId;
    v.posId = 31;
    v.posCode = QStringLiteral("VM-31");
    v.posType = type;
    v.pickOrderId = pickOrderId;
    v.plannedDate = 1'700'006'400;
    auto route = std::make_shared<routes::Route>();
    route->set_id(4);
    route->set_code(std::string("R4"));
    v.route = route;
    return v;
}

// A line without a product yields an empty title instead of being skipped, so the positions still
// match the lines.
QStringList titlesOf(const UIPickOrder& order)
{
    QStringList titles;
    for (const auto& line : order.items)
        titles << (line->product ? line->product->title : QString());
    return titles;
}

} // namespace

TEST(PickOrdersBloc, AVisitWithoutPickOrderGetsANewOne)
{
    FakePickOrders fake;
    PickOrdersBloc bloc(fake.backend());
    bloc.inUiProductsBySkuId(fake.catalogue());
    auto pos = std::make_shared<UIPos>();
    // The same id as the visit's posId. The check on order->pos compares pointers, so the order
    // must hold this listed object and not one made from the visit's own fields.
    pos->id = 31;
    pos->title = QStringLiteral("Listed");
    bloc.inUiPoses({pos});

    bloc.getPickOrderForVisit(visitWithPickOrder(0));
    // With id 0 the order is built from the visit alone, so it is there right after the call and
    // the backend is never asked.
    EXPECT_TRUE(fake.loadIds.empty());
    const auto order = bloc.currentEditingPickOrder();
    ASSERT_TRUE(order);
    EXPECT_EQ(bloc.currentSelectedPickOrder(), order);
    EXPECT_TRUE(order->isNew);
    EXPECT_EQ(order->status, QStringLiteral("New"));
    EXPECT_EQ(order->note, QString());
    EXPECT_TRUE(order->items.empty());
    EXPECT_EQ(order->pos, pos);
    ASSERT_TRUE(order->route);
    EXPECT_EQ(order->route->code, QStringLiteral("R4"));
    ASSERT_TRUE(order->orderDate);
    // The visit's plannedDate is in seconds since the epoch and must come back unchanged as the
    // order date.
    EXPECT_EQ(order->orderDate->toSecsSinceEpoch(), 1'700'006'400);
}

TEST(PickOrdersBloc, LoadsTheVisitsPickOrderWithItsLinesInOrder)
{
    FakePickOrders fake;
    PickOrdersBloc bloc(fake.backend());
    bloc.inUiProductsBySkuId(fake.catalogue());
    std::vector<bool> loading;
    auto sub = bloc.isPickOrderLoading().listen([&loading](bool b) { loading.push_back(b); });

    bloc.getPickOrderForVisit(visitWithPickOrder(5));
    ASSERT_EQ(fake.loadIds.size(), 1u);
    EXPECT_EQ(fake.loadIds[0], std::vector<int>{5});
    // back() needs at least one recorded value, so the flag must have been published by now.
    EXPECT_EQ(loading.back(), true);
    EXPECT_FALSE(bloc.currentEditingPickOrder());
    // Resolving runs the bloc's continuation before it returns, which is why the next lines can
    // check the result without an event loop.
    fake.loads[5].resolve(std::vector<pick_orders::PickOrder>{orderWithLines(5, QStringLiteral("Leave at dock"))});
    EXPECT_EQ(loading.back(), false);
    const auto order = bloc.currentEditingPickOrder();
    ASSERT_TRUE(order);
    EXPECT_EQ(order->id, 5);
    EXPECT_EQ(order->note, QStringLiteral("Leave at dock"));
    EXPECT_EQ(order->status, QStringLiteral("Picked"));
    // Sorted by title ignoring case, except on a vending machine.
    EXPECT_EQ(titlesOf(*order), (QStringList{QStringLiteral("apple"), QStringLiteral("Chips"), QStringLiteral("water")}));

    // The same bloc takes a second visit, this time to a vending machine. Its lines keep the
    // received order 1, 2, 3, the exact reverse of the sorted list above, so a sort applied here
    // by mistake would show.
    bloc.getPickOrderForVisit(visitWithPickOrder(6, PosType::vending));
    fake.loads[6].resolve(std::vector<pick_orders::PickOrder>{orderWithLines(6, QString())});
    EXPECT_EQ(titlesOf(*bloc.currentEditingPickOrder()),
              (QStringList{QStringLiteral("water"), QStringLiteral("Chips"), QStringLiteral("apple")}));
}

TEST(PickOrdersBloc, AnEarlierVisitsLateAnswerIsDropped)
{
    FakePickOrders fake;
    PickOrdersBloc bloc(fake.backend());
    bloc.inUiProductsBySkuId(fake.catalogue());
    std::vector<bool> loading;
    auto sub = bloc.isPickOrderLoading().listen([&loading](bool b) { loading.push_back(b); });

    bloc.getPickOrderForVisit(visitWithPickOrder(5));
    // Both loads are now pending. Only the answer to the latest request may be published,
    // whichever arrives first.
    bloc.getPickOrderForVisit(visitWithPickOrder(6));
    fake.loads[6].resolve(std::vector<pick_orders::PickOrder>{orderWithLines(6, QStringLiteral("six"))});
    // The wait ends with the answer for 6 although the load of 5 is still open.
    EXPECT_EQ(loading.back(), false);
    fake.loads[5].resolve(std::vector<pick_orders::PickOrder>{orderWithLines(5, QStringLiteral("five"))});
    ASSERT_TRUE(bloc.currentEditingPickOrder());
    EXPECT_EQ(bloc.currentEditingPickOrder()->id, 6);
    EXPECT_EQ(bloc.currentSelectedPickOrder()->id, 6);
    EXPECT_EQ(loading.back(), false);

    // A new visit asked for meanwhile drops a loaded one as well.
    bloc.getPickOrderForVisit(visitWithPickOrder(7));
    // This visit starts no load of its own, so the pending 7 has to be invalidated by the request
    // itself and not by a newer answer.
    bloc.getPickOrderForVisit(visitWithPickOrder(0));
    fake.loads[7].resolve(std::vector<pick_orders::PickOrder>{orderWithLines(7, QString())});
    EXPECT_TRUE(bloc.currentEditingPickOrder()->isNew);
}

TEST(PickOrdersBloc, AFailedLoadPublishesNothingAndEndsTheWait)
{
    FakePickOrders fake;
    PickOrdersBloc bloc(fake.backend());
    bloc.inUiProductsBySkuId(fake.catalogue());
    // Starts as true, so the check fails if the listener never hears false.
    bool lastLoading = true;
    auto sub = bloc.isPickOrderLoading().listen([&lastLoading](bool b) { lastLoading = b; });
    bloc.getPickOrderForVisit(visitWithPickOrder(5));
    // No value at all stands for a failed load. The second half of the test covers the other case,
    // an answer that arrives but holds no order.
    fake.loads[5].resolve(std::nullopt);
    EXPECT_FALSE(lastLoading);
    EXPECT_FALSE(bloc.currentEditingPickOrder());
    bloc.getPickOrderForVisit(visitWithPickOrder(6));
    fake.loads[6].resolve(std::vector<pick_orders::PickOrder>{});
    EXPECT_FALSE(bloc.currentSelectedPickOrder());
    EXPECT_FALSE(lastLoading);
}

TEST(PickOrdersBloc, TheNoteIsSavedWithTheOrder)
{
    // Switched back on at the end of the test, so that later tests start with console output
    // enabled.
    setConsoleEnabled(false);
    FakePickOrders fake;
    PickOrdersBloc bloc(fake.backend());
    bloc.inUiProductsBySkuId(fake.catalogue());
    bloc.getPickOrderForVisit(visitWithPickOrder(0));
    bloc.changePickOrderNotes(QStringLiteral("Gate 3"));
    EXPECT_EQ(bloc.currentEditingPickOrder()->note, QStringLiteral("Gate 3"));

    // A refused save keeps the order as edited.
    auto failed = bloc.uploadPickOrder();
    ASSERT_TRUE(failed.isReady());
    // The result has three states: true for saved, false for sent but refused, and no value when
    // nothing was sent.
    EXPECT_EQ(failed.value(), std::optional<bool>(false));
    ASSERT_EQ(fake.upserts.size(), 1u);
    EXPECT_EQ(fake.upserts[0].note(), "Gate 3");
    EXPECT_EQ(fake.upserts[0].point_of_sale_id(), 31);
    EXPECT_EQ(fake.upserts[0].route_id(), 4);
    EXPECT_EQ(bloc.currentEditingPickOrder()->id, 0);
    EXPECT_EQ(bloc.currentSelectedPickOrder(), bloc.currentEditingPickOrder());

    // The accepted answer is the first request with an id added. The bloc must take over that id,
    // 812, and stop treating the order as new.
    pick_orders::PickOrder saved = fake.upserts[0];
    saved.set_id(812);
    fake.upsertAnswer = UpsertResponse<pick_orders::PickOrder>::ok(saved);
    auto ok = bloc.uploadPickOrder();
    EXPECT_EQ(ok.value(), std::optional<bool>(true));
    EXPECT_EQ(bloc.currentEditingPickOrder()->id, 812);
    EXPECT_FALSE(bloc.currentEditingPickOrder()->isNew);

    // An order without a date cannot be written: nothing is sent.
    UIVisit undated = visitWithPickOrder(0);
    // A planned date of 0 leaves the order without a date. The upload then yields no value, and
    // the backend still counts only the two earlier requests.
    undated.plannedDate = 0;
    bloc.getPickOrderForVisit(undated);
    auto none = bloc.uploadPickOrder();
    EXPECT_EQ(none.value(), std::nullopt);
    EXPECT_EQ(fake.upserts.size(), 2u);
    setConsoleEnabled(true);
}

TEST(PlanogramBloc, TheVisitsPlanogramIsMadeOfItsLines)
{
    UIVisit visit;
    visit.skuLocationId = 900;
    // Without a planogram the grid is absent, but the inventory is an empty list and not null, so
    // a reader can go through it without a check.
    PlanogramData empty = visitPlanogramData(visit);
    EXPECT_EQ(empty.type, PlanogramType::empty);
    EXPECT_FALSE(empty.planogram);
    ASSERT_TRUE(empty.inventory);
    EXPECT_TRUE(empty.inventory->empty());

    visit.hasActualPlanogram = true;
    visit.actualPlanogram = {QStringList{QStringLiteral("A1"), QStringLiteral("A2")}};
    UIVisitItem item;
    // The numbers all differ, so two fields swapped in the mapping to an inventory line would be
    // noticed.
    item.current = 5;
    item.add = 3;
    item.skuId = 77;
    item.position = QStringLiteral("A2");
    item.par = 8;
    item.capacity = 10;
    visit.items.push_back(item);

    PlanogramBloc bloc;
    // Empty until the listener runs, which separates nothing published from an empty planogram.
    std::optional<PlanogramData> shown;
    auto sub = bloc.visitPlanogram().listen([&shown](const PlanogramData& d) { shown = d; });
    bloc.selectVisit(visit);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->type, PlanogramType::configured);
    EXPECT_EQ(shown->skuLocationId, 900);
    ASSERT_TRUE(shown->planogram);
    // Each QStringList is one row, so this is the second slot of the first row. value() returns an
    // empty string when out of range, so a short row fails the check instead of crashing.
    EXPECT_EQ(shown->planogram->front().value(1), QStringLiteral("A2"));
    ASSERT_EQ(shown->inventory->size(), 1u);
    const auto& line = shown->inventory->front();
    EXPECT_EQ(line.amount(), 5);
    EXPECT_EQ(line.add(), 3);
    EXPECT_EQ(line.sku_id(), 77);
    EXPECT_EQ(line.position(), "A2");
    EXPECT_EQ(line.par(), 8);
    EXPECT_EQ(line.capacity(), 10);
}

} // namespace OLP_TEST_FILE
