// The documents being edited on a stand-in backend: another document resets the line
// editor's errors, a receipt takes an order's lines, the full receipt of a history row
// comes with its order, a new order learns its stored id after the save, the header's
// changes clear the errors, and an archive reloads the lists.
#include <gtest/gtest.h>

#include "blocs/vendors/OrderDocumentsState.h"
#include "models/UIProduct.h"
#include "support/TestPlatform.h"
#include "support/VendorsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Keeps two separate sources for a document: the subjects are the cached lists, while storedOrders
// and storedReceipts answer the loads by id. A test can thus have a document that loads although
// no list shows it.
struct FakeDocumentsBackend {
    rx::BehaviorSubject<SharedIdMap<vendors::Product>> vendorProducts;
    rx::BehaviorSubject<SharedIdMap<vendors::PurchaseOrder>> purchaseOrders;
    rx::BehaviorSubject<SharedIdMap<vendors::Receipt>> receipts;
    rx::BehaviorSubject<SharedIdMap<users::User>> users;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations;
    std::map<int, std::shared_ptr<UIVendor>> vendorsById;
    VendorsById vendorRecords;
    IdMap<vendors::PurchaseOrder> storedOrders;
    IdMap<vendors::Receipt> storedReceipts;
    // One log for loads, saves and archives together, so a test can check their order across
    // kinds.
    QStringList calls;
    int lineResets = 0;
    // Shared by both saves and both archives, and read at the time of the call, so a test can
    // switch it between two calls.
    bool writeOk = true;
    // What the reload of the orders puts into the cache.
    SharedIdMap<vendors::PurchaseOrder> reloadedOrders;

    OrderDocumentsBackend backend()
    {
        OrderDocumentsBackend b;
        b.loadPurchaseOrders = [this]() {
            calls << QStringLiteral("orders");
            // Publishes before the load's future is returned, so whoever continues after the load
            // already finds the new list. While it is null the reload leaves the cache as it was.
            if (reloadedOrders)
                purchaseOrders.add(reloadedOrders);
            return rx::Future<rx::Unit>::ready({});
        };
        b.loadReceipts = [this]() {
            calls << QStringLiteral("receipts");
            return rx::Future<rx::Unit>::ready({});
        };
        b.loadPurchaseOrder = [this](int id) {
            calls << QStringLiteral("order %1").arg(id);
            const auto* found = storedOrders.find(id);
            // The map gives a pointer to a shared pointer, hence the double dereference to copy
            // the record. An id that is not stored gives an empty optional, which the tests use as
            // a failed load.
            return rx::Future<std::optional<vendors::PurchaseOrder>>::ready(found ? std::optional(**found) : std::nullopt);
        };
        b.loadReceipt = [this](int id) {
            calls << QStringLiteral("receipt %1").arg(id);
            const auto* found = storedReceipts.find(id);
            return rx::Future<std::optional<vendors::Receipt>>::ready(found ? std::optional(**found) : std::nullopt);
        };
        // The document is ignored and just the call is logged, so these tests check the order and
        // the answer of a save but not its contents.
        b.upsertPurchaseOrder = [this](const vendors::PurchaseOrder&) {
            calls << QStringLiteral("save order");
            return rx::Future<bool>::ready(writeOk);
        };
        b.upsertReceipt = [this](const vendors::Receipt&) {
            calls << QStringLiteral("save receipt");
            return rx::Future<bool>::ready(writeOk);
        };
        b.archivePurchase = [this](int id) {
            calls << QStringLiteral("archive order %1").arg(id);
            return rx::Future<bool>::ready(writeOk);
        };
        b.archiveReceipt = [this](int id) {
            calls << QStringLiteral("archive receipt %1").arg(id);
            return rx::Future<bool>::ready(writeOk);
        };
        b.loadPurchaseRecommendations = [](int, const QString&) {
            return rx::Future<std::optional<PurchaseRecommendations>>::ready(std::nullopt);
        };
        // The current user. No test publishes a user with this id, yet a new order's owner has to
        // carry it.
        b.userId = []() { return 42; };
        b.vendorProducts = vendorProducts.stream();
        b.purchaseOrders = purchaseOrders;
        b.receipts = receipts;
        b.users = users;
        b.locations = locations;
        b.vendorById = [this](int id) {
            auto it = vendorsById.find(id);
            return it == vendorsById.end() ? nullptr : it->second;
        };
        // Hands out the address of a member, valid as long as the fake lives.
        b.vendorRecords = [this]() { return &vendorRecords; };
        b.resetLineErrors = [this]() { ++lineResets; };
        return b;
    }

    // Makes the order available to a load by id and leaves the cached lists alone.
    void storeOrder(const vendors::PurchaseOrder& order) { storedOrders.insert(order.id(), std::make_shared<const vendors::PurchaseOrder>(order)); }
    void storeReceipt(const vendors::Receipt& receipt) { storedReceipts.insert(receipt.id(), std::make_shared<const vendors::Receipt>(receipt)); }
};

// Vendor 1 and the time 1000 are fixed, and the order has a single line. Its total is left unset,
// so quantity 2 at price 150 has to be added up to 300 by the code under test.
vendors::PurchaseOrder orderWithLine(int id, int skuId, int qty, int price)
{
    auto order = orderRecord(id, 1, 1000);
    auto* item = order.add_items();
    item->set_sku_id(skuId);
    item->set_qty(qty);
    item->set_price(price);
    return order;
}

class OrderDocumentsStateTest : public ::testing::Test {
protected:
    // The documents state already exists when this runs. The vendor still reaches it, because
    // vendorById searches the map at each call and not when the backend is built.
    void SetUp() override
    {
        auto vendor = std::make_shared<UIVendor>();
        vendor->id = 1;
        vendor->title = QStringLiteral("Frito Lay");
        fake.vendorsById.emplace(1, vendor);
        auto bySku = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
        // Links sku 11 to product 1. The stored lines name just a sku, so without this entry a
        // line would have no product to show.
        bySku->insert(11, productWithSku(1, 11, 12, 1.25));
        documents.inProductsBySkuId(bySku);
    }

    TestPlatformScope platform;
    FakeDocumentsBackend fake;
    // Built from the fake, so it must be declared after it. It is also destroyed before the fake,
    // whose members its backend refers to.
    OrderDocumentsState documents{fake.backend()};
};

} // namespace

TEST_F(OrderDocumentsStateTest, AnotherDocumentResetsTheLineErrorsAndShowsNoneWhileItLoads)
{
    fake.storeOrder(orderWithLine(5, 11, 2, 150));
    std::vector<UIPurchaseOrderPtr> shown;
    auto sub = documents.editingPurchaseOrder().listen([&shown](const UIPurchaseOrderPtr& o) { shown.push_back(o); });
    // Has an id and nothing else, like a row picked from a list. The lines come from the stored
    // order.
    auto order = std::make_shared<UIPurchaseOrder>();
    order->id = 5;
    bool ok = false;
    documents.selectPurchaseOrder(order).then([&ok](bool r) { ok = r; });
    EXPECT_TRUE(ok);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], nullptr);
    // The same object that was passed in is shown, filled with the loaded lines, so a caller
    // holding it sees them too.
    EXPECT_EQ(shown[1], order);
    EXPECT_EQ(order->totalValue, 300) << "the total of the lines while the order had none";
    documents.selectReceipt(nullptr);
    documents.getFullReceiptById(9);
    // Three resets for three changes of document: the order, the null receipt and the load of
    // receipt 9. The last one counts although the load finds nothing.
    EXPECT_EQ(fake.lineResets, 3);
    EXPECT_EQ(documents.currentReceipt(), nullptr) << "receipt 9 is not stored";
}

TEST_F(OrderDocumentsStateTest, AReceiptTakesTheLinesOfItsOrder)
{
    documents.createNewReceipt(100);
    // Held for the whole test: the later checks read this same object, so the order's lines have
    // to be put into it and not into a replacement.
    const auto receipt = documents.currentReceipt();
    auto order = std::make_shared<UIPurchaseOrder>();
    order->id = 5;
    order->poNumber = QStringLiteral("1201-5");
    bool ok = true;
    // Order 5 is not stored yet, so its load returns nothing. With ok starting as true, the false
    // must come from the callback.
    documents.setReceiptPurchaseOrder(order).then([&ok](bool r) { ok = r; });
    EXPECT_FALSE(ok) << "a failed load keeps the receipt as it was";
    EXPECT_FALSE(receipt->purchaseOrder);

    fake.storeOrder(orderWithLine(5, 11, 3, 150));
    // Run just to leave errors behind; without them the check at the end could not show that
    // taking the order clears them.
    documents.validateOrderDocument(OrderDocumentType::Receipt);
    ASSERT_TRUE(documents.orderDocumentErrors().value());
    documents.setReceiptPurchaseOrder(order).then([&ok](bool r) { ok = r; });
    EXPECT_TRUE(ok);
    EXPECT_EQ(receipt->purchaseOrder, order);
    EXPECT_EQ(receipt->poNumber, QStringLiteral("1201-5"));
    ASSERT_EQ(receipt->items.size(), 1u);
    // The lines are converted, not shared: the order's line becomes one of receipt type with the
    // quantity 3, and sku 11 leads to product 1.
    EXPECT_EQ(receipt->items[0]->getType(), OrderDocumentItemType::ReceiptItem);
    EXPECT_EQ(receipt->items[0]->qty, 3);
    EXPECT_EQ(receipt->items[0]->product->id, 1);
    EXPECT_EQ(documents.orderDocumentErrors().value(), std::nullopt);
}

TEST_F(OrderDocumentsStateTest, TheFullReceiptOfAHistoryRowComesWithItsOrderAndWarehouse)
{
    users::User owner;
    owner.set_id(7);
    owner.set_name("Pat Buyer");
    // The owner and the warehouse go into the caches, the order and the receipt into the stores.
    // The result has to be joined from both.
    fake.users.add(mapOf<users::User>({{7, owner}}));
    locations::Location warehouse;
    warehouse.set_sku_location_id(100);
    warehouse.set_kind("warehouse");
    warehouse.mutable_warehouse()->set_description("Main warehouse");
    fake.locations.add(mapOf<locations::Location>({{100, warehouse}}));
    auto order = orderWithLine(5, 11, 3, 150);
    order.set_owner_id(7);
    fake.storeOrder(order);
    vendors::Receipt receipt;
    receipt.set_id(9);
    receipt.set_purchase_order_id(5);
    receipt.set_vendor_id(1);
    receipt.set_sku_location_id(100);
    auto* line = receipt.add_items();
    line->set_sku_id(11);
    line->set_qty(3);
    // Differs from the order's price of 150 on purpose for the last check: the line shown must
    // have the receipt's own cost.
    line->set_cost(140);
    fake.storeReceipt(receipt);

    bool ok = false;
    documents.getFullReceiptById(9).then([&ok](bool r) { ok = r; });
    ASSERT_TRUE(ok);
    // The receipt has to come first, since it is what names order 5. Neither list is reloaded for
    // this.
    EXPECT_EQ(fake.calls, (QStringList{QStringLiteral("receipt 9"), QStringLiteral("order 5")}));
    const auto shown = documents.currentReceipt();
    ASSERT_TRUE(shown);
    ASSERT_TRUE(shown->purchaseOrder);
    EXPECT_EQ(shown->purchaseOrder->id, 5);
    ASSERT_TRUE(shown->purchaseOrder->ownerUser);
    EXPECT_EQ(shown->purchaseOrder->ownerUser->name(), "Pat Buyer");
    EXPECT_EQ(shown->skuLocationId, std::optional(100)) << "the warehouse of the cache";
    EXPECT_EQ(shown->vendorPo, QStringLiteral("1-9"));
    ASSERT_TRUE(shown->vendor);
    EXPECT_EQ(shown->vendor->title, QStringLiteral("Frito Lay"));
    ASSERT_EQ(shown->items.size(), 1u);
    EXPECT_EQ(shown->items[0]->cost, 140);
}

TEST_F(OrderDocumentsStateTest, ANewOrderLearnsItsStoredIdAfterTheSaveAndAFailedSaveReloadsNothing)
{
    documents.createNewPurchaseOrder(100);
    // Keeps the object created here. The id learned later has to be written into it, as a
    // replacement in the state would leave this one unchanged.
    const auto order = documents.currentPurchaseOrder();
    EXPECT_EQ(order->ownerUser->id(), 42);
    fake.writeOk = false;
    bool ok = true;
    documents.saveOrderDocument(OrderDocumentType::PurchaseOrder).then([&ok](bool r) { ok = r; });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(order->saveFailed);
    // Just the save is logged: a failure marks the order and starts no load.
    EXPECT_EQ(fake.calls, QStringList{QStringLiteral("save order")});

    auto stored = orderRecord(31, 1, 2000);
    // The stored record has the new order's uuid and its own id 31. The uuid is the one thing
    // linking the two, because the new order has no stored id yet.
    stored.set_uuid(order->uuid.toStdString());
    fake.reloadedOrders = mapOf<vendors::PurchaseOrder>({{31, stored}});
    fake.writeOk = true;
    int published = 0;
    auto sub = documents.editingPurchaseOrder().listen([&published](const UIPurchaseOrderPtr&) { ++published; });
    // Listening may deliver the current order straight away, so the count starts again here and
    // covers the save alone.
    published = 0;
    documents.saveOrderDocument(OrderDocumentType::PurchaseOrder).then([&ok](bool r) { ok = r; });
    EXPECT_TRUE(ok);
    EXPECT_FALSE(order->saveFailed);
    // The first entry is the failed attempt. After the second the receipts reload before the
    // orders, and it is the orders' load that brings in id 31.
    EXPECT_EQ(fake.calls, (QStringList{QStringLiteral("save order"), QStringLiteral("save order"), QStringLiteral("receipts"),
                                       QStringLiteral("orders")}));
    EXPECT_EQ(order->id, 31) << "matched by uuid in the reloaded list";
    EXPECT_EQ(published, 1);
}

TEST_F(OrderDocumentsStateTest, TheHeadersChangesClearTheErrorsAndTheCreationChoicesGoIn)
{
    documents.createNewPurchaseOrder(100);
    // A new document has an empty list of errors, while a change leaves no list at all. The two
    // states differ, so a test for one does not cover the other.
    EXPECT_EQ(documents.orderDocumentErrors().value(), std::vector<OrderDocumentErrors>());
    // The true makes missing lines count. The later call without it passes although no line has
    // been added.
    EXPECT_FALSE(documents.validateOrderDocument(OrderDocumentType::PurchaseOrder, true));
    EXPECT_EQ(documents.orderDocumentErrors().value(),
              (std::vector<OrderDocumentErrors>{OrderDocumentErrors::noItems, OrderDocumentErrors::noVendor, OrderDocumentErrors::noDate}));
    documents.setReceivingDate(OrderDocumentType::PurchaseOrder, QDateTime(QDate(2026, 12, 3), QTime(9, 0)));
    EXPECT_EQ(documents.orderDocumentErrors().value(), std::nullopt);
    // Just the date is kept, in year-month-day form; the time of 9:00 is dropped.
    EXPECT_EQ(documents.currentPurchaseOrder()->orderDate, QStringLiteral("2026-12-03"));

    // The vendor and date are choices held beside the document. They enter it with
    // editItemDocument, which here also replaces the earlier date of 3 December with the 5th.
    documents.setNewDocumentVendor(fake.vendorsById.at(1));
    documents.setNewDocumentDate(QDateTime(QDate(2026, 12, 5), QTime(9, 0)));
    documents.editItemDocument(OrderDocumentType::PurchaseOrder);
    EXPECT_EQ(documents.currentPurchaseOrder()->vendor, fake.vendorsById.at(1));
    EXPECT_EQ(documents.currentPurchaseOrder()->orderDate, QStringLiteral("2026-12-05"));
    EXPECT_TRUE(documents.validateOrderDocument(OrderDocumentType::PurchaseOrder));
    documents.updateNotes(OrderDocumentType::PurchaseOrder, QStringLiteral("rush"), QStringLiteral("VP-9"));
    EXPECT_EQ(documents.currentPurchaseOrder()->vendorPoNumber, QStringLiteral("VP-9"));

    // Changing a header does not create a document: with no receipt being edited the call has no
    // effect.
    documents.setVendor(OrderDocumentType::Receipt, fake.vendorsById.at(1));
    EXPECT_FALSE(documents.currentReceipt()) << "no receipt, nothing to change";
}

TEST_F(OrderDocumentsStateTest, AnArchiveReloadsTheReceiptsThenTheOrdersOnSuccessOnly)
{
    bool ok = true;
    // Id 0 marks a document without a stored id. The answer is false and the backend is not
    // called, as the empty log shows.
    documents.archiveDocument(0, OrderDocumentType::Receipt).then([&ok](bool r) { ok = r; });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(fake.calls.isEmpty()) << "a document never stored is not archived";
    fake.writeOk = false;
    documents.archiveDocument(8, OrderDocumentType::Receipt).then([&ok](bool r) { ok = r; });
    EXPECT_FALSE(ok);
    fake.writeOk = true;
    documents.archiveDocument(5, OrderDocumentType::PurchaseOrder).then([&ok](bool r) { ok = r; });
    EXPECT_TRUE(ok);
    // The failed archive of receipt 8 is followed directly by the next archive, with no loads
    // between them. The reload at the end belongs to order 5.
    EXPECT_EQ(fake.calls, (QStringList{QStringLiteral("archive receipt 8"), QStringLiteral("archive order 5"), QStringLiteral("receipts"),
                                       QStringLiteral("orders")}));
}

} // namespace OLP_TEST_FILE
