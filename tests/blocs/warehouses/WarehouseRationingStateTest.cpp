// The warehouses bloc's rationing helper on a stand-in backend: a rationing starts from the
// stock row's estimate counted from the device's today, a replacement is sent as one, the
// stock reloads only after a rationing that was taken, and nothing is sent without a
// rationing of a product.
#include <gtest/gtest.h>

#include "blocs/warehouses/WarehouseRationingState.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "support/WarehousesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Runs the rationing helper on a backend of small lambdas that record requests, answer with a
// settable result and count stock reloads. A test selects a stock row, changes the rationing
// through the state, sends it and then looks at what was recorded. Requests are recorded whether
// they are accepted or not, so sent counts attempts while refreshes counts successes.
struct FakeRationing {
    std::vector<pick_orders::RationProductRequest> sent;
    bool ok = true;
    int refreshes = 0;
    // Declared last because members are initialised in order, and backend() hands out lambdas that
    // use the fields above. They hold this, so the object must stay where it was created: a copy's
    // state would still write to the first one.
    WarehouseRationingState state{backend()};

    WarehouseRationingBackend backend()
    {
        WarehouseRationingBackend b;
        b.upsertRationProduct = [this](const pick_orders::RationProductRequest& r) {
            sent.push_back(r);
            // The future is already completed, which lets the tests read value() right after the
            // call.
            return rx::Future<bool>::ready(ok);
        };
        b.now = []() { return test::fixtureNow(); };
        b.refreshStock = [this]() { ++refreshes; };
        return b;
    }
};

std::shared_ptr<UIProduct> productWithFactors(int id, std::vector<int> factors)
{
    auto p = std::make_shared<UIProduct>(QStringLiteral("R%1").arg(id), QStringLiteral("Product %1").arg(id));
    p->id = id;
    // SKU ids follow from the product id: product 9 with factors {6, 1} gets SKUs 91 and 92.
    int skuId = id * 10;
    for (int factor : factors) {
        auto sku = std::make_shared<products::ProductSku>();
        sku->set_id(++skuId);
        sku->set_conversion_factor(factor);
        p->skus.push_back(sku);
    }
    return p;
}

UIWarehouseStockItem rowOf(const std::shared_ptr<UIProduct>& product, const char* nextPurchase)
{
    UIWarehouseStockItem item;
    item.product = product;
    item.estimatedNextPurchaseDate = QString::fromLatin1(nextPurchase);
    return item;
}

} // namespace

TEST(WarehouseRationingState, ARationingStartsFromTheRowsEstimateAndReloadsTheStockOnlyWhenTaken)
{
    FakeRationing f;
    f.state.selectRationProduct(11, rowOf(productWithFactors(2, {1}), "2024-05-24"));
    const auto ration = f.state.rationProduct().value();
    ASSERT_NE(ration, nullptr);
    EXPECT_EQ(ration->warehouseId, 11);
    EXPECT_EQ(ration->rationingDate, QStringLiteral("2024-05-24"));
    // May 14 to May 24 is 10 days, which needs the fixed clock of the fixture.
    EXPECT_EQ(ration->daysTillRestock, 10) << "counted from the device's May 14";
    EXPECT_FALSE(ration->needsRationing);
    ASSERT_TRUE(f.state.validateRationProduct());

    f.ok = false;
    EXPECT_FALSE(f.state.upsertRationProduct().value());
    EXPECT_EQ(f.refreshes, 0);
    f.ok = true;
    EXPECT_TRUE(f.state.upsertRationProduct().value());
    EXPECT_EQ(f.refreshes, 1);
    // The refused request counts as well, so the accepted one is at index 1.
    ASSERT_EQ(f.sent.size(), 2u);
    EXPECT_EQ(f.sent[1].warehouse_id(), 11);
    EXPECT_EQ(f.sent[1].product_id(), 2);
    EXPECT_TRUE(f.sent[1].has_ration_amount_proportionaly());

    // A replacement in its smallest SKU is sent as a replacement.
    ASSERT_TRUE(f.state.updateRationingReplaceProduct(productWithFactors(9, {6, 1})));
    EXPECT_EQ(f.state.rationProduct().value()->replacementSku->conversion_factor(), 1);
    EXPECT_TRUE(f.state.upsertRationProduct().value());
    ASSERT_EQ(f.sent.size(), 3u);
    EXPECT_TRUE(f.sent[2].has_replace());
    EXPECT_EQ(f.refreshes, 2);
}

TEST(WarehouseRationingState, NothingIsSentWithoutARationingOfAProduct)
{
    FakeRationing f;
    EXPECT_FALSE(f.state.upsertRationProduct().value()) << "nothing chosen";
    // Without a selected row there is no rationing to change, and setting a date must not create
    // one.
    f.state.updateRationingDate(QDate(2024, 5, 20));
    EXPECT_FALSE(f.state.rationProduct().hasValue());
    EXPECT_FALSE(f.state.validateRationProduct());

    // The row has neither a product nor an estimate, so the rationing exists but starts without a
    // date.
    f.state.selectRationProduct(11, rowOf(nullptr, ""));
    EXPECT_FALSE(f.state.validateRationProduct()) << "no date";
    f.state.updateRationingDate(QDate());
    EXPECT_EQ(f.state.rationProduct().value()->rationingDate, std::nullopt) << "an invalid pick changes nothing";
    f.state.updateRationingDate(QDate(2024, 5, 20));
    // Validation passes once there is a date, even without a product. The missing product is
    // caught when sending, which returns false before the backend is called.
    EXPECT_TRUE(f.state.validateRationProduct());
    EXPECT_FALSE(f.state.updateRationingReplaceProduct(nullptr));
    EXPECT_FALSE(f.state.upsertRationProduct().value()) << "a row without a product";
    EXPECT_TRUE(f.sent.empty());
    EXPECT_EQ(f.refreshes, 0);
}

} // namespace OLP_TEST_FILE
