#pragma once

// The counts of the warehouse the warehouses bloc has chosen: its list of counts, the
// running count under its search, a finished count chosen for viewing, their product
// groups and the actions that start, change, finish and discard a count. The rules are in
// WarehouseInventoryRules.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "blocs/warehouses/WarehouseInventoryRules.h"
#include "blocs/warehouses/WarehouseTypes.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"

namespace olp {

struct WarehouseCountsBackend {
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
    // What it reads of its bloc: the chosen warehouse, the users, the catalogue and whether
    // today's stock is held (the groups show the stock figures only then). What it tells it:
    // the stock is to be loaded again (after a finished count).
    rx::ValueStream<std::shared_ptr<UIWarehouse>> chosenWarehouse;
    rx::ValueStream<WarehouseUserList> users;
    rx::ValueStream<SharedProductMap> productsById;
    std::function<bool()> todayStockHeld;
    std::function<void()> refreshStock;
};

class WarehouseCountsState {
public:
    explicit WarehouseCountsState(WarehouseCountsBackend backend);
    WarehouseCountsState(const WarehouseCountsState&) = delete;
    WarehouseCountsState& operator=(const WarehouseCountsState&) = delete;

    // The chosen warehouse's counts, largest id first; empty without a warehouse.
    rx::ValueStream<UIWarehouseInventoryList> warehouseInventories() const { return warehouseInventories_; }
    // Whether a count of the list is running.
    rx::ValueStream<bool> hasActiveWarehouseInventory() const { return hasActiveWarehouseInventory_; }
    // The running count's groups under the search (two empty lists without a running count).
    rx::ValueStream<warehouseinventory::SharedInventoryGroups> currentUIWarehouseInventory() const { return currentInventoryGroups_; }
    // The chosen finished count; null while it loads.
    rx::ValueStream<UIWarehouseInventoryPtr> selectedInventory() const { return selectedWarehouseInventory_; }
    // The chosen finished count's groups; null while it loads.
    rx::ValueStream<warehouseinventory::SharedInventoryGroups> selectedUIWarehouseInventory() const { return selectedInventoryGroups_; }
    // The running count as loaded (all its lines) and as the search shows it.
    UIWarehouseInventoryPtr runningInventory() const { return currentWarehouseInventory_.valueOr(nullptr); }
    UIWarehouseInventoryPtr currentInventory() const;
    rx::ValueStream<QString> activeInventorySearchText() const { return activeInventorySearchText_; }
    void setActiveInventorySearchText(const QString& text) { activeInventorySearchText_.add(text); }
    // Reloads the list of counts and the running count.
    void refreshData() { inventoryRefresh_.add(true); }
    // The pages that show the counts hold a watch while they are shown: the list of counts
    // and the running count load only while one is held. What asked for a load while none
    // was (another warehouse, new users or products, a refresh) loads when the next is taken.
    std::shared_ptr<void> watchCounts();
    // Opening a finished count: its groups are emptied, then the count loads.
    void selectInventory(int inventoryId);
    // A new count of the chosen warehouse; true when it was saved.
    rx::Future<bool> startWarehouseInventory();
    // Saves the lines into the running count (the other lines stay); the status text, none
    // after a failure.
    rx::Future<std::optional<QString>> updateWarehouseInventoryItems(const std::vector<UIWarehouseInventoryItemPtr>& lines);
    // Marks a product not present (a zero line), or withdraws its mark.
    rx::Future<std::optional<QString>> toogleItemToRemove(const warehouseinventory::NotInventoriedGroup& group);
    // Completes the running count with all its lines, whatever the search shows; the stock and
    // the catalogue reload on success.
    rx::Future<std::optional<QString>> finishWarehouseInventory();
    // Discards the running count.
    rx::Future<std::optional<QString>> cancelWarehouseInventory();
    // Groups the running and the chosen count again (today's stock came in).
    void regroupCounts();

private:
    void loadCounts();
    void loadSelectedCount(int inventoryId);
    // Publishes the running count's groups under the search.
    void showRunningSearch();
    UIWarehouseInventoryPtr convertCount(const locations::WarehouseInventory& message) const;
    rx::Future<std::optional<QString>> saveCount(const UIWarehouseInventory& count, bool refreshStock);

    WarehouseCountsBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<bool> inventoryRefresh_ = rx::BehaviorSubject<bool>::seeded(true);
    rx::BehaviorSubject<UIWarehouseInventoryList> warehouseInventories_;
    rx::BehaviorSubject<bool> hasActiveWarehouseInventory_;
    rx::BehaviorSubject<UIWarehouseInventoryPtr> currentWarehouseInventory_;
    rx::BehaviorSubject<QString> activeInventorySearchText_ = rx::BehaviorSubject<QString>::seeded(QString());
    rx::BehaviorSubject<UIWarehouseInventoryPtr> selectedWarehouseInventory_;
    rx::BehaviorSubject<std::optional<int>> selectedInventoryId_;
    rx::BehaviorSubject<warehouseinventory::SharedInventoryGroups> currentInventoryGroups_;
    rx::BehaviorSubject<warehouseinventory::SharedInventoryGroups> selectedInventoryGroups_;
    // The running count's groups as a whole, ready for the search, and the last search of them.
    std::unique_ptr<const warehouseinventory::SearchableGroups> runningGroups_;
    struct LastSearch {
        QString text;
        warehouseinventory::SearchableGroups::Found found;
    } lastSearch_;
    // The watches held (watchCounts) and whether a load waits for the next one.
    std::shared_ptr<int> countWatches_ = std::make_shared<int>(0);
    bool countsWaiting_ = false;
    // Count loads answered after a newer one started (another warehouse or count) are dropped.
    std::shared_ptr<int> countLoadSeq_ = std::make_shared<int>(0);
    std::shared_ptr<int> selectedLoadSeq_ = std::make_shared<int>(0);
};

} // namespace olp
