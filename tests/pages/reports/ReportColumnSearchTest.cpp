// The column search offscreen: a column picked by its chip, then searched, then cleared.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "blocs/reports/ReportsBloc.h"
#include "pages/reports/ReportColumnSearch.h"
#include "support/ReportsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Adds a column to the query, picks it by its chip, types a search and clears it again. The chips
// follow the query's view items, while the heading follows the picked column.
class ReportColumnSearchTest : public ::testing::Test, public ReportParameterBarFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

TEST_F(ReportColumnSearchTest, TheColumnSearchPicksAColumnThenSearches)
{
    UIReportView code;
    // The field name is what the chip and heading show; the other name is the key that
    // chooseColumn() takes.
    code.fieldName = QStringLiteral("Route Code");
    code.grpcName = QStringLiteral("routes.code");
    bloc->query().addViewItem(code);
    settle();
    EXPECT_EQ(search->chipLabels(), QStringList{QStringLiteral("Route Code")});
    search->chooseColumn(QStringLiteral("routes.code"));
    settle();
    EXPECT_EQ(search->heading()->text(), QStringLiteral("Search By Route Code"));
    search->field()->setText(QStringLiteral("R1"));
    settle();
    // Clearing drops the picked column and the typed text. The chip stays, because the column is
    // still part of the query.
    search->clear();
    settle();
    EXPECT_EQ(search->heading()->text(), QStringLiteral("Search By"));
    EXPECT_EQ(search->chipLabels(), QStringList{QStringLiteral("Route Code")});
    EXPECT_TRUE(search->field()->text().isEmpty());
}

} // namespace OLP_TEST_FILE
