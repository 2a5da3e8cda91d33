#pragma once

// The warehouses bloc: the account's warehouses (archived ones included) and the warehouse
// the pages show, with one helper per task in blocs/warehouses/: its stock on the chosen
// stock date with the placements' editing (WarehouseStockState), the rationing of a stock
// row (WarehouseRationingState), the warehouse editor (WarehouseEditorState), its counts
// (WarehouseCountsState), its pick orders (WarehousePickOrdersState), the par editing of a
// location (WarehouseParEditingState), the transfers (WarehouseTransfersState) and the move
// editor (WarehouseMoveState). Pages read the streams and call the named actions of the
// bloc and its helpers.
//
// Opening a warehouse from any page goes through openWarehouse(): the stock's search and
// grouping reset, the stock date set to today's stock day, then the warehouse chosen.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QObject>

#include "blocs/warehouses/WarehouseCountsState.h"
#include "blocs/warehouses/WarehouseEditorState.h"
#include "blocs/warehouses/WarehouseMoveState.h"
#include "blocs/warehouses/WarehouseParEditingState.h"
#include "blocs/warehouses/WarehousePickOrdersState.h"
#include "blocs/warehouses/WarehouseRationingState.h"
#include "blocs/warehouses/WarehouseStockState.h"
#include "blocs/warehouses/WarehouseTransfersState.h"
#include "blocs/warehouses/WarehouseTypes.h"
#include "clients/Caches.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "locations.pb.h"

namespace olp {

class InventoryData;
class UIVisit;

// What the bloc reads of the backend: the application's client, or a stand-in in tests. The
// bloc hands each helper its slice of it.
struct WarehousesBackend {
    rx::Stream<SharedIdMap<locations::Location>> locations;
    // The stock of the warehouse (its own id) on the day ("yyyy-MM-dd"); none after a failure.
    std::function<rx::Future<std::optional<StockLines>>(int warehouseId, const QString& day)> loadWarehouseStock;
    std::function<rx::Future<std::optional<WarehousePlacements>>(int warehouseId)> loadPlacements;
    std::function<rx::Future<bool>(const WarehousePlacements&)> upsertPlacements;
    std::function<rx::Future<UpsertResponse<NoData>>(const UIWarehouse&)> upsertWarehouse;
    // Archives the warehouse; true on success.
    std::function<rx::Future<bool>(int warehouseId)> archiveWarehouse;
    std::function<rx::Future<rx::Unit>()> loadSkuLocations;
    // Rations a product on the warehouse's pick orders; true on success.
    std::function<rx::Future<bool>(const pick_orders::RationProductRequest&)> upsertRationProduct;
    // Counts of a stock location; none after a failure.
    std::function<rx::Future<std::optional<WarehouseInventoryMessages>>(int skuLocationId)> loadWarehouseInventories;
    std::function<rx::Future<std::optional<locations::WarehouseInventory>>(int skuLocationId)> getCurrentWarehouseInventory;
    std::function<rx::Future<std::optional<locations::WarehouseInventory>>(int inventoryId)> getWarehouseInventory;
    // The response's status text; none after a failure (the client reports it).
    std::function<rx::Future<std::optional<QString>>(const UIWarehouseInventory&)> upsertWarehouseInventory;
    // Reloads the product catalogue (after a finished count).
    std::function<void()> reloadProducts;
    // The signed-in user's id; none while nobody is signed in.
    std::function<std::optional<int>()> signedInUserId;
    // The device clock (the platform's when empty).
    std::function<QDateTime()> now;
    // The warehouse's pick orders of the day; none after a failure.
    std::function<rx::Future<std::optional<std::vector<pick_orders::PickOrder>>>(const QDateTime& day, int warehouseId)> loadPickOrders;
    // The complete pick orders of the ids with their counted lines (the pick-orders bloc's).
    std::function<rx::Future<std::vector<UIPickOrderPtr>>(const std::vector<int>& ids)> fullPickOrders;
    // The visits of the ids without lines; none after a failure (the customers bloc's).
    std::function<rx::Future<std::optional<std::vector<std::shared_ptr<UIVisit>>>>(const std::vector<int>& ids)> visitsByIds;
    // Saves the stock lines of a location; true on success.
    std::function<rx::Future<bool>(const InventoryData&)> upsertInventory;
    // Loads the location the location view shows again.
    std::function<void()> reloadLocation;
    // Transfers: the account's list (the client's cache), one transfer (none after a
    // failure), the save (the saved transfer; none when it failed or the answer's code is
    // neither 200 nor 201), the archive (true on success) and the reload of the list.
    rx::Stream<SharedList<locations::InventoryTransfer>> transfers;
    std::function<rx::Future<std::optional<locations::InventoryTransfer>>(int transferId)> getTransfer;
    std::function<rx::Future<UpsertResponse<locations::InventoryTransfer>>(const UIInventoryTransfer&)> upsertTransfer;
    std::function<rx::Future<bool>(int transferId)> archiveTransfer;
    std::function<rx::Future<rx::Unit>()> loadTransfers;
    // Loads the one-day overrides planned from one time to another into the client's cache.
    std::function<void(const QDateTime& from, const QDateTime& to)> loadOneDayOverrides;

    static WarehousesBackend ridozudo();
};

class WarehousesBloc : public QObject {
    Q_OBJECT
public:
    explicit WarehousesBloc(WarehousesBackend backend, QObject* parent = nullptr);
    ~WarehousesBloc() override;

    // ---- warehouses ---------------------------------------------------------------------
    // Every warehouse of the location cache in its order, archived ones included.
    rx::ValueStream<UIWarehouseList> uiWarehouses() const { return uiWarehouses_; }
    // The fresh copy of the chosen warehouse from the list; null while none is chosen or the
    // list holds no warehouse with its id. A new stream per call.
    rx::Stream<std::shared_ptr<UIWarehouse>> selectedWarehouse() const;
    std::shared_ptr<UIWarehouse> chosenWarehouse() const { return chosenWarehouse_.valueOr(nullptr); }
    std::shared_ptr<UIWarehouse> getWarehouseById(int id) const;
    // By stock location, a later warehouse replacing an earlier one.
    std::map<int, std::shared_ptr<UIWarehouse>> warehousesBySkuLocationId() const;

    // Resets the stock's search and grouping, sets the stock date to today's stock day and
    // chooses the warehouse: what every page that opens a warehouse does first.
    void openWarehouse(const std::shared_ptr<UIWarehouse>& warehouse);
    // Empties the warehouse's stock, shown transfer and pick orders, then chooses it.
    void setWarehouse(const std::shared_ptr<UIWarehouse>& warehouse);

    // ---- the helpers, one per task ------------------------------------------------------
    // The chosen warehouse's stock on the stock date, its sequence editing and auto-par.
    WarehouseStockState& stock() { return *stock_; }
    const WarehouseStockState& stock() const { return *stock_; }
    // The rationing of a stock row.
    WarehouseRationingState& rationing() { return *rationing_; }
    const WarehouseRationingState& rationing() const { return *rationing_; }
    // The warehouse editor and the archive.
    WarehouseEditorState& warehouseEditor() { return *warehouseEditor_; }
    const WarehouseEditorState& warehouseEditor() const { return *warehouseEditor_; }
    // The chosen warehouse's counts.
    WarehouseCountsState& counts() { return *counts_; }
    const WarehouseCountsState& counts() const { return *counts_; }
    // The chosen warehouse's pick orders of a day.
    WarehousePickOrdersState& pickOrders() { return *pickOrders_; }
    const WarehousePickOrdersState& pickOrders() const { return *pickOrders_; }
    // The par editing of the location the location view shows (a warehouse or a truck).
    WarehouseParEditingState& parEditing() { return *parEditing_; }
    const WarehouseParEditingState& parEditing() const { return *parEditing_; }
    // The account's transfers and the one shown.
    WarehouseTransfersState& transfers() { return *transfers_; }
    const WarehouseTransfersState& transfers() const { return *transfers_; }
    // The move editor.
    WarehouseMoveState& moves() { return *moves_; }
    const WarehouseMoveState& moves() const { return *moves_; }

    // ---- inputs the registry pipes in ---------------------------------------------------
    // The users (the count lines' users and the pickers) and the catalogue's maps (the
    // stock rows, counts, transfers and moves read them).
    void inUsers(const WarehouseUserList& users) { users_.add(users); }
    void inProductsById(const SharedProductMap& products) { productsById_.add(products); }
    void inProductsBySkuId(const SharedProductMap& products) { productsBySkuId_.add(products); }

private:
    // Makes the helpers and wires them to the bloc and to each other.
    void connectHelpers();

    WarehousesBackend backend_;
    rx::BehaviorSubject<UIWarehouseList> uiWarehouses_;
    rx::BehaviorSubject<std::shared_ptr<UIWarehouse>> chosenWarehouse_;
    rx::BehaviorSubject<WarehouseUserList> users_;
    rx::BehaviorSubject<SharedProductMap> productsById_;
    rx::BehaviorSubject<SharedProductMap> productsBySkuId_;
    rx::SubscriptionBag subscriptions_;
    std::unique_ptr<WarehouseStockState> stock_;
    std::unique_ptr<WarehouseRationingState> rationing_;
    std::unique_ptr<WarehouseEditorState> warehouseEditor_;
    std::unique_ptr<WarehouseCountsState> counts_;
    std::unique_ptr<WarehousePickOrdersState> pickOrders_;
    std::unique_ptr<WarehouseParEditingState> parEditing_;
    std::unique_ptr<WarehouseTransfersState> transfers_;
    std::unique_ptr<WarehouseMoveState> moves_;
};

} // namespace olp
