/*
 * Holds the warehouse being created or edited, with its validation errors and the message of a
 * failed save. Creating or editing publishes a separate object, the change methods alter it and
 * publish it again, and uploadWarehouse sends it. Uploading does not validate, so
 * validateWarehouse has to be called before it. Each start or change of an edit clears the earlier
 * errors.
 */
#include "blocs/warehouses/WarehouseEditorState.h"

namespace olp {

QString toString(EditingWarehouseError error)
{
    return error == EditingWarehouseError::emptyCode ? QStringLiteral("EditingWarehouseError.emptyCode")
                                                     : QStringLiteral("EditingWarehouseError.existingCode");
}

WarehouseEditorState::WarehouseEditorState(WarehouseEditorBackend backend) : backend_(std::move(backend)) {}

void WarehouseEditorState::createWarehouse()
{
    editedWarehouse_.add(std::make_shared<UIWarehouse>());
    editingWarehouseErrors_.add(std::nullopt);
    warehouseSaveError_.add(QString());
}

void WarehouseEditorState::editWarehouse(const UIWarehouse& warehouse)
{
    // Edits a clone, so the caller's warehouse does not change while the user types.
    editedWarehouse_.add(std::make_shared<UIWarehouse>(warehouse.clone()));
    editingWarehouseErrors_.add(std::nullopt);
    warehouseSaveError_.add(QString());
}

void WarehouseEditorState::changeWarehouseCode(const QString& code)
{
    const auto edited = editedWarehouse_.valueOr(nullptr);
    if (!edited)
        return;
    // The object is changed in place, and publishing the same pointer again is what tells the
    // listeners.
    edited->code = code;
    editedWarehouse_.add(edited);
    editingWarehouseErrors_.add(std::nullopt);
    warehouseSaveError_.add(QString());
}

void WarehouseEditorState::changeWarehouseDescription(const QString& description)
{
    const auto edited = editedWarehouse_.valueOr(nullptr);
    if (!edited)
        return;
    edited->description = description;
    editedWarehouse_.add(edited);
    editingWarehouseErrors_.add(std::nullopt);
    warehouseSaveError_.add(QString());
}

// False has two causes: nothing is being edited, which publishes no error, or the code is empty,
// which publishes emptyCode.
bool WarehouseEditorState::validateWarehouse()
{
    const auto edited = editedWarehouse_.valueOr(nullptr);
    if (!edited)
        return false;
    if (edited->code.isEmpty()) {
        editingWarehouseErrors_.add(std::vector<EditingWarehouseError>{EditingWarehouseError::emptyCode});
        return false;
    }
    return true;
}

rx::Future<bool> WarehouseEditorState::uploadWarehouse()
{
    const auto edited = editedWarehouse_.valueOr(nullptr);
    if (!edited)
        return rx::Future<bool>::ready(false);
    // The answer may arrive after this object is gone. The watched pointer then tests false and
    // the message is skipped, but the caller still gets the result.
    const auto self = guard_.watch(this);
    return backend_.upsertWarehouse(*edited).map([self](const UpsertResponse<NoData>& r) {
        if (self)
            self->warehouseSaveError_.add(r.success ? QString()
                                                    : QStringLiteral("The warehouse could not be saved: %1")
                                                          .arg(r.error.value_or(QStringLiteral("the backend did not answer"))));
        return r.success;
    });
}

rx::Future<rx::Unit> WarehouseEditorState::archiveWarehouse(int warehouseId)
{
    // The callback holds its own copy of the reload function and so does not need this object. It
    // reloads whether or not archiving succeeded, and the returned future ends with the reload.
    auto reload = backend_.loadSkuLocations;
    return backend_.archiveWarehouse(warehouseId).map([reload](bool) { return reload(); });
}

} // namespace olp
