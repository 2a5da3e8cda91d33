/*
 * Builds the backend from the client singletons, turns the location cache into warehouse view
 * models and wires the helpers together. Helpers share state through the bloc's subjects, which
 * they get as streams, and reach each other through callbacks that go by way of the bloc. The
 * order in which the helpers are made is part of the wiring, because one of them reads another's
 * stream while it is set up. Choosing a warehouse passes through null first, so that what belonged
 * to the former one is dropped before the new one is announced.
 */
#include "blocs/warehouses/WarehousesBloc.h"

#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"

namespace olp {

// Leaves fullPickOrders, visitsByIds, reloadLocation and now unset. Whoever wants them filled does
// so before constructing the bloc, because the helpers take copies of these functions during
// construction.
WarehousesBackend WarehousesBackend::ridozudo()
{
    WarehousesBackend b;
    auto& client = Ridozudo::instance();
    b.locations = client.locationsBySkuLocationId.stream();
    b.loadWarehouseStock = [](int warehouseId, const QString& day) { return Ridozudo::instance().loadWarehouseStock(warehouseId, day); };
    b.loadOneDayOverrides = [](const QDateTime& from, const QDateTime& to) { (void)Ridozudo::instance().loadOneDayOverrides(from, to); };
    b.loadPlacements = [](int warehouseId) { return Ridozudo::instance().loadListProductsWarehousePlacements(warehouseId); };
    b.upsertPlacements = [](const WarehousePlacements& placements) {
        // Here and in the similar calls below the response shrinks to its success flag, so the
        // error text does not reach the helper.
        return Ridozudo::instance().upsertProductWarehousePlacements(placements).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.upsertWarehouse = [](const UIWarehouse& warehouse) { return Ridozudo::instance().upsertWarehouse(warehouse); };
    b.archiveWarehouse = [](int warehouseId) {
        // The warehouse id belongs in the third list; the first two stay empty so that the call
        // names nothing but this warehouse.
        return Ridozudo::instance().archiveLocations({}, {}, {warehouseId}).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.loadSkuLocations = []() { return Ridozudo::instance().loadSkuLocations(); };
    b.upsertRationProduct = [](const pick_orders::RationProductRequest& request) {
        return Ridozudo::instance().upsertRationProduct(request).map([](const UpsertResponse<bool>& r) { return r.success; });
    };
    b.loadWarehouseInventories = [](int skuLocationId) { return Ridozudo::instance().loadWarehouseInventories(skuLocationId); };
    b.getCurrentWarehouseInventory = [](int skuLocationId) { return Ridozudo::instance().getCurrentWarehouseInventory(skuLocationId); };
    b.getWarehouseInventory = [](int inventoryId) { return Ridozudo::instance().getWarehouseInventory(inventoryId); };
    b.upsertWarehouseInventory = [](const UIWarehouseInventory& count) { return Ridozudo::instance().upsertWarehouseInventory(count); };
    b.reloadProducts = []() { Ridozudo::instance().loadProducts(); };
    b.loadPickOrders = [](const QDateTime& day, int warehouseId) { return Ridozudo::instance().loadPickOrders(day, warehouseId); };
    b.upsertInventory = [](const InventoryData& data) {
        return Ridozudo::instance().upsertInventory(data).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    // Asked at call time, so a sign-in or sign-out after the bloc was made is seen.
    b.signedInUserId = []() -> std::optional<int> {
        const RedizavUser& user = VevazizArar::instance().user();
        if (!user.isSignedIn)
            return std::nullopt;
        // A signed-in user without an id yields 0, which stays distinct from the empty answer for
        // nobody signed in.
        return user.userId.value_or(0);
    };
    b.transfers = client.warehouseTransfers.stream();
    b.getTransfer = [](int id) { return Ridozudo::instance().getWarehouseInventoryTransfer(id); };
    b.upsertTransfer = [](const UIInventoryTransfer& transfer) { return Ridozudo::instance().upsertWarehouseTransfer(transfer); };
    b.archiveTransfer = [](int id) {
        return Ridozudo::instance().archiveWarehouseTransfer(id).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.loadTransfers = []() { return Ridozudo::instance().loadWarehouseTransfers(); };
    return b;
}

WarehousesBloc::WarehousesBloc(WarehousesBackend backend, QObject* parent) : QObject(parent), backend_(std::move(backend))
{
    // The whole list is rebuilt with new objects whenever the cache emits. A pointer kept from an
    // earlier list therefore goes stale, and warehouses have to be matched by id, not by pointer.
    subscriptions_ += backend_.locations.listen(
        [this](const SharedIdMap<locations::Location>& locations) {
            UIWarehouseList list;
            // A null cache publishes an empty list; null entries and locations that are not
            // warehouses are skipped.
            if (locations)
                for (const auto& [id, location] : *locations)
                    if (location && location->has_warehouse())
                        list.push_back(std::make_shared<UIWarehouse>(UIWarehouse::fromGrpc(*location)));
            uiWarehouses_.add(list);
        },
        [](const rx::Error&) {});
    connectHelpers();
}

WarehousesBloc::~WarehousesBloc() = default;

// Hands the helpers their slices of the backend by copy and connects them. Callbacks capture the
// bloc and look the other helper up when they run, which lets two helpers refer to each other
// although one is made first. A helper must not run such a callback from its own constructor if
// the target is made later.
void WarehousesBloc::connectHelpers()
{
    // The helpers listen to the chosen warehouse, the users and the catalogue in the order
    // they are made: the stock, the counts, the pick orders, the transfers.
    WarehouseStockBackend stock;
    stock.loadWarehouseStock = backend_.loadWarehouseStock;
    stock.loadPlacements = backend_.loadPlacements;
    stock.upsertPlacements = backend_.upsertPlacements;
    stock.now = backend_.now;
    stock.chosenWarehouse = chosenWarehouse_;
    stock.productsById = productsById_;
    stock.productsBySkuId = productsBySkuId_;
    // counts_ is still null at this point and is filled further down; the stock and the counts
    // need each other, so one direction has to be resolved late.
    stock.todayStockArrived = [this]() { counts_->regroupCounts(); };
    stock_ = std::make_unique<WarehouseStockState>(std::move(stock));

    WarehouseRationingBackend rationing;
    rationing.upsertRationProduct = backend_.upsertRationProduct;
    rationing.now = backend_.now;
    rationing.refreshStock = [this]() { stock_->refreshStock(); };
    rationing_ = std::make_unique<WarehouseRationingState>(std::move(rationing));

    WarehouseEditorBackend editor;
    editor.upsertWarehouse = backend_.upsertWarehouse;
    editor.archiveWarehouse = backend_.archiveWarehouse;
    editor.loadSkuLocations = backend_.loadSkuLocations;
    warehouseEditor_ = std::make_unique<WarehouseEditorState>(std::move(editor));

    WarehouseCountsBackend counts;
    counts.loadWarehouseInventories = backend_.loadWarehouseInventories;
    counts.getCurrentWarehouseInventory = backend_.getCurrentWarehouseInventory;
    counts.getWarehouseInventory = backend_.getWarehouseInventory;
    counts.upsertWarehouseInventory = backend_.upsertWarehouseInventory;
    counts.reloadProducts = backend_.reloadProducts;
    counts.signedInUserId = backend_.signedInUserId;
    counts.chosenWarehouse = chosenWarehouse_;
    counts.users = users_;
    counts.productsById = productsById_;
    counts.todayStockHeld = [this]() { return stock_->todayStockHeld(); };
    counts.refreshStock = [this]() { stock_->refreshStock(); };
    counts_ = std::make_unique<WarehouseCountsState>(std::move(counts));

    WarehousePickOrdersBackend pickOrders;
    pickOrders.loadPickOrders = backend_.loadPickOrders;
    pickOrders.fullPickOrders = backend_.fullPickOrders;
    pickOrders.visitsByIds = backend_.visitsByIds;
    pickOrders.loadOneDayOverrides = backend_.loadOneDayOverrides;
    pickOrders.now = backend_.now;
    pickOrders.chosenWarehouse = chosenWarehouse_;
    pickOrders.users = users_;
    pickOrders_ = std::make_unique<WarehousePickOrdersState>(std::move(pickOrders));

    WarehouseParEditingBackend parEditing;
    parEditing.upsertInventory = backend_.upsertInventory;
    parEditing.reloadLocation = backend_.reloadLocation;
    parEditing_ = std::make_unique<WarehouseParEditingState>(std::move(parEditing));

    WarehouseTransfersBackend transfers;
    transfers.transfers = backend_.transfers;
    transfers.getTransfer = backend_.getTransfer;
    transfers.upsertTransfer = backend_.upsertTransfer;
    transfers.archiveTransfer = backend_.archiveTransfer;
    transfers.loadTransfers = backend_.loadTransfers;
    transfers.productsBySkuId = productsBySkuId_;
    transfers.warehouses = uiWarehouses_;
    transfers.chosenWarehouse = chosenWarehouse_;
    // Read at once and not through a callback, so stock_ must exist before the transfers are
    // wired. Moving this block above the stock's would dereference a null pointer.
    transfers.placements = stock_->productWarehousePlacements();
    transfers.showTodaysStock = [this]() { stock_->showTodaysStock(); };
    // The move of a transfer takes its stored lines when the transfer comes in.
    transfers.transferLoaded = [this](const UIInventoryTransfer& transfer) { moves_->takeStoredLines(transfer); };
    transfers_ = std::make_unique<WarehouseTransfersState>(std::move(transfers));

    WarehouseMoveBackend moves;
    moves.loadWarehouseStock = backend_.loadWarehouseStock;
    moves.loadPlacements = backend_.loadPlacements;
    moves.upsertTransfer = backend_.upsertTransfer;
    moves.loadTransfers = backend_.loadTransfers;
    moves.now = backend_.now;
    moves.productsById = productsById_;
    moves.productsBySkuId = productsBySkuId_;
    // The chosen warehouse's rows serve a move from it once today's stock is held.
    moves.todaysRowsOf = [this](int warehouseId) -> std::optional<UIWarehouseStockItems> {
        const auto chosen = chosenWarehouse_.valueOr(nullptr);
        // With warehouse 7 chosen and today's stock held, a move from 7 gets the rows already in
        // memory, while a move from 9 gets none. Rows of another stock day do not qualify either.
        if (chosen && chosen->id == warehouseId && stock_->todayStockHeld())
            return stock_->todayStockItems();
        // No value means that there are no ready rows, which differs from a present but empty list
        // for a warehouse without stock.
        return std::nullopt;
    };
    // Move saves report into the same stream as status changes, so the latest answer of either
    // kind replaces the text.
    moves.saveAnswered = [this](const QString& error) { transfers_->reportSaveError(error); };
    moves.showTodaysStock = [this]() { stock_->showTodaysStock(); };
    moves_ = std::make_unique<WarehouseMoveState>(std::move(moves));
}

// Looks the choice up again whenever the list or the choice changes. The chosen object itself
// dates from the moment of choosing, so this stream is the one that shows an edit made since.
rx::Stream<std::shared_ptr<UIWarehouse>> WarehousesBloc::selectedWarehouse() const
{
    return rx::combineLatest(uiWarehouses_.stream(), chosenWarehouse_.stream(),
                             [](const UIWarehouseList& list, const std::shared_ptr<UIWarehouse>& chosen) -> std::shared_ptr<UIWarehouse> {
                                 if (!chosen)
                                     return nullptr;
                                 for (const auto& w : list)
                                     if (w->id == chosen->id)
                                         return w;
                                 return nullptr;
                             });
}

// Gives null for an unknown id and also before the first list has arrived.
std::shared_ptr<UIWarehouse> WarehousesBloc::getWarehouseById(int id) const
{
    for (const auto& w : uiWarehouses_.valueOr({}))
        if (w->id == id)
            return w;
    return nullptr;
}

// Transfers name their two ends by stock location and not by warehouse id, hence this key. The map
// is built anew per call, so a caller converting many transfers should fetch it once.
std::map<int, std::shared_ptr<UIWarehouse>> WarehousesBloc::warehousesBySkuLocationId() const
{
    std::map<int, std::shared_ptr<UIWarehouse>> map;
    for (const auto& w : uiWarehouses_.valueOr({}))
        map[w->skuLocationId] = w;
    return map;
}

// The warehouse comes last: helpers that listen to the choice then find the filters and the stock
// date already reset.
void WarehousesBloc::openWarehouse(const std::shared_ptr<UIWarehouse>& warehouse)
{
    stock_->clearSortingFiltering();
    stock_->showTodaysStock();
    setWarehouse(warehouse);
}

void WarehousesBloc::setWarehouse(const std::shared_ptr<UIWarehouse>& warehouse)
{
    // Null goes out first, so listeners see a change even when the same warehouse is chosen again.
    chosenWarehouse_.add(nullptr);
    // The clearing stands between the two announcements. Done after the second one, it could wipe
    // what the helpers had already begun for the new warehouse.
    stock_->forgetWarehouse();
    transfers_->forgetShownTransfer();
    pickOrders_->awaitPickOrders();
    // A null argument is allowed and simply leaves no warehouse chosen.
    chosenWarehouse_.add(warehouse);
}

} // namespace olp
