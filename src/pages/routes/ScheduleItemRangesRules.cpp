/*
 * Formats a date range as the one-line text of a row.
 */
#include "pages/routes/ScheduleItemRangesRules.h"

#include "blocs/routes/ScheduleRules.h"

namespace olp {

// An invalid start leaves its side blank, as in " - Infinite"; end is dereferenced only when
// isOpenEnd is false.
QString scheduleRangeText(const QDateTime& start, const std::optional<QDateTime>& end)
{
    const QString format = QStringLiteral("MMM dd yyyy");
    const QString startText = start.isValid() ? start.date().toString(format) : QString();
    return startText + QStringLiteral(" - ") + (schedulerules::isOpenEnd(end) ? QStringLiteral("Infinite") : end->date().toString(format));
}

} // namespace olp
