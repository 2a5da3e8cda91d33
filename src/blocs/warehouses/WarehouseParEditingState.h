#pragma once

// The par levels of a warehouse's or a truck's stock lines, edited one line at a time from
// the location view: the edited copy of the location, the line being edited, its check and
// the save of every line of the location.

#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "blocs/pos/LocationInfoRules.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"

namespace olp {

class InventoryData;

enum class EditingWarehouseInventoryItemError { emptyProduct };
// "EditingWarehouseInventoryItemError.emptyProduct".
QString toString(EditingWarehouseInventoryItemError error);

struct WarehouseParEditingBackend {
    // Saves the stock lines of a location; true on success.
    std::function<rx::Future<bool>(const InventoryData&)> upsertInventory;
    // Loads the location the location view shows again.
    std::function<void()> reloadLocation;
};

class WarehouseParEditingState {
public:
    explicit WarehouseParEditingState(WarehouseParEditingBackend backend);
    WarehouseParEditingState(const WarehouseParEditingState&) = delete;
    WarehouseParEditingState& operator=(const WarehouseParEditingState&) = delete;

    // The location the location view shows, as loaded: every line, whatever the view's
    // search and filters (the registry pipes it in).
    void inLocationInfoWithProducts(const LocationInfoWithProducts& info) { editingInventory_.add(info); }
    // The edited copy of that location (its cells, hidden ones included).
    rx::ValueStream<LocationInfoWithProducts> parFilteredLocationInfoWithProducts() const { return editingInventory_; }
    rx::ValueStream<std::optional<UIInventoryCellItem>> editingInventoryItem() const { return editingInventoryItem_; }
    rx::ValueStream<std::optional<std::vector<EditingWarehouseInventoryItemError>>> editingInventoryItemErrors() const
    {
        return editingInventoryItemErrors_;
    }
    // A tap on a line: a copy of it is edited.
    void editInventoryItem(const UIInventoryCellItem& item);
    // The "Par" field: a whole number, 0 for anything else.
    void inventoryItemParChanged(const QString& text);
    // Done: the edited line takes the place of the line it was opened on; false (nothing
    // changes) without a product SKU.
    bool saveEditingInventoryItem();
    // Saves every line of the edited location; the location loads again in every case.
    rx::Future<bool> saveInventory();

private:
    WarehouseParEditingBackend backend_;
    rx::BehaviorSubject<LocationInfoWithProducts> editingInventory_;
    rx::BehaviorSubject<std::optional<UIInventoryCellItem>> editingInventoryItem_;
    rx::BehaviorSubject<std::optional<std::vector<EditingWarehouseInventoryItemError>>> editingInventoryItemErrors_;
    // The position of the line being edited (the line it replaces on Done).
    std::optional<QString> editedInventoryPosition_;
};

} // namespace olp
