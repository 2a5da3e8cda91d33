// The texts of the "Create Service Call" editor: its error line and the facts of the
// chosen point of sale and machine.
#include <gtest/gtest.h>

#include "models/UIPos.h"
#include "pages/maintenance/EditServiceCallRules.h"
#include "support/MaintenanceFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

using Rows = std::vector<std::pair<QString, QString>>;
using E = EditServiceCallError;

} // namespace

TEST(EditServiceCallRulesTest, TheErrorLineNamesTheFirstError)
{
    struct Case {
        std::optional<std::vector<E>> errors;
        const char* expected;
    };
    // No list and an empty list both give an empty line. The last two cases hold the same errors
    // in opposite order: the text follows the first element of the list, not a fixed ranking of
    // the errors.
    const Case cases[] = {
        {std::nullopt, ""},
        {std::vector<E>{}, ""},
        {std::vector<E>{E::emptyDescription}, "Describe the issue"},
        {std::vector<E>{E::emptyPos}, "Pick a POS"},
        {std::vector<E>{E::emptyDescription, E::emptyPos}, "Describe the issue"},
        {std::vector<E>{E::emptyPos, E::emptyDescription}, "Pick a POS"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(serviceCallErrorText(c.errors), QString::fromUtf8(c.expected)) << c.expected;
}

TEST(EditServiceCallRulesTest, TheChosenPointOfSaleShowsItsFactsWithoutBlankOnes)
{
    UIPos pos;
    pos.code = QStringLiteral("P-12");
    pos.title = QStringLiteral("Lobby");
    // Customer, location and route are not set yet, so only the two filled facts come out, with no
    // empty rows for the others.
    EXPECT_EQ(serviceCallPosFacts(pos), (Rows{{"POS Code", "P-12"}, {"POS Title", "Lobby"}}));

    customers::Customer customer;
    customer.set_title("Acme");
    customers::Location location;
    location.set_title("HQ");
    pos.customer = customer;
    pos.customerLocation = location;
    pos.routeTitle = QStringLiteral("North");
    // Spaces alone count as blank, so the title shown by the first check disappears from the
    // second.
    pos.title = QStringLiteral("  ");
    // The order is fixed too: customer and location come before the code, and the route after it.
    EXPECT_EQ(serviceCallPosFacts(pos), (Rows{{"Customer", "Acme"}, {"Location", "HQ"}, {"POS Code", "P-12"}, {"Route", "North"}}))
        << "a blank title is left out";
}

TEST(EditServiceCallRulesTest, TheChosenMachineShowsItsFactsWithoutBlankOnes)
{
    // The machine's id, 4, is not among the facts; only code, make and model are shown.
    EXPECT_EQ(serviceCallEquipmentFacts(maintenanceMachine(4, "EQ-4", "Crane", "167")), (Rows{{"Code", "EQ-4"}, {"Make", "Crane"}, {"Model", "167"}}));
    // Without a make and a model the code row stands alone.
    EXPECT_EQ(serviceCallEquipmentFacts(maintenanceMachine(4, "EQ-4")), (Rows{{"Code", "EQ-4"}}));
}

} // namespace OLP_TEST_FILE
