// The vendors bloc against the stand-in backend: the demo vendors (type "C" hidden) and a
// vendor added; an order at the main warehouse filled from the recommendations, saved,
// confirmed and received into a completed receipt that raises the stock; a completed
// receipt with its discount line read back; a refused confirmation that keeps the draft;
// and the stock of one product fetched once.
#include <QTest>

#include "blocs/vendors/VendorsBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Full gRPC paths, used to script a refusal and to pick calls out of the server's record; a
// misspelt one would match nothing.
const std::string kUpsertPurchaseOrder = "/vendors.VendorsService/UpsertPurchaseOrder";
const std::string kGetProductStock = "/products.ProductsService/GetProductStock";

// Turns the cached messages into page products, keyed by SKU id or by product id. A null cache
// gives an empty map, not a null one. When a list is passed, each product is added to it once,
// however many SKUs it has.
ProductsBySku productsFrom(const SharedIdMap<products::Product>& cache, bool bySku, UIProductPtrList* list = nullptr)
{
    auto map = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
    if (!cache)
        return map;
    for (const auto& [id, message] : *cache) {
        products::ProductFamily family;
        // Only the id of the family is known from the product message, so the rest of it stays
        // unset.
        family.set_id(message->product_family_id());
        auto product = std::make_shared<UIProduct>(UIProduct::fromGrpc(*message, family));
        if (list)
            list->push_back(product);
        if (bySku) {
            // All SKUs of a product point to the same object: one with a piece and a case SKU gets
            // two entries but is a single product.
            for (const auto& sku : message->skus())
                map->insert(sku.id(), product);
        } else {
            map->insert(id, product);
        }
    }
    return map;
}

// Keeps the newest value of a stream, so a test can poll for it. The listener holds the address of
// this object, which therefore has to stay where it was created, neither copied nor moved, while
// values can still arrive.
template <class T>
struct Latest {
    std::optional<T> value;
    rx::Subscription sub;
    explicit Latest(const rx::Stream<T>& s)
    {
        sub = s.listen([this](const T& v) { value = v; });
    }
};

} // namespace

class VendorsBlocRoadsTest : public FieldCallsFixture {
protected:
    // The order matters: the client's data is loaded first, since the products handed to the bloc
    // are built from its caches, and the call record is emptied last.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        bool loaded = false;
        Ridozudo::instance().loadData().then([&loaded](const rx::Unit&) { loaded = true; });
        ASSERT_TRUE(waitUntil([&loaded] { return loaded; }));
        bloc = std::make_shared<VendorsBloc>(VendorsBackend::ridozudo());
        const auto& client = Ridozudo::instance();
        UIProductPtrList list;
        // This call also fills the list, so it has to come before the list is handed to the stock
        // part, which then shares its product objects with the SKU map.
        bloc->documents().inProductsBySkuId(productsFrom(client.products.valueOr(nullptr), true, &list));
        bloc->documents().inProductsById(productsFrom(client.products.valueOr(nullptr), false));
        bloc->productStock().inProducts(list);
        // The bloc fills its lists on its own time; the tests read both without checking, so they
        // have to be there first.
        ASSERT_TRUE(waitUntil([this] { return bloc->vendorList().vendors().hasValue() && bloc->documentLists().uiPurchaseOrders().hasValue(); }));
        // Forgets the calls made while loading, so that a test counts only those it causes.
        server().clearCalls();
    }

    // Null when no warehouse has the code; the tests assert the result before using it.
    std::shared_ptr<UIWarehouse> mainWarehouse() const
    {
        for (const auto& [id, location] : *Ridozudo::instance().locationsBySkuLocationId.value())
            if (location->has_warehouse() && location->warehouse().code() == "WH-MAIN")
                return std::make_shared<UIWarehouse>(UIWarehouse::fromGrpc(*location));
        return nullptr;
    }

    // The amount on the location's line for the SKU, or -1 when there is no such line, which keeps
    // "not stocked" apart from a line that stands at 0.
    int stockOf(int skuLocationId, int skuId) const
    {
        bool done = false;
        int amount = -1;
        Ridozudo::instance().getLocationsInventory({skuLocationId}).then([&](const auto& answer) {
            if (answer)
                for (const auto& location : *answer)
                    for (const auto& line : location.inventory())
                        if (line.sku_id() == skuId)
                            amount = line.amount();
            done = true;
        });
        // EXPECT and not ASSERT, as a fatal assertion cannot return from a function that gives
        // back an int.
        EXPECT_TRUE(waitUntil([&done] { return done; }));
        return amount;
    }

    // The warehouse's stock of a product: pieces and cost per piece.
    std::optional<locations::WarehouseStockItem> warehouseStockOf(int warehouseId, int productId) const
    {
        const auto answer = await(Ridozudo::instance().loadWarehouseStock(warehouseId, QStringLiteral("2024-01-15")));
        if (answer)
            for (const auto& item : *answer)
                if (item.product_id() == productId)
                    return item;
        return std::nullopt;
    }

    std::shared_ptr<VendorsBloc> bloc;
};

TEST_F(VendorsBlocRoadsTest, ReceivedCasesAddTheirPiecesAtTheCostOfAPiece)
{
    const auto warehouse = mainWarehouse();
    ASSERT_TRUE(warehouse);
    bloc->receiptCosts().inCurrentWarehouse(warehouse);
    UIPurchaseOrderPtr order;
    // Chosen by its id in the demo data; the assertions that follow make sure it still has a line
    // sold by the package.
    for (const auto& o : bloc->documentLists().uiPurchaseOrders().value())
        if (o->id == 2)
            order = o;
    ASSERT_TRUE(order) << "the demo's confirmed order of cases";
    ASSERT_TRUE(await(bloc->documents().selectPurchaseOrder(order)));
    // Read again after the selection: the lines are taken from the document now open, not from the
    // entry in the list.
    order = bloc->documents().currentPurchaseOrder();
    ASSERT_FALSE(order->items.empty());
    const auto line = order->items.front();
    ASSERT_TRUE(line->sku && line->product);
    const int factor = line->sku->conversion_factor();
    ASSERT_GT(factor, 1) << "the order's line is of a package";
    const auto before = warehouseStockOf(warehouse->id, line->product->id);
    // No stock item yet counts as 0 pieces.
    const int piecesBefore = before ? before->current_amount() : 0;

    bloc->documents().createReceiptFromPurchaseOrder(*order);
    const auto receipt = bloc->documents().currentReceipt();
    int cases = 0;
    int caseCost = 0;
    for (const auto& item : receipt->items)
        if (item->product && item->product->id == line->product->id) {
            // Converts each line to cases of the order's SKU, since a receipt line may be in
            // another unit. With 12 to a case, 2 cases give 2 * 12 / 12 = 2, and 24 single pieces
            // give 24 * 1 / 12 = 2 as well.
            cases += item->qty.value_or(0) * item->sku->conversion_factor() / factor;
            caseCost = item->cost.value_or(0);
        }
    // Zero cases or a zero cost would let the final checks pass without any stock having come in.
    ASSERT_GT(cases, 0);
    ASSERT_GT(caseCost, 0);
    bloc->documents().setReceivingDate(OrderDocumentType::Receipt, QDateTime::currentDateTime());
    // The receipt is stored first and completed after; the stock is read again only when both have
    // succeeded.
    ASSERT_TRUE(await(bloc->documents().saveOrderDocument(OrderDocumentType::Receipt)));
    ASSERT_TRUE(await(bloc->documents().completeReceipt()));

    const auto after = warehouseStockOf(warehouse->id, line->product->id);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->current_amount(), piecesBefore + cases * factor) << "a case holds its pieces";
    // The receipt's cost is in hundredths and for a case: 960 with 12 to a case is 960 / 100 / 12
    // = 0.80 a piece. The stock takes this cost as it is, not averaged with what was there before.
    // The tolerance allows for rounding in the division.
    EXPECT_NEAR(after->cost(), caseCost / 100.0 / factor, 1e-9) << "the stock's cost is a piece's";
}

TEST_F(VendorsBlocRoadsTest, DemoVendorsHideTypeCAndANewVendorIsListed)
{
    const auto vendors = *bloc->vendorList().vendors().value();
    ASSERT_FALSE(vendors.empty());
    // The demo's hidden vendor is recognised by its code, as the list shows no entry for it to ask
    // the type of.
    for (const auto& v : vendors)
        EXPECT_NE(*v->code, QStringLiteral("V306")) << "vendors of type \"C\" are hidden";

    // The editor works on one open vendor: it is created, then changed field by field, validated
    // and only then uploaded.
    bloc->vendorEditor().createVendor();
    bloc->vendorEditor().changeVendorCode(QStringLiteral("V900"));
    bloc->vendorEditor().changeVendorTitle(QStringLiteral("Harbor Vending Supply"));
    bloc->vendorEditor().changeVendorMethod(QStringLiteral("Email"));
    ASSERT_TRUE(bloc->vendorEditor().validateVendor());
    ASSERT_TRUE(await(bloc->vendorEditor().uploadVendor()));
    // The list is refreshed apart from the upload's answer, so it is polled. The single method
    // chosen in the editor comes back as a list with one entry.
    ASSERT_TRUE(waitUntil([this] {
        for (const auto& v : *bloc->vendorList().vendors().value())
            if (v->code == QStringLiteral("V900"))
                return v->active && v->method == QStringList{QStringLiteral("Email")};
        return false;
    }));
}

TEST_F(VendorsBlocRoadsTest, AnOrderFromRecommendationsIsConfirmedAndReceivedIntoStock)
{
    const auto warehouse = mainWarehouse();
    ASSERT_TRUE(warehouse);
    bloc->receiptCosts().inCurrentWarehouse(warehouse);
    // The last costs are fetched before the order is started, and the next line makes sure they
    // have arrived.
    await(bloc->receiptCosts().getLastReceipts());
    ASSERT_TRUE(bloc->receiptCosts().lastReceiptCosts().value().has_value());

    bloc->documents().createNewPurchaseOrder(warehouse->skuLocationId);
    bloc->documents().setVendor(OrderDocumentType::PurchaseOrder, bloc->vendorList().vendors().value()->front());
    bloc->documents().setReceivingDate(OrderDocumentType::PurchaseOrder, QDateTime::currentDateTime());
    // Warehouse, vendor and date are set by now, and with them the order counts as valid while it
    // still has no lines.
    ASSERT_TRUE(bloc->documents().validateOrderDocument(OrderDocumentType::PurchaseOrder));
    ASSERT_TRUE(await(bloc->documents().loadPurchaseRecommendations()));
    auto order = bloc->documents().currentPurchaseOrder();
    ASSERT_FALSE(order->items.empty()) << "stock below par brings recommendations";
    const auto firstLine = order->items.front();
    // The SKU and quantity are copied out here, because the order is saved, reloaded and replaced
    // before they are compared with the stock.
    const int skuId = firstLine->sku->id();
    const int quantity = *firstLine->qty;

    // Counted before the save, so that the list growing by exactly one shows the new order has
    // arrived.
    const auto before = bloc->documentLists().uiPurchaseOrders().value().size();
    ASSERT_TRUE(await(bloc->documents().saveOrderDocument(OrderDocumentType::PurchaseOrder)));
    const auto sent = lastRequest<vendors::UpsertPurchaseOrderRequest>(kUpsertPurchaseOrder);
    ASSERT_TRUE(sent.has_purchase_order());
    // Asks whether the field is present, not what it says: an explicit false would fail here too.
    EXPECT_FALSE(sent.purchase_order().has_active()) << "orders are sent without the active flag";
    ASSERT_TRUE(waitUntil([this, before] { return bloc->documentLists().uiPurchaseOrders().value().size() == before + 1; }));
    const auto stored = bloc->documentLists().lastPurchaseOrder().value();
    ASSERT_NE(stored->id, 0);
    // The variable still points to the order created on the page, so this shows that the save
    // wrote the id into that same object.
    EXPECT_EQ(order->id, stored->id) << "the new order on the page learns its stored id, so it can be received";
    // Opens the stored order, so the lines from here on are those the backend kept; their number
    // must equal the number sent.
    ASSERT_TRUE(await(bloc->documents().selectPurchaseOrder(stored)));
    order = bloc->documents().currentPurchaseOrder();
    ASSERT_EQ(static_cast<int>(order->items.size()), sent.purchase_order().items_size());
    ASSERT_TRUE(await(bloc->documents().confirmPurchaseOrder()));
    // No new read is needed: confirming changes the open order in place, and this pointer sees it.
    EXPECT_EQ(order->status, QStringLiteral("InProgress"));

    // Read after the confirmation and just before the receipt, so the difference measured later is
    // the receipt's alone.
    const int stockBefore = stockOf(warehouse->skuLocationId, skuId);
    bloc->documents().createReceiptFromPurchaseOrder(*order);
    auto receipt = bloc->documents().currentReceipt();
    ASSERT_EQ(receipt->items.size(), order->items.size());
    ASSERT_TRUE(await(bloc->documents().saveOrderDocument(OrderDocumentType::Receipt)));
    ASSERT_TRUE(await(bloc->documents().completeReceipt()));
    // A SKU without a line reads as -1, which is raised to 0 first: an order of 6 then has to give
    // 6, not 5.
    EXPECT_EQ(stockOf(warehouse->skuLocationId, skuId), std::max(stockBefore, 0) + quantity);
    // Nothing here completes the order directly; it follows from the completed receipt, and the
    // list shows it only after a refresh, hence the wait.
    ASSERT_TRUE(waitUntil([this, stored] {
        for (const auto& o : bloc->documentLists().uiPurchaseOrders().value())
            if (o->id == stored->id)
                return o->status == QStringLiteral("Completed");
        return false;
    }));
}

TEST_F(VendorsBlocRoadsTest, ACompletedReceiptReadsBackWithItsDiscountAndARefusedConfirmationKeepsTheDraft)
{
    UIReceiptPtr completed;
    // The last completed receipt in the list is taken; selecting it below brings in its lines.
    for (const auto& r : bloc->documentLists().uiReceipts().value())
        if (r->status == QStringLiteral("Completed"))
            completed = r;
    ASSERT_TRUE(completed);
    ASSERT_TRUE(await(bloc->documents().selectReceipt(completed)));
    bool discount = false;
    // The type is asked before the cast, because only lines of that type have the vendor product
    // whose title is read; the cast itself checks nothing.
    for (const auto& line : bloc->documents().currentReceipt()->items)
        if (line->getType() == OrderDocumentItemType::DazevaReceiptItem)
            discount = discount || static_cast<const UIDazevaReceiptItem&>(*line).vendorProduct->title == QStringLiteral("Discount");
    EXPECT_TRUE(discount);

    UIPurchaseOrderPtr draft;
    for (const auto& o : bloc->documentLists().uiPurchaseOrders().value())
        if (o->status == QStringLiteral("Draft"))
            draft = o;
    ASSERT_TRUE(draft);
    ASSERT_TRUE(await(bloc->documents().selectPurchaseOrder(draft)));
    // Confirming goes through the same upsert as saving, so refusing that one method is enough.
    // The refusal is set after the draft has been selected.
    server().failMethod(kUpsertPurchaseOrder, grpc::StatusCode::FAILED_PRECONDITION, "Refused by the test", 1);
    EXPECT_FALSE(await(bloc->documents().confirmPurchaseOrder()));
    // The status on the page has not run ahead of the backend: after the refusal the order is
    // still a draft and is marked as failed to save.
    EXPECT_EQ(bloc->documents().currentPurchaseOrder()->status, QStringLiteral("Draft"));
    EXPECT_TRUE(bloc->documents().currentPurchaseOrder()->saveFailed);
}

TEST_F(VendorsBlocRoadsTest, TheStockOfAProductIsFetchedOncePerChoice)
{
    // Listens before the product is chosen, so the first stock that comes is not missed.
    Latest<std::shared_ptr<UIProductStock>> stock(bloc->productStock().productStock().stream());
    const int productId = Ridozudo::instance().products.value()->begin()->first;
    bloc->productStock().setSelectedProductId(productId);
    // The same product chosen again right away must not lead to a second call.
    bloc->productStock().setSelectedProductId(productId);
    // The stream may carry a null stock first, so both the optional and the pointer inside it are
    // checked.
    ASSERT_TRUE(waitUntil([&stock] { return stock.value && *stock.value; }));
    // Leaves time for a second call to come in; counting at once could miss it.
    settle();
    int calls = 0;
    for (const auto& c : server().calls())
        if (c.method == kGetProductStock)
            ++calls;
    EXPECT_EQ(calls, 1);
    bool counted = false;
    // One item is enough: stock at the main warehouse with a date filled in. Items of other
    // warehouses, or without a warehouse, are passed over.
    for (const auto& item : (*stock.value)->warehouseStockItems)
        counted = counted || (item.warehouse && item.warehouse->code == QStringLiteral("WH-MAIN") && !item.lastInventoryDate.isEmpty());
    EXPECT_TRUE(counted) << "the last inventory date comes from the latest finished count";
}

TEST_F(VendorsBlocRoadsTest, OneStockCallPerQuietPeriodAndNoneTwiceForAProduct)
{
    // Three different products, so the order of the ids in the call record shows which choice was
    // fetched.
    std::vector<int> ids;
    for (const auto& [id, product] : *Ridozudo::instance().products.value()) {
        ids.push_back(id);
        if (ids.size() == 3)
            break;
    }
    ASSERT_EQ(ids.size(), 3u);
    // The product ids of the stock calls made so far, in the order they were made. The method name
    // is compared first, and that is what makes the cast to this request type valid.
    const auto stockCalls = []() {
        std::vector<int> products;
        for (const auto& c : server().calls())
            if (c.method == kGetProductStock)
                products.push_back(static_cast<const products::GetProductStockRequest*>(c.request.get())->product_id());
        return products;
    };
    // Three choices inside one quiet period: only the last is fetched.
    for (int id : ids)
        bloc->productStock().setSelectedProductId(id);
    // Waits for the first call and then a while longer, so that a call for one of the two earlier
    // choices would show up as an extra id.
    ASSERT_TRUE(waitUntil([&stockCalls] { return !stockCalls().empty(); }));
    settle();
    EXPECT_EQ(stockCalls(), (std::vector<int>{ids.back()}));
    // The documents reload: the product's stock is built again from the answer it has.
    bloc->documentLists().reloadOrderDocuments();
    settle();
    // The list is unchanged: the reload has caused no second call for the product in view.
    EXPECT_EQ(stockCalls(), (std::vector<int>{ids.back()}));
    // Another product after a quiet period: one more call.
    bloc->productStock().setSelectedProductId(ids.front());
    ASSERT_TRUE(waitUntil([&stockCalls] { return stockCalls().size() > 1; }));
    settle();
    // The whole list is compared, so a repeated call for the earlier product would fail the test
    // as well as a missing one.
    EXPECT_EQ(stockCalls(), (std::vector<int>{ids.back(), ids.front()}));
}

} // namespace OLP_TEST_FILE
