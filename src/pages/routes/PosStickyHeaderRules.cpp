/*
 * Turns a calendar row or a fill ratio into title text, with no state and no widgets; an absent
 * route, point of sale or type gives an empty or false result.
 */
#include "pages/routes/PosStickyHeaderRules.h"

#include <cmath>

#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIScheduleItem.h"

namespace olp {

QString posRowRouteText(const SchedulePos1& row)
{
    if (!row.route)
        return {};
    return QStringLiteral("  (") + row.route->code + QLatin1Char(')');
}

bool posRowShowsFill(const SchedulePos1& row)
{
    return row.pos && row.pos->posType && (*row.pos->posType == PosType::micromarket || *row.pos->posType == PosType::vending);
}

QString fillGaugeText(double ratio)
{
    // NaN and infinity read as "0.00 %".
    return QString::number(std::isfinite(ratio) ? ratio * 100.0 : 0.0, 'f', 2) + QStringLiteral(" %");
}

} // namespace olp
