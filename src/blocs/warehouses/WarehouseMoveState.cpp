/*
 * Holds one move between two warehouses as a shared editor object that is changed in place and
 * published again after each change. A move starts with setMoveTransaction, which fills the source
 * side from rows at hand or from two loads made one after the other. The dialog then works on a
 * separate copy of one item: selectMoveItem, optionally selectMoveSku, editQuantityOfMovedItem,
 * and applyMoveItem to bring it into the editor. The two item streams are derived from the
 * published editor, so a change shows up only once it is added to the subject again. moveItems
 * turns the editor into a transfer and saves it.
 */
#include "blocs/warehouses/WarehouseMoveState.h"

#include <map>

#include "models/UIProduct.h"
#include "models/Uuids.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

// Gives an empty map for a null pointer, so the stock rules can run before the catalogue has
// arrived.
std::map<int, std::shared_ptr<UIProduct>> moveProductMap(const SharedProductMap& products)
{
    std::map<int, std::shared_ptr<UIProduct>> out;
    if (products)
        out.insert(products->begin(), products->end());
    return out;
}

// A copy of the product whose SKU list holds its active SKUs only (the move dialog's chips).
std::shared_ptr<UIProduct> moveProductWithActiveSkus(const std::shared_ptr<UIProduct>& product)
{
    // The rows share their product with the rest of the app, so the SKU list is trimmed on a copy
    // and never on the original. With no inactive SKU the original pointer is returned and nothing
    // is copied. A null SKU does not count as inactive: it stays when the original is returned,
    // but is dropped once a copy is made. So active, inactive, null becomes a copy with one SKU.
    if (!product)
        return product;
    bool allActive = true;
    for (const auto& sku : product->skus)
        if (sku && !sku->active())
            allActive = false;
    if (allActive)
        return product;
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
    // The available amount stays unset here; callers run moves::giveMovedTheirStock afterwards to
    // supply it.
    MoveItems out;
    for (const auto& line : lines) {
        moves::TransactionItem item;
        item.quantity = line.amount;
        item.product = line.product;
        if (line.sku)
            item.sku = *line.sku;
        out.push_back(std::move(item));
    }
    return out;
}

} // namespace

WarehouseMoveState::WarehouseMoveState(WarehouseMoveBackend backend) : backend_(std::move(backend)) {}

QDateTime WarehouseMoveState::now() const
{
    // The stock day to load is taken from this time, so the platform clock is turned into local
    // time; a backend clock is used as it comes.
    return backend_.now ? backend_.now() : Platform::instance().clock().now().toLocalTime();
}

void WarehouseMoveState::fillMoveSource(const SharedMoveEditor& editor, const UIWarehouseStockItems& rows) const
{
    // Builds the source side from stock rows. The moved items must be set on the editor before
    // this call, because they both receive their stock here and reduce what the source list shows.
    MoveItems source;
    source.reserve(rows.size());
    for (const auto& row : rows) {
        if (!row)
            continue;
        moves::TransactionItem item;
        item.product = moveProductWithActiveSkus(row->product);
        item.available = row->currentAmount;
        item.quantity = row->currentAmount;
        if (row->product && row->product->defaultStorageSku)
            item.sku = *row->product->defaultStorageSku;
        if (const auto sequence = row->sequenceNumber())
            item.sequenceNumber = *sequence;
        source.push_back(std::move(item));
    }
    moves::giveMovedTheirStock(editor->movedItems, source);
    // The whole stock is kept apart from the reduced list, since takeStoredLines has to start
    // again from the full amounts. The copy must be made before source is moved from in the next
    // statement.
    editor->stock = source;
    editor->sourceItems = moves::sourceItemsAfterMoves(std::move(source), editor->movedItems);
}

void WarehouseMoveState::setMoveTransaction(const UIWarehousePtr& from, const UIWarehousePtr& to, std::optional<int> transferId,
                                            std::optional<QString> uuid, const std::optional<std::vector<UIInventoryTransferItem>>& lines)
{
    // Publishing null first makes both item streams give none and turns the dialog's calls into
    // no-ops until the new editor is ready.
    moveTransaction_.add(nullptr);
    selectedMoveItem_.add(std::nullopt);
    auto editor = std::make_shared<moves::MoveEditor>();
    editor->transferId = transferId;
    // An absent or empty uuid gets a new one, so the editor does not start without an identifier.
    editor->uuid = uuid && !uuid->isEmpty() ? *uuid : newUuid();
    editor->source = from;
    editor->destination = to;
    if (lines)
        editor->movedItems = movedItemsOfLines(*lines);
    // Counted up before the early returns below, so that even a move filled at once makes the
    // pending load of an earlier move stale.
    const int seq = ++*moveLoadSeq_;
    // The chosen warehouse's rows serve when they are of today's stock day; any other
    // source is loaded for today.
    if (from && backend_.todaysRowsOf) {
        if (const auto rows = backend_.todaysRowsOf(from->id)) {
            fillMoveSource(editor, *rows);
            moveTransaction_.add(editor);
            return;
        }
    }
    // Without a source warehouse or the loaders, the move is still published, with an empty source
    // side.
    if (!from || !backend_.loadWarehouseStock || !backend_.loadPlacements) {
        moveTransaction_.add(editor);
        return;
    }
    // Held weakly so the callbacks can tell that this object is gone: its only lasting owner is
    // the member, and a failed lock returns before anything of this object is touched.
    std::weak_ptr<int> alive = moveLoadSeq_;
    const int warehouseId = from->id;
    auto placementsLoad = backend_.loadPlacements;
    backend_.loadWarehouseStock(warehouseId, warehousestock::stockDateText(warehousestock::todayStockDay(now())))
        .then([this, alive, seq, editor, warehouseId, placementsLoad](const std::optional<StockLines>& lines) {
            auto current = alive.lock();
            if (!current || *current != seq)
                return;
            // The placements are requested only after the stock has answered, so the sequence
            // number is checked again: another move may have started in between.
            placementsLoad(warehouseId).then([this, alive, seq, editor, lines](const std::optional<WarehousePlacements>& placements) {
                auto stillCurrent = alive.lock();
                if (!stillCurrent || *stillCurrent != seq)
                    return;
                // A failed load counts as no stock or no placements, so the move still opens
                // instead of staying null. The product maps are read at this point, not when the
                // load began, so a catalogue that arrived meanwhile is used.
                const auto rows = warehousestock::stockItems(lines.value_or(StockLines{}), moveProductMap(backend_.productsById.valueOr(nullptr)),
                                                             moveProductMap(backend_.productsBySkuId.valueOr(nullptr)),
                                                             placements.value_or(WarehousePlacements{}));
                fillMoveSource(editor, rows);
                moveTransaction_.add(editor);
            });
        });
}

void WarehouseMoveState::takeStoredLines(const UIInventoryTransfer& transfer)
{
    // Only the published move with the same transfer id is touched. While the source side still
    // loads the subject holds null, and a move not yet stored has no id, so both are left alone.
    if (const auto editor = moveTransaction_.valueOr(nullptr); editor && editor->transferId && *editor->transferId == transfer.id) {
        // The stored lines replace the moved side; their stock comes from the whole source
        // stock, as the source list has dropped the products moved in full.
        editor->movedItems = movedItemsOfLines(transfer.items.value_or(std::vector<UIInventoryTransferItem>{}));
        moves::giveMovedTheirStock(editor->movedItems, editor->stock);
        editor->sourceItems = moves::sourceItemsAfterMoves(editor->stock, editor->movedItems);
        moveTransaction_.add(editor);
    }
}

rx::Stream<std::optional<MoveItems>> WarehouseMoveState::fromWarehouseMoveItems() const
{
    // Recomputed whenever the editor or the search text changes. The filter works on a fresh list,
    // so searching never alters the editor. A blank text shows everything; with a term, items
    // without a product drop out.
    return rx::combineLatest(moveTransaction_.stream(), moveSearchText_.stream(),
                             [](const SharedMoveEditor& editor, const QString& text) -> std::optional<MoveItems> {
                                 if (!editor)
                                     return std::nullopt;
                                 auto shown = moves::sourceItemsAfterMoves(editor->sourceItems, editor->movedItems);
                                 const QString term = text.trimmed().toLower();
                                 if (term.isEmpty())
                                     return shown;
                                 MoveItems found;
                                 for (auto& item : shown)
                                     if (item.product && item.product->title.trimmed().toLower().contains(term))
                                         found.push_back(std::move(item));
                                 return found;
                             });
}

rx::Stream<std::optional<MoveItems>> WarehouseMoveState::toWarehouseMoveItems() const
{
    return moveTransaction_.stream().map([](const SharedMoveEditor& editor) -> std::optional<MoveItems> {
        if (!editor)
            return std::nullopt;
        return editor->movedItems;
    });
}

void WarehouseMoveState::selectMoveItem(const moves::TransactionItem& item)
{
    // The flag and the typed text of the previous item are reset before the new one is published;
    // otherwise selectMoveSku would check the old text against this item.
    moveQuantityInvalid_.add(false);
    moveQuantityText_.clear();
    // Built field by field so that the row's quantity, which is its whole stock, is not carried
    // over as a quantity to move.
    moves::TransactionItem edited;
    edited.product = item.product;
    edited.available = item.available;
    edited.sequenceNumber = item.sequenceNumber;
    if (item.product && item.product->defaultStorageSku)
        edited.sku = *item.product->defaultStorageSku;
    else if (item.sku)
        edited.sku = item.sku;
    selectedMoveItem_.add(edited);
}

void WarehouseMoveState::selectMoveSku(const products::ProductSku& sku)
{
    auto edited = selectedMoveItem_.valueOr(std::nullopt);
    if (!edited)
        return;
    edited->sku = sku;
    moveQuantityInvalid_.add(false);
    selectedMoveItem_.add(edited);
    // A quantity typed for another SKU is checked again against this one.
    if (!moveQuantityText_.isEmpty())
        editQuantityOfMovedItem(moveQuantityText_);
}

void WarehouseMoveState::editQuantityOfMovedItem(const QString& text)
{
    auto edited = selectedMoveItem_.valueOr(std::nullopt);
    const auto editor = moveTransaction_.valueOr(nullptr);
    if (!edited || !editor)
        return;
    moveQuantityText_ = text;
    const int productId = moves::productIdOf(*edited);
    // The limit is what the editor still leaves of the product, not the item's available amount
    // alone. Text that fails gives no quantity, which replaces an earlier valid one.
    const auto quantity = moves::checkedMoveQuantity(text, moves::factorOf(edited->sku), moves::leftToMove(*editor, productId, edited->available));
    edited->quantity = quantity;
    moveQuantityInvalid_.add(!quantity);
    selectedMoveItem_.add(edited);
}

std::optional<moves::TransactionItem> WarehouseMoveState::checkMoveItems() const
{
    const auto edited = selectedMoveItem_.valueOr(std::nullopt);
    const auto editor = moveTransaction_.valueOr(nullptr);
    if (!edited || !editor)
        return std::nullopt;
    // Matches by product id alone, so a line moved in a different SKU is found too.
    const int productId = moves::productIdOf(*edited);
    for (const auto& m : editor->movedItems)
        if (moves::productIdOf(m) == productId)
            return m;
    return std::nullopt;
}

bool WarehouseMoveState::applyMoveItem()
{
    const auto edited = selectedMoveItem_.valueOr(std::nullopt);
    const auto editor = moveTransaction_.valueOr(nullptr);
    // An untouched quantity field leaves the flag false, so moves::applyMove has the last word on
    // whether the item can be moved.
    if (!edited || !editor || moveQuantityInvalid_.valueOr(false))
        return false;
    if (!moves::applyMove(*editor, *edited))
        return false;
    // The editor was changed through its pointer, so subscribers learn of it only by this call.
    moveTransaction_.add(editor);
    return true;
}

void WarehouseMoveState::removeMoveItem(std::size_t index)
{
    const auto editor = moveTransaction_.valueOr(nullptr);
    if (editor && moves::removeMovedItem(*editor, index))
        moveTransaction_.add(editor);
}

rx::Future<bool> WarehouseMoveState::moveItems(const QString& status)
{
    const auto editor = moveTransaction_.valueOr(nullptr);
    if (!editor || !backend_.upsertTransfer)
        return rx::Future<bool>::ready(false);
    // The timestamp goes out in UTC, unlike the local time used for the stock day.
    const auto transfer = moves::transferOf(*editor, status, now().toUTC());
    return backend_.upsertTransfer(transfer).map([this, editor](const UpsertResponse<locations::InventoryTransfer>& answer) {
        if (!answer.success) {
            if (backend_.saveAnswered)
                backend_.saveAnswered(answer.error.value_or(QString()));
            return rx::Future<bool>::ready(false);
        }
        if (backend_.saveAnswered)
            backend_.saveAnswered(QString());
        // Set before the editor is published and the transfers reload, so takeStoredLines can
        // recognise this move by its id from then on.
        if (answer.data)
            editor->transferId = answer.data->id();
        moveTransaction_.add(editor);
        if (backend_.showTodaysStock)
            backend_.showTodaysStock();
        // The result becomes true only once the reload has finished; without a reload function it
        // is true at once.
        auto reload = backend_.loadTransfers ? backend_.loadTransfers() : rx::Future<rx::Unit>::ready(rx::Unit{});
        return reload.map([](const rx::Unit&) { return true; });
    });
}

} // namespace olp
