// The prekit zones' order and the check of a new zone's name.
#include <gtest/gtest.h>

#include "pages/settings/PrekitZoneRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Checks the two pure rules behind the prekit zones page, the sorting of the list and the error
// text for a name, without any widget.
TEST(PrekitZoneRulesTest, ZonesSortIgnoringCaseAndEqualOnesKeepTheirOrder)
{
    EXPECT_EQ(sortedPrekitZoneList({"b", "A", "c"}), (QStringList{"A", "b", "c"}));
    // Apart from case the two coolers are equal, so "Cooler" stays ahead of "COOLER" as in the
    // input. A case-sensitive sort would give "Aisle 1", "COOLER", "Cooler", "aisle 2".
    EXPECT_EQ(sortedPrekitZoneList({"Cooler", "aisle 2", "COOLER", "Aisle 1"}), (QStringList{"Aisle 1", "aisle 2", "Cooler", "COOLER"}));
    EXPECT_TRUE(sortedPrekitZoneList({}).isEmpty());
}

TEST(PrekitZoneRulesTest, ABlankNameIsRefused)
{
    // An empty error means the name is accepted.
    const std::pair<QString, QString> cases[] = {
        {QString(), QStringLiteral("Prekit Zone cannot be empty")},
        {QStringLiteral("   "), QStringLiteral("Prekit Zone cannot be empty")},
        {QStringLiteral("Cooler"), QString()},
        {QStringLiteral(" Cooler "), QString()},
    };
    for (const auto& [name, error] : cases)
        EXPECT_EQ(prekitZoneNameError(name), error) << name.toStdString();
}

} // namespace OLP_TEST_FILE
