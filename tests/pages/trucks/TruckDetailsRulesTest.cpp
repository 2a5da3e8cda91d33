// The rows of the truck page: the order of its fields, the name only where asked for, and
// empty values kept for the layout to decide.
#include <gtest/gtest.h>

#include "models/UITruck.h"
#include "pages/trucks/TruckDetailsRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

using Rows = std::vector<std::pair<QString, QString>>;

// Checks truckDetailFields against whole lists of label and value pairs, so a missing, extra or
// reordered row fails as surely as a wrong text. This truck has a value for every row, each one
// different, so two swapped fields cannot pass. The second test starts from a nearly blank truck
// instead.
UITruck fullTruck()
{
    UITruck t;
    t.name = QStringLiteral("Truck T101");
    t.routeName = QStringLiteral("North");
    t.driverName = QStringLiteral("Ann Lee");
    t.code = QStringLiteral("T101");
    t.licensePlate = QStringLiteral("IL 121");
    t.gvwr = QStringLiteral("26000");
    t.notes = QStringLiteral("Lift gate");
    return t;
}

} // namespace

TEST(TruckDetailsRulesTest, TheFieldsComeInTheirOrderWithTheNameOnlyWhereAskedFor)
{
    struct Case {
        const char* name;
        bool withName;
        Rows expected;
    };
    // The flag changes nothing but the first row: seven rows with the name, the same six in the
    // same order without it.
    const Case cases[] = {
        {"with the name",
         true,
         {{"Name", "Truck T101"},
          {"Route", "North"},
          {"Driver", "Ann Lee"},
          {"Number", "T101"},
          {"License plate", "IL 121"},
          {"GVWR", "26000"},
          {"Notes", "Lift gate"}}},
        {"without the name",
         false,
         {{"Route", "North"}, {"Driver", "Ann Lee"}, {"Number", "T101"}, {"License plate", "IL 121"}, {"GVWR", "26000"}, {"Notes", "Lift gate"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(truckDetailFields(fullTruck(), c.withName), c.expected) << c.name;
}

TEST(TruckDetailsRulesTest, EmptyValuesStayForTheLayoutToDecide)
{
    UITruck bare;
    bare.code = QStringLiteral("T7");
    // Six rows come back although only the number is set. QString compares null and empty as
    // equal, so unset texts match "".
    const Rows expected{{"Route", ""}, {"Driver", ""}, {"Number", "T7"}, {"License plate", ""}, {"GVWR", ""}, {"Notes", ""}};
    EXPECT_EQ(truckDetailFields(bare, false), expected);
}

} // namespace OLP_TEST_FILE
