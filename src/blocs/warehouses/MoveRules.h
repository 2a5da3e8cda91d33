#pragma once

// Moving stock between two warehouses: the source list (what is left of each product, in
// eaches) and the moved list (packages of a SKU), the check of a typed quantity, moving an
// item, taking a moved line back, and the transfer a save writes.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "models/UIWarehouse.h"
#include "products.pb.h"

namespace olp {

class UIProduct;

namespace moves {

// A product without a sequence number in the warehouse sorts after every numbered one.
constexpr std::int64_t kNoSequence = std::numeric_limits<std::int64_t>::max();

struct TransactionItem {
    // Source list: what is left, in eaches. Moved list: packages of `sku`.
    std::optional<int> quantity;
    std::shared_ptr<UIProduct> product;
    std::optional<products::ProductSku> sku;
    // The product's stock in eaches when the editor was filled.
    int available = 0;
    std::int64_t sequenceNumber = kNoSequence;
};

struct MoveEditor {
    std::optional<int> transferId;
    QString uuid;
    std::shared_ptr<UIWarehouse> source;
    std::shared_ptr<UIWarehouse> destination;
    std::vector<TransactionItem> sourceItems;
    std::vector<TransactionItem> movedItems;
    // The source's stock as it was filled, every product (also those moved in full), so a
    // moved line replaced later still learns its product's stock.
    std::vector<TransactionItem> stock;
};

int productIdOf(const TransactionItem& item);
int factorOf(const std::optional<products::ProductSku>& sku);

// The eaches of the product already in the moved list.
int movedEaches(const std::vector<TransactionItem>& moved, int productId);
// What is left to move of the product: its available stock less every moved line of it.
int leftToMove(const MoveEditor& editor, int productId, int available);
// The quantity typed, when it is a whole number with 1 ≤ quantity × factor ≤ left; none
// otherwise ("Type proper value").
std::optional<int> checkedMoveQuantity(const QString& text, int conversionFactor, int left);

// The source items of a stock, sorted by sequence number (none last), fresh quantities
// equal to the available stock, less the lines already moved; products with nothing left
// are left out.
std::vector<TransactionItem> sourceItemsAfterMoves(std::vector<TransactionItem> stock, const std::vector<TransactionItem>& moved);
// Moved lines of a reopened draft learn their product's stock and sequence from the source's
// stock, so a line taken back returns its product to the source list.
void giveMovedTheirStock(std::vector<TransactionItem>& moved, const std::vector<TransactionItem>& stock);

// Moves the edited item: the source items of its product lose quantity × factor (those at 0
// or below go), the moved line of the same product and SKU grows (or a new one is added);
// moved lines by product id, source items by sequence. False without a quantity or SKU.
bool applyMove(MoveEditor& editor, const TransactionItem& edited);
// Takes a moved line back: its eaches return to the source item of the product (which comes
// back when it had gone). False for an index outside the list.
bool removeMovedItem(MoveEditor& editor, std::size_t index);

// The transfer a save writes: id 0 with the editor's uuid (the backend replaces the stored
// transfer of that uuid and its lines), now in UTC, the two stock locations, the status,
// reason and notes "Move Items", one line per moved item (new uuid, the SKU id, the
// packages), no cost.
UIInventoryTransfer transferOf(const MoveEditor& editor, const QString& status, const QDateTime& nowUtc);

} // namespace moves
} // namespace olp
