#pragma once

#include <memory>

class QWidget;

namespace olp {

class UITruck;

// The trucks family: the settings hub's "Trucks" and the truck picker's editor.
void registerTrucksPages();

// The truck editor: a new truck ("Create Truck", 400 wide) or a copy of the given one
// ("Edit Truck", 500 wide). Done validates, saves and closes once the save succeeded.
void openTruckEditor(QWidget* from, const std::shared_ptr<UITruck>& truck);

} // namespace olp
