// The warehouses bloc's transfers and moves: the account's transfers as view models, those of
// the chosen warehouse, the transfer shown with its sequence numbers, its status change and
// archive, and the move editor (its source side, the dialog's item, the moves and the save).

#include <map>

#include "blocs/warehouses/WarehousesBloc.h"
#include "models/UIProduct.h"
#include "models/Uuids.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// Copies the catalogue into the plain map type that the conversions take. The products themselves
// stay shared, and a catalogue that has not arrived gives an empty map. The copy covers the whole
// catalogue, so it is made once per list and not once per transfer.
std::map<int, std::shared_ptr<UIProduct>> transferProductMap(const SharedProductMap& products)
{
    std::map<int, std::shared_ptr<UIProduct>> out;
    if (products)
        out.insert(products->begin(), products->end());
    return out;
}

// A copy of the product whose SKU list holds its active SKUs only (the move dialog's chips).
std::shared_ptr<UIProduct> moveProductWithActiveSkus(const std::shared_ptr<UIProduct>& product)
{
    if (!product)
        return product;
    // Null entries do not count as inactive: a list of active SKUs and a null is handed back
    // unchanged, while the filtered copy below drops nulls along with inactive SKUs.
    bool allActive = true;
    for (const auto& sku : product->skus)
        if (sku && !sku->active())
            allActive = false;
    // This is the catalogue's own object and not a copy, so callers must not modify the result.
    if (allActive)
        return product;
    // The product is shared with the rest of the application, so the filtering works on a copy.
    // With SKUs A active and B inactive, the copy lists A alone and the catalogue keeps both.
    auto copy = std::make_shared<UIProduct>(*product);
    copy->skus.clear();
    for (const auto& sku : product->skus)
        if (sku && sku->active())
            copy->skus.push_back(sku);
    return copy;
}

// The moved side made of a stored transfer's lines: packages of the line's SKU, no
// sequence number, no stock figure.
MoveItems movedItemsOfLines(const std::vector<UIInventoryTransferItem>& lines)
{
    // The stock figures left out here are filled in later by giveMovedTheirStock, once the source
    // rows are known.
    MoveItems out;
    for (const auto& line : lines) {
        moves::TransactionItem item;
        item.quantity = line.amount;
        item.product = line.product;
        // A line without a SKU still becomes a moved item, with its SKU left unset.
        if (line.sku)
            item.sku = *line.sku;
        out.push_back(std::move(item));
    }
    return out;
}

} // namespace

// Sets up two stages: the raw messages are held in a subject, then converted whenever the
// messages, the catalogue or the warehouses change. Holding the raw list is what allows a second
// conversion without another request.
void WarehousesBloc::wireTransfers()
{
    subscriptions_ += backend_.transfers.listen([this](const SharedList<locations::InventoryTransfer>& list) { transferMessages_.add(list); },
                                                [](const rx::Error&) {});
    // The view models follow the list, the products and the warehouses: a list that comes
    // before the catalogue is converted again once it is in.
    subscriptions_ += rx::combineLatest(transferMessages_.stream(), productsBySkuId_.stream(), uiWarehouses_.stream(),
                                        [](const SharedList<locations::InventoryTransfer>& list, const SharedProductMap&, const UIWarehouseList&) {
                                            // Products and warehouses serve as triggers here; the
                                            // listener reads their current values from the
                                            // subjects when it converts.
                                            return list;
                                        })
                          .listen([this](const SharedList<locations::InventoryTransfer>& list) {
                              UIInventoryTransferList out;
                              // A null list skips the conversion and is published as an empty one.
                              if (list) {
                                  // Both maps are built once, ahead of the loop, and serve all
                                  // messages of the list.
                                  const auto products = transferProductMap(productsBySkuId_.valueOr(nullptr));
                                  const auto warehouses = warehousesBySkuLocationId();
                                  try {
                                      out.reserve(list->size());
                                      for (const auto& message : *list)
                                          if (message)
                                              out.push_back(std::make_shared<UIInventoryTransfer>(UIInventoryTransfer::fromGrpc(*message, products, warehouses)));
                                  } catch (const std::exception& e) {
                                      logger().addToLog(QStringLiteral("uiWarehouseTransfers ") + QString::fromUtf8(e.what()));
                                      // One message that throws empties the whole list, so pages
                                      // do not get a partly converted one; the log entry holds the
                                      // reason.
                                      out.clear();
                                  }
                              }
                              uiWarehouseTransfers_.add(out);
                          });
}

// Unlike the list's conversion this one catches nothing, so an exception from fromGrpc reaches the
// caller. Products and warehouses are those known at the time of the call.
UIInventoryTransferPtr WarehousesBloc::convertTransfer(const locations::InventoryTransfer& message) const
{
    return std::make_shared<UIInventoryTransfer>(
        UIInventoryTransfer::fromGrpc(message, transferProductMap(productsBySkuId_.valueOr(nullptr)), warehousesBySkuLocationId()));
}

rx::Stream<UIInventoryTransferList> WarehousesBloc::currentUiWarehouseTransfers() const
{
    // Reruns when the list or the choice changes, so switching warehouses filters the view models
    // at hand without loading them again.
    return rx::combineLatest(uiWarehouseTransfers_.stream(), chosenWarehouse_.stream(),
                             [](const UIInventoryTransferList& list, const std::shared_ptr<UIWarehouse>& chosen) {
                                 UIInventoryTransferList out;
                                 if (!chosen)
                                     return out;
                                 // With stock location 12 chosen, transfers 12 to 30 and 5 to 12
                                 // stay and 5 to 30 is left out. An unset end matches nothing, and
                                 // a transfer with 12 at both ends is added once because both
                                 // tests share one condition.
                                 for (const auto& t : list)
                                     if (t && ((t->srcSkuLocationId && *t->srcSkuLocationId == chosen->skuLocationId) ||
                                               (t->dstSkuLocationId && *t->dstSkuLocationId == chosen->skuLocationId)))
                                         out.push_back(t);
                                 return out;
                             });
}

// Joins the loaded transfer with the placements, matching by product id. The numbers are written
// into the shared transfer itself, so other holders of the pointer see them too, and the copy made
// for a status change carries them along.
rx::Stream<UIInventoryTransferPtr> WarehousesBloc::currentWarehouseTransfer() const
{
    return rx::combineLatest(warehouseTransfer_.stream(), placements_.stream(),
                             [](const UIInventoryTransferPtr& transfer, const std::optional<WarehousePlacements>& placements) -> UIInventoryTransferPtr {
                                 // Placements that have not been loaded count as no transfer yet,
                                 // so lines do not appear first without their numbers.
                                 if (!transfer || !placements)
                                     return nullptr;
                                 // Holds pointers into the placements argument, so the map must
                                 // not outlive this call.
                                 std::map<int, const locations::ProductWarehousePlacement*> byProduct;
                                 // If a product has several placements, the last one in the list
                                 // wins.
                                 for (const auto& p : *placements)
                                     byProduct[p.product_id()] = &p;
                                 if (transfer->items)
                                     for (auto& line : *transfer->items) {
                                         if (!line.product)
                                             continue;
                                         const auto it = byProduct.find(line.product->id);
                                         // A line whose product has no placement keeps the number
                                         // it already had.
                                         if (it == byProduct.end())
                                             continue;
                                         // A placement without a number clears the line's number,
                                         // so that an earlier value does not linger.
                                         line.sequenceNumber = it->second->has_sequence_number()
                                                                   ? std::optional<int>(it->second->sequence_number().value())
                                                                   : std::nullopt;
                                     }
                                 return transfer;
                             });
}

// Publishes null, loads the transfer and passes it to the move editor before showing it. Calls may
// overlap; the load number decides which answer counts.
void WarehousesBloc::showTransfer(int transferId) const
{
    warehouseTransfer_.add(nullptr);
    if (!backend_.getTransfer)
        return;
    // If transfer 4 is asked for as load 1 and transfer 9 as load 2, a late answer for 4 finds the
    // counter at 2 and is dropped.
    const int seq = ++*transferLoadSeq_;
    // The weak pointer expires with the bloc, which lets the callback stop before it touches any
    // member.
    std::weak_ptr<int> alive = transferLoadSeq_;
    backend_.getTransfer(transferId).then([this, alive, seq](const std::optional<locations::InventoryTransfer>& message) {
        auto current = alive.lock();
        // A failed load ends here as well and leaves the null published above in place.
        if (!current || *current != seq || !message)
            return;
        auto transfer = convertTransfer(*message);
        // The move of this transfer takes the stored lines.
        if (const auto editor = moveTransaction_.valueOr(nullptr); editor && editor->transferId && *editor->transferId == transfer->id) {
            // Replaces the moved side completely: whatever the editor held there gives way to the
            // stored lines.
            editor->movedItems = movedItemsOfLines(transfer->items.value_or(std::vector<UIInventoryTransferItem>{}));
            moves::giveMovedTheirStock(editor->movedItems, editor->sourceItems);
            // The editor was changed in place behind the same pointer; adding it again is what
            // makes its streams recompute.
            moveTransaction_.add(editor);
        }
        // Comes after the editor's update, so a page reacting to the transfer finds the move
        // already matching it.
        warehouseTransfer_.add(transfer);
    });
}

// Answers false without publishing an error text when no transfer is shown or no save function is
// set.
rx::Future<bool> WarehousesBloc::changeTransferStatus(const QString& status) const
{
    const auto shown = warehouseTransfer_.valueOr(nullptr);
    if (!shown || !backend_.upsertTransfer)
        return rx::Future<bool>::ready(false);
    // A copy carries the new status: a refused save leaves the shown transfer as it was.
    UIInventoryTransfer changed = *shown;
    changed.status = status;
    // Taken before the save starts, because another transfer may be shown by the time the answer
    // arrives.
    const int id = shown->id;
    return backend_.upsertTransfer(changed).map([this, id](const UpsertResponse<locations::InventoryTransfer>& answer) {
        if (!answer.success) {
            transferSaveError_.add(answer.error.value_or(QString()));
            return rx::Future<bool>::ready(false);
        }
        // Clears the text of an earlier failure, which would otherwise stay visible beside a
        // successful save.
        transferSaveError_.add(QString());
        stockDate_.add(warehousestock::todayStockDay(now()));
        // Without a loader a finished future stands in, so the steps that follow still run.
        auto reload = backend_.loadTransfers ? backend_.loadTransfers() : rx::Future<rx::Unit>::ready(rx::Unit{});
        // The list reloads first, then the transfer. The answer true does not wait for
        // showTransfer, so the shown transfer may still be null when the caller continues.
        return reload.map([this, id](const rx::Unit&) {
            showTransfer(id);
            return true;
        });
    });
}

void WarehousesBloc::reloadTransfers() const
{
    if (backend_.loadTransfers)
        backend_.loadTransfers();
}

rx::Future<bool> WarehousesBloc::archiveTransfer(int transferId) const
{
    if (!backend_.archiveTransfer)
        return rx::Future<bool>::ready(false);
    // The archive's own result is carried through the reload, so the caller gets it after the list
    // has finished reloading, whatever that result was.
    return backend_.archiveTransfer(transferId).map([this](bool ok) {
        auto reload = backend_.loadTransfers ? backend_.loadTransfers() : rx::Future<rx::Unit>::ready(rx::Unit{});
        return reload.map([ok](const rx::Unit&) { return ok; });
    });
}

// ---- moves

void WarehousesBloc::fillMoveSource(const SharedMoveEditor& editor, const UIWarehouseStockItems& rows) const
{
    // Turns stock rows into the source side of the move. The editor's moved items must already be
    // set, because they receive their stock figures here and the source is then worked out against
    // them. Null rows are skipped.
    MoveItems source;
    source.reserve(rows.size());
    for (const auto& row : rows) {
        if (!row)
            continue;
        moves::TransactionItem item;
        item.product = moveProductWithActiveSkus(row->product);
        item.available = row->currentAmount;
        // Both the available amount and the quantity start from the row's current amount.
        item.quantity = row->currentAmount;
        // The SKU comes from the product's full data and not from the filtered copy, so it may be
        // one that the copy's SKU list leaves out.
        if (row->product && row->product->defaultStorageSku)
            item.sku = *row->product->defaultStorageSku;
        if (const auto sequence = row->sequenceNumber())
            item.sequenceNumber = *sequence;
        source.push_back(std::move(item));
    }
    // Must run before the next statement, which moves the source rows away.
    moves::giveMovedTheirStock(editor->movedItems, source);
    editor->sourceItems = moves::sourceItemsAfterMoves(std::move(source), editor->movedItems);
}

void WarehousesBloc::setMoveTransaction(const UIWarehousePtr& from, const UIWarehousePtr& to, std::optional<int> transferId,
                                        std::optional<QString> uuid, const std::optional<std::vector<UIInventoryTransferItem>>& lines) const
{
    // Pages see no move until the new editor is published, and the item selected for the former
    // move goes with it.
    moveTransaction_.add(nullptr);
    selectedMoveItem_.add(std::nullopt);
    auto editor = std::make_shared<moves::MoveEditor>();
    editor->transferId = transferId;
    // An empty id counts like a missing one and gets a fresh one; a given id is kept.
    editor->uuid = uuid && !uuid->isEmpty() ? *uuid : newUuid();
    editor->source = from;
    editor->destination = to;
    if (lines)
        editor->movedItems = movedItemsOfLines(*lines);
    // Counted up even when no load follows, so that an answer still pending for an earlier move
    // cannot replace this one.
    const int seq = ++*moveLoadSeq_;
    const auto chosen = chosenWarehouse_.valueOr(nullptr);
    // The chosen warehouse's rows serve when they are of today's stock day; any other
    // source is loaded for today.
    if (from && chosen && chosen->id == from->id && todayStockHeld_) {
        fillMoveSource(editor, todayStockItems_);
        moveTransaction_.add(editor);
        return;
    }
    // Without a source or the means to load it, the editor still opens, with its moved lines and
    // an empty source side.
    if (!from || !backend_.loadWarehouseStock || !backend_.loadPlacements) {
        moveTransaction_.add(editor);
        return;
    }
    std::weak_ptr<int> alive = moveLoadSeq_;
    const int warehouseId = from->id;
    // Copied into the callback, since the placements are requested only after the stock has
    // answered.
    auto placementsLoad = backend_.loadPlacements;
    backend_.loadWarehouseStock(warehouseId, warehousestock::stockDateText(warehousestock::todayStockDay(now())))
        .then([this, alive, seq, editor, warehouseId, placementsLoad](const std::optional<StockLines>& lines) {
            auto current = alive.lock();
            if (!current || *current != seq)
                return;
            // Placements follow the stock in sequence, and both answers are needed before the rows
            // can be built.
            placementsLoad(warehouseId).then([this, alive, seq, editor, lines](const std::optional<WarehousePlacements>& placements) {
                auto stillCurrent = alive.lock();
                // Checked a second time, because another move may have been opened between the two
                // answers.
                if (!stillCurrent || *stillCurrent != seq)
                    return;
                // A failed load of either kind is treated as an empty list, so the editor is
                // published all the same instead of leaving the page waiting.
                const auto rows = warehousestock::stockItems(lines.value_or(StockLines{}), transferProductMap(productsById_.valueOr(nullptr)),
                                                             transferProductMap(productsBySkuId_.valueOr(nullptr)),
                                                             placements.value_or(WarehousePlacements{}));
                fillMoveSource(editor, rows);
                moveTransaction_.add(editor);
            });
        });
}

rx::Stream<std::optional<MoveItems>> WarehousesBloc::fromWarehouseMoveItems() const
{
    return rx::combineLatest(moveTransaction_.stream(), moveSearchText_.stream(),
                             [](const SharedMoveEditor& editor, const QString& text) -> std::optional<MoveItems> {
                                 // No value means that no move is open; an empty list means that a
                                 // move is open with nothing to show.
                                 if (!editor)
                                     return std::nullopt;
                                 auto shown = moves::sourceItemsAfterMoves(editor->sourceItems, editor->movedItems);
                                 // Spaces around the term and letter case do not matter: typing "
                                 // Milk " finds "Whole milk". A term of spaces alone counts as no
                                 // search.
                                 const QString term = text.trimmed().toLower();
                                 if (term.isEmpty())
                                     return shown;
                                 MoveItems found;
                                 // Items without a product appear in the unfiltered list but match
                                 // no search. Moving them out is fine, as the list is local to
                                 // this call.
                                 for (auto& item : shown)
                                     if (item.product && item.product->title.trimmed().toLower().contains(term))
                                         found.push_back(std::move(item));
                                 return found;
                             });
}

rx::Stream<std::optional<MoveItems>> WarehousesBloc::toWarehouseMoveItems() const
{
    // Follows the same convention as the source side: no value without a move, otherwise a copy of
    // the moved items.
    return moveTransaction_.stream().map([](const SharedMoveEditor& editor) -> std::optional<MoveItems> {
        if (!editor)
            return std::nullopt;
        return editor->movedItems;
    });
}

void WarehousesBloc::selectMoveItem(const moves::TransactionItem& item) const
{
    moveQuantityInvalid_.add(false);
    moveQuantityText_.clear();
    // Starts from a new item and copies chosen fields, so the quantity of the tapped row does not
    // pass for one the user typed.
    moves::TransactionItem edited;
    edited.product = item.product;
    edited.available = item.available;
    edited.sequenceNumber = item.sequenceNumber;
    // The product's default storage SKU takes precedence over the SKU of the item itself, which
    // serves as the fallback.
    if (item.product && item.product->defaultStorageSku)
        edited.sku = *item.product->defaultStorageSku;
    else if (item.sku)
        edited.sku = item.sku;
    selectedMoveItem_.add(edited);
}

void WarehousesBloc::selectMoveSku(const products::ProductSku& sku) const
{
    auto edited = selectedMoveItem_.valueOr(std::nullopt);
    if (!edited)
        return;
    edited->sku = sku;
    moveQuantityInvalid_.add(false);
    // Published before the recheck, because editQuantityOfMovedItem reads the selected item from
    // the subject and has to find the new SKU there.
    selectedMoveItem_.add(edited);
    // A quantity typed for another SKU is checked again against this one.
    if (!moveQuantityText_.isEmpty())
        editQuantityOfMovedItem(moveQuantityText_);
}

void WarehousesBloc::editQuantityOfMovedItem(const QString& text) const
{
    auto edited = selectedMoveItem_.valueOr(std::nullopt);
    const auto editor = moveTransaction_.valueOr(nullptr);
    if (!edited || !editor)
        return;
    // The raw text is kept even if it proves invalid, so that a change of SKU can check it again.
    moveQuantityText_ = text;
    const int productId = moves::productIdOf(*edited);
    // The limit depends on the chosen SKU's factor and on what the editor still has left of this
    // product, so the same text may pass for one SKU and fail for another.
    const auto quantity = moves::checkedMoveQuantity(text, moves::factorOf(edited->sku), moves::leftToMove(*editor, productId, edited->available));
    // A rejected text stores no quantity, and the flag set next is what keeps applyMoveItem from
    // going on.
    edited->quantity = quantity;
    moveQuantityInvalid_.add(!quantity);
    selectedMoveItem_.add(edited);
}

std::optional<moves::TransactionItem> WarehousesBloc::checkMoveItems() const
{
    const auto edited = selectedMoveItem_.valueOr(std::nullopt);
    const auto editor = moveTransaction_.valueOr(nullptr);
    if (!edited || !editor)
        return std::nullopt;
    const int productId = moves::productIdOf(*edited);
    // Matched by product alone: an item already moved under another SKU of the same product is
    // found too.
    for (const auto& m : editor->movedItems)
        if (moves::productIdOf(m) == productId)
            return m;
    return std::nullopt;
}

bool WarehousesBloc::applyMoveItem() const
{
    const auto edited = selectedMoveItem_.valueOr(std::nullopt);
    const auto editor = moveTransaction_.valueOr(nullptr);
    if (!edited || !editor || moveQuantityInvalid_.valueOr(false))
        return false;
    // A refused move returns false and publishes nothing; an accepted one changes the editor in
    // place, hence the add that follows.
    if (!moves::applyMove(*editor, *edited))
        return false;
    moveTransaction_.add(editor);
    return true;
}

void WarehousesBloc::removeMoveItem(std::size_t index) const
{
    const auto editor = moveTransaction_.valueOr(nullptr);
    // Publishes only if an item was really removed.
    if (editor && moves::removeMovedItem(*editor, index))
        moveTransaction_.add(editor);
}

rx::Future<bool> WarehousesBloc::moveItems(const QString& status) const
{
    const auto editor = moveTransaction_.valueOr(nullptr);
    if (!editor || !backend_.upsertTransfer)
        return rx::Future<bool>::ready(false);
    // The transfer is built from the editor as it stands now, with the time in UTC; edits made
    // while the save runs are not part of it.
    const auto transfer = moves::transferOf(*editor, status, now().toUTC());
    return backend_.upsertTransfer(transfer).map([this, editor](const UpsertResponse<locations::InventoryTransfer>& answer) {
        if (!answer.success) {
            transferSaveError_.add(answer.error.value_or(QString()));
            return rx::Future<bool>::ready(false);
        }
        transferSaveError_.add(QString());
        // With the stored id in the editor, showTransfer recognises this move and gives it the
        // stored lines. An answer without data leaves the id as it was.
        if (answer.data)
            editor->transferId = answer.data->id();
        moveTransaction_.add(editor);
        stockDate_.add(warehousestock::todayStockDay(now()));
        auto reload = backend_.loadTransfers ? backend_.loadTransfers() : rx::Future<rx::Unit>::ready(rx::Unit{});
        // True is given after the list has reloaded, so a page that waits for it can read the
        // refreshed transfers.
        return reload.map([](const rx::Unit&) { return true; });
    });
}

} // namespace olp
