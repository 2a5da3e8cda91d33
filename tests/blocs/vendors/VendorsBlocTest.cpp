// The vendors bloc over a stand-in backend: vendors (type "C" hidden, search, selection,
// editor with its errors, a failed save keeping the edit), the document lists newest first,
// loading a document with unknown SKUs kept, new documents, line costs and checks, the
// checkboxes, saves that restore the status after a failure, archive of an unsaved order,
// recommendations, and the product stock fetched once per product.
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "blocs/vendors/VendorsBloc.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "support/EventWaits.h"
#include "support/TestPlatform.h"
#include "support/VendorsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Holds the streams that feed the bloc and the records of what the bloc sends back. Most backend
// functions capture this, so a fixture must stay where it was built. The bloc is declared last and
// is therefore destroyed first, while the subjects and vectors it reaches through the backend
// still exist.
struct Fixture {
    test::TestPlatformScope platform;
    rx::BehaviorSubject<SharedIdMap<vendors::Vendor>> vendors;
    rx::BehaviorSubject<SharedIdMap<vendors::Receipt>> receipts;
    rx::BehaviorSubject<SharedIdMap<users::User>> users;
    rx::BehaviorSubject<SharedIdMap<vendors::PurchaseOrder>> orders;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations;
    rx::BehaviorSubject<SharedIdMap<vendors::Product>> vendorProducts;
    std::vector<vendors::Vendor> savedVendors;
    std::vector<vendors::PurchaseOrder> savedOrders;
    std::vector<vendors::Receipt> savedReceipts;
    std::vector<int> archivedOrders;
    std::vector<vendors::Product> savedVendorProducts;
    std::vector<vendors::Product> deletedVendorProducts;
    // One entry per fetch, so a repeated fetch of the same product would show up as a second
    // entry.
    std::vector<int> stockCalls;
    // The list loads in the order they were asked for; tests compare the whole list, so an extra
    // or a swapped reload fails them.
    QStringList loads;
    // Read when a write happens, not when the fixture is built, so a test can switch between
    // refused and accepted writes midway. The archive functions do not look at it.
    bool writeOk = true;
    // No value is the answer of a failed load, and it is what loadPurchaseOrder gives until a test
    // sets an order.
    std::optional<vendors::PurchaseOrder> orderAnswer;
    std::optional<PurchaseRecommendations> recommendations;
    std::unique_ptr<VendorsBloc> bloc;

    Fixture()
    {
        VendorsBackend b;
        b.vendors = vendors.stream();
        b.receipts = receipts.stream();
        b.users = users.stream();
        b.purchaseOrders = orders.stream();
        b.locations = locations.stream();
        b.vendorProducts = vendorProducts.stream();
        // The loads only leave a note and answer at once; they put nothing on the streams. A test
        // that needs data after a reload has to add it to the subject itself.
        b.loadVendors = [this]() {
            loads << QStringLiteral("vendors");
            return rx::Future<rx::Unit>::ready({});
        };
        b.upsertVendor = [this](const vendors::Vendor& v) {
            savedVendors.push_back(v);
            return rx::Future<bool>::ready(writeOk);
        };
        // Refused whatever writeOk says, which lets a test see what follows a failed archive.
        b.archiveVendor = [](int) { return rx::Future<bool>::ready(false); };
        b.upsertVendorProduct = [this](const vendors::Product& p) {
            savedVendorProducts.push_back(p);
            return rx::Future<bool>::ready(writeOk);
        };
        b.deleteVendorProduct = [this](const vendors::Product& p) {
            deletedVendorProducts.push_back(p);
            return rx::Future<bool>::ready(writeOk);
        };
        b.loadPurchaseOrders = [this]() {
            loads << QStringLiteral("orders");
            return rx::Future<rx::Unit>::ready({});
        };
        b.loadReceipts = [this]() {
            loads << QStringLiteral("receipts");
            return rx::Future<rx::Unit>::ready({});
        };
        b.loadPurchaseOrder = [this](int) { return rx::Future<std::optional<vendors::PurchaseOrder>>::ready(orderAnswer); };
        b.loadReceipt = [](int) { return rx::Future<std::optional<vendors::Receipt>>::ready(std::nullopt); };
        b.upsertPurchaseOrder = [this](const vendors::PurchaseOrder& o) {
            savedOrders.push_back(o);
            return rx::Future<bool>::ready(writeOk);
        };
        b.upsertReceipt = [this](const vendors::Receipt& r) {
            savedReceipts.push_back(r);
            return rx::Future<bool>::ready(writeOk);
        };
        // Accepts every id and records it, so an empty archivedOrders shows that the bloc made no
        // call and not that the call was refused.
        b.archivePurchase = [this](int id) {
            archivedOrders.push_back(id);
            return rx::Future<bool>::ready(true);
        };
        b.archiveReceipt = [](int) { return rx::Future<bool>::ready(true); };
        b.loadPurchaseRecommendations = [this](int, const QString&) {
            return rx::Future<std::optional<PurchaseRecommendations>>::ready(recommendations);
        };
        // Whatever id is asked for, SKU 11 has a last cost of 275 cents and no other SKU has one;
        // the line cost test builds on this difference.
        b.loadLastReceiptCosts = [](int) {
            LastReceiptCosts costs(1);
            costs[0].set_sku_id(11);
            costs[0].set_cost(275);
            return rx::Future<std::optional<LastReceiptCosts>>::ready(costs);
        };
        b.getProductStock = [this](int id) {
            stockCalls.push_back(id);
            products::ProductStock stock;
            stock.set_facings(3);
            return rx::Future<std::optional<products::ProductStock>>::ready(stock);
        };
        // The user id that a new order's ownerUser is expected to carry.
        b.userId = []() { return 42; };
        // The backend is moved into the bloc, so every function and stream has to be set before
        // this line.
        bloc = std::make_unique<VendorsBloc>(std::move(b));
    }
};

// Keeps the last value of a stream and counts the deliveries. The listener captures this, so an
// object must not be moved or copied while it listens. The subscription is the last member: value
// and count are ready before the first delivery, and listening ends before they are destroyed.
template <class T>
struct Latest {
    std::optional<T> value;
    int count = 0;
    rx::Subscription sub;
    explicit Latest(const rx::Stream<T>& s)
    {
        sub = s.listen([this](const T& v) {
            value = v;
            ++count;
        });
    }
};

} // namespace

TEST(VendorsBloc, VendorsHideTypeCSearchSelectAndEdit)
{
    Fixture f;
    Latest<std::optional<UIVendorPtrList>> filtered(f.bloc->vendorList().filteredVendors());
    Latest<std::shared_ptr<UIVendor>> selected(f.bloc->vendorList().selectedVendor());
    f.vendors.add(mapOf<vendors::Vendor>({{1, vendorRecord(1, "Frito Lay")}, {2, vendorRecord(2, "Hidden", "C")}, {3, vendorRecord(3, "Pepsi")}}));
    // Two levels: the outer optional says that the stream has delivered something, the inner one
    // that there is a vendor list in it.
    ASSERT_TRUE(filtered.value && *filtered.value);
    EXPECT_EQ((*filtered.value)->size(), 2u);
    f.bloc->vendorList().changeVendorsSearchTerm(QStringLiteral("PEP"));
    ASSERT_EQ((*filtered.value)->size(), 1u);
    // Vendor 2 is in the backend's map, but its type "C" keeps it out of the list that the
    // selection goes by.
    f.bloc->vendorList().selectVendor(2);
    EXPECT_FALSE(*selected.value) << "a hidden vendor is never selected";
    f.bloc->vendorList().selectVendor(3);
    ASSERT_TRUE(*selected.value);

    // An edit works on a copy; a toggled method twice is gone again.
    f.bloc->vendorEditor().editVendor(**selected.value);
    f.bloc->vendorEditor().changeVendorTitle(QStringLiteral("Pepsi Co"));
    f.bloc->vendorEditor().changeVendorMethod(QStringLiteral("Fax"));
    f.bloc->vendorEditor().changeVendorMethod(QStringLiteral("Fax"));
    EXPECT_EQ(*(*selected.value)->title, QStringLiteral("Pepsi"));
    EXPECT_TRUE(f.bloc->vendorEditor().editingVendor().value()->method.isEmpty());

    // A new vendor: active, both errors, then valid while the old list stays; a new editor
    // starts without the old errors.
    f.bloc->vendorEditor().createVendor();
    EXPECT_TRUE(f.bloc->vendorEditor().editingVendor().value()->active);
    EXPECT_FALSE(f.bloc->vendorEditor().validateVendor());
    EXPECT_EQ(f.bloc->vendorEditor().editingVendorErrors().value().size(), 2u);
    // A single blank is enough for the code, as only an empty one is an error.
    f.bloc->vendorEditor().changeVendorCode(QStringLiteral(" "));
    f.bloc->vendorEditor().changeVendorTitle(QStringLiteral("New"));
    EXPECT_TRUE(f.bloc->vendorEditor().validateVendor());
    // The published errors are still those of the failed check, so whether the form is valid has
    // to be read from the return value of validateVendor.
    EXPECT_EQ(f.bloc->vendorEditor().editingVendorErrors().value().size(), 2u);
    f.bloc->vendorEditor().createVendor();
    EXPECT_TRUE(f.bloc->vendorEditor().editingVendorErrors().value().empty());

    // A refused save keeps the edit.
    f.bloc->vendorEditor().changeVendorCode(QStringLiteral("N1"));
    f.bloc->vendorEditor().changeVendorTitle(QStringLiteral("New"));
    f.writeOk = false;
    bool result = true;
    f.bloc->vendorEditor().uploadVendor().then([&result](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    // The vendor did reach the backend, so the false result is the backend's refusal and not an
    // error of the form.
    ASSERT_EQ(f.savedVendors.size(), 1u);
    EXPECT_TRUE(f.savedVendors[0].active());
    EXPECT_EQ(*f.bloc->vendorEditor().editingVendor().value()->code, QStringLiteral("N1"));
    f.bloc->vendorEditor().archiveVendor(3);
    // There is exactly one load: the refused save before it triggered none, so this one belongs to
    // the archive.
    EXPECT_EQ(f.loads, QStringList{QStringLiteral("vendors")}) << "the vendors reload after a failed archive too";
}

TEST(VendorsBloc, ListsAreNewestFirstAndReceiptsFindTheirOrders)
{
    Fixture f;
    f.vendors.add(mapOf<vendors::Vendor>({{1, vendorRecord(1, "Frito Lay")}}));
    // Empty maps are added so that these streams have delivered a value: loaded, but with nothing
    // in it.
    f.users.add(mapOf<users::User>({}));
    f.locations.add(mapOf<locations::Location>({}));
    // Order 5 belongs to the loaded vendor 1; order 6 names vendor 9, which is not in the map, and
    // is still listed.
    f.orders.add(mapOf<vendors::PurchaseOrder>({{5, orderRecord(5, 1, 1000)}, {6, orderRecord(6, 9, 2000)}}));
    // Receipt 8 points to the loaded order 5, while receipt 9 points to order 77, which does not
    // exist.
    vendors::Receipt withOrder;
    withOrder.set_id(8);
    withOrder.set_purchase_order_id(5);
    withOrder.set_vendor_id(1);
    vendors::Receipt withoutOrder;
    withoutOrder.set_id(9);
    withoutOrder.set_purchase_order_id(77);
    f.receipts.add(mapOf<vendors::Receipt>({{8, withOrder}, {9, withoutOrder}}));
    const auto orders = f.bloc->documentLists().uiPurchaseOrders().value();
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0]->id, 6);
    EXPECT_FALSE(orders[0]->vendor) << "an unknown vendor id gives none";
    // The last order is the head of the same newest-first list.
    EXPECT_EQ(f.bloc->documentLists().lastPurchaseOrder().value()->id, 6);
    const auto receipts = f.bloc->documentLists().uiReceipts().value();
    ASSERT_EQ(receipts.size(), 2u);
    // Both receipts stay in the list; one whose order cannot be found just has a null
    // purchaseOrder.
    for (const auto& r : receipts)
        EXPECT_EQ(r->purchaseOrder != nullptr, r->id == 8) << r->id;
}

TEST(VendorsBloc, LoadedOrderKeepsUnknownSkusAndItsTotal)
{
    Fixture f;
    auto bySku = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
    bySku->insert(11, productWithSku(1, 11, 12, 1.25));
    // The products are handed over before the order is selected, because the loaded lines find
    // their product by SKU id.
    f.bloc->documents().inProductsBySkuId(bySku);
    vendors::PurchaseOrder answer = orderRecord(5, 1, 1000);
    // add_items returns a pointer to an item that the answer owns, so nothing has to be freed
    // here.
    auto* known = answer.add_items();
    known->set_sku_id(11);
    known->set_qty(2);
    known->set_price(150);
    auto* unknown = answer.add_items();
    unknown->set_sku_id(99);
    unknown->set_qty(1);
    unknown->set_price(100);
    f.orderAnswer = answer;
    auto order = std::make_shared<UIPurchaseOrder>();
    order->id = 5;
    f.bloc->documents().selectPurchaseOrder(order);
    auto shown = f.bloc->documents().editingPurchaseOrder().value();
    // The very object that was selected is filled with the loaded lines, so whoever already holds
    // it sees them too.
    ASSERT_EQ(shown, order);
    ASSERT_EQ(shown->items.size(), 2u);
    EXPECT_EQ(shown->items[1]->product->title, QStringLiteral("Unknown"));
    // 2 x 150 + 1 x 100 = 400 cents: the line with the unknown SKU counts in the total like any
    // other.
    EXPECT_EQ(shown->totalValue, 400);
    EXPECT_EQ(shown->toGrpc().items(1).sku_id(), 99);

    // A failed load leaves nothing being edited.
    f.orderAnswer.reset();
    // The same order is selected again, but now the load answers with no value; the order shown
    // before must not stay open.
    f.bloc->documents().selectPurchaseOrder(order);
    EXPECT_FALSE(f.bloc->documents().editingPurchaseOrder().value());
}

TEST(VendorsBloc, LineCostsChecksAndTheEditorsTwoSteps)
{
    Fixture f;
    auto warehouse = std::make_shared<UIWarehouse>();
    warehouse->id = 3;
    f.bloc->receiptCosts().inCurrentWarehouse(warehouse);
    // The warehouse is set before the costs are asked for. The answer is ready at once, so loading
    // is already over on the next line.
    f.bloc->receiptCosts().getLastReceipts();
    EXPECT_FALSE(f.bloc->receiptCosts().lastReceiptCostsLoading().value());

    f.bloc->documents().createNewPurchaseOrder(100);
    auto order = f.bloc->documents().currentPurchaseOrder();
    ASSERT_TRUE(order);
    // The owner comes from the backend's userId function.
    EXPECT_EQ(order->ownerUser->id(), 42);
    EXPECT_EQ(order->status, QStringLiteral("Draft"));

    // Both products have the same price and factor and differ in their SKU id, so a different line
    // cost can only come from the last receipt costs.
    const auto withLast = productWithSku(1, 11, 12, 1.25);
    const auto withoutLast = productWithSku(2, 22, 12, 1.25);
    f.bloc->lineEditor().startNewOrderDocumentItem(OrderDocumentType::PurchaseOrder);
    // The three ways to a cost: SKU 11 has a last receipt cost, 275. SKU 22 has none, so price
    // times factor is used, 1.25 x 12 = 1500 cents. Without a SKU the factor is 1 and no last cost
    // can be looked up, which leaves 125, although this is the product whose SKU has one.
    EXPECT_EQ(f.bloc->lineEditor().assignProductToOrderDocumentItem(withLast, *withLast->skus[0])->cost, 275);
    EXPECT_EQ(f.bloc->lineEditor().assignProductToOrderDocumentItem(withoutLast, *withoutLast->skus[0])->cost, 1500);
    EXPECT_EQ(f.bloc->lineEditor().assignProductToOrderDocumentItem(withLast, std::nullopt)->cost, 125);

    // A negative quantity is refused before the document changes; the editor stays open.
    f.bloc->lineEditor().assignProductToOrderDocumentItem(withoutLast, *withoutLast->skus[0]);
    f.bloc->lineEditor().changeOrderDocumentItemQuantity(QStringLiteral("-2"));
    // The second argument is the line to be replaced; nullptr means that the line is new.
    EXPECT_FALSE(f.bloc->lineEditor().validateOrderDocumentItem(OrderDocumentType::PurchaseOrder, nullptr));
    EXPECT_TRUE(order->items.empty());
    f.bloc->lineEditor().changeOrderDocumentItemQuantity(QStringLiteral("2"));
    // "-1" is a readable cost of -100 cents, so the editor takes it and the check reports
    // negativeCost, not noCost.
    f.bloc->lineEditor().changeOrderDocumentItemPrice(QStringLiteral("-1"));
    EXPECT_FALSE(f.bloc->lineEditor().validateOrderDocumentItem(OrderDocumentType::PurchaseOrder, nullptr));
    EXPECT_EQ(f.bloc->lineEditor().orderDocumentItemErrors().value(), (std::vector<OrderDocumentItemErrors>{OrderDocumentItemErrors::negativeCost}));
    f.bloc->lineEditor().changeOrderDocumentItemPrice(QStringLiteral("1.50"));
    ASSERT_TRUE(f.bloc->lineEditor().validateOrderDocumentItem(OrderDocumentType::PurchaseOrder, nullptr));
    // A passed check has already put the line into the order, as the second line further down
    // shows: it gets there without this call. This second step must therefore not add the line
    // again, hence the size of 1 below.
    ASSERT_TRUE(f.bloc->lineEditor().editOrderDocumentItem(OrderDocumentType::PurchaseOrder));
    ASSERT_EQ(order->items.size(), 1u);
    // "1.50" is 150 cents, and with quantity 2 the order's total becomes 300.
    EXPECT_EQ(order->items[0]->cost, 150);
    EXPECT_EQ(order->totalValue, 300);

    // Editing that line again replaces it at the front.
    const auto first = order->items[0];
    f.bloc->lineEditor().startNewOrderDocumentItem(OrderDocumentType::PurchaseOrder);
    f.bloc->lineEditor().assignProductToOrderDocumentItem(withLast, *withLast->skus[0]);
    f.bloc->lineEditor().changeOrderDocumentItemQuantity(QStringLiteral("1"));
    // Only the check is called for this line, and it is enough to bring the order to two lines.
    ASSERT_TRUE(f.bloc->lineEditor().validateOrderDocumentItem(OrderDocumentType::PurchaseOrder, nullptr));
    f.bloc->lineEditor().selectOrderDocumentItemToEdit(*first);
    f.bloc->lineEditor().changeOrderDocumentItemQuantity(QStringLiteral("5"));
    // Passing the old line makes this a replacement, so the order still has two lines afterwards
    // and not three.
    ASSERT_TRUE(f.bloc->lineEditor().validateOrderDocumentItem(OrderDocumentType::PurchaseOrder, first));
    ASSERT_EQ(order->items.size(), 2u);
    // The edited line keeps the uuid of the one it replaces; that is what marks it as the same
    // line.
    EXPECT_EQ(order->items[0]->uuid, first->uuid);
    EXPECT_EQ(order->items[0]->qty, 5);
}

TEST(VendorsBloc, CheckboxesSelectAllTwiceAndDeleteDuplicates)
{
    Fixture f;
    f.bloc->documents().createNewReceipt(100);
    auto receipt = f.bloc->documents().currentReceipt();
    EXPECT_TRUE(receipt->active) << "a new receipt is active";
    receipt->items = {std::make_shared<UIReceiptItem>(), std::make_shared<UIReceiptItem>()};
    // A copy of the list of pointers, which stays complete when lines are later removed from the
    // receipt.
    const auto lines = receipt->items;
    f.bloc->receiptLineSelection().selectAllReceiptsProducts(lines);
    // With everything already checked, the second call unchecks all of it, so it works as a
    // switch.
    f.bloc->receiptLineSelection().selectAllReceiptsProducts(lines);
    EXPECT_TRUE(f.bloc->receiptLineSelection().selectedReceiptProducts().value().empty());
    EXPECT_FALSE(f.bloc->receiptLineSelection().allReceiptsProductsSelected().value());
    f.bloc->receiptLineSelection().selectReceiptItem(lines[0]);
    // One of the two lines is already checked, so this is not yet "all": both lines are appended
    // to the one there, 1 + 2 = 3 entries.
    f.bloc->receiptLineSelection().selectAllReceiptsProducts(lines);
    EXPECT_EQ(f.bloc->receiptLineSelection().selectedReceiptProducts().value().size(), 3u) << "the checked line is there twice";
    // The list names one line twice, so the removal has to cope with an entry whose line is
    // already gone.
    f.bloc->lineEditor().deleteListOrderDocumentItem(f.bloc->receiptLineSelection().selectedReceiptProducts().value(), OrderDocumentType::Receipt);
    EXPECT_TRUE(receipt->items.empty());
}

TEST(VendorsBloc, FailedConfirmationAndCompletionRestoreTheStatus)
{
    Fixture f;
    f.bloc->documents().createNewPurchaseOrder(100);
    auto order = f.bloc->documents().currentPurchaseOrder();
    f.writeOk = false;
    bool ok = true;
    // The order is sent with its new status, as savedOrders shows, and only the refusal puts
    // "Draft" back. The status therefore changes before the write, and every failed write has to
    // undo it.
    f.bloc->documents().confirmPurchaseOrder().then([&ok](bool r) { ok = r; });
    EXPECT_FALSE(ok);
    EXPECT_EQ(order->status, QStringLiteral("Draft"));
    EXPECT_TRUE(order->saveFailed);
    ASSERT_EQ(f.savedOrders.size(), 1u);
    EXPECT_EQ(f.savedOrders[0].status(), "InProgress");
    EXPECT_TRUE(f.loads.isEmpty()) << "nothing reloads after a refused write";

    // The confirmation failed, so the receipt is made from an order that is still a draft.
    f.bloc->documents().createReceiptFromPurchaseOrder(*order);
    auto receipt = f.bloc->documents().currentReceipt();
    // writeOk is still false, so this completion is refused as well and the receipt falls back to
    // "Draft".
    f.bloc->documents().completeReceipt();
    EXPECT_EQ(receipt->status, QStringLiteral("Draft"));
    EXPECT_EQ(f.bloc->documents().currentPurchaseOrder(), receipt->purchaseOrder) << "a draft order is shown as the one being edited";

    f.writeOk = true;
    // The same receipt is completed on a second try, so a failed attempt does not block a later
    // one.
    f.bloc->documents().completeReceipt().then([&ok](bool r) { ok = r; });
    EXPECT_TRUE(ok);
    EXPECT_EQ(receipt->status, QStringLiteral("Completed"));
    // The receipts reload before the orders. These are the only loads in the test, so the refused
    // completion did not trigger any either.
    EXPECT_EQ(f.loads, (QStringList{QStringLiteral("receipts"), QStringLiteral("orders")}));

    // Id 0 is that of a document which was never stored. The backend would accept any archive, so
    // the false answer comes from the bloc itself.
    f.bloc->documents().archiveDocument(0, OrderDocumentType::PurchaseOrder).then([&ok](bool r) { ok = r; });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(f.archivedOrders.empty()) << "an order never stored is not archived";
}

TEST(VendorsBloc, ASavedNewReceiptLearnsItsStoredIdAndCreationTime)
{
    Fixture f;
    f.bloc->documents().createNewReceipt(100);
    auto receipt = f.bloc->documents().currentReceipt();
    // Both are checked as unset beforehand, so the values found after the save must come from the
    // stored receipt.
    ASSERT_EQ(receipt->id, 0);
    ASSERT_FALSE(receipt->createdAt);
    // The reloaded list holds the stored receipt under the same uuid.
    vendors::Receipt stored;
    stored.set_id(31);
    // The uuid is the only link between the two: the edited receipt still has id 0, the stored one
    // has 31.
    stored.set_uuid(receipt->uuid.toStdString());
    stored.set_sku_location_id(100);
    stored.mutable_created_at()->set_seconds(1765000000);
    auto list = std::make_shared<IdMap<vendors::Receipt>>();
    list->insert(31, std::make_shared<vendors::Receipt>(stored));
    // The stored receipt is added before the save because the fixture's loadReceipts delivers no
    // data; the bloc has to find it in the list it already holds.
    f.receipts.add(list);
    bool ok = false;
    f.bloc->documents().saveOrderDocument(OrderDocumentType::Receipt).then([&ok](bool r) { ok = r; });
    ASSERT_TRUE(ok);
    EXPECT_EQ(receipt->id, 31) << "completion needs the stored id";
    ASSERT_TRUE(receipt->createdAt);
    EXPECT_EQ(receipt->createdAt->toSecsSinceEpoch(), 1765000000) << "the export heads the receipt with its creation date";
}

TEST(VendorsBloc, RecommendationsDropUnknownAndFamilylessProducts)
{
    Fixture f;
    auto bySku = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
    bySku->insert(11, productWithSku(1, 11, 3, 0.333));
    // The false sets this product apart from the other two: it is the one without a family, and
    // its recommendation is dropped although the SKU is known.
    bySku->insert(22, productWithSku(2, 22, 1, 1.0, false));
    bySku->insert(33, productWithSku(3, 33, 1, 2.0));
    f.bloc->documents().inProductsBySkuId(bySku);
    f.bloc->documents().createNewPurchaseOrder(100);
    PurchaseRecommendations recs(4);
    // SKU 44 is not among the products and 22 has no family, so 11 and 33 remain, in the order in
    // which they were recommended.
    const int skus[] = {11, 22, 44, 33};
    for (int i = 0; i < 4; ++i) {
        recs[i].set_sku_id(skus[i]);
        recs[i].set_qty(5);
    }
    f.recommendations = recs;
    bool ok = false;
    f.bloc->documents().loadPurchaseRecommendations().then([&ok](bool r) { ok = r; });
    ASSERT_TRUE(ok);
    const auto order = f.bloc->documents().currentPurchaseOrder();
    ASSERT_EQ(order->items.size(), 2u);
    // 0.333 x 3 gives 99.9 cents, cut off to 99. SKU 11 has a last receipt cost in the fixture,
    // but no costs were loaded in this test.
    EXPECT_EQ(order->items[0]->cost, 99);
    EXPECT_EQ(order->items[1]->sku->id(), 33);
    // Without a value the load counts as failed: the result is false, and the two lines from
    // before are neither cleared nor doubled.
    f.recommendations.reset();
    f.bloc->documents().loadPurchaseRecommendations().then([&ok](bool r) { ok = r; });
    EXPECT_FALSE(ok);
    EXPECT_EQ(order->items.size(), 2u) << "a failed load leaves the order as it was";
}

TEST(VendorsBloc, ProductStockIsFetchedOncePerProduct)
{
    Fixture f;
    Latest<std::shared_ptr<UIProductStock>> stock(f.bloc->productStock().productStock().stream());
    f.bloc->productStock().inProducts({productWithSku(1, 11, 1, 1.0)});
    // Every document stream gets a first value, even an empty one, so that later changes to the
    // orders can be told from the first load.
    f.orders.add(mapOf<vendors::PurchaseOrder>({}));
    f.receipts.add(mapOf<vendors::Receipt>({}));
    f.users.add(mapOf<users::User>({}));
    f.vendors.add(mapOf<vendors::Vendor>({}));
    f.locations.add(mapOf<locations::Location>({}));
    f.bloc->productStock().setSelectedProductId(1);
    // Selected twice in a row within the debounce time, which must still lead to a single fetch.
    f.bloc->productStock().setSelectedProductId(1);
    // The wait goes 60 ms past the debounce time, because nothing is fetched before it has run
    // out.
    olp::test::drainPast(ProductStockState::productStockDebounceMs + 60);
    ASSERT_TRUE(stock.value && *stock.value);
    EXPECT_EQ((*stock.value)->facings, 3);
    // A new order makes the stock be worked out anew, but the stock fetched earlier for product 1
    // has to be used again.
    f.orders.add(mapOf<vendors::PurchaseOrder>({{5, orderRecord(5, 1, 1)}}));
    olp::test::drainPast(ProductStockState::productStockDebounceMs + 60);
    EXPECT_EQ(f.stockCalls, std::vector<int>{1}) << "the documents change, the product does not";
    // Taking the selection away also goes through the debounce, hence the wait before the null
    // stock is checked.
    f.bloc->productStock().setSelectedProductId(std::nullopt);
    olp::test::drainPast(ProductStockState::productStockDebounceMs + 60);
    EXPECT_FALSE(*stock.value);
}

TEST(VendorsBloc, AssigningUnassigningAndDeletingAVendorsLineSendTheLineAndARefusalLeavesItAsItWas)
{
    Fixture f;
    VendorProduct line;
    line.uuid = QStringLiteral("line-7");
    line.title = QStringLiteral("Chips case");
    line.vendorCode = QStringLiteral("VC-5000");
    auto product = std::make_shared<UIProduct>(QStringLiteral("C-1"), QStringLiteral("Chips"));
    product->id = 42;

    f.writeOk = false;
    bool result = true;
    f.bloc->vendorProducts().addAssignedProduct(line, product).then([&result](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    // The refused assignment was sent with product 42, though the line passed in stays without it:
    // the product is put on a copy.
    ASSERT_EQ(f.savedVendorProducts.size(), 1u);
    EXPECT_EQ(f.savedVendorProducts[0].uuid(), "line-7");
    ASSERT_TRUE(f.savedVendorProducts[0].has_product_id());
    EXPECT_EQ(f.savedVendorProducts[0].product_id().value(), 42);
    EXPECT_EQ(line.product, nullptr) << "a refused assignment does not show as made";
    EXPECT_EQ(line.productId, std::nullopt);

    f.writeOk = true;
    // The test puts the product on the line itself, since the refused call left it empty and the
    // unassigning needs something to take away.
    line.product = product;
    line.productId = 42;
    f.bloc->vendorProducts().clearAssignedProduct(line).then([&result](bool ok) { result = ok; });
    EXPECT_TRUE(result);
    ASSERT_EQ(f.savedVendorProducts.size(), 2u);
    EXPECT_FALSE(f.savedVendorProducts[1].has_product_id()) << "the line goes without its product";
    // Even an accepted save does not touch the line that was passed in, so its own product id
    // stays 42 while the sent copy has none.
    EXPECT_EQ(line.productId, std::optional<int>(42)) << "the page shows the change when the saved line comes back";

    f.bloc->vendorProducts().deleteVendorProduct(line).then([&result](bool ok) { result = ok; });
    // Deleting has its own backend call and is not a save with a mark on it; the uuid tells which
    // line is meant.
    ASSERT_EQ(f.deletedVendorProducts.size(), 1u);
    EXPECT_EQ(f.deletedVendorProducts[0].uuid(), "line-7");
}

} // namespace OLP_TEST_FILE
