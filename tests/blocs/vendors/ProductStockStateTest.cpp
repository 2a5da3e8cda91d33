// The stock of the chosen product: fetched once per product after a quiet period, joined
// again (not fetched again) when the documents change, fetched again after a failure or
// after no product in between, and none for no product.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "blocs/vendors/ProductStockState.h"
#include "support/EventWaits.h"
#include "support/TestPlatform.h"
#include "support/VendorsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

struct FakeStockBackend {
    // The three sources hold an empty list or map from the start, so a test gets its first stock
    // without feeding them.
    rx::BehaviorSubject<UIReceiptPtrList> receipts = rx::BehaviorSubject<UIReceiptPtrList>::seeded({});
    rx::BehaviorSubject<UIPurchaseOrderPtrList> orders = rx::BehaviorSubject<UIPurchaseOrderPtrList>::seeded({});
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations = rx::BehaviorSubject<SharedIdMap<locations::Location>>::seeded(
        std::make_shared<IdMap<locations::Location>>());
    std::vector<int> calls;
    bool answer = true;

    ProductStockBackend backend()
    {
        ProductStockBackend b;
        b.getProductStock = [this](int id) {
            calls.push_back(id);
            // An empty optional is how the backend reports a failed load.
            if (!answer)
                return rx::Future<std::optional<products::ProductStock>>::ready(std::nullopt);
            products::ProductStock stock;
            // The facings carry the id, so a result shows whose stock it is: product 1 gives 10
            // and product 2 gives 20.
            stock.set_facings(id * 10);
            return rx::Future<std::optional<products::ProductStock>>::ready(stock);
        };
        b.uiReceipts = receipts;
        b.uiPurchaseOrders = orders;
        b.locations = locations;
        return b;
    }
};

void settle()
{
    // Tied to the state's own constant, so the tests follow a change of the quiet period; the
    // extra 60 ms let the timer fire.
    olp::test::drainPast(ProductStockState::productStockDebounceMs + 60);
}

class ProductStockStateTest : public ::testing::Test {
protected:
    // The products go in before an id is chosen, because the published stock carries the product
    // itself and not just its id.
    void SetUp() override { stock.inProducts({productWithSku(1, 11, 1, 1.0), productWithSku(2, 22, 1, 1.0)}); }

    TestPlatformScope platform;
    FakeStockBackend fake;
    // Built from `fake`, whose address the callbacks hold, so it has to be declared after it.
    ProductStockState stock{fake.backend()};
};

} // namespace

TEST_F(ProductStockStateTest, FetchedOncePerProductAndJoinedAgainWhenTheDocumentsChange)
{
    int published = 0;
    auto sub = stock.productStock().listen([&published](const std::shared_ptr<UIProductStock>&) { ++published; });
    stock.setSelectedProductId(1);
    // Choosing the same id again within the quiet period must not lead to a second call.
    stock.setSelectedProductId(1);
    EXPECT_TRUE(fake.calls.empty()) << "nothing before the quiet period";
    settle();
    EXPECT_EQ(fake.calls, std::vector<int>{1});
    ASSERT_TRUE(stock.productStock().value());
    EXPECT_EQ(stock.productStock().value()->facings, 10);
    ASSERT_TRUE(stock.productStock().value()->product);
    EXPECT_EQ(stock.productStock().value()->product->id, 1);
    EXPECT_EQ(stock.selectedProductId().value(), std::optional(1));

    const int before = published;
    // Two changes fall into one quiet period and are merged, hence one more publish and not two.
    fake.orders.add({});
    stock.inWarehouseTransfers({});
    settle();
    EXPECT_EQ(fake.calls, std::vector<int>{1}) << "the documents changed, the product did not";
    EXPECT_EQ(published, before + 1) << "one new stock after the quiet period";

    stock.setSelectedProductId(2);
    settle();
    EXPECT_EQ(fake.calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(stock.productStock().value()->facings, 20);
}

TEST_F(ProductStockStateTest, AFailedLoadSaysSoAndTryingAgainFetchesTheSameProduct)
{
    fake.answer = false;
    stock.setSelectedProductId(1);
    settle();
    EXPECT_TRUE(stock.stockLoadFailed().value()) << "the page shows the failure, not a spinner for ever";
    fake.answer = true;
    stock.reloadStock();
    // Checked before settling: the flag drops as soon as the reload is asked for, while the call
    // itself waits for the quiet period.
    EXPECT_FALSE(stock.stockLoadFailed().value()) << "a new fetch clears it";
    settle();
    // The reload gets past the rule of one fetch per product, so id 1 is logged twice.
    EXPECT_EQ(fake.calls, (std::vector<int>{1, 1}));
    ASSERT_TRUE(stock.productStock().value());
    EXPECT_EQ(stock.productStock().value()->facings, 10);
}

TEST_F(ProductStockStateTest, NoProductClearsAndAFailureFetchesAgainNextTime)
{
    fake.answer = false;
    stock.setSelectedProductId(1);
    settle();
    EXPECT_FALSE(stock.productStock().hasValue()) << "a failed load publishes nothing";
    fake.answer = true;
    // A document change is enough to try again, because a failed load does not count as having
    // fetched the product.
    fake.orders.add({});
    settle();
    EXPECT_EQ(fake.calls, (std::vector<int>{1, 1})) << "after a failure the same product is fetched again";
    ASSERT_TRUE(stock.productStock().value());

    // Both calls fall into one quiet period, and the product is still fetched anew. Clearing the
    // choice must therefore forget the fetched stock at once and not after the wait.
    stock.setSelectedProductId(std::nullopt);
    stock.setSelectedProductId(1);
    settle();
    EXPECT_EQ(fake.calls, (std::vector<int>{1, 1, 1})) << "no product in between fetches it anew";
    stock.setSelectedProductId(std::nullopt);
    settle();
    // Here a null stock has been published, unlike after the failed first load, where the stream
    // had no value at all.
    EXPECT_EQ(stock.productStock().value(), nullptr);
}

} // namespace OLP_TEST_FILE
