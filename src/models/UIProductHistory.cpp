/*
 * Turns a backend transaction into one history event. The common fields are copied for each event;
 * then the transaction type decides which detail record is kept and by which key the point of sale
 * or the warehouses are found in the caller's lists. Types that the switch does not name keep only
 * the common fields.
 */
#include "models/UIProductHistory.h"

#include "models/Money.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "models/UIPos.h"
#include "models/UIWarehouse.h"
#include "utils/ReCase.h"

namespace olp {

namespace {

// The last point of sale whose key matches (a later entry wins over an earlier one).
template <class Key>
std::shared_ptr<UIPos> lastPos(const std::vector<std::shared_ptr<UIPos>>& poses, Key key, int wanted)
{
    // Null entries are skipped, and no match leaves this null. firstWarehouse() differs in that it
    // stops at the first match.
    std::shared_ptr<UIPos> found;
    for (const auto& pos : poses)
        if (pos && key(*pos) == wanted)
            found = pos;
    return found;
}

std::shared_ptr<UIWarehouse> firstWarehouse(const std::vector<std::shared_ptr<UIWarehouse>>& warehouses, int skuLocationId)
{
    for (const auto& w : warehouses)
        if (w && w->skuLocationId == skuLocationId)
            return w;
    return nullptr;
}

} // namespace

QString toString(HistoryType type)
{
    return type == HistoryType::CERVICE_CALL ? QStringLiteral("HistoryType.CERVICE_CALL")
                                             : QStringLiteral("HistoryType.PLACEMENT_HISTORY");
}

QString UIProductHistory::getHumanReadableName(const QString& text)
{
    // MOVE_INVENTORY becomes "MOVE INVENTORY", then "move inventory", then "Move Inventory".
    QString words = text;
    words.replace(QLatin1Char('_'), QLatin1Char(' '));
    return titleCase(words.toLower());
}

UIProductHistory UIProductHistory::fromGrpc(const products::ProductTxOut& transaction,
                                            const std::vector<std::shared_ptr<UIPos>>& poses,
                                            const std::vector<std::shared_ptr<UIWarehouse>>& warehouses)
{
    UIProductHistory h;
    h.skuId = transaction.sku_id();
    h.amount = transaction.amount();
    h.ident = qs(transaction.ident());
    h.previousAmount = transaction.previous_amount();
    h.eventType.type = transaction.tx_type();
    // Protobuf returns an empty name for a number the enum does not list.
    h.eventType.name = getHumanReadableName(qs(enums::TxType_Name(transaction.tx_type())));
    h.timestamp = localDateTime(transaction.timestamp());
    h.active = transaction.active();
    h.txIns.assign(transaction.tx_ins().begin(), transaction.tx_ins().end());
    // One reason is added per input, so reasons[i] belongs to txIns[i].
    for (const auto& txIn : transaction.tx_ins())
        h.reasons << getHumanReadableName(qs(txIn.reason()));
    h.cost = bigDecimalToDouble(transaction.cost());

    // Protobuf returns a default record when the requested one is unset, so the chosen optional is
    // filled either way and its lookups then run with 0.
    switch (transaction.tx_type()) {
    case enums::PICK_ORDER:
        h.pickOrder = transaction.pick_order();
        // A pick order names its point of sale by id, whereas a visit names it by stock location,
        // hence the different keys.
        h.pos = lastPos(poses, [](const UIPos& p) { return p.id; }, h.pickOrder->point_of_sale_id());
        break;
    case enums::VISIT:
        h.visit = transaction.visit();
        h.pos = lastPos(poses, [](const UIPos& p) { return p.skuLocationId; }, h.visit->sku_location_id());
        break;
    case enums::MOVE_INVENTORY:
        h.inventoryTransfer = transaction.inventory_transfer();
        // The two ends are searched separately, so one may be found while the other stays null.
        h.sourceWarehouse = firstWarehouse(warehouses, h.inventoryTransfer->src_sku_location_id());
        h.destinationWarehouse = firstWarehouse(warehouses, h.inventoryTransfer->dst_sku_location_id());
        break;
    case enums::INVENTORY:
        h.warehouseInventory = transaction.warehouse_inventory();
        break;
    case enums::RECEIPT:
        h.receipt = transaction.receipt();
        break;
    default:
        break;
    }
    return h;
}

} // namespace olp
