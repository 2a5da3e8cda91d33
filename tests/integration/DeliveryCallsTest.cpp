// The pending delivery order calls against the stand-in backend: they log without the
// "[Network]" prefix, treat every failure alike and never reach the error stream.
#include "integration/support/FieldCallsSupport.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
// These are full gRPC method paths. The same text selects the call to fail and the recorded
// request to read back, so both uses have to name the method alike.
const std::string kPending = "/delivery.DeliveryService/GetPendingDeliveryOrder";
const std::string kUpsertOrder = "/delivery.DeliveryService/UpsertDeliveryOrder";
} // namespace

class DeliveryCallsTest : public FieldCallsFixture {};

TEST_F(DeliveryCallsTest, PendingOrderTellsWhetherThePointOfSaleHasOne)
{
    struct Case {
        int pointOfSaleId;
        bool hasOrder;
    };
    // Both points of sale get a successful answer. A missing order shows as an order without a
    // uuid, while an empty optional is kept for a failed call.
    for (const auto& c : {Case{6, true}, Case{1, false}}) {
        // The log is emptied per case, so a line left by point of sale 6 cannot satisfy or spoil
        // the checks for point of sale 1.
        logger().resetForTests();
        const auto order = await(Ridozudo::instance().getPendingDeliveryOrder(c.pointOfSaleId));
        ASSERT_TRUE(order.has_value()) << c.pointOfSaleId;
        EXPECT_EQ(order->has_uuid(), c.hasOrder) << c.pointOfSaleId;
        if (c.hasOrder) {
            EXPECT_EQ(order->point_of_sale_id(), c.pointOfSaleId);
        }
        EXPECT_EQ(lastRequest<delivery::GetPendingDeliveryOrderRequest>(kPending).point_of_sale_id(), c.pointOfSaleId);
        EXPECT_TRUE(logHasTimed(QStringLiteral("getPendingDeliveryOrder has order [") +
                                (c.hasOrder ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral("] in ")))
            << logger().getLog().toStdString();
        EXPECT_FALSE(logHas(QStringLiteral("[Network]")));
    }

    // Point of sale 6 is asked again because it had an order above. The empty result can then come
    // from the failure alone.
    server().failMethod(kPending, grpc::StatusCode::NOT_FOUND, "no such point of sale");
    logger().resetForTests();
    EXPECT_FALSE(await(Ridozudo::instance().getPendingDeliveryOrder(6)).has_value());
    EXPECT_TRUE(logHas(QStringLiteral("getPendingDeliveryOrder ") + errorText(grpc::StatusCode::NOT_FOUND, QStringLiteral("no such point of sale"))));
    // The failure is written to the log, but neither an error nor a flag reaches the fixture's
    // collectors.
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(flags.empty());
}

TEST_F(DeliveryCallsTest, SavingTheNextOrderGivesTrueOrFalseAndPushesNothing)
{
    delivery::DeliveryOrder order;
    order.set_point_of_sale_id(7);
    order.set_status("pending");
    auto* item = order.add_items();
    item->set_sku_id(6);
    item->set_amount(4);
    item->set_price(2700);

    EXPECT_TRUE(await(Ridozudo::instance().upsertNextDeliveryOrder(order)));
    const auto sent = lastRequest<delivery::UpsertDeliveryOrderRequest>(kUpsertOrder);
    // Comparing serialized bytes covers the order and its item in one check, including the amount
    // of 4 and the price of 2700.
    EXPECT_EQ(sent.delivery_order().SerializeAsString(), order.SerializeAsString());
    // Unlike the pending lookup, which leaves the flags empty, saving records one true followed by
    // one false.
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_TRUE(logHasTimed(QStringLiteral("upsertNextDeliveryOrder in ")));

    // Without this, the vector would hold four entries after the second save, and the failed
    // call's own pair could not be checked.
    flags.clear();
    server().failMethod(kUpsertOrder, grpc::StatusCode::INVALID_ARGUMENT, "bad order");
    EXPECT_FALSE(await(Ridozudo::instance().upsertNextDeliveryOrder(order)));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_TRUE(logHas(QStringLiteral("upsertNextDeliveryOrder ") + errorText(grpc::StatusCode::INVALID_ARGUMENT, QStringLiteral("bad order"))));
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace OLP_TEST_FILE
