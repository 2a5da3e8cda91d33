#pragma once

// The move editor of the warehouses bloc: the items moved from one warehouse to another,
// the source side (the source warehouse's stock of today's stock day), the move dialog's
// item with its SKU and quantity check, and the save of the move as a transfer. The rules
// are in MoveRules.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "blocs/warehouses/MoveRules.h"
#include "blocs/warehouses/WarehouseStockRules.h"
#include "blocs/warehouses/WarehouseTypes.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"

namespace olp {

struct WarehouseMoveBackend {
    // The stock of a warehouse (its own id) on the day ("yyyy-MM-dd") and its placements;
    // none after a failure.
    std::function<rx::Future<std::optional<StockLines>>(int warehouseId, const QString& day)> loadWarehouseStock;
    std::function<rx::Future<std::optional<WarehousePlacements>>(int warehouseId)> loadPlacements;
    // The save of the move as a transfer and the reload of the account's transfers.
    std::function<rx::Future<UpsertResponse<locations::InventoryTransfer>>(const UIInventoryTransfer&)> upsertTransfer;
    std::function<rx::Future<rx::Unit>()> loadTransfers;
    // The device clock (the platform's when empty).
    std::function<QDateTime()> now;
    // What it reads of its bloc: the catalogue's maps, and the rows of today's stock day of
    // the warehouse when the bloc holds them (the chosen warehouse's), none otherwise. What it
    // tells it: a save answered (its error text, empty after a success), and the stock is to
    // show today's stock day (after a save).
    rx::ValueStream<SharedProductMap> productsById;
    rx::ValueStream<SharedProductMap> productsBySkuId;
    std::function<std::optional<UIWarehouseStockItems>(int warehouseId)> todaysRowsOf;
    std::function<void(const QString& error)> saveAnswered;
    std::function<void()> showTodaysStock;
};

class WarehouseMoveState {
public:
    explicit WarehouseMoveState(WarehouseMoveBackend backend);
    WarehouseMoveState(const WarehouseMoveState&) = delete;
    WarehouseMoveState& operator=(const WarehouseMoveState&) = delete;

    // The move being edited (changed in place and published again); null while its source
    // side loads.
    rx::ValueStream<SharedMoveEditor> moveTransaction() const { return moveTransaction_; }
    // Starts a move. Its source side is the source warehouse's stock of today's stock day:
    // the chosen warehouse's rows when they are today's, loaded otherwise. The lines (of a
    // stored transfer) become the moved side.
    void setMoveTransaction(const UIWarehousePtr& from, const UIWarehousePtr& to, std::optional<int> transferId,
                            std::optional<QString> uuid, const std::optional<std::vector<UIInventoryTransferItem>>& lines);
    // A stored transfer came in: the move of this transfer takes its lines.
    void takeStoredLines(const UIInventoryTransfer& transfer);
    // The source items to show (what is left of each, under the search); none without a move.
    rx::Stream<std::optional<MoveItems>> fromWarehouseMoveItems() const;
    rx::Stream<std::optional<MoveItems>> toWarehouseMoveItems() const;
    void searchItemToMove(const QString& text) { moveSearchText_.add(text); }
    // The move dialog: the item of a source row with its storage SKU and no quantity.
    void selectMoveItem(const moves::TransactionItem& item);
    rx::ValueStream<std::optional<moves::TransactionItem>> selectedMoveItem() const { return selectedMoveItem_; }
    // True while the typed quantity is no whole number with 1 ≤ quantity × factor ≤ what is
    // left of the product ("Type proper value").
    rx::ValueStream<bool> moveQuantityInvalid() const { return moveQuantityInvalid_; }
    // Another SKU for the edited item; the typed quantity is checked again against it.
    void selectMoveSku(const products::ProductSku& sku);
    void editQuantityOfMovedItem(const QString& text);
    // The moved line of the edited item's product; none when it is not moved yet.
    std::optional<moves::TransactionItem> checkMoveItems() const;
    // Moves the edited item; false (nothing changes) without a valid quantity.
    bool applyMoveItem();
    // Takes the moved line at the index back to the source side.
    void removeMoveItem(std::size_t index);
    // Saves the move as a transfer with the status; true on success (the move keeps the
    // stored id, the list reloads).
    rx::Future<bool> moveItems(const QString& status);

private:
    void fillMoveSource(const SharedMoveEditor& editor, const UIWarehouseStockItems& rows) const;
    QDateTime now() const;

    WarehouseMoveBackend backend_;
    rx::BehaviorSubject<SharedMoveEditor> moveTransaction_;
    rx::BehaviorSubject<QString> moveSearchText_ = rx::BehaviorSubject<QString>::seeded(QString());
    rx::BehaviorSubject<std::optional<moves::TransactionItem>> selectedMoveItem_;
    rx::BehaviorSubject<bool> moveQuantityInvalid_ = rx::BehaviorSubject<bool>::seeded(false);
    QString moveQuantityText_;
    // Move starts answered after a newer one are dropped.
    std::shared_ptr<int> moveLoadSeq_ = std::make_shared<int>(0);
};

} // namespace olp
