#pragma once

// The texts of the equipment editor and its confirmation step, free of widgets.

#include <utility>
#include <vector>

#include <QString>

#include "blocs/maintenance/EquipmentBloc.h"
#include "models/UIEquipment.h"

namespace olp {

// What the form's text field shows of the edit copy.
QString equipmentFieldText(const UIEquipment& piece, EquipmentBloc::TextField field);

// Cents as a price with two decimals (1250 gives "12.50").
QString equipmentCentsText(int cents);

// The confirmation step's rows, label and value, in order: "Location" (with a location,
// showing locationText), "Description", "VEQ Code" (with a code), "Key Code", "Make",
// "Model", "Manufacturer", "Purchase Price", "Purchase Date" (when not blank), "Property Tax
// Number", "Asset Number" and "Tags" (joined by ", ").
std::vector<std::pair<QString, QString>> equipmentConfirmationRows(const UIEquipment& piece, const QString& locationText);

} // namespace olp
