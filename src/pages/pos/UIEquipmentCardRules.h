#pragma once

// What the equipment card shows of a piece of equipment: its title, its labelled facts and
// its photo.

#include <vector>

#include <QString>

#include "models/UIEquipment.h"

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

} // namespace olp
