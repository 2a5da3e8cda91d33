#pragma once

// What the page of one service call asks of the blocs, free of widgets.

#include <vector>

#include "models/UIServiceCall.h"

namespace olp {

// The ids "View History" publishes: the equipment at the call's point of sale, else the
// call's own equipment, else none.
std::vector<int> historyEquipmentIds(const UIServiceCall& call);

} // namespace olp
