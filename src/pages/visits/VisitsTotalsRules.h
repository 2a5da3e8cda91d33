#pragma once

// The tiles of the operations page's totals band: each caption with its value text, in the
// order shown (six on the first row, five on the second). Pure functions.

#include <utility>
#include <vector>

#include <QString>

#include "blocs/visits/VisitFilterRules.h"

namespace olp {

using VisitsTotalsTiles = std::vector<std::pair<QString, QString>>;
VisitsTotalsTiles visitsTotalsTiles(const VisitsTotal& totals);

} // namespace olp
