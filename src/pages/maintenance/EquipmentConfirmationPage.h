#pragma once

// The equipment editor's confirmation step's body: the equipment bloc's edit copy as it
// will be saved, one "label  value" row per fact.

#include <memory>

#include <QStringList>
#include <QWidget>

class QVBoxLayout;

namespace olp {

class EquipmentBloc;

class EquipmentConfirmationPage : public QWidget {
    Q_OBJECT
public:
    explicit EquipmentConfirmationPage(std::shared_ptr<EquipmentBloc> bloc, QWidget* parent = nullptr);
    // "Label: value" of each row shown.
    QStringList rowTexts() const;

private:
    QVBoxLayout* rows_ = nullptr;
};

} // namespace olp
