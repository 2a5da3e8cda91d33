#pragma once

// The warehouse editor of the warehouses bloc: a new warehouse or a copy of one being
// edited, its check, its save with the failed save's text, and the archive of a warehouse.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "clients/UpsertResponse.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "models/UIWarehouse.h"

namespace olp {

enum class EditingWarehouseError { emptyCode, existingCode };
// "EditingWarehouseError.emptyCode".
QString toString(EditingWarehouseError error);

struct WarehouseEditorBackend {
    std::function<rx::Future<UpsertResponse<NoData>>(const UIWarehouse&)> upsertWarehouse;
    // Archives the warehouse; true on success.
    std::function<rx::Future<bool>(int warehouseId)> archiveWarehouse;
    // Loads the locations (and so the warehouses) again.
    std::function<rx::Future<rx::Unit>()> loadSkuLocations;
};

class WarehouseEditorState {
public:
    explicit WarehouseEditorState(WarehouseEditorBackend backend);
    WarehouseEditorState(const WarehouseEditorState&) = delete;
    WarehouseEditorState& operator=(const WarehouseEditorState&) = delete;

    rx::ValueStream<std::shared_ptr<UIWarehouse>> editedWarehouse() const { return editedWarehouse_; }
    rx::ValueStream<std::optional<std::vector<EditingWarehouseError>>> editingWarehouseErrors() const { return editingWarehouseErrors_; }
    // The last failed save's text; empty after a field change or a save that succeeded.
    rx::ValueStream<QString> warehouseSaveError() const { return warehouseSaveError_; }
    // A new warehouse ("Add Warehouse"), or a copy of the given one ("Edit").
    void createWarehouse();
    void editWarehouse(const UIWarehouse& warehouse);
    void changeWarehouseCode(const QString& code);
    void changeWarehouseDescription(const QString& description);
    bool validateWarehouse();
    // True on success; a failure keeps the edit and publishes its text.
    rx::Future<bool> uploadWarehouse();
    // Archives, then reloads the locations whatever the archive gave.
    rx::Future<rx::Unit> archiveWarehouse(int warehouseId);

private:
    WarehouseEditorBackend backend_;
    LifeGuard guard_;
    rx::BehaviorSubject<std::shared_ptr<UIWarehouse>> editedWarehouse_;
    rx::BehaviorSubject<std::optional<std::vector<EditingWarehouseError>>> editingWarehouseErrors_;
    rx::BehaviorSubject<QString> warehouseSaveError_ = rx::BehaviorSubject<QString>::seeded(QString());
};

} // namespace olp
