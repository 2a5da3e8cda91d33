/*
 * Formats a snapshot's optional creation time as the local-time text of its card.
 */
#include "pages/reports/ReportCardRules.h"

namespace olp {

QString reportCardTime(const UIReportSnapshot& snapshot)
{
    return snapshot.createdAt ? snapshot.createdAt->toLocalTime().toString(QStringLiteral("MM-dd-yyyy HH:mm")) : QString();
}

} // namespace olp
