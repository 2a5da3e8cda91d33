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
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

template <class M>
SharedIdMap<M> mapOf(std::vector<std::pair<int, M>> entries)
{
    auto map = std::make_shared<IdMap<M>>();
    for (auto& [id, m] : entries)
        map->insert(id, std::make_shared<M>(m));
    return map;
}

vendors::Vendor vendorRecord(int id, const char* title, const char* type = "")
{
    vendors::Vendor v;
    v.set_id(id);
    v.set_title(title);
    v.set_code(std::string("V") + std::to_string(id));
    v.set_vendor_type(type);
    v.set_active(true);
    return v;
}

vendors::PurchaseOrder orderRecord(int id, int vendorId, qint64 createdSeconds)
{
    vendors::PurchaseOrder o;
    o.set_id(id);
    o.set_vendor_id(vendorId);
    o.set_status("Draft");
    o.set_order_date("2026-12-01");
    o.set_sku_location_id(100);
    o.mutable_created_at()->set_seconds(createdSeconds);
    o.set_active(true);
    return o;
}

std::shared_ptr<UIProduct> product(int id, int skuId, int factor, double cost, bool family = true)
{
    auto p = std::make_shared<UIProduct>(QStringLiteral("C%1").arg(id), QStringLiteral("Product %1").arg(id));
    p->id = id;
    p->cost = cost;
    if (family) {
        products::ProductFamily f;
        f.set_id(1);
        p->family = f;
    }
    auto sku = std::make_shared<products::ProductSku>();
    sku->set_id(skuId);
    sku->set_conversion_factor(factor);
    p->skus.push_back(sku);
    return p;
}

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
    std::vector<int> stockCalls;
    QStringList loads;
    bool writeOk = true;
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
        b.loadVendors = [this]() {
            loads << QStringLiteral("vendors");
            return rx::Future<rx::Unit>::ready({});
        };
        b.upsertVendor = [this](const vendors::Vendor& v) {
            savedVendors.push_back(v);
            return rx::Future<bool>::ready(writeOk);
        };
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
        b.archivePurchase = [this](int id) {
            archivedOrders.push_back(id);
            return rx::Future<bool>::ready(true);
        };
        b.archiveReceipt = [](int) { return rx::Future<bool>::ready(true); };
        b.loadPurchaseRecommendations = [this](int, const QString&) {
            return rx::Future<std::optional<PurchaseRecommendations>>::ready(recommendations);
        };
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
        b.userId = []() { return 42; };
        bloc = std::make_unique<VendorsBloc>(std::move(b));
    }
};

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
    Latest<std::optional<UIVendorPtrList>> filtered(f.bloc->filteredVendors());
    Latest<std::shared_ptr<UIVendor>> selected(f.bloc->selectedVendor());
    f.vendors.add(mapOf<vendors::Vendor>({{1, vendorRecord(1, "Frito Lay")}, {2, vendorRecord(2, "Hidden", "C")}, {3, vendorRecord(3, "Pepsi")}}));
    ASSERT_TRUE(filtered.value && *filtered.value);
    EXPECT_EQ((*filtered.value)->size(), 2u);
    f.bloc->changeVendorsSearchTerm(QStringLiteral("PEP"));
    ASSERT_EQ((*filtered.value)->size(), 1u);
    f.bloc->selectVendor(2);
    EXPECT_FALSE(*selected.value) << "a hidden vendor is never selected";
    f.bloc->selectVendor(3);
    ASSERT_TRUE(*selected.value);

    // An edit works on a copy; a toggled method twice is gone again.
    f.bloc->editVendor(**selected.value);
    f.bloc->changeVendorTitle(QStringLiteral("Pepsi Co"));
    f.bloc->changeVendorMethod(QStringLiteral("Fax"));
    f.bloc->changeVendorMethod(QStringLiteral("Fax"));
    EXPECT_EQ(*(*selected.value)->title, QStringLiteral("Pepsi"));
    EXPECT_TRUE(f.bloc->editingVendor().value()->method.isEmpty());

    // A new vendor: active, both errors, then valid while the old list stays; a new editor
    // starts without the old errors.
    f.bloc->createVendor();
    EXPECT_TRUE(f.bloc->editingVendor().value()->active);
    EXPECT_FALSE(f.bloc->validateVendor());
    EXPECT_EQ(f.bloc->editingVendorErrors().value().size(), 2u);
    f.bloc->changeVendorCode(QStringLiteral(" "));
    f.bloc->changeVendorTitle(QStringLiteral("New"));
    EXPECT_TRUE(f.bloc->validateVendor());
    EXPECT_EQ(f.bloc->editingVendorErrors().value().size(), 2u);
    f.bloc->createVendor();
    EXPECT_TRUE(f.bloc->editingVendorErrors().value().empty());

    // A refused save keeps the edit.
    f.bloc->changeVendorCode(QStringLiteral("N1"));
    f.bloc->changeVendorTitle(QStringLiteral("New"));
    f.writeOk = false;
    bool result = true;
    f.bloc->uploadVendor().then([&result](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    ASSERT_EQ(f.savedVendors.size(), 1u);
    EXPECT_TRUE(f.savedVendors[0].active());
    EXPECT_EQ(*f.bloc->editingVendor().value()->code, QStringLiteral("N1"));
    f.bloc->archiveVendor(3);
    EXPECT_EQ(f.loads, QStringList{QStringLiteral("vendors")}) << "the vendors reload after a failed archive too";
}

TEST(VendorsBloc, ListsAreNewestFirstAndReceiptsFindTheirOrders)
{
    Fixture f;
    f.vendors.add(mapOf<vendors::Vendor>({{1, vendorRecord(1, "Frito Lay")}}));
    f.users.add(mapOf<users::User>({}));
    f.locations.add(mapOf<locations::Location>({}));
    f.orders.add(mapOf<vendors::PurchaseOrder>({{5, orderRecord(5, 1, 1000)}, {6, orderRecord(6, 9, 2000)}}));
    vendors::Receipt withOrder;
    withOrder.set_id(8);
    withOrder.set_purchase_order_id(5);
    withOrder.set_vendor_id(1);
    vendors::Receipt withoutOrder;
    withoutOrder.set_id(9);
    withoutOrder.set_purchase_order_id(77);
    f.receipts.add(mapOf<vendors::Receipt>({{8, withOrder}, {9, withoutOrder}}));
    const auto orders = f.bloc->uiPurchaseOrders().value();
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0]->id, 6);
    EXPECT_FALSE(orders[0]->vendor) << "an unknown vendor id gives none";
    EXPECT_EQ(f.bloc->lastPurchaseOrder().value()->id, 6);
    const auto receipts = f.bloc->uiReceipts().value();
    ASSERT_EQ(receipts.size(), 2u);
    for (const auto& r : receipts)
        EXPECT_EQ(r->purchaseOrder != nullptr, r->id == 8) << r->id;
}

TEST(VendorsBloc, LoadedOrderKeepsUnknownSkusAndItsTotal)
{
    Fixture f;
    auto bySku = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
    bySku->insert(11, product(1, 11, 12, 1.25));
    f.bloc->inProductsBySkuId(bySku);
    vendors::PurchaseOrder answer = orderRecord(5, 1, 1000);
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
    f.bloc->selectPurchaseOrder(order);
    auto shown = f.bloc->editingPurchaseOrder().value();
    ASSERT_EQ(shown, order);
    ASSERT_EQ(shown->items.size(), 2u);
    EXPECT_EQ(shown->items[1]->product->title, QStringLiteral("Unknown"));
    EXPECT_EQ(shown->totalValue, 400);
    EXPECT_EQ(shown->toGrpc().items(1).sku_id(), 99);

    // A failed load leaves nothing being edited.
    f.orderAnswer.reset();
    f.bloc->selectPurchaseOrder(order);
    EXPECT_FALSE(f.bloc->editingPurchaseOrder().value());
}

TEST(VendorsBloc, LineCostsChecksAndTheEditorsTwoSteps)
{
    Fixture f;
    auto warehouse = std::make_shared<UIWarehouse>();
    warehouse->id = 3;
    f.bloc->inCurrentWarehouse(warehouse);
    f.bloc->getLastReceipts();
    EXPECT_FALSE(f.bloc->lastReceiptCostsLoading().value());

    f.bloc->createNewPurchaseOrder(100);
    auto order = f.bloc->currentPurchaseOrder();
    ASSERT_TRUE(order);
    EXPECT_EQ(order->ownerUser->id(), 42);
    EXPECT_EQ(order->status, QStringLiteral("Draft"));

    const auto withLast = product(1, 11, 12, 1.25);
    const auto withoutLast = product(2, 22, 12, 1.25);
    f.bloc->startNewOrderDocumentItem(OrderDocumentType::PurchaseOrder);
    EXPECT_EQ(f.bloc->assignProductToOrderDocumentItem(withLast, *withLast->skus[0])->cost, 275);
    EXPECT_EQ(f.bloc->assignProductToOrderDocumentItem(withoutLast, *withoutLast->skus[0])->cost, 1500);
    EXPECT_EQ(f.bloc->assignProductToOrderDocumentItem(withLast, std::nullopt)->cost, 125);

    // A negative quantity is refused before the document changes; the editor stays open.
    f.bloc->assignProductToOrderDocumentItem(withoutLast, *withoutLast->skus[0]);
    f.bloc->changeOrderDocumentItemQuantity(QStringLiteral("-2"));
    EXPECT_FALSE(f.bloc->validateOrderDocumentItem(OrderDocumentType::PurchaseOrder, nullptr));
    EXPECT_TRUE(order->items.empty());
    f.bloc->changeOrderDocumentItemQuantity(QStringLiteral("2"));
    f.bloc->changeOrderDocumentItemPrice(QStringLiteral("-1"));
    EXPECT_FALSE(f.bloc->validateOrderDocumentItem(OrderDocumentType::PurchaseOrder, nullptr));
    EXPECT_EQ(f.bloc->orderDocumentItemErrors().value(), (std::vector<OrderDocumentItemErrors>{OrderDocumentItemErrors::negativeCost}));
    f.bloc->changeOrderDocumentItemPrice(QStringLiteral("1.50"));
    ASSERT_TRUE(f.bloc->validateOrderDocumentItem(OrderDocumentType::PurchaseOrder, nullptr));
    ASSERT_TRUE(f.bloc->editOrderDocumentItem(OrderDocumentType::PurchaseOrder));
    ASSERT_EQ(order->items.size(), 1u);
    EXPECT_EQ(order->items[0]->cost, 150);
    EXPECT_EQ(order->totalValue, 300);

    // Editing that line again replaces it at the front.
    const auto first = order->items[0];
    f.bloc->startNewOrderDocumentItem(OrderDocumentType::PurchaseOrder);
    f.bloc->assignProductToOrderDocumentItem(withLast, *withLast->skus[0]);
    f.bloc->changeOrderDocumentItemQuantity(QStringLiteral("1"));
    ASSERT_TRUE(f.bloc->validateOrderDocumentItem(OrderDocumentType::PurchaseOrder, nullptr));
    f.bloc->selectOrderDocumentItemToEdit(*first);
    f.bloc->changeOrderDocumentItemQuantity(QStringLiteral("5"));
    ASSERT_TRUE(f.bloc->validateOrderDocumentItem(OrderDocumentType::PurchaseOrder, first));
    ASSERT_EQ(order->items.size(), 2u);
    EXPECT_EQ(order->items[0]->uuid, first->uuid);
    EXPECT_EQ(order->items[0]->qty, 5);
}

TEST(VendorsBloc, CheckboxesSelectAllTwiceAndDeleteDuplicates)
{
    Fixture f;
    f.bloc->createNewReceipt(100);
    auto receipt = f.bloc->currentReceipt();
    EXPECT_TRUE(receipt->active) << "a new receipt is active";
    receipt->items = {std::make_shared<UIReceiptItem>(), std::make_shared<UIReceiptItem>()};
    const auto lines = receipt->items;
    f.bloc->selectAllReceiptsProducts(lines);
    f.bloc->selectAllReceiptsProducts(lines);
    EXPECT_TRUE(f.bloc->selectedReceiptProducts().value().empty());
    EXPECT_FALSE(f.bloc->allReceiptsProductsSelected().value());
    f.bloc->selectReceiptItem(lines[0]);
    f.bloc->selectAllReceiptsProducts(lines);
    EXPECT_EQ(f.bloc->selectedReceiptProducts().value().size(), 3u) << "the checked line is there twice";
    f.bloc->deleteListOrderDocumentItem(f.bloc->selectedReceiptProducts().value(), OrderDocumentType::Receipt);
    EXPECT_TRUE(receipt->items.empty());
}

TEST(VendorsBloc, FailedConfirmationAndCompletionRestoreTheStatus)
{
    Fixture f;
    f.bloc->createNewPurchaseOrder(100);
    auto order = f.bloc->currentPurchaseOrder();
    f.writeOk = false;
    bool ok = true;
    f.bloc->confirmPurchaseOrder().then([&ok](bool r) { ok = r; });
    EXPECT_FALSE(ok);
    EXPECT_EQ(order->status, QStringLiteral("Draft"));
    EXPECT_TRUE(order->saveFailed);
    ASSERT_EQ(f.savedOrders.size(), 1u);
    EXPECT_EQ(f.savedOrders[0].status(), "InProgress");
    EXPECT_TRUE(f.loads.isEmpty()) << "nothing reloads after a refused write";

    f.bloc->createReceiptFromPurchaseOrder(*order);
    auto receipt = f.bloc->currentReceipt();
    f.bloc->completeReceipt();
    EXPECT_EQ(receipt->status, QStringLiteral("Draft"));
    EXPECT_EQ(f.bloc->currentPurchaseOrder(), receipt->purchaseOrder) << "a draft order is shown as the one being edited";

    f.writeOk = true;
    f.bloc->completeReceipt().then([&ok](bool r) { ok = r; });
    EXPECT_TRUE(ok);
    EXPECT_EQ(receipt->status, QStringLiteral("Completed"));
    EXPECT_EQ(f.loads, (QStringList{QStringLiteral("receipts"), QStringLiteral("orders")}));

    f.bloc->archiveDocument(0, OrderDocumentType::PurchaseOrder).then([&ok](bool r) { ok = r; });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(f.archivedOrders.empty()) << "an order never stored is not archived";
}

TEST(VendorsBloc, ASavedNewReceiptLearnsItsStoredIdAndCreationTime)
{
    Fixture f;
    f.bloc->createNewReceipt(100);
    auto receipt = f.bloc->currentReceipt();
    ASSERT_EQ(receipt->id, 0);
    ASSERT_FALSE(receipt->createdAt);
    // The reloaded list holds the stored receipt under the same uuid.
    vendors::Receipt stored;
    stored.set_id(31);
    stored.set_uuid(receipt->uuid.toStdString());
    stored.set_sku_location_id(100);
    stored.mutable_created_at()->set_seconds(1765000000);
    auto list = std::make_shared<IdMap<vendors::Receipt>>();
    list->insert(31, std::make_shared<vendors::Receipt>(stored));
    f.receipts.add(list);
    bool ok = false;
    f.bloc->saveOrderDocument(OrderDocumentType::Receipt).then([&ok](bool r) { ok = r; });
    ASSERT_TRUE(ok);
    EXPECT_EQ(receipt->id, 31) << "completion needs the stored id";
    ASSERT_TRUE(receipt->createdAt);
    EXPECT_EQ(receipt->createdAt->toSecsSinceEpoch(), 1765000000) << "the export heads the receipt with its creation date";
}

TEST(VendorsBloc, RecommendationsDropUnknownAndFamilylessProducts)
{
    Fixture f;
    auto bySku = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
    bySku->insert(11, product(1, 11, 3, 0.333));
    bySku->insert(22, product(2, 22, 1, 1.0, false));
    bySku->insert(33, product(3, 33, 1, 2.0));
    f.bloc->inProductsBySkuId(bySku);
    f.bloc->createNewPurchaseOrder(100);
    PurchaseRecommendations recs(4);
    const int skus[] = {11, 22, 44, 33};
    for (int i = 0; i < 4; ++i) {
        recs[i].set_sku_id(skus[i]);
        recs[i].set_qty(5);
    }
    f.recommendations = recs;
    bool ok = false;
    f.bloc->loadPurchaseRecommendations().then([&ok](bool r) { ok = r; });
    ASSERT_TRUE(ok);
    const auto order = f.bloc->currentPurchaseOrder();
    ASSERT_EQ(order->items.size(), 2u);
    EXPECT_EQ(order->items[0]->cost, 99);
    EXPECT_EQ(order->items[1]->sku->id(), 33);
    f.recommendations.reset();
    f.bloc->loadPurchaseRecommendations().then([&ok](bool r) { ok = r; });
    EXPECT_FALSE(ok);
    EXPECT_EQ(order->items.size(), 2u) << "a failed load leaves the order as it was";
}

TEST(VendorsBloc, ProductStockIsFetchedOncePerProduct)
{
    Fixture f;
    Latest<std::shared_ptr<UIProductStock>> stock(f.bloc->productStock().stream());
    f.bloc->inProducts({product(1, 11, 1, 1.0)});
    f.orders.add(mapOf<vendors::PurchaseOrder>({}));
    f.receipts.add(mapOf<vendors::Receipt>({}));
    f.users.add(mapOf<users::User>({}));
    f.vendors.add(mapOf<vendors::Vendor>({}));
    f.locations.add(mapOf<locations::Location>({}));
    f.bloc->setSelectedProductId(1);
    f.bloc->setSelectedProductId(1);
    QTest::qWait(VendorsBloc::productStockDebounceMs + 60);
    ASSERT_TRUE(stock.value && *stock.value);
    EXPECT_EQ((*stock.value)->facings, 3);
    f.orders.add(mapOf<vendors::PurchaseOrder>({{5, orderRecord(5, 1, 1)}}));
    QTest::qWait(VendorsBloc::productStockDebounceMs + 60);
    EXPECT_EQ(f.stockCalls, std::vector<int>{1}) << "the documents change, the product does not";
    f.bloc->setSelectedProductId(std::nullopt);
    QTest::qWait(VendorsBloc::productStockDebounceMs + 60);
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
    f.bloc->addAssignedProduct(line, product).then([&result](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    ASSERT_EQ(f.savedVendorProducts.size(), 1u);
    EXPECT_EQ(f.savedVendorProducts[0].uuid(), "line-7");
    ASSERT_TRUE(f.savedVendorProducts[0].has_product_id());
    EXPECT_EQ(f.savedVendorProducts[0].product_id().value(), 42);
    EXPECT_EQ(line.product, nullptr) << "a refused assignment does not show as made";
    EXPECT_EQ(line.productId, std::nullopt);

    f.writeOk = true;
    line.product = product;
    line.productId = 42;
    f.bloc->clearAssignedProduct(line).then([&result](bool ok) { result = ok; });
    EXPECT_TRUE(result);
    ASSERT_EQ(f.savedVendorProducts.size(), 2u);
    EXPECT_FALSE(f.savedVendorProducts[1].has_product_id()) << "the line goes without its product";
    EXPECT_EQ(line.productId, std::optional<int>(42)) << "the page shows the change when the saved line comes back";

    f.bloc->deleteVendorProduct(line).then([&result](bool ok) { result = ok; });
    ASSERT_EQ(f.deletedVendorProducts.size(), 1u);
    EXPECT_EQ(f.deletedVendorProducts[0].uuid(), "line-7");
}

} // namespace OLP_TEST_FILE
