#pragma once

// The tiles of the operations page's totals band: each caption with its value text, in the
// order shown (six on the first row, five on the second). Pure functions.

#include <utility>
#include <vector>

#include <QString>

#include "blocs/visits/VisitFilterRules.h"
#include "pages/visits/VisitStopTileRules.h"

namespace olp {

using VisitsTotalsTiles = std::vector<std::pair<QString, QString>>;
VisitsTotalsTiles visitsTotalsTiles(const VisitsTotal& totals);
// How a tile's value is coloured: the three money tiles green, or red when their sum reads
// negative; "Total Exceptions" red; the counts plain.
VisitFigureTone visitsTotalsTileTone(const VisitsTotal& totals, const QString& caption);

} // namespace olp
