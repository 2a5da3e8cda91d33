/*
 * Chooses the target text by a chain of early returns, whose order decides which case wins.
 */
#include "pages/commissions/RecalculationsPageRules.h"

#include "blocs/commissions/RecalculateRules.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"

namespace olp::recalculationspage {

QString targetText(const RecalculationTaskItem& task, bool expanded)
{
    // A customer wins even if the task also lists points of sale.
    if (task.customer)
        return task.customer->title + QLatin1Char('\n') + task.customer->code;
    if (task.pos.size() > 1 && expanded)
        return recalcrules::expandedTarget(task);
    // Must come before front(), which is undefined on an empty list.
    if (task.pos.empty())
        return QString();
    QString target = task.pos.front()->title + QLatin1Char('\n') + task.pos.front()->code;
    // With 4 points of sale the first is written out and "   +3" follows its code.
    if (task.pos.size() > 1)
        target += QStringLiteral("   +%1").arg(task.pos.size() - 1);
    return target;
}

} // namespace olp::recalculationspage
