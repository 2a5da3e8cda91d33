#pragma once

// The stock of the warehouse the warehouses bloc has chosen, on the chosen stock date: the
// stock lines and placements as loaded, the rows grouped for the stock tab once the
// catalogue and the vendors are in, today's rows that counts and moves read, the sequence
// editing of the rows and the auto-par range of one. The rules are in WarehouseStockRules.

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <QDateTime>
#include <QString>

#include "blocs/warehouses/WarehouseStockRules.h"
#include "blocs/warehouses/WarehouseTypes.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"

namespace olp {

struct WarehouseStockBackend {
    // The stock of the warehouse (its own id) on the day ("yyyy-MM-dd"); none after a failure.
    std::function<rx::Future<std::optional<StockLines>>(int warehouseId, const QString& day)> loadWarehouseStock;
    std::function<rx::Future<std::optional<WarehousePlacements>>(int warehouseId)> loadPlacements;
    std::function<rx::Future<bool>(const WarehousePlacements&)> upsertPlacements;
    // The device clock (the platform's when empty).
    std::function<QDateTime()> now;
    // What it reads of its bloc: the chosen warehouse and the catalogue's maps. What it tells
    // it: the first stock of today's stock day since the warehouse was chosen is in.
    rx::ValueStream<std::shared_ptr<UIWarehouse>> chosenWarehouse;
    rx::ValueStream<SharedProductMap> productsById;
    rx::ValueStream<SharedProductMap> productsBySkuId;
    std::function<void()> todayStockArrived;
};

class WarehouseStockState {
public:
    explicit WarehouseStockState(WarehouseStockBackend backend);
    WarehouseStockState(const WarehouseStockState&) = delete;
    WarehouseStockState& operator=(const WarehouseStockState&) = delete;

    // The stock of the chosen warehouse on the stock date; null while it loads.
    rx::ValueStream<SharedWarehouseData> stockData() const { return stockData_; }
    rx::ValueStream<QDateTime> stockDate() const { return stockDate_; }
    void setStockDate(const QDateTime& date) { stockDate_.add(date); }
    // The stock date becomes today's stock day (the stock loads again even when it was).
    void showTodaysStock();
    rx::ValueStream<QString> stockSearchText() const { return stockSearchText_; }
    void setStockSearchText(const QString& text) { stockSearchText_.add(text); }
    // Resets the search and the grouping.
    void clearSortingFiltering();
    // Empties the stock and loads it again.
    void refreshStock() { stockRefresh_.add(true); }
    // Whether the last stock load failed (the stock stays null); a new load clears it.
    rx::ValueStream<bool> stockLoadFailed() const { return stockLoadFailed_; }
    // Another warehouse is about to be chosen: its lines, placements and saved numbers are
    // emptied and today's stock is no longer held.
    void forgetWarehouse();
    // The active rows of the latest stock of today's stock day.
    const UIWarehouseStockItems& todayStockItems() const { return todayStockItems_; }
    // The stock lines of the latest load of today's stock day (what a count counts against).
    const StockLines& todayWarehouseStock() const { return todayWarehouseStock_; }
    // Whether the stock of today's stock day came in since the warehouse was chosen.
    bool todayStockHeld() const { return todayStockHeld_; }
    // The placements of the chosen warehouse; none while they load.
    rx::ValueStream<std::optional<WarehousePlacements>> productWarehousePlacements() const { return placements_; }

    // The vendors bloc's vendor list; the stock is grouped only once a list is in (an
    // absent one, as before the first vendor load, holds the stock back).
    void inVendors(const std::optional<WarehouseVendorList>& vendors) { vendors_.add(vendors); }
    rx::ValueStream<std::optional<WarehouseVendorList>> vendors() const { return vendors_; }

    // ---- sequence and auto-par
    // Starts (numbering every row) or cancels (numbers restored) the sequence editing.
    void editSequenceReordering(bool editing);
    // A drag: the row `movedUuid` takes the place of the row `targetUuid`.
    void reorderProduct(const QString& movedUuid, const QString& targetUuid);
    // The sequence dialog: the row goes to the position; a number outside the list moves
    // nothing.
    void assignSequenceNumberToProduct(const QString& uuid, int newSequenceNumber);
    // Saves every row's placement; true (and the stock reloads) on success.
    rx::Future<bool> updateWarehouseSequenceProducts();
    rx::ValueStream<std::optional<int>> autoParRange() const { return autoParRange_; }
    rx::ValueStream<bool> autoParRangeError() const { return autoParRangeError_; }
    // Opening the auto-par dialog of a row.
    void beginAutoParEdit(const UIWarehouseStockItem& item);
    void updateAutoPar(const QString& text);
    // Saves the row's auto-par range; true (and the stock reloads) on success.
    rx::Future<bool> upsertAutoParRange(const UIWarehouseStockItemPtr& item, int days);

private:
    void startStockLoad(const std::shared_ptr<UIWarehouse>& warehouse, const QDateTime& date);
    void regroup();
    void publishItems(UIWarehouseStockItems items);
    int chosenWarehouseId() const;
    QDateTime now() const;

    WarehouseStockBackend backend_;
    LifeGuard guard_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<bool> stockRefresh_ = rx::BehaviorSubject<bool>::seeded(true);
    rx::BehaviorSubject<QDateTime> stockDate_;
    rx::BehaviorSubject<QString> stockSearchText_;
    rx::BehaviorSubject<WarehouseStockGrouping> stockGrouping_;
    rx::BehaviorSubject<std::shared_ptr<const StockLines>> rawStockItems_;
    rx::BehaviorSubject<SharedWarehouseData> stockData_;
    rx::BehaviorSubject<std::optional<warehousestock::SavedSequenceNumbers>> savedSequenceNumbers_;
    rx::BehaviorSubject<std::optional<WarehousePlacements>> placements_;
    rx::BehaviorSubject<std::optional<WarehouseVendorList>> vendors_;
    rx::BehaviorSubject<std::optional<int>> autoParRange_;
    rx::BehaviorSubject<bool> autoParRangeError_ = rx::BehaviorSubject<bool>::seeded(false);
    rx::BehaviorSubject<bool> stockLoadFailed_ = rx::BehaviorSubject<bool>::seeded(false);

    // The stock load answered last is the one started last: earlier answers (another
    // warehouse, date or refresh) are dropped.
    std::shared_ptr<int> stockLoadSeq_ = std::make_shared<int>(0);
    bool todayStockHeld_ = false;
    UIWarehouseStockItems todayStockItems_;
    StockLines todayWarehouseStock_;
    // The product maps as the stock rows read them, made again when a map changes. The maps
    // they were made from are held, so that a new map can never take a freed one's address.
    std::shared_ptr<const void> productsByIdKey_;
    std::shared_ptr<const void> productsBySkuIdKey_;
    std::map<int, std::shared_ptr<UIProduct>> productsByIdStd_;
    std::map<int, std::shared_ptr<UIProduct>> productsBySkuIdStd_;
};

} // namespace olp
