#pragma once

// What a row of the "Recalculations" tab shows of its task, free of widgets.

#include <QString>

#include "models/UICommissionSubsidy.h"

namespace olp::recalculationspage {

// The target cell: the customer's title over its code; for several points of sale every
// one when expanded, else the first one's title over its code and "   +" the number of the
// others; one point of sale's title over its code; "" without a target.
QString targetText(const RecalculationTaskItem& task, bool expanded);

} // namespace olp::recalculationspage
