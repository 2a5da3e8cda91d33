#pragma once

// EquipmentPicker: one piece of equipment standing in a warehouse or on a truck;
// LocationEquipmentPicker (its own file): one of a location's pieces. Neither closes itself.

#include <QString>
#include <QStringList>

#include "blocs/PickerFeeds.h"
#include "models/UIEquipment.h"

namespace olp {

// Whether a new list passes the picker's gate: always with acceptEveryList, else only when
// one of its pieces stands in a warehouse.
bool equipmentListPasses(const UIEquipmentList& list, bool acceptEveryList);

// By key code in character-code order (stable).
void sortEquipmentByKeyCode(UIEquipmentList& list);

// The five card facts in order: key code, make, model, code, description.
QStringList equipmentCardFacts(const QString& keyCode, const QString& make, const QString& model, const QString& code,
                               const QString& description);

} // namespace olp
