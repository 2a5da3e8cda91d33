// The last receipt costs of the chosen warehouse: none without a warehouse, loading while
// the call runs, the answer (also none) afterwards.
#include <gtest/gtest.h>

#include "blocs/vendors/ReceiptCostsState.h"
#include "models/UIWarehouse.h"

namespace OLP_TEST_FILE {

using namespace olp;

TEST(ReceiptCostsState, TheChosenWarehousesCostsWithTheLoadingFlag)
{
    std::vector<int> asked;
    // Kept in call order: `pending[0]` answers the first real call and `pending[1]` the second.
    std::vector<rx::Promise<std::optional<LastReceiptCosts>>> pending;
    ReceiptCostsState costs(ReceiptCostsBackend{[&asked, &pending](int warehouseId) {
        asked.push_back(warehouseId);
        pending.emplace_back();
        return pending.back().future();
    }});
    std::vector<bool> loading;
    auto sub = costs.lastReceiptCostsLoading().listen([&loading](bool on) { loading.push_back(on); });
    bool done = false;
    costs.getLastReceipts().then([&done](const rx::Unit&) { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(asked.empty()) << "no warehouse, no call";
    EXPECT_EQ(costs.lastReceiptCosts().value(), std::nullopt);
    // The first false is the value heard on listening. The flag then goes on and off even though
    // no warehouse means no call.
    EXPECT_EQ(loading, (std::vector<bool>{false, true, false}));

    auto warehouse = std::make_shared<UIWarehouse>();
    warehouse->id = 3;
    costs.inCurrentWarehouse(warehouse);
    done = false;
    costs.getLastReceipts().then([&done](const rx::Unit&) { done = true; });
    EXPECT_EQ(asked, std::vector<int>{3});
    EXPECT_TRUE(costs.lastReceiptCostsLoading().value());
    EXPECT_FALSE(done);
    LastReceiptCosts answer(1);
    answer[0].set_sku_id(11);
    answer[0].set_cost(275);
    pending[0].resolve(answer);
    EXPECT_TRUE(done);
    EXPECT_FALSE(costs.lastReceiptCostsLoading().value());
    ASSERT_TRUE(costs.lastReceiptCosts().value());
    EXPECT_EQ(costs.lastReceiptCosts().value()->at(0).cost(), 275);

    // The warehouse has not changed, yet asking again makes a new call. Its empty answer replaces
    // the 275 of the first one.
    costs.getLastReceipts();
    pending[1].resolve(std::nullopt);
    EXPECT_EQ(costs.lastReceiptCosts().value(), std::nullopt) << "a failed load shows none";
    EXPECT_FALSE(costs.lastReceiptCostsLoading().value());
}

} // namespace OLP_TEST_FILE
