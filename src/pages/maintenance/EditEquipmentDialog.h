#pragma once

// The equipment editor: the form on the equipment bloc's edit copy (prepared by the opener
// with createEquipment or editEquipment), Next to the confirmation step, and Apply, which
// saves. A 460-wide dialog, or a page on phones.

#include <functional>
#include <memory>

#include <QString>
#include <QWidget>

#include "pages/maintenance/MaintenanceBlocs.h"

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace olp {

class EditDialogHandle;
class EquipmentBloc;

// The form: location, description, codes, make, model, manufacturer, serial number, price,
// purchase date, property tax and asset numbers, each with its error line.
class EditEquipmentPage : public QWidget {
    Q_OBJECT
public:
    // edit: the price starts from the piece's cost; else empty.
    EditEquipmentPage(std::shared_ptr<EquipmentBloc> equipment, bool edit, QWidget* parent = nullptr);

    // The field of a row label ("VEQ Code"), or null.
    QLineEdit* field(const QString& label) const;
    // The error texts shown now, top to bottom.
    QStringList errorTexts() const;
    void pickPurchaseDate();
    void openLocationPicker();
    void openWarehousePicker();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCopy();

    std::shared_ptr<EquipmentBloc> equipment_;
    QVBoxLayout* locationRow_ = nullptr;
    QLabel* locationError_ = nullptr;
    QLineEdit* price_ = nullptr;
    std::vector<std::pair<QString, QLineEdit*>> fields_;
    std::vector<std::pair<QString, QLabel*>> errors_;
};

// Opens the editor on the equipment bloc's edit copy; a save also shows the saved piece in
// the maintenance bloc's open entry. onDone runs after a successful save, once the editor
// has closed.
EditDialogHandle showEditEquipmentDialog(QWidget* from, const MaintenanceBlocs& blocs, const QString& title, std::function<void()> onDone = {},
                                         bool edit = false);

} // namespace olp
