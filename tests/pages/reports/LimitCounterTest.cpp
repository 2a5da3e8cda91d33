// The query form's row limit: its arrows, typed numbers and what is not a number.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "blocs/reports/ReportsBloc.h"
#include "pages/reports/LimitCounter.h"
#include "pages/reports/ReportQueryForm.h"
#include "support/ReportsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Drives the limit field by its arrows and by typed text, and compares the field with the limit in
// the bloc's query. An arrow steps from what the field holds at that moment, so the order of the
// steps matters.
class LimitCounterTest : public ::testing::Test, public ReportDesignerFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

TEST_F(LimitCounterTest, TheLimitFieldFollowsItsArrows)
{
    auto* limit = form->limitCounter();
    EXPECT_EQ(limit->field()->text(), QStringLiteral("5"));
    limit->up();
    EXPECT_EQ(bloc->query().getLimit(), 6);
    limit->field()->setText(QStringLiteral("1"));
    // One is the lowest limit, so stepping down from it changes nothing.
    limit->down();
    EXPECT_EQ(limit->field()->text(), QStringLiteral("1"));
    limit->field()->setText(QStringLiteral("many"));
    // Text that is not a number is left as it stands by both arrows, and the query keeps its last
    // limit, 1.
    limit->up();
    limit->down();
    EXPECT_EQ(limit->field()->text(), QStringLiteral("many"));
    EXPECT_EQ(bloc->query().getLimit(), 1);
    limit->field()->clear();
    // An empty field counts up as if from zero, giving 1.
    limit->up();
    EXPECT_EQ(limit->field()->text(), QStringLiteral("1"));
}

} // namespace OLP_TEST_FILE
