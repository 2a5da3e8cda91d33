#pragma once

#include <memory>
#include <QStringList>
#include <QWidget>

#include "models/UIEquipment.h"

class QLabel;
class QPushButton;

namespace olp {

class EquipmentBloc;

// One piece of equipment: its point of sale's reference photo ("No photo" without one),
// make and model, "Edit" or "Archived", "Placement History" while the equipment bloc
// knows the piece, its VEQ code and facts.
class UIEquipmentCard : public QWidget {
    Q_OBJECT
public:
    UIEquipmentCard(std::shared_ptr<EquipmentBloc> equipment, UIEquipmentPtr piece, QWidget* parent = nullptr);

    QPushButton* editAction() const { return edit_; }
    QPushButton* historyAction() const { return history_; }
    QLabel* photo() const { return photo_; }
    QStringList shownTexts() const;

private:
    UIEquipmentPtr piece_;
    QPushButton* edit_ = nullptr;
    QPushButton* history_ = nullptr;
    QLabel* photo_ = nullptr;
};

} // namespace olp
