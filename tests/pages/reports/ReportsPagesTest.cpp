// The reports family's registration: a reports pin opens nothing for a manager, and for an
// admin the report with the pinned range.
#include <gtest/gtest.h>

#include <memory>

#include "blocs/BlocProvider.h"
#include "blocs/shell/PinsBloc.h"
#include "clients/VevazizArar.h"
#include "support/ReportsFixtures.h"
#include "ui/shell/PageOpeners.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

class ReportsPagesTest : public ::testing::Test, public ReportPagesFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

TEST_F(ReportsPagesTest, AReportsPinOpensNothingForAManager)
{
    auto preset = std::make_shared<ReportPreset>(salesPreset());
    Pin pin = Pin::fromPinable(*preset);
    pin.entity = preset;
    // The opener depends on the user of the shared session. The same pin is tried twice and only
    // the role changes, so the role alone decides the result.
    VevazizArar::instance().setUser(sessionUser({UserRoles::manager}));
    EXPECT_EQ(pageOpeners().pins.reports(pin), nullptr);
    VevazizArar::instance().setUser(sessionUser({UserRoles::admin}));
    Json::Object params;
    // The pin stores its range type as text, and "On Day" has to arrive in the query as fixedDay.
    params.insert(QStringLiteral("date_range_type"), Json(QStringLiteral("On Day")));
    pin.parameters = params;
    // The page is not pushed onto the navigation, so the test owns it and deletes it.
    std::unique_ptr<QWidget> page(pageOpeners().pins.reports(pin));
    ASSERT_NE(page, nullptr);
    settle();
    EXPECT_EQ(blocProvider().reports()->query().currentDateRangeType(), DateRangeType::fixedDay);
}

} // namespace OLP_TEST_FILE
