#pragma once

#include <QHash>
#include <QString>

#include "models/ModelLists.h"

namespace olp::taxareacard {

// "WA", "WA, King" or "WA, King, Seattle", by the area's level.
QString locationTitle(const UITaxArea& area);
// "State", "County" or "City".
QString levelLabel(const UITaxArea& area);
// By code, compared lower-cased.
UITaxAreaList sortedByCode(UITaxAreaList areas);
// The number of points of sale of each tax area id (those without an area count for none).
QHash<int, int> posCounts(const UIPosList& poses);
// "3 POS".
QString posCountText(int count);

} // namespace olp::taxareacard
