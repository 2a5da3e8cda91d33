#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "clients/calls/CallFamily.h"

namespace olp {

class UIInventoryTransfer;
class UIWarehouse;
class UIWarehouseInventory;

// Warehouses, their stock, counts, shelf placements and transfers, and trucks. Only a saved
// truck or warehouse reaches a cache (the locations); the rest goes back to the caller.
// Reads give none after a failure.
class WarehouseCalls {
public:
    using WarehouseInventoryList = std::vector<locations::WarehouseInventory>;
    using PlacementList = std::vector<locations::ProductWarehousePlacement>;
    using StockList = std::vector<locations::WarehouseStockItem>;

    // Every transfer: replaces the transfer list.
    rx::Future<rx::Unit> loadWarehouseTransfers();

    // ---- reads
    // One count by id (an empty count when the backend has none).
    rx::Future<std::optional<locations::WarehouseInventory>> getWarehouseInventory(int inventoryId);
    // The open count of the warehouse's sku location; an empty count (id 0) when none is open.
    rx::Future<std::optional<locations::WarehouseInventory>> getCurrentWarehouseInventory(int skuLocationId);
    // Every count of the warehouse's sku location.
    rx::Future<std::optional<WarehouseInventoryList>> loadWarehouseInventories(int skuLocationId);
    rx::Future<std::optional<PlacementList>> loadListProductsWarehousePlacements(int warehouseId);
    // The stock of the warehouse (its own id) on the day, sent as given ("yyyy-MM-dd"). A
    // failure also shows the bare gRPC error text on the error stream.
    rx::Future<std::optional<StockList>> loadWarehouseStock(int warehouseId, const QString& day);
    rx::Future<std::optional<locations::InventoryTransfer>> getWarehouseInventoryTransfer(int transferId);

    // ---- writes
    // Saves a truck (an existing one by its id) and merges the answer into the location cache.
    rx::Future<UpsertResponse<NoData>> upsertTruck(const locations::Truck& truck);
    // Saves a warehouse and merges the answer into the location cache. Neither the upload
    // flag nor the error stream shows it: the caller reports the outcome.
    rx::Future<UpsertResponse<NoData>> upsertWarehouse(const UIWarehouse& warehouse);
    // Saves a count in supervisor mode; the backend's status text, none after a failure.
    rx::Future<std::optional<QString>> upsertWarehouseInventory(const UIWarehouseInventory& inventory);
    // The failures of these three carry no error text (the error stream shows it).
    rx::Future<UpsertResponse<NoData>> upsertProductWarehousePlacements(const PlacementList& placements);
    rx::Future<UpsertResponse<NoData>> archiveWarehouseTransfer(int transferId);
    // Succeeds only when the answer's status code is 200 or 201; the saved transfer. Another
    // code fails with a text for the user (an error is on the error stream already).
    rx::Future<UpsertResponse<locations::InventoryTransfer>> upsertWarehouseTransfer(const UIInventoryTransfer& transfer);

    // The truck record the save sends.
    static locations::UpsertTruck upsertTruckOf(const locations::Truck& truck);
};

} // namespace olp
