#pragma once

// The order of a piece's placement history, free of widgets.

#include <vector>

#include "models/UIEquipment.h"

namespace olp {

// The placements newest first (equal dates keep their order).
std::vector<UIEquipmentPlacementHistory> placementsNewestFirst(const std::vector<UIEquipmentPlacementHistory>& placements);

} // namespace olp
