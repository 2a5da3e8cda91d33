#pragma once

#include <QStringList>
#include <QWidget>

#include "models/UIEquipment.h"

class QLabel;
class QPushButton;

namespace olp {

// Make and model joined by a blank, without one when the make is empty.
QString equipmentCardTitle(const QString& make, const QString& model);

struct EquipmentCardFact {
    QString label;
    QString value;
};

// The labelled values of a piece, in the card's order: "Location" (the title of the point
// of sale it stands at) and "Address" (its site's address), then "Key Code",
// "Manufacturer", "Purchase Price" (always, cents as 12.50) and "Property Tax Number";
// each other one only when it is not blank.
std::vector<EquipmentCardFact> equipmentCardFacts(const UIEquipment& piece);

// The reference photo of the point of sale the piece stands at; empty elsewhere.
QString equipmentCardPhotoUrl(const UIEquipment& piece);

// One piece of equipment: its point of sale's reference photo ("No photo" without one),
// make and model, "Edit" or "Archived", "Placement History" while the equipment bloc
// knows the piece, its VEQ code and facts.
class UIEquipmentCard : public QWidget {
    Q_OBJECT
public:
    explicit UIEquipmentCard(UIEquipmentPtr piece, QWidget* parent = nullptr);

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
