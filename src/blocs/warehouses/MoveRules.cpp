/*
 * Keeps two lists in step: sourceItems holds what is left of each product in eaches, movedItems
 * holds packages of a SKU, and factorOf converts the second unit into the first.
 * sourceItemsAfterMoves and giveMovedTheirStock prepare the lists from a stock, while applyMove
 * and removeMovedItem change both in place and sort them again. checkedMoveQuantity bounds a typed
 * number beforehand. Of the two lists, transferOf reads only the moved one.
 */
#include "blocs/warehouses/MoveRules.h"

#include <algorithm>

#include "models/UIProduct.h"

namespace olp::moves {

int productIdOf(const TransactionItem& item)
{
    // Id 0 means no product, so items without one compare equal to each other wherever ids are
    // matched.
    return item.product ? item.product->id : 0;
}

int factorOf(const std::optional<products::ProductSku>& sku)
{
    // A missing SKU or a factor below 1 counts as 1, so a package is worth at least one each.
    return sku ? std::max(1, sku->conversion_factor()) : 1;
}

int movedEaches(const std::vector<TransactionItem>& moved, int productId)
{
    // Summed in 64 bits and capped at the int maximum on return. 3 packages of 12 and 5 singles of
    // one product give 41.
    std::int64_t sum = 0;
    for (const auto& m : moved)
        if (productIdOf(m) == productId)
            sum += static_cast<std::int64_t>(m.quantity.value_or(0)) * factorOf(m.sku);
    return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

int leftToMove(const MoveEditor& editor, int productId, int available)
{
    // Goes below 0 when more was moved than is available; checkedMoveQuantity then refuses every
    // number.
    return available - movedEaches(editor.movedItems, productId);
}

std::optional<int> checkedMoveQuantity(const QString& text, int conversionFactor, int left)
{
    bool ok = false;
    // Empty text, decimals and numbers outside the int range all fail here.
    const int quantity = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    // With factor 12 and 40 left, 3 is accepted (36 eaches) and 4 is refused (48). The product is
    // 64-bit so that a large number cannot wrap into the accepted range.
    const std::int64_t eaches = static_cast<std::int64_t>(quantity) * std::max(1, conversionFactor);
    if (eaches < 1 || eaches > left)
        return std::nullopt;
    return quantity;
}

namespace {

void sortSource(std::vector<TransactionItem>& items)
{
    // Stable, so items sharing a number, including those at kNoSequence, keep their order.
    std::stable_sort(items.begin(), items.end(), [](const TransactionItem& a, const TransactionItem& b) { return a.sequenceNumber < b.sequenceNumber; });
}

void sortMoved(std::vector<TransactionItem>& items)
{
    std::stable_sort(items.begin(), items.end(), [](const TransactionItem& a, const TransactionItem& b) { return productIdOf(a) < productIdOf(b); });
}

} // namespace

std::vector<TransactionItem> sourceItemsAfterMoves(std::vector<TransactionItem> stock, const std::vector<TransactionItem>& moved)
{
    std::vector<TransactionItem> out;
    for (auto& item : stock) {
        // Overwrites whatever quantity came in: 50 available with 36 moved leaves 14.
        item.quantity = item.available - movedEaches(moved, productIdOf(item));
        if (*item.quantity > 0)
            out.push_back(std::move(item));
    }
    sortSource(out);
    return out;
}

void giveMovedTheirStock(std::vector<TransactionItem>& moved, const std::vector<TransactionItem>& stock)
{
    // The first stock item of the product wins, and a line without a match keeps its own values.
    // Id 0 is excluded, or lines without a product would take each other's stock.
    for (auto& m : moved)
        for (const auto& s : stock)
            if (productIdOf(s) != 0 && productIdOf(s) == productIdOf(m)) {
                m.available = s.available;
                m.sequenceNumber = s.sequenceNumber;
                break;
            }
}

bool applyMove(MoveEditor& editor, const TransactionItem& edited)
{
    // The quantity is not compared with the stock here; that check is checkedMoveQuantity's.
    if (!edited.quantity || !edited.sku)
        return false;
    const int productId = productIdOf(edited);
    const std::int64_t eaches = static_cast<std::int64_t>(*edited.quantity) * factorOf(edited.sku);
    for (auto& s : editor.sourceItems)
        if (productIdOf(s) == productId)
            s.quantity = static_cast<int>(s.quantity.value_or(0) - eaches);
    editor.sourceItems.erase(std::remove_if(editor.sourceItems.begin(), editor.sourceItems.end(),
                                            [](const TransactionItem& s) { return s.quantity.value_or(0) <= 0; }),
                             editor.sourceItems.end());
    bool found = false;
    // Both product and SKU must match, so singles and packages of one product stay separate lines.
    for (auto& m : editor.movedItems)
        if (productIdOf(m) == productId && m.sku && m.sku->id() == edited.sku->id()) {
            m.quantity = m.quantity.value_or(0) + *edited.quantity;
            found = true;
        }
    if (!found)
        editor.movedItems.push_back(edited);
    sortMoved(editor.movedItems);
    sortSource(editor.sourceItems);
    return true;
}

bool removeMovedItem(MoveEditor& editor, std::size_t index)
{
    if (index >= editor.movedItems.size())
        return false;
    // A copy, because the erase below invalidates a reference to the line.
    const TransactionItem line = editor.movedItems[index];
    editor.movedItems.erase(editor.movedItems.begin() + static_cast<std::ptrdiff_t>(index));
    const int productId = productIdOf(line);
    const int eaches = line.quantity.value_or(0) * factorOf(line.sku);
    bool found = false;
    for (auto& s : editor.sourceItems)
        if (productIdOf(s) == productId) {
            s.quantity = s.quantity.value_or(0) + eaches;
            found = true;
        }
    // The source item was dropped at zero, so it is rebuilt from the stock. The line is already
    // erased and no longer counts: with 34 available, 24 taken back and 10 still moved, 24 are
    // left.
    if (!found && eaches > 0) {
        TransactionItem back = line;
        back.quantity = leftToMove(editor, productId, line.available);
        // The source list counts eaches, so the moved package's SKU gives way to the product's
        // default storage SKU, or to none.
        back.sku.reset();
        if (back.product && back.product->defaultStorageSku)
            back.sku = *back.product->defaultStorageSku;
        if (*back.quantity > 0)
            editor.sourceItems.push_back(back);
    }
    sortSource(editor.sourceItems);
    return true;
}

UIInventoryTransfer transferOf(const MoveEditor& editor, const QString& status, const QDateTime& nowUtc)
{
    UIInventoryTransfer t;
    t.id = 0;
    t.uuid = editor.uuid;
    t.createdAt = nowUtc;
    if (editor.source)
        t.srcSkuLocationId = editor.source->skuLocationId;
    if (editor.destination)
        t.dstSkuLocationId = editor.destination->skuLocationId;
    t.status = status;
    t.reason = QStringLiteral("Move Items");
    t.notes = QStringLiteral("Move Items");
    std::vector<UIInventoryTransferItem> lines;
    for (const auto& m : editor.movedItems) {
        UIInventoryTransferItem line;
        line.skuId = m.sku ? m.sku->id() : 0;
        // Packages of the line's SKU, not eaches.
        line.amount = m.quantity.value_or(0);
        line.product = m.product;
        lines.push_back(std::move(line));
    }
    t.items = std::move(lines);
    t.srcWarehouse = editor.source;
    t.dstWarehouse = editor.destination;
    return t;
}

} // namespace olp::moves
