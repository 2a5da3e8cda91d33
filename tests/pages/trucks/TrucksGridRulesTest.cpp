// The texts of a row of the trucks list: number, route, driver and plate, with "Not
// assigned" for a truck without a driver.
#include <gtest/gtest.h>

#include "models/UITruck.h"
#include "pages/trucks/TrucksGridRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

TEST(TrucksGridRulesTest, ARowShowsNumberRouteDriverAndPlate)
{
    struct Case {
        const char* route;
        const char* driver;
        QStringList expected;
    };
    const Case cases[] = {
        {"North", "Ann Lee", {"T101", "North", "Ann Lee", "IL 121"}},
        {"North", "", {"T101", "North", "Not assigned", "IL 121"}},
        {"", "No Driver", {"T101", "", "No Driver", "IL 121"}},
    };
    for (const Case& c : cases) {
        UITruck t;
        t.code = QStringLiteral("T101");
        t.routeName = QString::fromUtf8(c.route);
        t.driverName = QString::fromUtf8(c.driver);
        t.licensePlate = QStringLiteral("IL 121");
        EXPECT_EQ(truckRowTexts(t), c.expected) << c.driver;
    }
}

} // namespace OLP_TEST_FILE
