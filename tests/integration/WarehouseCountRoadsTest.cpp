// Count saves against the stand-in backend: a partial list of lines merges into the stored
// count by uuid (the lines not sent stay), and supervisor mode is honoured only for an
// administrator or a manager: a driver's save is refused and reported as a failure.
#include "integration/support/FieldCallsSupport.h"
#include "models/UIWarehouse.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

UIWarehouseInventoryItemPtr countLine(int skuId, int amount)
{
    auto item = std::make_shared<UIWarehouseInventoryItem>();
    item->uuid = newUuid();
    item->skuId = skuId;
    item->amount = amount;
    item->type = UIWarehouseInventoryItemType::current;
    return item;
}

} // namespace

class WarehouseCountRoadsTest : public FieldCallsFixture {};

TEST_F(WarehouseCountRoadsTest, APartialSaveMergesItsLinesByUuid)
{
    auto& r = Ridozudo::instance();
    UIWarehouseInventory count;
    count.skuLocationId = 2;
    const auto a = countLine(1, 5);
    const auto b = countLine(2, 7);
    count.items = {a, b};
    ASSERT_TRUE(await(r.upsertWarehouseInventory(count)).has_value());
    const auto saved = await(r.getCurrentWarehouseInventory(2));
    ASSERT_TRUE(saved && saved->items_size() == 2);
    count.id = saved->id();

    // Only the changed line and a new one.
    b->amount = 9;
    const auto c = countLine(3, 1);
    count.items = {b, c};
    ASSERT_TRUE(await(r.upsertWarehouseInventory(count)).has_value());
    const auto merged = await(r.getCurrentWarehouseInventory(2));
    ASSERT_TRUE(merged);
    ASSERT_EQ(merged->items_size(), 3) << "the line not sent stays";
    std::map<std::string, int> amounts;
    for (const auto& item : merged->items())
        amounts[item.uuid()] = item.amount().value();
    EXPECT_EQ(amounts[a->uuid.toStdString()], 5);
    EXPECT_EQ(amounts[b->uuid.toStdString()], 9);
    EXPECT_EQ(amounts[c->uuid.toStdString()], 1);
}

TEST_F(WarehouseCountRoadsTest, ADriversSupervisorSaveIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(signIn("driver"));
    server().clearCalls();
    auto& r = Ridozudo::instance();
    const auto before = await(r.getCurrentWarehouseInventory(2)).value_or(locations::WarehouseInventory());
    UIWarehouseInventory count;
    count.skuLocationId = 2;
    count.items = {countLine(1, 5)};
    const auto status = await(r.upsertWarehouseInventory(count));
    EXPECT_FALSE(status.has_value()) << "the refusal is a failed save";
    bool refused = false;
    for (const auto& c : server().calls())
        if (c.method == "/locations.LocationsService/UpsertWarehouseInventory")
            refused = c.statusCode == grpc::StatusCode::PERMISSION_DENIED;
    EXPECT_TRUE(refused);
    const auto after = await(r.getCurrentWarehouseInventory(2)).value_or(locations::WarehouseInventory());
    EXPECT_EQ(after.SerializeAsString(), before.SerializeAsString()) << "nothing was stored";
}

} // namespace OLP_TEST_FILE
