#pragma once

// The texts of the point-of-sale editor's rows that need no screen.

#include <vector>

#include <QString>

#include "locations.pb.h"

namespace olp {

// "Drink", "Snack", "Other".
QString posProductTypeName(locations::PosProductType type);
// The chosen product types joined by "," ("Drink,Snack"); "None" without any.
QString posProductTypesText(const std::vector<locations::PosProductType>& types);
// "35 %"; "None" for a trigger of 0.
QString pickOrderTriggerRowText(int trigger);
// The indexes of the work days in the order the row shows them: Sunday (index 6) first,
// then Monday to Saturday.
std::vector<int> workDaysRowOrder();

} // namespace olp
