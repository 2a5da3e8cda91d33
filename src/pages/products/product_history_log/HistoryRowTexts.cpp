/*
 * Derives what one row of the history table shows from its event: change and package lines per
 * input, the detail line, the height and the id of the linked record. The functions keep no state,
 * and the event type alone decides which fields the detail and the id come from.
 */
#include "pages/products/product_history_log/HistoryRowTexts.h"

#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIWarehouse.h"

namespace olp::historytexts {

// Signs are kept, so changes of 5 and -2 give 3.
int changeSum(const UIProductHistory& row)
{
    int sum = 0;
    for (const auto& in : row.txIns)
        sum += in.diff();
    return sum;
}

QStringList changeLines(const UIProductHistory& row)
{
    QStringList lines;
    for (const auto& in : row.txIns)
        lines << QString::number(in.diff());
    return lines;
}

QString packageText(const UIProduct& product, int skuId)
{
    // Null SKUs are skipped and the first one with the id wins.
    for (const auto& sku : product.skus)
        if (sku && sku->id() == skuId)
            return QString::fromStdString(sku->unit_of_measure()) + QStringLiteral(" - ") + QString::number(sku->conversion_factor());
    return {};
}

// An input without a matching SKU still adds an empty line, so line n here and in changeLines
// belong to the same input.
QStringList packageLines(const UIProduct& product, const UIProductHistory& row)
{
    QStringList lines;
    for (const auto& in : row.txIns)
        lines << packageText(product, in.sku_id());
    return lines;
}

QString detailLine(const UIProductHistory& row)
{
    switch (row.eventType.type) {
    case enums::VISIT:
    case enums::PICK_ORDER:
        return row.pos ? row.pos->code : QString();
    case enums::INVENTORY:
        return row.reasons.join(QStringLiteral(","));
    case enums::MOVE_INVENTORY:
        // The arrow stays when a warehouse is missing: only a source "A1" gives "A1->".
        return (row.sourceWarehouse ? row.sourceWarehouse->code : QString()) + QStringLiteral("->")
               + (row.destinationWarehouse ? row.destinationWarehouse->code : QString());
    default:
        return {};
    }
}

bool canExpand(const UIProductHistory& row)
{
    return row.txIns.size() > 1;
}

// Three inputs give 3 × 55 = 165 when expanded. Closed rows and rows with one input or none stay
// at 55, so the height is never 0.
int rowHeight(const UIProductHistory& row, bool expanded)
{
    return expanded && canExpand(row) ? kRowHeight * static_cast<int>(row.txIns.size()) : kRowHeight;
}

// A record of another kind on the row is ignored, even when the expected one is missing.
int linkedRecordId(const UIProductHistory& row)
{
    switch (row.eventType.type) {
    case enums::VISIT:
        return row.visit ? row.visit->id() : 0;
    case enums::RECEIPT:
        return row.receipt ? row.receipt->id() : 0;
    case enums::PICK_ORDER:
        return row.pickOrder ? row.pickOrder->id() : 0;
    case enums::INVENTORY:
        return row.warehouseInventory ? row.warehouseInventory->id() : 0;
    case enums::MOVE_INVENTORY:
        return row.inventoryTransfer ? row.inventoryTransfer->id() : 0;
    default:
        return 0;
    }
}

} // namespace olp::historytexts
