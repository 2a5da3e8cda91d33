#pragma once

namespace olp {

// The trucks family: the settings hub's "Trucks" and the truck picker's editor.
void registerTrucksPages();

} // namespace olp
