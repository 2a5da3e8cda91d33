#pragma once

#include <memory>
#include <QWidget>

#include "models/UIPos.h"
#include "ui/EditDialog.h"

class QVBoxLayout;

namespace olp {

class EquipmentBloc;
class UIEquipment;
}

namespace olp {

// The equipment placed at a point of sale: one card per piece ("This POS has no
// Equipment" without any), "Add" (a new piece here, through the equipment editor) and "Add
// from Warehouse" (a piece moved here from a warehouse or truck).
class ManageEquipment : public QWidget {
    Q_OBJECT
public:
    ManageEquipment(std::shared_ptr<EquipmentBloc> equipment, UIPosPtr pos, QWidget* parent = nullptr);

    QStringList cardTitles() const { return titles_; }
    void openAddFromWarehouse();
    // Moves the piece here; the list shows it once the backend took it.
    void movePiece(const UIEquipment& piece);

private:
    void rebuild();

    std::shared_ptr<EquipmentBloc> equipment_;
    UIPosPtr pos_;
    QVBoxLayout* list_ = nullptr;
    QWidget* content_ = nullptr;
    QStringList titles_;
    EditDialogHandle pickerDialog_;
};

} // namespace olp
