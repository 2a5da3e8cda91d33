// What the stand-in backend answers to the delivery-planning and pick-order calls, through
// the real backend client: the pending next order (pending, discarded, none), the day's pick
// order with and without its visit, the forecast, a delivery with and without its invoice
// and the minutes its visit takes on its day, the pinned lines of a saved pick order, and both
// generations with the day's list.
#include <cstdlib>

#include <QSet>

#include "integration/support/FieldCallsSupport.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "models/Uuids.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
// A uuid that can't be read becomes an empty string. Two unreadable uuids would therefore compare
// equal, which is why the forecast test checks for emptiness.
QString uuidOf(const pick_orders::UUID& uuid)
{
    return uuidTextOf(uuid).value_or(QString());
}
} // namespace

// Fixture that talks to the backend client directly, without a bloc. Its helpers record a failure
// and return an empty value instead of stopping, so the tests check the result before they build
// on it.
class PlanningAnswersTest : public AtInstants<FieldCallsFixture> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        // Loads the shared data that the tests read later, such as productsBySkuId and
        // locationsBySkuLocationId.
        await(Ridozudo::instance().loadData(), 30000);
        server().clearCalls();
    }

    // Tomorrow's seeded pick orders.
    std::vector<pick_orders::PickOrder> tomorrowsOrders()
    {
        const auto orders = await(Ridozudo::instance().loadPickOrders(dayValue(1)));
        EXPECT_TRUE(orders && !orders->empty());
        // Falls back to an empty vector so that a failed load is not dereferenced; callers stop on
        // the emptiness.
        return orders ? *orders : std::vector<pick_orders::PickOrder>();
    }
    // Loads one order with its lines. On failure it returns a default order, whose id is 0 and
    // which has no lines.
    pick_orders::PickOrder fullOrder(int id)
    {
        const auto full = await(Ridozudo::instance().loadFullPickOrders({id}));
        EXPECT_TRUE(full && full->size() == 1u);
        return full && !full->empty() ? full->front() : pick_orders::PickOrder();
    }
    // The sku location of a point of sale.
    int skuLocationOf(int posId)
    {
        // The map is keyed by sku location, so finding one by point of sale means walking through
        // it. Locations without a point of sale are skipped, and 0 stands for not found.
        for (const auto& [id, location] : *Ridozudo::instance().locationsBySkuLocationId.value())
            if (location->has_point_of_sale() && location->point_of_sale().id() == posId)
                return id;
        return 0;
    }
};

TEST_P(PlanningAnswersTest, ThePendingOrderIsPendingDiscardedOrNone)
{
    auto& r = Ridozudo::instance();
    // The test relies on the seed giving point of sale 6 a pending order that has at least one
    // item.
    const auto pending = await(r.getPendingDeliveryOrder(6));
    ASSERT_TRUE(pending && pending->has_uuid());
    EXPECT_EQ(QString::fromStdString(pending->status()).toLower(), QStringLiteral("pending"));
    ASSERT_FALSE(pending->items().empty());

    // Discarded, it is no longer the pending one.
    delivery::DeliveryOrder discarded = *pending;
    discarded.set_status("Discarded");
    ASSERT_TRUE(await(r.upsertNextDeliveryOrder(discarded)));
    const auto after = await(r.getPendingDeliveryOrder(6));
    ASSERT_TRUE(after);
    // Having no pending order is a successful answer without a uuid, not a failed call. That is
    // why the pointer is asserted first and has_uuid is looked at separately.
    EXPECT_FALSE(after->has_uuid());

    // A new pending order, in any letter case, is the one.
    delivery::DeliveryOrder next;
    // A new uuid makes this a separate order beside the discarded one, and the last check tells
    // the two apart by it.
    next.set_uuid(newUuid().toStdString());
    next.set_point_of_sale_id(6);
    next.set_status("Pending");
    *next.add_items() = pending->items(0);
    ASSERT_TRUE(await(r.upsertNextDeliveryOrder(next)));
    const auto again = await(r.getPendingDeliveryOrder(6));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->uuid(), next.uuid());

    // A point of sale that never had one.
    const auto none = await(r.getPendingDeliveryOrder(1));
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->has_uuid());
}

TEST_P(PlanningAnswersTest, TheDaysPickOrderNamesTheVisitThatCarriesIt)
{
    auto& r = Ridozudo::instance();
    const auto orders = tomorrowsOrders();
    ASSERT_FALSE(orders.empty());
    // Ten hours are 36,000 seconds. Asking with a time later than dayValue(1) itself shows that
    // the search goes by the day, not by the exact moment.
    const QDateTime tomorrowMorning = dayValue(1).addSecs(10 * 3600);
    // An order of the day that no visit carries yet.
    pick_orders::PickOrder order;
    for (const auto& candidate : orders) {
        const auto found = await(r.findPickOrder(tomorrowMorning, candidate.point_of_sale_id()));
        ASSERT_TRUE(found.success && found.data);
        ASSERT_TRUE(found.data->has_pick_order());
        EXPECT_EQ(found.data->pick_order().id(), candidate.id());
        // Seeded orders may already have a visit. The first one without is taken, so that the
        // visit found later can be the one pushed here.
        if (!found.data->has_related_visit()) {
            order = candidate;
            break;
        }
    }
    ASSERT_NE(order.id(), 0) << "one of tomorrow's orders has no visit yet";

    // A visit made with the pick order.
    const int skuLocation = skuLocationOf(order.point_of_sale_id());
    ASSERT_NE(skuLocation, 0);
    visits::PushVisit push;
    push.set_uuid(newUuid().toStdString());
    push.set_sku_location_id(skuLocation);
    push.set_type_of_work("service");
    // This link is what ties the visit to the order. The id is a wrapper message, hence mutable
    // and set_value.
    push.mutable_pick_order_id()->set_value(order.id());
    const auto pushed = await(r.pushVisit(push, order.route_id()));
    ASSERT_TRUE(pushed.success && pushed.data);

    const auto with = await(r.findPickOrder(tomorrowMorning, order.point_of_sale_id()));
    ASSERT_TRUE(with.success && with.data && with.data->has_related_visit());
    // Id and status are compared with the answer to the push, so the order must name this visit
    // and not just some visit of the same point of sale.
    EXPECT_EQ(with.data->related_visit().id(), pushed.data->id());
    EXPECT_EQ(with.data->related_visit().status(), pushed.data->status());

    // Another day has none.
    const auto otherDay = await(r.findPickOrder(tomorrowMorning.addDays(5), order.point_of_sale_id()));
    ASSERT_TRUE(otherDay.success && otherDay.data);
    EXPECT_FALSE(otherDay.data->has_pick_order());
}

TEST_P(PlanningAnswersTest, TheForecastFillsEachLineUpToItsPar)
{
    const auto orders = tomorrowsOrders();
    ASSERT_FALSE(orders.empty());
    const int pos = orders.front().point_of_sale_id();
    const auto forecast = await(Ridozudo::instance().getForecastPickOrder(pos, dayValue(1)));
    ASSERT_TRUE(forecast);
    EXPECT_EQ(forecast->point_of_sale_id(), pos);
    EXPECT_FALSE(uuidOf(forecast->uuid()).isEmpty());
    ASSERT_FALSE(forecast->items().empty());
    int total = 0;
    for (const auto& item : forecast->items()) {
        EXPECT_GT(item.amount(), 0);
        // In a fresh forecast nobody has changed an amount, so the original amount equals the
        // current one. It is a wrapper message, read through value().
        EXPECT_EQ(item.original_amount().value(), item.amount());
        EXPECT_TRUE(item.has_price());
        total += item.amount();
    }
    // The total counts units, not lines: two lines of 3 and 4 make 7.
    EXPECT_EQ(forecast->total_items(), total);
    // A forecast stores nothing.
    EXPECT_EQ(tomorrowsOrders().size(), orders.size());
}

TEST_P(PlanningAnswersTest, ADeliveryGetsAnInvoiceOnlyWhenItIsCompleted)
{
    auto& r = Ridozudo::instance();
    const int skuId = r.productsBySkuId.value()->begin()->first;
    const int skuLocation = skuLocationOf(6);
    ASSERT_NE(skuLocation, 0);
    // One flag drives both the request and the expectations: completeVisit goes into createInvoice
    // and decides whether an invoice must exist, while status is the text expected on the visit.
    struct Case {
        bool completeVisit;
        const char* status;
    };
    for (const auto& c : {Case{true, "completed"}, Case{false, "planned"}}) {
        SCOPED_TRACE(c.status);
        PlannedDelivery planned;
        planned.createInvoice = c.completeVisit;
        // Both cases use the same day and point of sale, so the second one finds the first one's
        // visit in the list as well.
        planned.date = QDateTime(today().addDays(-2), QTime(10, 0), Qt::LocalTime);
        planned.route = std::make_shared<UIRoute>();
        planned.route->id = 1;
        planned.pos = std::make_shared<UIPos>();
        planned.pos->id = 6;
        UIVisitItem line;
        line.skuId = skuId;
        // The visit must show these 3 as its added amount. With the price of 250 in cents they
        // give the invoice subtotal, 3 x 250 = 750.
        line.addActual = 3;
        line.price = 250;
        line.position = QStringLiteral("A1");
        planned.items = {line};
        ASSERT_TRUE(await(r.planDelivery(planned)).success);

        // The newest delivery visit of the point of sale on that day.
        const auto listed = await(r.loadVisitsOnDate({QDateTime(planned.date.date(), QTime(0, 0))}));
        ASSERT_TRUE(listed);
        Shared<visits::Visit> made;
        // Seeded visits and the one from the previous case can match too, so the highest id wins:
        // with matches 40 and 41, made ends up as 41. This relies on ids growing with each new
        // visit.
        for (const auto& v : *listed)
            if (v->sku_location_id() == skuLocation && v->type_of_work() == "delivery" && (!made || v->id() > made->id()))
                made = v;
        ASSERT_TRUE(made) << "the delivery is listed on its day";
        EXPECT_EQ(made->status(), c.status);
        ASSERT_EQ(made->items_size(), 1);
        EXPECT_EQ(made->items(0).add(), 3);
        if (!c.completeVisit) {
            // Both a missing invoice message and one with id 0 count as no invoice.
            EXPECT_FALSE(made->has_invoice() && made->invoice().id() != 0);
            continue;
        }
        ASSERT_TRUE(made->has_invoice());
        const auto invoices = await(r.getInvoices({made->invoice().id()}));
        ASSERT_TRUE(invoices && invoices->size() == 1u);
        // The link is checked from both sides: the visit gives the invoice id, and the invoice
        // names the visit.
        EXPECT_EQ(invoices->front().visit_id(), made->id());
        // Three at 2.50, taxed by the point of sale's delivery rule.
        EXPECT_EQ(invoices->front().subtotal(), 750);
        // The tax is taken from the answer, so the test holds for whatever rate the point of sale
        // has. It checks that the amount is subtotal plus tax.
        EXPECT_EQ(invoices->front().amount(), 750 + invoices->front().tax());
    }
}

TEST_P(PlanningAnswersTest, ADeliveryVisitTakesMinutesOnItsOrderDay)
{
    auto& r = Ridozudo::instance();
    const int skuId = r.productsBySkuId.value()->begin()->first;
    const int skuLocation = skuLocationOf(6);
    ASSERT_NE(skuLocation, 0);
    // Turns a timestamp into its local date, because the planned date is built in local time. Read
    // in UTC, a moment near midnight could fall on the neighbouring day.
    auto localDate = [](const google::protobuf::Timestamp& t) {
        return QDateTime::fromSecsSinceEpoch(t.seconds()).date().toString(Qt::ISODate).toStdString();
    };
    // The day is an offset from today, so -2 is two days ago and 1 is tomorrow; completeVisit asks
    // for the invoice and with it a completed visit.
    struct Case {
        const char* name;
        int fromToday;
        bool completeVisit;
    };
    // The cases cover a delivery entered on its day, one entered afterwards and one still to come.
    // The start must fall on the order day in all three.
    for (const auto& c : {Case{"invoiced today", 0, true}, Case{"invoiced two days ago", -2, true},
             Case{"planned for tomorrow", 1, false}}) {
        SCOPED_TRACE(c.name);
        const QDate orderDay = today().addDays(c.fromToday);
        const std::string orderDayText = orderDay.toString(Qt::ISODate).toStdString();
        PlannedDelivery planned;
        planned.createInvoice = c.completeVisit;
        planned.date = QDateTime(orderDay, QTime(10, 0), Qt::LocalTime);
        planned.route = std::make_shared<UIRoute>();
        planned.route->id = 1;
        planned.pos = std::make_shared<UIPos>();
        planned.pos->id = 6;
        UIVisitItem line;
        line.skuId = skuId;
        line.addActual = 2;
        line.price = 300;
        line.position = QStringLiteral("A1");
        planned.items = {line};
        ASSERT_TRUE(await(r.planDelivery(planned)).success);

        const auto listed = await(r.loadVisitsOnDate({QDateTime(orderDay, QTime(0, 0))}));
        ASSERT_TRUE(listed);
        Shared<visits::Visit> made;
        // The highest id among the matching visits is the one just made; seeded deliveries of the
        // same day have lower ids.
        for (const auto& v : *listed)
            if (v->sku_location_id() == skuLocation && v->type_of_work() == "delivery" && (!made || v->id() > made->id()))
                made = v;
        ASSERT_TRUE(made) << "the delivery is listed on its day";
        EXPECT_EQ(localDate(made->started_at()), orderDayText) << "the visit starts on its order day";
        if (!c.completeVisit) {
            // An unset timestamp reads as 0 seconds, so this holds when completed_at is missing as
            // well as when it is zero.
            EXPECT_EQ(made->completed_at().seconds(), 0);
            continue;
        }
        ASSERT_TRUE(made->has_invoice() && made->invoice().id() != 0);
        EXPECT_EQ(localDate(made->completed_at()), orderDayText);
        // Both ends are whole seconds. The difference must lie from 1 to 1800, so an end equal to
        // the start fails, and so does a visit lasting 31 minutes.
        const std::int64_t seconds = made->completed_at().seconds() - made->started_at().seconds();
        EXPECT_GT(seconds, 0);
        EXPECT_LE(seconds, 30 * 60) << "a delivery takes minutes, not hours";
        // The order day and the moment of the call coincide for today alone. For the delivery of
        // two days ago, completed_at lies on that day while the visit was created now, so the two
        // are not compared.
        if (c.fromToday == 0) {
            EXPECT_LE(std::abs(made->completed_at().seconds() - made->created_at().seconds()), 5) << "completed with the call";
        }
    }
}

TEST_P(PlanningAnswersTest, ASavedPickOrderTakesItsPinnedLinesAndKeepsTheComputedOnes)
{
    auto& r = Ridozudo::instance();
    const auto orders = tomorrowsOrders();
    ASSERT_FALSE(orders.empty());
    pick_orders::PickOrder order = fullOrder(orders.front().id());
    ASSERT_GE(order.items_size(), 3);
    const auto& skus = *r.productsBySkuId.value();

    // First save: two pinned lines; the rest stay computed.
    for (auto& item : *order.mutable_items())
        item.set_pinned(false);
    order.mutable_items(0)->set_pinned(true);
    order.mutable_items(0)->set_amount(9);
    order.mutable_items(1)->set_pinned(true);
    ASSERT_TRUE(await(r.upsertPickOrder(order)).success);
    auto stored = fullOrder(order.id());
    // Unpinned lines must survive a save that pins others, so the number of lines stays the same.
    EXPECT_EQ(stored.items_size(), order.items_size());

    // Second save: line 0 is no longer sent (deleted); line 2, a computed one, gets another
    // SKU: it stays one line under its uuid.
    const QString deleted = uuidOf(order.items(0).uuid());
    const QString moved = uuidOf(order.items(2).uuid());
    int otherSku = 0;
    for (auto it = skus.begin(); it != skus.end(); ++it)
        if (it->first != order.items(2).sku_id())
            otherSku = it->first;
    pick_orders::PickOrder second = order;
    second.mutable_items()->DeleteSubrange(0, 1);
    auto* changed = second.mutable_items(1);
    changed->set_pinned(true);
    changed->set_sku_id(otherSku);
    changed->set_amount(5);
    ASSERT_TRUE(await(r.upsertPickOrder(second)).success);
    stored = fullOrder(order.id());
    // Counts the lines under the moved uuid. One is right; two would mean that the computed line
    // stayed beside the pinned one, and none that it was lost.
    int withMovedUuid = 0;
    for (const auto& item : stored.items()) {
        const QString uuid = uuidOf(item.uuid());
        EXPECT_NE(uuid, deleted) << "a pinned line not sent again is gone";
        if (uuid == moved) {
            ++withMovedUuid;
            EXPECT_EQ(item.sku_id(), otherSku);
            EXPECT_EQ(item.amount(), 5);
            EXPECT_TRUE(item.pinned());
        }
    }
    EXPECT_EQ(withMovedUuid, 1);
    EXPECT_EQ(stored.items_size(), order.items_size() - 1) << "the computed lines stay";
    int total = 0;
    for (const auto& item : stored.items())
        total += item.amount();
    // The stored total must follow the new lines: it is compared with a sum over what was read
    // back, not with the total that was sent.
    EXPECT_EQ(stored.total_items(), total);
}

TEST_P(PlanningAnswersTest, TheGenerationsAndTheDaysList)
{
    auto& r = Ridozudo::instance();
    const auto orders = tomorrowsOrders();
    ASSERT_FALSE(orders.empty());
    // Keeps the id, uuid, route and point of sale from before the generation, for comparison with
    // its answer.
    const pick_orders::PickOrder kept = fullOrder(orders.front().id());

    // One point of sale's generation replaces that order's lines under its id and uuid.
    const QString day = dayValue(1).date().toString(Qt::ISODate);
    const auto one = await(r.generatePointOfSalePickOrder(kept.point_of_sale_id(), kept.route_id(), day));
    ASSERT_TRUE(one.success && one.data);
    EXPECT_EQ(one.data->id(), kept.id());
    EXPECT_EQ(uuidOf(one.data->uuid()), uuidOf(kept.uuid()));

    // The routes' generation adds only the missing orders: an order of the day with a pinned
    // line and its status is left as it is.
    pick_orders::PickOrder edited = fullOrder(kept.id());
    ASSERT_FALSE(edited.items().empty());
    edited.mutable_items(0)->set_pinned(true);
    edited.mutable_items(0)->set_amount(11);
    // A status and an amount of 11 set by hand leave marks that a regenerated order would lose.
    edited.set_status("picked");
    ASSERT_TRUE(await(r.upsertPickOrder(edited)).success);
    const QDateTime dayAfter = dayValue(1).addDays(1);
    // The count from before is the baseline, as the day after may already hold orders.
    const auto dayAfterBefore = await(r.loadPickOrders(dayAfter));
    ASSERT_TRUE(dayAfterBefore);

    // Several orders can share a route, so the set leaves each route id once in the request.
    QSet<int> routeIds;
    for (const auto& o : orders)
        routeIds.insert(o.route_id());
    const std::vector<int> routes(routeIds.begin(), routeIds.end());
    ASSERT_TRUE(await(r.generateRoutePickOrders(routes, dayValue(1))));
    const auto afterEdit = fullOrder(kept.id());
    EXPECT_EQ(afterEdit.status(), "picked");
    ASSERT_FALSE(afterEdit.items().empty());
    bool pinnedKept = false;
    // Uuid and amount must match on the same line, so an 11 that turns up on some other line does
    // not count.
    for (const auto& item : afterEdit.items())
        pinnedKept = pinnedKept || (uuidOf(item.uuid()) == uuidOf(edited.items(0).uuid()) && item.amount() == 11);
    EXPECT_TRUE(pinnedKept);
    const auto sameDay = tomorrowsOrders();
    QSet<int> posIds;
    for (const auto& o : sameDay) {
        // A repeated point of sale would mean that the generation added a second order beside the
        // existing one.
        EXPECT_FALSE(posIds.contains(o.point_of_sale_id())) << "one order per point of sale and day";
        posIds.insert(o.point_of_sale_id());
    }

    // A day without orders gets one per point of sale of the routes; the list and the full
    // reads agree.
    ASSERT_TRUE(await(r.generateRoutePickOrders(routes, dayAfter)));
    const auto generated = await(r.loadPickOrders(dayAfter));
    ASSERT_TRUE(generated);
    EXPECT_GT(generated->size(), dayAfterBefore->size());
    std::vector<int> ids;
    for (const auto& o : *generated) {
        // The order date is read in UTC, unlike the visit times above, which are read as local
        // dates; a local reading could shift the day.
        EXPECT_EQ(QDateTime::fromSecsSinceEpoch(o.order_date().seconds(), Qt::UTC).date(), dayAfter.date());
        ids.push_back(o.id());
    }
    const auto full = await(r.loadFullPickOrders(ids));
    ASSERT_TRUE(full);
    // Each listed id must come back as a full order, so the two counts have to match.
    EXPECT_EQ(full->size(), ids.size());
}

OLP_AT_INSTANTS(PlanningAnswersTest);

} // namespace OLP_TEST_FILE
