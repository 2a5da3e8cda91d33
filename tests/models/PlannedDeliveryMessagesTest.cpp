// The messages a planned delivery is saved as.
#include <gtest/gtest.h>

#include "models/PlannedDeliveryMessages.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "models/Uuids.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Lower case and without braces, because the tests compare this exact text after the uuid has gone
// into a message and been read back.
const QString kOrderUuid = QStringLiteral("12345678-1234-4234-8234-123456789abc");
const QString kLineUuid = QStringLiteral("00000000-0000-4000-8000-00000000000a");

// One line is complete and one has gaps: the second has no addActual, no position and a uuid that
// does not parse. The tests see the plain case on items(0) and the fallbacks on items(1).
PlannedDelivery planned()
{
    PlannedDelivery p;
    p.uuid = kOrderUuid;
    p.status = QStringLiteral("Planning");
    // Late in the evening: the day sent is still the picked local day.
    p.date = QDateTime(QDate(2025, 1, 12), QTime(23, 30), Qt::LocalTime);
    p.route = std::make_shared<UIRoute>();
    p.route->id = 4;
    p.pos = std::make_shared<UIPos>();
    p.pos->id = 8;
    p.note = QStringLiteral("Back door");
    UIVisitItem a;
    a.uuid = kLineUuid;
    a.skuId = 11;
    // Differs from addActual so that the tests can tell which of the two was sent.
    a.add = 9;
    a.addActual = 3;
    a.price = 199;
    a.position = QStringLiteral("A1");
    UIVisitItem b;
    b.uuid = QStringLiteral("not-a-uuid");
    b.skuId = 12;
    b.add = 6;
    // A price of 0 is still a price: the messages must carry it as set, not leave it out.
    b.price = 0;
    p.items = {a, b};
    return p;
}

} // namespace

TEST(PlannedDeliveryMessagesTest, NewDeliveryCarriesTheQuantityAndTheLocalDay)
{
    PlannedDelivery p = planned();
    auto request = createDeliveryRequestOf(p);
    EXPECT_EQ(request.route_id(), 4);
    EXPECT_EQ(request.point_of_sale_id(), 8);
    EXPECT_EQ(request.order_date(), "2025-01-12");
    EXPECT_EQ(request.note(), "Back door");
    // The flag is sent even when it is false, so presence and value are checked apart.
    EXPECT_TRUE(request.has_complete_visit());
    EXPECT_FALSE(request.complete_visit());
    ASSERT_EQ(request.items_size(), 2);
    EXPECT_EQ(request.items(0).pinned_amount(), 3); // the quantity, not the add of 9
    EXPECT_EQ(request.items(0).price().value(), 199);
    EXPECT_EQ(request.items(0).sku_id(), 11);
    EXPECT_EQ(request.items(0).position(), "A1");
    EXPECT_TRUE(request.items(1).has_price());
    // A missing addActual counts as 0 here; the add of 6 is used only by the discarded order
    // below.
    EXPECT_EQ(request.items(1).pinned_amount(), 0);

    p.createInvoice = true;
    // Five past midnight, the counterpart of 23:30. East of UTC a conversion to UTC would give
    // 2025-03-02 here; west of it the evening time would slip to the next day.
    p.date = QDateTime(QDate(2025, 3, 3), QTime(0, 5), Qt::LocalTime);
    request = createDeliveryRequestOf(p);
    EXPECT_TRUE(request.complete_visit());
    EXPECT_EQ(request.order_date(), "2025-03-03");
}

TEST(PlannedDeliveryMessagesTest, DayPickOrderUpdateKeepsItsUuidAndStatus)
{
    const PlannedDelivery p = planned();
    const auto order = pickOrderOfPlannedDelivery(p);
    EXPECT_EQ(uuidTextOf(order.uuid()), kOrderUuid);
    EXPECT_EQ(order.status(), "Planning");
    // This message keeps the full moment, not just the day text of the create request.
    EXPECT_EQ(order.order_date().seconds(), p.date.toSecsSinceEpoch());
    EXPECT_EQ(order.point_of_sale_id(), 8);
    EXPECT_EQ(order.route_id(), 4);
    EXPECT_EQ(order.note(), "Back door");
    ASSERT_EQ(order.items_size(), 2);
    EXPECT_EQ(uuidTextOf(order.items(0).uuid()), kLineUuid);
    EXPECT_EQ(order.items(0).amount(), 3);
    EXPECT_EQ(order.items(0).position(), "A1");
    EXPECT_EQ(order.items(0).price().value(), 199);
    for (const auto& item : order.items())
        EXPECT_TRUE(item.pinned());
    EXPECT_EQ(order.items(1).position(), "12"); // no position: the SKU id
    EXPECT_TRUE(order.items(1).has_price());
    EXPECT_EQ(order.items(1).price().value(), 0);
    // The uuid travels as its 16 raw bytes, not as 36 characters of text.
    EXPECT_EQ(order.items(1).uuid().value().size(), 16u); // a line uuid that was no UUID gets a new one
}

TEST(PlannedDeliveryMessagesTest, DiscardedOrderFallsBackToTheAdd)
{
    const auto order = discardedDeliveryOrderOf(planned());
    EXPECT_EQ(order.status(), "Discarded");
    // Unlike the pick order above, this message holds uuids as text and the price as a plain
    // number.
    EXPECT_EQ(order.uuid(), kOrderUuid.toStdString());
    EXPECT_EQ(order.point_of_sale_id(), 8);
    ASSERT_EQ(order.items_size(), 2);
    EXPECT_EQ(order.items(0).uuid(), kLineUuid.toStdString());
    EXPECT_EQ(order.items(0).amount(), 3);
    EXPECT_EQ(order.items(0).price(), 199);
    EXPECT_EQ(order.items(0).sku_id(), 11);
    EXPECT_EQ(order.items(1).amount(), 6); // no quantity: the add
}

} // namespace OLP_TEST_FILE
