/*
 * Keeps the inventory transfers as view models, narrows them to the chosen warehouse, and loads,
 * changes and archives single transfers. Messages from the backend's stream are converted with the
 * current products and warehouses, and converted again when either changes. The transfer on show
 * travels separately: showTransfer fetches it, and currentWarehouseTransfer adds the sequence
 * numbers of the placements. Status changes and archiving go to the backend first and reload the
 * list afterwards.
 */
#include "blocs/warehouses/WarehouseTransfersState.h"

#include "models/UIProduct.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// Copies the shared catalogue map into the ordered map that fromGrpc takes; the products
// themselves stay shared, and a null catalogue gives an empty map.
std::map<int, std::shared_ptr<UIProduct>> transferProductMap(const SharedProductMap& products)
{
    std::map<int, std::shared_ptr<UIProduct>> out;
    if (products)
        out.insert(products->begin(), products->end());
    return out;
}

// By stock location, a later warehouse replacing an earlier one.
std::map<int, std::shared_ptr<UIWarehouse>> transferWarehouseMap(const UIWarehouseList& warehouses)
{
    // Keyed by skuLocationId rather than the warehouse's own id, since transfers name their source
    // and destination by stock location.
    std::map<int, std::shared_ptr<UIWarehouse>> map;
    for (const auto& w : warehouses)
        map[w->skuLocationId] = w;
    return map;
}

} // namespace

WarehouseTransfersState::WarehouseTransfersState(WarehouseTransfersBackend backend) : backend_(std::move(backend))
{
    // An error on the stream is swallowed, so the last list received stays in use.
    subscriptions_ += backend_.transfers.listen([this](const SharedList<locations::InventoryTransfer>& list) { transferMessages_.add(list); },
                                                [](const rx::Error&) {});
    // The view models follow the list, the products and the warehouses: a list that comes
    // before the catalogue is converted again once it is in.
    subscriptions_ += rx::combineLatest(transferMessages_.stream(), backend_.productsBySkuId.stream(), backend_.warehouses.stream(),
                                        [](const SharedList<locations::InventoryTransfer>& list, const SharedProductMap&, const UIWarehouseList&) {
                                            // The products and warehouses serve only as triggers
                                            // here; the listener reads their current values
                                            // itself.
                                            return list;
                                        })
                          .listen([this](const SharedList<locations::InventoryTransfer>& list) {
                              // A null list still publishes an empty one, so old transfers do not
                              // linger.
                              UIInventoryTransferList out;
                              if (list) {
                                  const auto products = transferProductMap(backend_.productsBySkuId.valueOr(nullptr));
                                  const auto warehouses = transferWarehouseMap(backend_.warehouses.valueOr({}));
                                  try {
                                      out.reserve(list->size());
                                      for (const auto& message : *list)
                                          if (message)
                                              out.push_back(std::make_shared<UIInventoryTransfer>(UIInventoryTransfer::fromGrpc(*message, products, warehouses)));
                                  } catch (const std::exception& e) {
                                      logger().addToLog(QStringLiteral("uiWarehouseTransfers ") + QString::fromUtf8(e.what()));
                                      // One message that fails to convert empties the whole
                                      // result: if the third of five throws, listeners get no
                                      // transfers rather than the first two.
                                      out.clear();
                                  }
                              }
                              uiWarehouseTransfers_.add(out);
                          });
}

// Builds both lookup maps anew on each call and works with empty ones while the catalogue or the
// warehouses are absent.
UIInventoryTransferPtr WarehouseTransfersState::convertTransfer(const locations::InventoryTransfer& message) const
{
    return std::make_shared<UIInventoryTransfer>(UIInventoryTransfer::fromGrpc(
        message, transferProductMap(backend_.productsBySkuId.valueOr(nullptr)), transferWarehouseMap(backend_.warehouses.valueOr({}))));
}

rx::Future<rx::Unit> WarehouseTransfersState::loadTransfers()
{
    // Without a loader the future is already complete, so steps chained on it still run.
    return backend_.loadTransfers ? backend_.loadTransfers() : rx::Future<rx::Unit>::ready(rx::Unit{});
}

rx::Stream<UIInventoryTransferList> WarehouseTransfersState::currentUiWarehouseTransfers() const
{
    return rx::combineLatest(uiWarehouseTransfers_.stream(), backend_.chosenWarehouse.stream(),
                             [](const UIInventoryTransferList& list, const std::shared_ptr<UIWarehouse>& chosen) {
                                 UIInventoryTransferList out;
                                 // With no warehouse chosen the list is empty, not unfiltered.
                                 if (!chosen)
                                     return out;
                                 // Either end may match, and an absent end matches nothing. For
                                 // stock location 7, transfers 7 to 3 and 2 to 7 are kept and 2 to
                                 // 3 is dropped.
                                 for (const auto& t : list)
                                     if (t && ((t->srcSkuLocationId && *t->srcSkuLocationId == chosen->skuLocationId) ||
                                               (t->dstSkuLocationId && *t->dstSkuLocationId == chosen->skuLocationId)))
                                         out.push_back(t);
                                 return out;
                             });
}

// The numbers are written into the lines of the shown transfer itself, not into a copy, so whoever
// holds that object sees them too.
rx::Stream<UIInventoryTransferPtr> WarehouseTransfersState::currentWarehouseTransfer() const
{
    return rx::combineLatest(warehouseTransfer_.stream(), backend_.placements.stream(),
                             [](const UIInventoryTransferPtr& transfer, const std::optional<WarehousePlacements>& placements) -> UIInventoryTransferPtr {
                                 // Nothing is shown until the placements are in, even when the
                                 // transfer has already loaded.
                                 if (!transfer || !placements)
                                     return nullptr;
                                 // The pointers refer to elements of `placements` and are used
                                 // only within this call; of two placements for one product the
                                 // later wins.
                                 std::map<int, const locations::ProductWarehousePlacement*> byProduct;
                                 for (const auto& p : *placements)
                                     byProduct[p.product_id()] = &p;
                                 if (transfer->items)
                                     for (auto& line : *transfer->items) {
                                         // A line without a product, or whose product has no
                                         // placement, keeps the sequence number it had.
                                         if (!line.product)
                                             continue;
                                         const auto it = byProduct.find(line.product->id);
                                         if (it == byProduct.end())
                                             continue;
                                         // The presence check keeps an unset number apart from a
                                         // number that is 0.
                                         line.sequenceNumber = it->second->has_sequence_number()
                                                                   ? std::optional<int>(it->second->sequence_number().value())
                                                                   : std::nullopt;
                                     }
                                 return transfer;
                             });
}

void WarehouseTransfersState::showTransfer(int transferId)
{
    // Emptied first, so the previous transfer is not on show while the next one loads.
    warehouseTransfer_.add(nullptr);
    if (!backend_.getTransfer)
        return;
    // Each call takes a new number, and an answer counts only while its number is the latest.
    // Asking for transfer 5 and then 8 drops a late answer for 5.
    const int seq = ++*transferLoadSeq_;
    std::weak_ptr<int> alive = transferLoadSeq_;
    backend_.getTransfer(transferId).then([this, alive, seq](const std::optional<locations::InventoryTransfer>& message) {
        auto current = alive.lock();
        if (!current || *current != seq || !message)
            return;
        // Converted once, so transferLoaded and the page receive the same object, the callback
        // first.
        auto transfer = convertTransfer(*message);
        if (backend_.transferLoaded)
            backend_.transferLoaded(*transfer);
        warehouseTransfer_.add(transfer);
    });
}

void WarehouseTransfersState::forgetShownTransfer()
{
    // With nothing shown, changeTransferStatus returns false without calling the backend.
    warehouseTransfer_.add(nullptr);
}

rx::Future<bool> WarehouseTransfersState::changeTransferStatus(const QString& status)
{
    const auto shown = warehouseTransfer_.valueOr(nullptr);
    if (!shown || !backend_.upsertTransfer)
        return rx::Future<bool>::ready(false);
    // A copy carries the new status: a refused save leaves the shown transfer as it was.
    UIInventoryTransfer changed = *shown;
    changed.status = status;
    // Taken now because another transfer may be on show by the time the save is answered.
    const int id = shown->id;
    return backend_.upsertTransfer(changed).map([this, id](const UpsertResponse<locations::InventoryTransfer>& answer) {
        if (!answer.success) {
            // A refusal without a text publishes an empty string, the same value as after a
            // success, so the returned false is what tells them apart.
            transferSaveError_.add(answer.error.value_or(QString()));
            return rx::Future<bool>::ready(false);
        }
        transferSaveError_.add(QString());
        if (backend_.showTodaysStock)
            backend_.showTodaysStock();
        // The result comes true once the list has reloaded; the fetch that showTransfer starts may
        // still be running then.
        return loadTransfers().map([this, id](const rx::Unit&) {
            showTransfer(id);
            return true;
        });
    });
}

void WarehouseTransfersState::reloadTransfers()
{
    // The future is dropped: nobody waits for this reload, and its result arrives through the
    // transfers stream.
    if (backend_.loadTransfers)
        backend_.loadTransfers();
}

rx::Future<bool> WarehouseTransfersState::archiveTransfer(int transferId)
{
    if (!backend_.archiveTransfer)
        return rx::Future<bool>::ready(false);
    // The list reloads after a refusal as well, and the backend's own answer is passed on once
    // that reload is done.
    return backend_.archiveTransfer(transferId).map([this](bool ok) {
        return loadTransfers().map([ok](const rx::Unit&) { return ok; });
    });
}

} // namespace olp
