#include "ui/pickers/VisitPicker.h"

#include <algorithm>

#include "models/ModelConventions.h"
#include "utils/DateText.h"

namespace olp {

void sortReportsNotCountedFirst(UIDiruvurReportList& reports)
{
    std::stable_partition(reports.begin(), reports.end(),
                          [](const auto& r) { return r->state == UIDiruvurReportState::notCounted; });
}

QString visitPickerCompletedText(std::int64_t seconds)
{
    // The 12-hour clock without a day-half marker (the locale's "hh" would give 0 to 23).
    const QDateTime at = localFromSeconds(seconds);
    const int hour = at.time().hour() % 12 == 0 ? 12 : at.time().hour() % 12;
    return formatDatePattern(at, QStringLiteral("MMMM dd, yyyy ")) + QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')) +
           formatDatePattern(at, QStringLiteral(":mm"));
}

} // namespace olp
