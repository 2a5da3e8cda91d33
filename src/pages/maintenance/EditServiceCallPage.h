#pragma once

// The "Create Service Call" editor: the priority switch, the point of sale, optionally a
// piece of its equipment, and the issue. Every edit goes into the service calls bloc's edit
// copy; the dialog's Done saves it.

#include <memory>
#include <optional>

#include <QWidget>

#include "locations.pb.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

namespace olp {

class EquipmentBloc;
class ServiceCallsBloc;
class UIPos;

class EditServiceCallPage : public QWidget {
    Q_OBJECT
public:
    explicit EditServiceCallPage(std::shared_ptr<ServiceCallsBloc> calls, QWidget* parent = nullptr);

    QCheckBox* prioritySwitch() const { return priority_; }
    QPlainTextEdit* issueField() const { return issue_; }
    // The error line under the form ("" while nothing is wrong).
    QString errorText() const;
    // What picking in the pickers does.
    void pickPos(const std::shared_ptr<UIPos>& pos);
    void pickEquipment(const locations::Equipment& equipment);
    void openPosPicker();
    void openEquipmentPicker();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildSections();

    std::shared_ptr<ServiceCallsBloc> calls_;
    QCheckBox* priority_ = nullptr;
    QWidget* posSection_ = nullptr;
    QWidget* equipmentSection_ = nullptr;
    QLabel* issueLabel_ = nullptr;
    QPlainTextEdit* issue_ = nullptr;
    QLabel* error_ = nullptr;
    bool tapped_ = false;
    std::shared_ptr<UIPos> chosenPos_;
    std::optional<locations::Equipment> chosenEquipment_;
};

// Opens the dialog on the service calls bloc's edit copy (made by createServiceCall): Done
// waits for the upload, reloads the equipment and closes on success, and stays open with
// the input after a failure.
void openCreateServiceCall(QWidget* from, std::shared_ptr<ServiceCallsBloc> calls, std::shared_ptr<EquipmentBloc> equipment);

} // namespace olp
