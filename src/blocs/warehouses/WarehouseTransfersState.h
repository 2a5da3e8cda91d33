#pragma once

// The account's transfers in the warehouses bloc: the list as view models, those of the
// chosen warehouse, the transfer shown with the chosen warehouse's sequence numbers, its
// status change and the archive. The transfer rules are in TransferRules.

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <QString>

#include "blocs/warehouses/WarehouseTypes.h"
#include "clients/Caches.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"

namespace olp {

struct WarehouseTransfersBackend {
    // The account's list (the client's cache), one transfer (none after a failure), the save
    // (the saved transfer; none when it failed or the answer's code is neither 200 nor 201),
    // the archive (true on success) and the reload of the list.
    rx::Stream<SharedList<locations::InventoryTransfer>> transfers;
    std::function<rx::Future<std::optional<locations::InventoryTransfer>>(int transferId)> getTransfer;
    std::function<rx::Future<UpsertResponse<locations::InventoryTransfer>>(const UIInventoryTransfer&)> upsertTransfer;
    std::function<rx::Future<bool>(int transferId)> archiveTransfer;
    std::function<rx::Future<rx::Unit>()> loadTransfers;
    // What it reads of its bloc: the catalogue by SKU, the warehouses, the chosen warehouse
    // and its placements. What it tells it: the stock is to
    // show today's stock day (after a status change), and a transfer came in to be shown
    // (before it is).
    rx::ValueStream<SharedProductMap> productsBySkuId;
    rx::ValueStream<UIWarehouseList> warehouses;
    rx::ValueStream<std::shared_ptr<UIWarehouse>> chosenWarehouse;
    rx::ValueStream<std::optional<WarehousePlacements>> placements;
    std::function<void()> showTodaysStock;
    std::function<void(const UIInventoryTransfer&)> transferLoaded;
};

class WarehouseTransfersState {
public:
    explicit WarehouseTransfersState(WarehouseTransfersBackend backend);
    WarehouseTransfersState(const WarehouseTransfersState&) = delete;
    WarehouseTransfersState& operator=(const WarehouseTransfersState&) = delete;

    // Every transfer of the account in the list's order; empty after a failed conversion.
    rx::ValueStream<UIInventoryTransferList> uiWarehouseTransfers() const { return uiWarehouseTransfers_; }
    // The transfers that leave or enter the chosen warehouse; empty while none is chosen.
    // A new stream per call.
    rx::Stream<UIInventoryTransferList> currentUiWarehouseTransfers() const;
    // The transfer shown, its lines numbered by the chosen warehouse's placements; null
    // until it is loaded and after another warehouse was chosen. A new stream per call.
    rx::Stream<UIInventoryTransferPtr> currentWarehouseTransfer() const;
    // Shows a transfer: null at once, then the transfer once it is loaded (a failed load
    // leaves null). A loaded transfer is told to the bloc first (the move that holds it
    // takes its lines).
    void showTransfer(int transferId);
    // No transfer is shown (another warehouse is about to be chosen).
    void forgetShownTransfer();
    // Saves the shown transfer with the status. On failure the transfer keeps its old
    // status and the error text is published; on success the list and the transfer reload.
    rx::Future<bool> changeTransferStatus(const QString& status);
    // The last failed transfer save's text (a status change or a move); empty after a success.
    rx::ValueStream<QString> transferSaveError() const { return transferSaveError_; }
    // A move's save answered: its error text, empty after a success.
    void reportSaveError(const QString& error) { transferSaveError_.add(error); }
    // Loads the account's transfers again.
    void reloadTransfers();
    // Archives; the list reloads whatever the archive gave.
    rx::Future<bool> archiveTransfer(int transferId);

private:
    UIInventoryTransferPtr convertTransfer(const locations::InventoryTransfer& message) const;
    rx::Future<rx::Unit> loadTransfers();

    WarehouseTransfersBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<SharedList<locations::InventoryTransfer>> transferMessages_;
    rx::BehaviorSubject<UIInventoryTransferList> uiWarehouseTransfers_;
    rx::BehaviorSubject<UIInventoryTransferPtr> warehouseTransfer_;
    rx::BehaviorSubject<QString> transferSaveError_ = rx::BehaviorSubject<QString>::seeded(QString());
    // Transfer loads answered after a newer one are dropped.
    std::shared_ptr<int> transferLoadSeq_ = std::make_shared<int>(0);
};

} // namespace olp
