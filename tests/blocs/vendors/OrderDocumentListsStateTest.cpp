// The purchase-order and receipt lists: newest first with their vendors and owners, a
// receipt with the order of the list it names, the newest of each, and the reload of both
// one at a time a while after the last request.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QtTest/QTest>

#include "blocs/vendors/OrderDocumentListsState.h"
#include "support/EventWaits.h"
#include "support/TestPlatform.h"
#include "support/VendorsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Holds the subjects and records behind the backend's functions. Those functions capture this, so
// in each test the fake is declared before the lists and outlives them.
struct FakeListsBackend {
    rx::BehaviorSubject<SharedIdMap<vendors::PurchaseOrder>> orders;
    rx::BehaviorSubject<SharedIdMap<vendors::Receipt>> receipts;
    rx::BehaviorSubject<SharedIdMap<users::User>> users;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations;
    rx::BehaviorSubject<std::optional<UIVendorPtrList>> vendors;
    std::map<int, std::shared_ptr<UIVendor>> vendorsById;
    QStringList calls;
    // The orders' load answered by hand, to hold a reload open.
    std::vector<rx::Promise<rx::Unit>> pendingOrderLoads;

    OrderDocumentListsBackend backend()
    {
        OrderDocumentListsBackend b;
        b.loadPurchaseOrders = [this]() {
            calls << QStringLiteral("orders");
            // Each call adds an open promise, and its future stays pending until the test resolves
            // it. The receipts below are answered at once, so the orders alone decide how long a
            // reload lasts.
            pendingOrderLoads.emplace_back();
            return pendingOrderLoads.back().future();
        };
        b.loadReceipts = [this]() {
            calls << QStringLiteral("receipts");
            return rx::Future<rx::Unit>::ready({});
        };
        b.purchaseOrders = orders;
        b.receipts = receipts;
        b.users = users;
        b.locations = locations;
        b.vendors = vendors;
        b.vendorById = [this](int id) {
            auto it = vendorsById.find(id);
            // An unknown id gives a null vendor, not an error.
            return it == vendorsById.end() ? nullptr : it->second;
        };
        return b;
    }

    // Fills the five sources except the one named. A name that matches none of them, such as the
    // empty string, fills them all.
    void giveEverythingBut(const std::string& missing)
    {
        // Order 5 has vendor 1 and time 1000, order 6 has vendor 9 and time 2000. The higher id is
        // also the newer one, and vendor 9 is not registered by the tests.
        if (missing != "orders")
            orders.add(mapOf<vendors::PurchaseOrder>({{5, orderRecord(5, 1, 1000)}, {6, orderRecord(6, 9, 2000)}}));
        if (missing != "receipts") {
            vendors::Receipt withOrder;
            withOrder.set_id(8);
            withOrder.set_purchase_order_id(5);
            withOrder.set_vendor_id(1);
            withOrder.mutable_created_at()->set_seconds(500);
            // Has no creation time and names order 77, which is not among the orders: one record
            // for both edge cases.
            vendors::Receipt withoutOrder;
            withoutOrder.set_id(9);
            withoutOrder.set_purchase_order_id(77);
            receipts.add(mapOf<vendors::Receipt>({{8, withOrder}, {9, withoutOrder}}));
        }
        // An empty map still counts as a cache that has arrived, and the empty vendor list below
        // likewise. Waiting applies to a source that has given nothing at all.
        if (missing != "users")
            users.add(mapOf<users::User>({}));
        if (missing != "locations")
            locations.add(mapOf<locations::Location>({}));
        if (missing != "vendors")
            vendors.add(UIVendorPtrList{});
    }
};

} // namespace

TEST(OrderDocumentListsState, EachListWaitsForItsCachesAndTheVendors)
{
    // Each round gets a new fake and new lists, since a value left from the round before would
    // hide the missing source.
    for (const std::string missing : {"orders", "users", "vendors"}) {
        FakeListsBackend fake;
        OrderDocumentListsState lists(fake.backend());
        fake.giveEverythingBut(missing);
        EXPECT_FALSE(lists.uiPurchaseOrders().hasValue()) << missing;
        EXPECT_FALSE(lists.uiReceipts().hasValue()) << missing << ": the receipts wait for the orders";
    }
    FakeListsBackend fake;
    OrderDocumentListsState lists(fake.backend());
    // The locations matter to the receipts alone: the orders appear without them.
    fake.giveEverythingBut("locations");
    EXPECT_TRUE(lists.uiPurchaseOrders().hasValue());
    EXPECT_FALSE(lists.uiReceipts().hasValue());
}

TEST(OrderDocumentListsState, NewestFirstAndAReceiptWithTheOrderItNames)
{
    FakeListsBackend fake;
    auto vendor = std::make_shared<UIVendor>();
    vendor->id = 1;
    fake.vendorsById.emplace(1, vendor);
    OrderDocumentListsState lists(fake.backend());
    fake.giveEverythingBut("");
    const auto orders = lists.uiPurchaseOrders().value();
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0]->id, 6);
    EXPECT_FALSE(orders[0]->vendor) << "an unknown vendor id gives none";
    EXPECT_EQ(orders[1]->vendor, vendor);
    EXPECT_EQ(lists.lastPurchaseOrder().value()->id, 6);
    const auto receipts = lists.uiReceipts().value();
    ASSERT_EQ(receipts.size(), 2u);
    EXPECT_EQ(receipts[0]->id, 8) << "a receipt without a creation time goes last";
    // Compares pointers: the receipt refers to the very object in the orders list, not to an equal
    // copy.
    EXPECT_EQ(receipts[0]->purchaseOrder, orders[1]);
    EXPECT_EQ(receipts[1]->purchaseOrder, nullptr) << "an order not in the list gives none";
    EXPECT_EQ(lists.lastReceipt().value()->id, 8);

    // Emptying the orders also rebuilds the receipts, so receipt 8 loses the order it had. The
    // newest order is kept apart from the list and survives.
    fake.orders.add(mapOf<vendors::PurchaseOrder>({}));
    EXPECT_TRUE(lists.uiPurchaseOrders().value().empty());
    EXPECT_EQ(lists.lastPurchaseOrder().value()->id, 6) << "an empty list keeps the newest one";
    EXPECT_EQ(lists.uiReceipts().value()[0]->purchaseOrder, nullptr);
}

TEST(OrderDocumentListsState, TheReloadRunsOnceAfterTheLastRequestAndOneAtATime)
{
    TestPlatformScope platform;
    FakeListsBackend fake;
    OrderDocumentListsState lists(fake.backend());
    lists.reloadOrderDocuments();
    lists.reloadOrderDocuments();
    // Nothing may start inside the request itself; the load comes from a timer that needs the
    // event loop.
    EXPECT_TRUE(fake.calls.isEmpty());
    // The reload's timer may fire a little early or late (a coarse timer keeps to 5 %).
    QElapsedTimer waited;
    waited.start();
    // Polls in steps of 20 ms and lets the event loop run so that the timer can fire. The limit of
    // three debounce times ends the loop if no reload ever starts.
    while (fake.calls.isEmpty() && waited.elapsed() < 3 * OrderDocumentListsState::reloadDebounceMs)
        QTest::qWait(20);
    EXPECT_GE(waited.elapsed(), OrderDocumentListsState::reloadDebounceMs * 9 / 10) << "not before the quiet period";
    ASSERT_EQ(fake.calls, QStringList{QStringLiteral("orders")}) << "two requests, one reload";
    // The first reload is still open here, because its orders promise has not been resolved.
    lists.reloadOrderDocuments();
    // Waits well past this request's own quiet period, so the count staying at 1 shows that the
    // open reload holds it back and not the timer.
    olp::test::drainPast(OrderDocumentListsState::reloadDebounceMs * 11 / 10 + 300);
    EXPECT_EQ(fake.calls.size(), 1) << "a request during a reload waits for it";
    ASSERT_EQ(fake.pendingOrderLoads.size(), 1u);
    // This one call sets off the rest in turn: the receipts load and finish at once, the first
    // reload ends, and the waiting one starts with its orders. No further quiet period is waited
    // for.
    fake.pendingOrderLoads[0].resolve({});
    EXPECT_EQ(fake.calls, (QStringList{QStringLiteral("orders"), QStringLiteral("receipts"), QStringLiteral("orders")}));
    ASSERT_EQ(fake.pendingOrderLoads.size(), 2u);
    // Ends the second reload with its receipts, the fourth call. No third one follows, as no
    // request is left.
    fake.pendingOrderLoads[1].resolve({});
    EXPECT_EQ(fake.calls.size(), 4);
}

} // namespace OLP_TEST_FILE
