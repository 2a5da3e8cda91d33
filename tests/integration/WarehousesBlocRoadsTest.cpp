// The warehouses bloc against the stand-in backend: a warehouse added, edited and archived
// (a failed save kept with its text), the main warehouse's stock of today with its last and
// next purchases and the day's pick-order pieces, the sequence saved and read back, and an
// auto-par range saved.
#include <QTest>

#include "blocs/trucks/TrucksBloc.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "models/UITruck.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIProduct.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
// The three paths are the full RPC names the backend records for each call, so the tests can use
// them to make a method fail, to count its calls or to fetch its last request.
const std::string kUpsertLocations = "/locations.LocationsService/UpsertLocations";
const std::string kUpsertPlacements = "/locations.LocationsService/UpsertProductWarehousePlacements";
const std::string kRation = "/pick_orders.PickOrdersService/RationProduct";

// Builds the product lookup the bloc is fed, keyed by product id or by SKU id. With bySku, a
// product with SKUs 5 and 6 lands under both keys as one shared UIProduct, and a product without
// SKUs is left out. A null cache gives an empty map, not a null pointer.
SharedProductMap productsFrom(const SharedIdMap<products::Product>& cache, bool bySku)
{
    auto map = std::make_shared<OrderedMap<int, std::shared_ptr<UIProduct>>>();
    if (!cache)
        return map;
    for (const auto& [id, message] : *cache) {
        auto product = std::make_shared<UIProduct>(UIProduct::fromGrpc(*message));
        if (bySku) {
            for (const auto& sku : message->skus())
                map->insert(sku.id(), product);
        } else {
            map->insert(id, product);
        }
    }
    return map;
}
} // namespace

class WarehousesBlocRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        // A fatal assertion only leaves the function it is in, so without this wrapper a failed
        // base set-up would run on into the load below.
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        bool loaded = false;
        Ridozudo::instance().loadData().then([&loaded](const rx::Unit&) { loaded = true; });
        ASSERT_TRUE(waitUntil([&loaded] { return loaded; }));
        bloc = std::make_shared<WarehousesBloc>(WarehousesBackend::ridozudo());
        // The product maps are snapshots of the client's caches, so they are taken only after the
        // load has finished; before that they could come out empty.
        const auto& client = Ridozudo::instance();
        bloc->inProductsById(productsFrom(client.products.valueOr(nullptr), false));
        bloc->inProductsBySkuId(productsFrom(client.products.valueOr(nullptr), true));
        bloc->stock().inVendors(WarehouseVendorList{});
        ASSERT_TRUE(bloc->uiWarehouses().hasValue());
        // Drops the calls made by the load and the set-up, so that a test sees just its own.
        server().clearCalls();
    }

    // Opens warehouse 1 and returns its stock rows. The wait uses EXPECT because ASSERT cannot be
    // used in a function that returns a value; on a timeout the list is empty, and the callers'
    // own assertions on the rows stop the test.
    UIWarehouseStockItems openMain()
    {
        bloc->openWarehouse(bloc->getWarehouseById(1));
        EXPECT_TRUE(waitUntil([this] { return bloc->stock().stockData().valueOr(nullptr) != nullptr; }));
        const auto data = bloc->stock().stockData().valueOr(nullptr);
        return data ? data->allItems() : UIWarehouseStockItems{};
    }

    std::shared_ptr<WarehousesBloc> bloc;
};

TEST_F(WarehousesBlocRoadsTest, AWarehouseIsAddedEditedAndArchived)
{
    // Taken before the draft is made, so the check for one more warehouse holds whatever number
    // the backend starts with.
    const auto before = bloc->uiWarehouses().value().size();
    bloc->warehouseEditor().createWarehouse();
    EXPECT_FALSE(bloc->warehouseEditor().validateWarehouse());
    bloc->warehouseEditor().changeWarehouseCode(QStringLiteral("WH-EAST"));
    bloc->warehouseEditor().changeWarehouseDescription(QStringLiteral("East Depot"));
    ASSERT_TRUE(bloc->warehouseEditor().validateWarehouse());
    ASSERT_TRUE(await(bloc->warehouseEditor().uploadWarehouse()));
    // The upload's result and the refreshed list arrive separately, so the list is waited for
    // before it is searched.
    ASSERT_TRUE(waitUntil([this, before] { return bloc->uiWarehouses().value().size() == before + 1; }));
    std::shared_ptr<UIWarehouse> added;
    for (const auto& w : bloc->uiWarehouses().value())
        if (w->code == QStringLiteral("WH-EAST"))
            added = w;
    ASSERT_TRUE(added);
    EXPECT_NE(added->id, 0);

    // A refused save keeps the edit and tells why.
    bloc->warehouseEditor().editWarehouse(*added);
    bloc->warehouseEditor().changeWarehouseDescription(QStringLiteral("East Depot 2"));
    // The final 1 limits the refusal to a single call: the first upload fails, and the same edit
    // uploaded again below goes through with no controls to clear.
    server().failMethod(kUpsertLocations, grpc::StatusCode::INVALID_ARGUMENT, "Code in use", 1);
    EXPECT_FALSE(await(bloc->warehouseEditor().uploadWarehouse()));
    EXPECT_EQ(bloc->warehouseEditor().editedWarehouse().value()->description, QStringLiteral("East Depot 2"));
    EXPECT_TRUE(bloc->warehouseEditor().warehouseSaveError().value().contains(QStringLiteral("Code in use"))) << bloc->warehouseEditor().warehouseSaveError().value().toStdString();
    ASSERT_TRUE(await(bloc->warehouseEditor().uploadWarehouse()));
    ASSERT_TRUE(waitUntil([this, &added] { return bloc->getWarehouseById(added->id)->description == QStringLiteral("East Depot 2"); }));

    // The open page follows the fresh copy.
    bloc->openWarehouse(added);
    std::shared_ptr<UIWarehouse> selected;
    auto sub = bloc->selectedWarehouse().listen([&selected](const std::shared_ptr<UIWarehouse>& w) { selected = w; });
    // There is no wait here: listening has to hand over the current selection at once.
    ASSERT_TRUE(selected);
    // The result is not looked at; what counts is that the lookup then returns the warehouse,
    // still present but inactive.
    await(bloc->warehouseEditor().archiveWarehouse(added->id));
    ASSERT_TRUE(waitUntil([this, &added] {
        const auto w = bloc->getWarehouseById(added->id);
        return w && !w->active;
    }));
}

TEST_F(WarehousesBlocRoadsTest, TheMainWarehousesStockCarriesPurchasesAndPickOrderPieces)
{
    const auto items = openMain();
    ASSERT_FALSE(items.empty());
    int withLast = 0;
    int withNext = 0;
    int onPickOrders = 0;
    int rationing = 0;
    for (const auto& item : items) {
        EXPECT_TRUE(item->product && item->product->active);
        // A purchase counts only if it has a date as well, so an empty purchase object does not
        // raise the tally.
        if (item->lastPurchase && !item->lastPurchase->date.isEmpty())
            ++withLast;
        if (item->nextPurchase && !item->nextPurchase->date.isEmpty())
            ++withNext;
        if (item->pickOrderTotalAmount > 0)
            ++onPickOrders;
        // A row that suggests rationing must also say when the next purchase is expected.
        if (item->suggestedRationing) {
            ++rationing;
            EXPECT_FALSE(item->estimatedNextPurchaseDate.isEmpty());
        }
        EXPECT_LE(item->pickOrderPickedAmount, item->pickOrderTotalAmount);
    }
    // The tallies need just one matching row each, since not every product has purchases or pick
    // orders.
    EXPECT_GT(withLast, 0) << "completed receipts give last purchases";
    EXPECT_GT(withNext, 0) << "open purchase orders give next purchases";
    EXPECT_GT(onPickOrders, 0) << "today's pick orders give the volume";
    EXPECT_GT(rationing, 0);
    EXPECT_FALSE(bloc->stock().todayWarehouseStock().empty());
}

TEST_F(WarehousesBlocRoadsTest, TheSequenceAndAnAutoParRangeAreSavedAndReadBack)
{
    auto items = openMain();
    ASSERT_GE(items.size(), 3u);
    bloc->stock().editSequenceReordering(true);
    // The rows are read again once reordering is on, because the move below names them by the
    // uuids of the current list.
    items = bloc->stock().stockData().value()->allItems();
    const int movedProduct = items[0]->productId;
    bloc->stock().reorderProduct(items[0]->uuid, items[2]->uuid);
    // Cleared right before the save, so the count below covers this save alone: the whole new
    // order must go out in one call, not one per row.
    server().clearCalls();
    ASSERT_TRUE(await(bloc->stock().updateWarehouseSequenceProducts()));
    int saves = 0;
    for (const auto& c : server().calls())
        if (c.method == kUpsertPlacements)
            ++saves;
    EXPECT_EQ(saves, 1);
    ASSERT_TRUE(waitUntil([this] { return bloc->stock().stockData().valueOr(nullptr) != nullptr; }));
    // Stays -1 if the product is missing or has no sequence number, so neither case can pass for a
    // real position.
    int sequence = -1;
    for (const auto& item : bloc->stock().stockData().value()->allItems())
        if (item->productId == movedProduct)
            sequence = item->sequenceNumber().value_or(-1);
    // Positions count from zero: moving A onto C in A, B, C gives B, C, A, which puts A at 2.
    EXPECT_EQ(sequence, 2);

    const auto item = bloc->stock().stockData().value()->allItems()[1];
    // The product id is what finds this item again in the placements and in the reloaded rows.
    const int productId = item->productId;
    ASSERT_TRUE(await(bloc->stock().upsertAutoParRange(item, 21)));
    ASSERT_TRUE(waitUntil([this] { return bloc->stock().stockData().valueOr(nullptr) != nullptr; }));
    // The stream's value is itself an optional, so it is checked before it is dereferenced on the
    // next line.
    ASSERT_TRUE(bloc->stock().productWarehousePlacements().value().has_value());
    const WarehousePlacements placements = *bloc->stock().productWarehousePlacements().value();
    // Without this flag a missing placement would skip the check inside the loop and the test
    // would still pass.
    bool found = false;
    for (const auto& p : placements)
        if (p.product_id() == productId) {
            found = true;
            EXPECT_EQ(p.auto_par_days().value(), 21);
        }
    EXPECT_TRUE(found);
    // The reloaded stock row shows the saved range ("21 days" in its Auto Par cell).
    std::optional<int> days;
    for (const auto& i : bloc->stock().stockData().value()->allItems())
        if (i->productId == productId)
            days = i->daysOfStock;
    // Comparing optionals lets a missing row or an unset range fail the check instead of throwing.
    EXPECT_EQ(days, std::optional<int>(21));
}

TEST_F(WarehousesBlocRoadsTest, ARationingIsSavedAndTheStockReloads)
{
    const auto items = openMain();
    UIWarehouseStockItemPtr onOrders;
    // Keeps the first row that has pick-order pieces; later matches are passed over.
    for (const auto& item : items)
        if (item->pickOrderTotalAmount > 0 && !onOrders)
            onOrders = item;
    ASSERT_TRUE(onOrders) << "the main warehouse has products on today's pick orders";
    bloc->rationing().selectRationProduct(1, *onOrders);
    // Counted from today, so the date stays ahead whenever the test runs.
    bloc->rationing().updateRationingDate(QDate::currentDate().addDays(3));
    bloc->rationing().setRationEvenly(true);
    ASSERT_TRUE(bloc->rationing().validateRationProduct());
    // Opening the warehouse may already have fetched the stock. With the calls cleared here, the
    // stock request found at the end must have come after the rationing was saved.
    server().clearCalls();
    ASSERT_TRUE(await(bloc->rationing().upsertRationProduct()));
    // Reads the request as the backend received it, which shows that the warehouse and product
    // chosen above reached the wire.
    const auto sent = lastRequest<pick_orders::RationProductRequest>(kRation);
    EXPECT_EQ(sent.warehouse_id(), 1);
    EXPECT_EQ(sent.product_id(), onOrders->productId);
    // The saved rationing reloads the stock.
    EXPECT_TRUE(waitUntil([this] { return bloc->stock().stockData().valueOr(nullptr) != nullptr; }));
    EXPECT_FALSE(callsOf("/locations.LocationsService/GetWarehouseStock").empty());
}

TEST_F(WarehousesBlocRoadsTest, ATruckIsAddedEditedAndArchived)
{
    TrucksBloc trucks(TrucksBackend::ridozudo());
    // This bloc is the test's own and loads by itself; the count and the borrowed number below
    // both need a list that is not empty.
    ASSERT_TRUE(waitUntil([&] { return !trucks.allTrucks().valueOr({}).empty(); }));
    const auto before = trucks.allTrucks().value().size();
    trucks.createTruck();
    EXPECT_FALSE(trucks.validateTruck()) << "a number is needed";
    trucks.changeTruckName(QStringLiteral("Reefer 9"));
    // Borrows the number of an existing truck. The name is already filled in, so the duplicate
    // number is what validation has to refuse.
    trucks.changeTruckNumber(trucks.allTrucks().value().front()->code);
    EXPECT_FALSE(trucks.validateTruck()) << "another truck has that number";
    trucks.changeTruckNumber(QStringLiteral("T999"));
    ASSERT_TRUE(trucks.validateTruck());
    ASSERT_TRUE(await(trucks.uploadTruck()));
    std::shared_ptr<UITruck> added;
    // The search runs inside the wait, so the truck is picked up from whichever refresh of the
    // list first holds it.
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& t : trucks.allTrucks().valueOr({}))
            if (t->code == QStringLiteral("T999"))
                added = t;
        return added != nullptr;
    }));
    EXPECT_EQ(trucks.allTrucks().value().size(), before + 1);
    // The id is an optional that is dereferenced for archiving, so it must be set by now.
    ASSERT_TRUE(added->id);
    await(trucks.archiveTruck(*added->id));
    // Archived means either listed as inactive or no longer listed; the wait ends on both.
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& t : trucks.allTrucks().valueOr({}))
            if (t->code == QStringLiteral("T999"))
                return !t->active;
        return true;
    }));
}

} // namespace OLP_TEST_FILE
