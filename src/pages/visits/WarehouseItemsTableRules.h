#pragma once

#include "models/UIVisit.h"

// The rules of a warehouse visit's items table. Pure functions.

namespace olp {

// The product's cost as a number (its unscaled value over ten to its scale); 0 without a
// product or a cost.
double warehouseItemCost(const UIVisitItem& item);

} // namespace olp
