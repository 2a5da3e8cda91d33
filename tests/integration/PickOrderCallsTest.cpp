// The pick-order calls and the pick-order stream against the stand-in backend.
#include <functional>

#include "core/Uuid.h"
#include "integration/support/FieldCallsSupport.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
// Full gRPC paths, used to look up the recorded requests and to make a chosen method fail or wait.
// A wrong letter would match no call.
const std::string kListPickOrders = "/pick_orders.PickOrdersService/ListPickOrders";
const std::string kGetPickOrders = "/pick_orders.PickOrdersService/GetPickOrder";
const std::string kFind = "/pick_orders.PickOrdersService/FindPickOrder";
const std::string kForecast = "/pick_orders.PickOrdersService/Forecast";
const std::string kUpsertPickOrders = "/pick_orders.PickOrdersService/UpsertPickOrder";
const std::string kGeneratePos = "/pick_orders.PickOrdersService/GeneratePointOfSalePickOrder";
const std::string kGenerateRoutes = "/pick_orders.PickOrdersService/GenerateRoutePickOrders";
const std::string kEstimate = "/pick_orders.PickOrdersService/EstimateOrderTotals";
const std::string kRation = "/pick_orders.PickOrdersService/RationProduct";

// The form in which the requests carry a day as text: 17 December 2026 becomes "2026-12-17".
QString dayText(const QDate& d)
{
    return d.toString(Qt::ISODate);
}
} // namespace

class PickOrderCallsTest : public FieldCallsFixture {
protected:
    // The seeded pick orders are for the day after the seed's day, which is today.
    QDate orderDay() const { return today().addDays(1); }
    // The same day as a date-time, for the calls that take one. Its seconds are what the find and
    // forecast requests must carry.
    QDateTime orderMidnight() const { return dayValue(1); }

    // Gives the first order of that point of sale. It returns a value, so ASSERT, which returns
    // nothing, cannot be used; a miss is recorded as a failure and an empty order lets the test
    // run on.
    pick_orders::PickOrder orderOf(int pointOfSaleId)
    {
        const auto orders = await(Ridozudo::instance().loadPickOrders(orderMidnight()));
        EXPECT_TRUE(orders.has_value());
        for (const auto& o : orders.value_or(PickOrderCalls::PickOrderList()))
            if (o.point_of_sale_id() == pointOfSaleId)
                return o;
        ADD_FAILURE() << "no pick order of point of sale " << pointOfSaleId;
        return {};
    }
};

TEST_F(PickOrderCallsTest, LoadingPickOrdersSendsOnlyTheDayAndWarehouseGiven)
{
    auto& r = Ridozudo::instance();
    // An absent member stands for an argument that is not given, and the request must then leave
    // the field unset.
    struct Case {
        std::optional<QDateTime> day;
        std::optional<int> warehouse;
    };
    // The three cases should set the date as no, yes, yes and the warehouse as no, no, yes.
    for (const auto& c : {Case{std::nullopt, std::nullopt}, Case{orderMidnight(), std::nullopt}, Case{orderMidnight(), 2}}) {
        const auto orders = await(r.loadPickOrders(c.day, c.warehouse));
        ASSERT_TRUE(orders.has_value());
        // Also keeps the warehouse loop below from passing on an empty list.
        EXPECT_FALSE(orders->empty());
        const auto request = lastRequest<pick_orders::ListPickOrdersRequest>(kListPickOrders);
        EXPECT_EQ(request.has_date(), c.day.has_value());
        if (c.day) {
            EXPECT_EQ(QString::fromStdString(request.date()), dayText(orderDay()));
        }
        EXPECT_EQ(request.has_warehouse_id(), c.warehouse.has_value());
        if (c.warehouse) {
            EXPECT_EQ(request.warehouse_id().value(), *c.warehouse);
            for (const auto& o : *orders)
                EXPECT_EQ(o.warehouse_id().value(), *c.warehouse);
        }
        // None of the three cases may set these other filters, even with a day and a warehouse
        // given.
        EXPECT_FALSE(request.has_date_deprecated());
        EXPECT_FALSE(request.has_with_pick_zones());
        EXPECT_FALSE(request.has_scheduled_only());
    }
    // The day is the date-time's own calendar date: late evening in Chicago is the next UTC day.
    const QDateTime lateLocal(orderDay(), QTime(23, 30), Qt::LocalTime);
    // With the zone six hours behind UTC, 23:30 is 5:30 of the next day in UTC. A conversion
    // before formatting would ask for one day too many.
    ASSERT_TRUE(await(r.loadPickOrders(lateLocal)).has_value());
    EXPECT_EQ(QString::fromStdString(lastRequest<pick_orders::ListPickOrdersRequest>(kListPickOrders).date()), dayText(orderDay()));

    server().failMethod(kListPickOrders, grpc::StatusCode::INTERNAL, "down");
    // A failed load is an absent list, which callers can tell from a day without orders.
    EXPECT_FALSE(await(r.loadPickOrders(orderMidnight())).has_value());
    EXPECT_FALSE(logHas(QStringLiteral("[Network]"))) << "these loads write no application log line";
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(flags.empty());
}

TEST_F(PickOrderCallsTest, TheStreamLoadsOncePerNewUserOrDayAfterBothHaveArrived)
{
    auto& r = Ridozudo::instance();
    // One entry for each delivery: the size of the list, or nothing for a failed load. The indexes
    // below follow the order of delivery, not of request.
    std::vector<std::optional<std::size_t>> lists;
    // The subscription is kept in a local declared after the vector, so it ends before the vector
    // it writes to.
    auto sub = r.pickOrders().listen([&](const std::optional<PickOrderCalls::PickOrderList>& orders) {
        lists.push_back(orders ? std::optional<std::size_t>(orders->size()) : std::nullopt);
    });
    const CurrentUser user{{}, QStringLiteral("unknown")}; // starts no start-up load
    r.cachesForTests().pickOrderDate.add(orderDay());
    // Gives a wrongly started load the time to show up; checked at once, the empty call list would
    // prove little.
    settle();
    EXPECT_TRUE(callsOf(kListPickOrders).empty()) << "nothing before the session user arrives";

    r.cachesForTests().currentUser.add(user);
    ASSERT_TRUE(waitUntil([&] { return lists.size() == 1; }));
    EXPECT_GT(lists[0].value_or(0), 0u);
    EXPECT_EQ(QString::fromStdString(lastRequest<pick_orders::ListPickOrdersRequest>(kListPickOrders).date()), dayText(orderDay()));
    // The stream asks for the day across the warehouses, without naming one.
    EXPECT_FALSE(lastRequest<pick_orders::ListPickOrdersRequest>(kListPickOrders).has_warehouse_id());

    // Thirty days further on there are no seeded orders, so a successful load gives a list of size
    // 0.
    const QDate empty = orderDay().addDays(30);
    r.cachesForTests().pickOrderDate.add(empty);
    ASSERT_TRUE(waitUntil([&] { return lists.size() == 2; }));
    EXPECT_EQ(lists[1], std::optional<std::size_t>(0));
    EXPECT_EQ(QString::fromStdString(lastRequest<pick_orders::ListPickOrdersRequest>(kListPickOrders).date()), dayText(empty));

    r.cachesForTests().currentUser.add(user); // a new session value loads again, whatever it holds
    ASSERT_TRUE(waitUntil([&] { return lists.size() == 3; }));
    // The three are the user's arrival, the new day and the repeated user. The first day on its
    // own caused none.
    EXPECT_EQ(callsOf(kListPickOrders).size(), 3u);

    // A failed load gives an absent list, not an empty one.
    server().failMethod(kListPickOrders, grpc::StatusCode::UNAVAILABLE, "down", 1);
    // The failure was set for a single call, so later loads are answered again without clearing
    // the controls.
    r.cachesForTests().pickOrderDate.add(orderDay());
    ASSERT_TRUE(waitUntil([&] { return lists.size() == 4; }));
    EXPECT_FALSE(lists[3].has_value());

    // Loads are not ordered: a slower earlier day delivers after a later one.
    server().holdMethod(kListPickOrders, true);
    r.cachesForTests().pickOrderDate.add(orderDay());
    // Waiting here before the next day is added fixes the order in which the two calls reach the
    // backend.
    ASSERT_TRUE(waitForHeld(1, kListPickOrders));
    r.cachesForTests().pickOrderDate.add(empty);
    ASSERT_TRUE(waitForHeld(2, kListPickOrders));
    const auto held = server().heldCalls(kListPickOrders);
    // The highest of the held calls is the later one, for the day without orders. Released first,
    // it delivers 0 as entry 4, and the earlier day follows as entry 5.
    server().releaseCall(*std::max_element(held.begin(), held.end()));
    ASSERT_TRUE(waitUntil([&] { return lists.size() == 5; }));
    server().releaseAll();
    ASSERT_TRUE(waitUntil([&] { return lists.size() == 6; }));
    EXPECT_EQ(lists[4], std::optional<std::size_t>(0));
    EXPECT_GT(lists[5].value_or(0), 0u);
}

TEST_F(PickOrderCallsTest, ReadsByIdAndByPointOfSaleDropTheFractionOfASecond)
{
    auto& r = Ridozudo::instance();
    const auto seeded = orderOf(1);
    // The load takes a list of ids and answers with a list, here one of each.
    const auto full = await(r.loadFullPickOrders({seeded.id()}));
    ASSERT_TRUE(full.has_value());
    ASSERT_EQ(full->size(), 1u);
    EXPECT_EQ(full->front().id(), seeded.id());
    EXPECT_EQ(lastRequest<pick_orders::GetPickOrderRequest>(kGetPickOrders).ids(0), seeded.id());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded full pick order in ")));

    // Half a second past midnight would travel as 500000000 nanos if it were kept. The requests
    // below must carry the whole seconds of midnight and 0 nanos.
    const QDateTime halfPast = orderMidnight().addMSecs(500);
    // The load by id has just written the same log text. Without the reset, the check after the
    // find would pass on that older line.
    logger().resetForTests();
    const auto found = await(r.findPickOrder(halfPast, 1));
    ASSERT_TRUE(found.success);
    ASSERT_TRUE(found.data.has_value());
    EXPECT_EQ(found.data->pick_order().id(), seeded.id());
    auto findRequest = lastRequest<pick_orders::FindPickOrderRequest>(kFind);
    EXPECT_EQ(findRequest.point_of_sale_id(), 1);
    EXPECT_EQ(findRequest.order_date().seconds(), orderMidnight().toSecsSinceEpoch());
    EXPECT_EQ(findRequest.order_date().nanos(), 0);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded full pick order in ")));

    const auto forecast = await(r.getForecastPickOrder(2, halfPast));
    ASSERT_TRUE(forecast.has_value());
    EXPECT_EQ(forecast->point_of_sale_id(), 2);
    const auto forecastRequest = lastRequest<pick_orders::ForecastRequest>(kForecast);
    EXPECT_EQ(forecastRequest.order_date().seconds(), orderMidnight().toSecsSinceEpoch());
    EXPECT_EQ(forecastRequest.order_date().nanos(), 0);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded forecast pick order in ")));

    // Failures: none, or a failed response without error text; nothing is pushed.
    const QString e = errorText(grpc::StatusCode::NOT_FOUND, QStringLiteral("No point of sale 999"));
    // Starts the log afresh, so the count at the end of the test covers the failures alone.
    logger().resetForTests();
    const auto notFound = await(r.findPickOrder(halfPast, 999));
    EXPECT_FALSE(notFound.success);
    // The reason goes to the log; the response says just that it failed.
    EXPECT_FALSE(notFound.error.has_value());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded full pick order (") + e + QStringLiteral(") in ")));
    EXPECT_FALSE(await(r.getForecastPickOrder(999, halfPast)).has_value());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded forecast pick order (") + e + QStringLiteral(") in ")));
    // The forced message repeats the backend's own text for point of sale 999, so one expected
    // string fits both failures.
    server().failMethod(kGetPickOrders, grpc::StatusCode::NOT_FOUND, "No point of sale 999");
    EXPECT_FALSE(await(r.loadFullPickOrders({1})).has_value());
    // The find and the load by id log under the same wording, one line each, which makes two. The
    // forecast has its own wording and is not counted.
    EXPECT_EQ(logger().getLog().count(QStringLiteral("[Network] Loaded full pick order (") + e), 2);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(flags.empty());
}

TEST_F(PickOrderCallsTest, SavingSendsThePinnedLinesOnlyWithTheirUuidTexts)
{
    auto& r = Ridozudo::instance();
    auto order = orderOf(4);
    ASSERT_GE(order.items_size(), 2);
    order.set_note("Top shelf first");
    // The pins are cleared first, so the outcome depends on the one line pinned below and not on
    // how the order was seeded. Index 1 is why at least two lines are required.
    for (auto& item : *order.mutable_items())
        item.set_pinned(false);
    order.mutable_items(1)->set_pinned(true);
    order.mutable_items(1)->set_amount(11);
    // Copied after the edits, as the reference for what was sent. The pin is taken off the order's
    // own line later on.
    const auto pinned = order.items(1);

    const auto saved = await(r.upsertPickOrder(order));
    ASSERT_TRUE(saved.success) << saved.error.value_or(QString()).toStdString();
    ASSERT_TRUE(saved.data.has_value());
    EXPECT_EQ(saved.data->point_of_sale_id(), 4);
    auto request = lastRequest<pick_orders::UpsertPickOrderRequest>(kUpsertPickOrders);
    ASSERT_EQ(request.pick_orders_size(), 1);
    const auto& sent = request.pick_orders(0);
    // The order holds its uuid as 16 raw bytes, while the request takes the text form: 32 hex
    // digits and 4 hyphens, 36 characters.
    const QString orderUuid = uuidText(*uuidFromBytes(QByteArray::fromStdString(order.uuid().value())));
    EXPECT_EQ(QString::fromStdString(sent.uuid()), orderUuid);
    EXPECT_EQ(sent.uuid().size(), 36u);
    EXPECT_EQ(sent.point_of_sale_id(), 4);
    EXPECT_EQ(sent.route_id(), order.route_id());
    EXPECT_EQ(sent.status(), order.status());
    EXPECT_EQ(sent.note(), "Top shelf first");
    EXPECT_EQ(sent.order_date().seconds(), order.order_date().seconds());
    EXPECT_EQ(sent.planned_date().seconds(), order.planned_date().seconds());
    ASSERT_EQ(sent.items_size(), 1);
    EXPECT_EQ(QString::fromStdString(sent.items(0).uuid()), uuidText(*uuidFromBytes(QByteArray::fromStdString(pinned.uuid().value()))));
    // The line's amount travels as pinned_amount, so the 11 set above must turn up in this field.
    EXPECT_EQ(sent.items(0).pinned_amount(), 11);
    EXPECT_EQ(sent.items(0).position(), pinned.position());
    EXPECT_EQ(sent.items(0).sku_id(), pinned.sku_id());
    EXPECT_EQ(sent.items(0).price().value(), pinned.price().value());
    // The flag is raised once when the save starts and lowered once when it ends.
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Upsert Pick Order in ")));

    // No pinned line: an empty line list.
    order.mutable_items(1)->set_pinned(false);
    // Saving with no pinned line is valid: the order is still sent and succeeds, though its own
    // lines are left out.
    ASSERT_TRUE(await(r.upsertPickOrder(order)).success);
    EXPECT_EQ(lastRequest<pick_orders::UpsertPickOrderRequest>(kUpsertPickOrders).pick_orders(0).items_size(), 0);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(PickOrderCallsTest, APickOrderWithoutA16ByteUuidIsNotSent)
{
    auto& r = Ridozudo::instance();
    const auto order = orderOf(5);
    ASSERT_GT(order.items_size(), 0);
    auto shortOrder = order;
    // Four bytes instead of 16, on the order itself.
    shortOrder.mutable_uuid()->set_value("1234");
    auto shortLine = order;
    // The line has to be pinned for its uuid to be needed at all; the value is then cleared to
    // zero bytes.
    shortLine.mutable_items(0)->set_pinned(true);
    shortLine.mutable_items(0)->mutable_uuid()->clear_value();
    // An unpinned line is not sent, so its UUID does not matter.
    auto unpinnedShort = order;
    for (auto& item : *unpinnedShort.mutable_items())
        item.set_pinned(false);
    unpinnedShort.mutable_items(0)->mutable_uuid()->set_value("x");

    // Starts the record of calls afresh, so the empty check after the loop speaks of the two
    // refused orders.
    server().clearCalls();
    for (const auto* bad : {&shortOrder, &shortLine}) {
        flags.clear();
        // A refused order ends the future with an error instead of giving a failed response, so
        // the test waits until it is ready and asks for the error state.
        auto result = r.upsertPickOrder(*bad);
        ASSERT_TRUE(waitUntil([&] { return result.isReady(); }));
        EXPECT_TRUE(result.hasError());
        // The flag comes down again even when nothing is sent; left raised, it would stay on after
        // a refusal.
        EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    }
    EXPECT_TRUE(callsOf(kUpsertPickOrders).empty());
    // Runs after the check for no calls, because this order does reach the backend.
    EXPECT_TRUE(await(r.upsertPickOrder(unpinnedShort)).success);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(PickOrderCallsTest, GeneratingAndRationingRaiseTheFlagAndReportFailures)
{
    auto& r = Ridozudo::instance();
    const auto generated = await(r.generatePointOfSalePickOrder(3, 3, dayText(orderDay())));
    ASSERT_TRUE(generated.success);
    ASSERT_TRUE(generated.data.has_value());
    EXPECT_EQ(generated.data->point_of_sale_id(), 3);
    const auto posRequest = lastRequest<pick_orders::GeneratePointOfSalePickOrderRequest>(kGeneratePos);
    EXPECT_EQ(posRequest.point_of_sale_id(), 3);
    EXPECT_EQ(posRequest.route_id(), 3);
    EXPECT_EQ(QString::fromStdString(posRequest.order_date()), dayText(orderDay()));
    // The fixture gathers flag changes over the whole test, so exact comparisons like this one
    // need a clear before the next part.
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] generatePointOfSalePickOrder in ")));

    // Route generation leaves the flag alone and answers true or false.
    flags.clear();
    // Six hours behind UTC, 18:00 is already midnight of the next day there, so the expected text
    // again proves that the calendar date is taken as given.
    EXPECT_TRUE(await(r.generateRoutePickOrders({1, 2}, QDateTime(orderDay(), QTime(18, 0), Qt::LocalTime))));
    const auto routesRequest = lastRequest<pick_orders::GenerateRoutePickOrdersRequest>(kGenerateRoutes);
    EXPECT_EQ(std::vector<int>(routesRequest.route_ids().begin(), routesRequest.route_ids().end()), (std::vector<int>{1, 2}));
    EXPECT_EQ(QString::fromStdString(routesRequest.order_date()), dayText(orderDay()));
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] generated Route pick orders in ")));
    EXPECT_FALSE(await(r.generateRoutePickOrders({999}, orderMidnight())));
    // Code 5 is NOT_FOUND, the answer for the unknown route 999. The caller just gets false.
    EXPECT_TRUE(logHas(QStringLiteral("[Network] generated Route pick orders (gRPC Error (code: 5")));
    EXPECT_TRUE(flags.empty());

    pick_orders::RationProductRequest ration;
    ration.set_warehouse_id(1);
    ration.set_product_id(1);
    ration.set_preview_mode(false);
    // Setting a value inside reduce_par is what marks it as present, and the request must arrive
    // with that choice intact.
    ration.mutable_reduce_par()->set_reduction_rate(10);
    const auto rationed = await(r.upsertRationProduct(ration));
    EXPECT_TRUE(rationed.success);
    // Success comes without data here, so callers must not read data on the strength of success
    // alone.
    EXPECT_FALSE(rationed.data.has_value());
    EXPECT_TRUE(lastRequest<pick_orders::RationProductRequest>(kRation).has_reduce_par());
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] upsertRationProduct in ")));
    EXPECT_TRUE(errors.isEmpty());

    // Failures of the three flagged writes: the text pushed, the flag lowered.
    const QString e = errorText(grpc::StatusCode::INTERNAL, QStringLiteral("boom"));
    // What differs between the three writes: how to run them, the text pushed to the alert, the
    // error in the response and the start of the log line.
    struct Case {
        std::string method;
        std::function<std::pair<bool, std::optional<QString>>()> run;
        QString pushed;
        std::optional<QString> error;
        QString logPrefix;
    };
    // The calls answer with different response types. The generic lambda cuts each down to the two
    // parts compared, so one table can hold them all.
    auto outcome = [](const auto& response) { return std::pair<bool, std::optional<QString>>{response.success, response.error}; };
    // The expected texts are compared letter by letter and follow no common pattern. Rationing
    // also stands apart in its response, which carries no error text although the alert does.
    const std::vector<Case> cases = {
        {kUpsertPickOrders, [&] { return outcome(await(r.upsertPickOrder(orderOf(4)))); }, QStringLiteral("Error updating pick order: ") + e, e,
         QStringLiteral("[Network] Loaded Pick Order (") + e + QStringLiteral(") in ")},
        {kGeneratePos, [&] { return outcome(await(r.generatePointOfSalePickOrder(3, 3, dayText(orderDay())))); },
         QStringLiteral("Error generatePointOfSalePickOrder ") + e, e,
         QStringLiteral("[Network] generatePointOfSalePickOrder (") + e + QStringLiteral(") in ")},
        {kRation, [&] { return outcome(await(r.upsertRationProduct(ration))); }, QStringLiteral("upsertRationProduct: ") + e,
         std::nullopt, QStringLiteral("[Network] upsertRationProduct (") + e + QStringLiteral(" in ")},
    };
    for (const auto& c : cases) {
        // Lifts the failure set for the previous case, so a single method is down at a time. The
        // order lookup inside the first case uses another method and still works.
        server().clearControls();
        server().failMethod(c.method, grpc::StatusCode::INTERNAL, "boom");
        flags.clear();
        errors.clear();
        const auto [success, error] = c.run();
        EXPECT_FALSE(success) << c.method;
        EXPECT_EQ(error, c.error) << c.method;
        // Comparing the whole list proves that the failure was pushed once and nothing else with
        // it.
        EXPECT_EQ(errors, QStringList{c.pushed}) << c.method;
        EXPECT_EQ(flags, (std::vector<bool>{true, false})) << c.method;
        EXPECT_TRUE(logHasTimed(c.logPrefix)) << c.method;
    }
}

TEST_F(PickOrderCallsTest, EstimatedTotalsSendTheDayOnlyWhenGiven)
{
    auto& r = Ridozudo::instance();
    const auto totals = await(r.loadEstimatePickOrdersTotals(std::nullopt, {1, 2}));
    ASSERT_TRUE(totals.has_value());
    ASSERT_EQ(totals->size(), 2u);
    // The totals come back in the order of the ids asked for: index 1 belongs to point of sale 2.
    EXPECT_EQ((*totals)[1].point_of_sale_id(), 2);
    auto request = lastRequest<pick_orders::EstimateOrderTotalsRequest>(kEstimate);
    // With no day given the field stays unset, which is not the same as sending an empty text.
    EXPECT_FALSE(request.has_order_date());
    EXPECT_EQ(std::vector<int>(request.point_of_sale_ids().begin(), request.point_of_sale_ids().end()), (std::vector<int>{1, 2}));

    ASSERT_TRUE(await(r.loadEstimatePickOrdersTotals(orderMidnight(), {3})).has_value());
    EXPECT_EQ(QString::fromStdString(lastRequest<pick_orders::EstimateOrderTotalsRequest>(kEstimate).order_date()), dayText(orderDay()));

    // One unknown point of sale makes the result absent. The checks below show that this failure
    // leaves no log line, no alert and no flag change, so the caller has to notice it.
    EXPECT_FALSE(await(r.loadEstimatePickOrdersTotals(std::nullopt, {999})).has_value());
    EXPECT_FALSE(logHas(QStringLiteral("[Network]")));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(flags.empty());
}

} // namespace OLP_TEST_FILE
