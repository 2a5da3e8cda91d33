// The time on a saved table's card.
#include <gtest/gtest.h>

#include "pages/reports/ReportCardRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Formats snapshot times for the card: empty without a creation time, otherwise local time. In
// winter Chicago is six hours behind UTC, so 23:59 becomes 17:59; in July 05:00 lands exactly on
// midnight, written 00:00.
TEST(ReportCardRules, TheCreationTimeInLocalTimeOrNothing)
{
    UIReportSnapshot snapshot;
    EXPECT_EQ(reportCardTime(snapshot), QString()) << "no creation time";
    snapshot.createdAt = QDateTime(QDate(2024, 12, 31), QTime(23, 59), Qt::UTC);
    EXPECT_EQ(reportCardTime(snapshot), QStringLiteral("12-31-2024 17:59")) << "local time of a Chicago test run";
    snapshot.createdAt = QDateTime(QDate(2024, 7, 4), QTime(5, 0), Qt::UTC);
    EXPECT_EQ(reportCardTime(snapshot), QStringLiteral("07-04-2024 00:00")) << "five hours behind in summer";
}

} // namespace OLP_TEST_FILE
