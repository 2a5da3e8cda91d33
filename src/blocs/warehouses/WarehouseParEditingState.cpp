/*
 * Edits par levels on a local copy of a location and sends the lines to the backend in a separate
 * step. editInventoryItem puts one line under edit, inventoryItemParChanged changes that copy, and
 * saveEditingInventoryItem writes it back into the location copy. Nothing leaves the device until
 * saveInventory, which sends all lines of the copy, edited or not.
 */
#include "blocs/warehouses/WarehouseParEditingState.h"

#include "models/UIPos.h"

namespace olp {

namespace {

// The cell the edited line was opened on: the first with its position and SKU, else the
// first with its position.
int editedCellIndex(const std::vector<UIInventoryCellItem>& cells, const QString& position, int skuId)
{
    // Remembers the first cell at the position while looking for an exact match. With SKUs 5 and 7
    // both at position A, SKU 7 gives index 1, while SKU 9 falls back to index 0. No cell at the
    // position gives -1.
    int samePosition = -1;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        const auto& line = cells[static_cast<std::size_t>(i)].inventory;
        if (QString::fromStdString(line.position()) != position)
            continue;
        if (line.sku_id() == skuId)
            return i;
        if (samePosition < 0)
            samePosition = i;
    }
    return samePosition;
}

} // namespace

QString toString(EditingWarehouseInventoryItemError)
{
    return QStringLiteral("EditingWarehouseInventoryItemError.emptyProduct");
}

WarehouseParEditingState::WarehouseParEditingState(WarehouseParEditingBackend backend) : backend_(std::move(backend)) {}

void WarehouseParEditingState::editInventoryItem(const UIInventoryCellItem& item)
{
    // Kept apart from the item because saving looks up the cell by the position it had when
    // opened.
    editedInventoryPosition_ = QString::fromStdString(item.inventory.position());
    // None means not checked yet; a check that passes publishes an empty list instead.
    editingInventoryItemErrors_.add(std::nullopt);
    editingInventoryItem_.add(item);
}

void WarehouseParEditingState::inventoryItemParChanged(const QString& text)
{
    auto item = editingInventoryItem_.valueOr(std::nullopt);
    if (!item)
        return;
    bool ok = false;
    const int par = text.trimmed().toInt(&ok);
    // Text such as "1.5", an empty field or a number too large for int gives 0, while " 12 " gives
    // 12.
    item->inventory.set_par(ok ? par : 0);
    editingInventoryItem_.add(item);
    editingInventoryItemErrors_.add(std::nullopt);
}

bool WarehouseParEditingState::saveEditingInventoryItem()
{
    const auto item = editingInventoryItem_.valueOr(std::nullopt);
    if (!item)
        return false;
    std::vector<EditingWarehouseInventoryItemError> errors;
    // SKU id 0 stands for a line without a product.
    if (item->inventory.sku_id() == 0)
        errors.push_back(EditingWarehouseInventoryItemError::emptyProduct);
    // Published even when empty, so the errors of an earlier attempt disappear.
    editingInventoryItemErrors_.add(errors);
    if (!errors.empty())
        return false;
    auto inventory = editingInventory_.valueOr(LocationInfoWithProducts{});
    const int at = editedCellIndex(inventory.items, editedInventoryPosition_.value_or(QString()), item->inventory.sku_id());
    // The edited copy takes its line's place; a line no longer there is added.
    if (at >= 0)
        inventory.items[static_cast<std::size_t>(at)] = *item;
    else
        inventory.items.push_back(*item);
    editingInventory_.add(inventory);
    return true;
}

rx::Future<bool> WarehouseParEditingState::saveInventory()
{
    // These early exits answer false without calling the backend, and no reload follows them.
    if (!editingInventory_.hasValue() || !backend_.upsertInventory)
        return rx::Future<bool>::ready(false);
    const auto& inventory = editingInventory_.value();
    if (!inventory.location)
        return rx::Future<bool>::ready(false);
    InventoryData data;
    data.skuLocationId = inventory.location->sku_location_id();
    std::vector<locations::InventoryV2> lines;
    lines.reserve(inventory.items.size());
    for (const auto& cell : inventory.items)
        lines.push_back(cell.inventory);
    data.inventory = std::move(lines);
    // Copied into the callback so that it does not depend on this object still existing when the
    // answer comes.
    auto reload = backend_.reloadLocation;
    return backend_.upsertInventory(data).map([reload](bool ok) {
        if (reload)
            reload();
        return ok;
    });
}

} // namespace olp
