// The saved reports picker offscreen: "No Data" without snapshots, and a snapshot's card with
// its local time reporting the snapshot.
#include <gtest/gtest.h>

#include <QLabel>

#include "blocs/reports/ReportsBloc.h"
#include "pages/reports/EditedReportsPicker.h"
#include "pages/reports/ReportCard.h"
#include "pages/reports/ReportCardRules.h"
#include "support/ReportsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Builds the picker without snapshots and expects no cards and a visible notice, then builds a
// card directly from a hand-made snapshot and taps it. The picker and the card append to the same
// list, so a size of one also shows that the picker reported nothing by itself.
class EditedReportsPickerTest : public ::testing::Test, public ReportParameterBarFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

TEST_F(EditedReportsPickerTest, TheSavedReportsPickerListsTheSnapshots)
{
    std::vector<UIReportSnapshot> picked;
    EditedReportsPicker picker(bloc, [&picked](const UIReportSnapshot& s) { picked.push_back(s); });
    settle();
    EXPECT_TRUE(picker.cards().empty());
    EXPECT_FALSE(picker.noData()->isHidden());

    UIReportSnapshot snapshot;
    snapshot.id = 4;
    snapshot.description = QStringLiteral("[]");
    snapshot.createdAt = QDateTime(QDate(2024, 3, 2), QTime(14, 5), Qt::UTC);
    // On 2 March Chicago is still on winter time, six hours behind UTC, so 14:05 becomes 08:05.
    // The check holds just where the test runs in that time zone.
    EXPECT_EQ(reportCardTime(snapshot), QStringLiteral("03-02-2024 08:05")) << "local time of a Chicago test run";
    ReportCard card(snapshot, [&picked](const UIReportSnapshot& s) { picked.push_back(s); });
    EXPECT_EQ(card.text(), QStringLiteral("Report 03-02-2024 08:05"));
    card.tap();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].id, 4);
}

} // namespace OLP_TEST_FILE
