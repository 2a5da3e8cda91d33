// The maintenance family's blocs with the demo account, through the real channel to the
// stand-in backend: the calls with their technicians, machines and photos, the equipment in
// stock and one machine's service history.
#include <gtest/gtest.h>

#include "integration/support/MaintenancePagesFixture.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

class MaintenancePagesTest : public MaintenancePagesFixture {};

TEST_F(MaintenancePagesTest, TheDemoCallsLoadWithTheirTechniciansMachinesAndPhotos)
{
    const auto& calls = blocProvider().serviceCalls()->uiServiceCalls().value();
    ASSERT_GE(calls.size(), 9u);
    int assigned = 0;
    for (const auto& c : calls) {
        ASSERT_TRUE(c->pos) << "every demo call is at a point of sale";
        ASSERT_TRUE(c->equipment) << "on the machine at its point of sale";
        EXPECT_FALSE(c->customerTitle.isEmpty());
        // At the customer's location the point of sale stands at, as the table shows it.
        EXPECT_EQ(c->locationId.value_or(0), c->pos->location_id());
        EXPECT_FALSE(c->locationTitle.isEmpty());
        EXPECT_NE(c->locationTitle, QStringLiteral("unknown"));
        if (c->dispatchedTo) {
            ++assigned;
            EXPECT_TRUE(std::find(c->dispatchedTo->roles().begin(), c->dispatchedTo->roles().end(), "service") != c->dispatchedTo->roles().end());
        }
    }
    EXPECT_GE(assigned, 2);
    const auto photographed = call([](const UIServiceCall& c) { return !c.images.isEmpty(); });
    ASSERT_TRUE(photographed);
    EXPECT_TRUE(photographed->images.front().startsWith(QStringLiteral("https://"))) << photographed->images.front().toStdString();
    // An open and a closed call on one machine: one entry, the newest call.
    const auto open = call([](const UIServiceCall& c) { return c.problem == QStringLiteral("Cooler too warm again"); });
    ASSERT_TRUE(open);
    EXPECT_FALSE(open->closedAt);
    int entries = 0;
    for (const auto& e : blocProvider().maintenance()->outUIMaintenance().value())
        if (e->serviceCall && e->serviceCall->equipment && e->serviceCall->equipment->id() == open->equipment->id()) {
            ++entries;
            EXPECT_EQ(e->serviceCall, open);
        }
    EXPECT_EQ(entries, 1);
    // The piece on a truck stands in stock.
    bool onTruck = false;
    for (const auto& e : blocProvider().equipment()->equipmentAtWarehouses().value())
        onTruck = onTruck || (e->code && *e->code == QStringLiteral("EQ-TRUCK"));
    EXPECT_TRUE(onTruck);
    // One machine's history comes from the backend.
    blocProvider().serviceCalls()->setCurrentEquipmentId(open->equipment->id());
    ASSERT_TRUE(waitUntil([&] { return blocProvider().serviceCalls()->equipmentServiceCalls().valueOr(std::nullopt).has_value(); }));
    EXPECT_GE(blocProvider().serviceCalls()->equipmentServiceCalls().value()->size(), 2u);
}

} // namespace OLP_TEST_FILE
