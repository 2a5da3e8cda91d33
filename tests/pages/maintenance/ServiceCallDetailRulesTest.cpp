// What the page of one service call asks of the blocs for "View History".
#include <gtest/gtest.h>

#include "pages/maintenance/ServiceCallDetailRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

TEST(ServiceCallDetailRulesTest, ViewHistoryAsksForTheMachinesAtTheCallsPointOfSale)
{
    UIServiceCall c;
    // With neither a machine nor a location on the call there is nothing to ask for.
    EXPECT_TRUE(historyEquipmentIds(c).empty());
    locations::Equipment own;
    own.set_id(5);
    c.equipment = own;
    EXPECT_EQ(historyEquipmentIds(c), std::vector<int>{5});
    locations::Location at;
    at.add_equipment()->set_id(3);
    at.add_equipment()->set_id(7);
    // Once the location lists machines, they replace the call's own one: the result is 3 and 7,
    // and 5 is gone.
    c.location = at;
    EXPECT_EQ(historyEquipmentIds(c), (std::vector<int>{3, 7}));
}

TEST(ServiceCallDetailRulesTest, AMachineWithoutAnIdAsksForNothing)
{
    UIServiceCall c;
    // Both fields are set but hold default messages, so the machine's id is 0, which counts as no
    // id.
    c.equipment = locations::Equipment();
    c.location = locations::Location();
    EXPECT_TRUE(historyEquipmentIds(c).empty()) << "an empty location falls back to the call's machine, which has no id";
}

} // namespace OLP_TEST_FILE
