// The compact location card of an accounts row: title, address and one row of
// point-of-sale cards, the filtered ones when a filter is set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "pages/accounts/CompactLocationGroupCard.h"
#include "pages/accounts/EditLocationPage.h"
#include "pages/accounts/LevelBar.h"
#include "pages/accounts/LocationGroupDetailsCard.h"
#include "pages/accounts/PosCard.h"
#include "support/AccountsFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/CodeColors.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// LocationCardsFixture supplies the customer and the setup and teardown around the test. One
// location group is given to two cards that differ only in their filter set, so differences in
// codes and width come from the filter alone. The cards are built on the stack and read directly,
// without being pushed onto a navigator.
class CompactLocationGroupCardTest : public ::testing::Test, public LocationCardsFixture {
protected:
    void SetUp() override { setUpCards(); }
    void TearDown() override { tearDownCards(); }
};

TEST_F(CompactLocationGroupCardTest, CompactCardShowsTitleAddressAndOneRowOfPosCards)
{
    // B, the inactive machine, stands between active ones, so leaving it out must also keep the
    // order of the others.
    LocationGroup group(dockLocation(), {locationMachine(1, "A"), locationMachine(2, "B", false), locationMachine(3, "C"), locationMachine(4, "D")});
    CompactLocationGroupCard unfiltered(*customer, group, {});
    EXPECT_EQ(unfiltered.titleText(), QStringLiteral("Dock"));
    EXPECT_EQ(unfiltered.addressText(), QStringLiteral("1 Dock Road, Springfield, 62701"));
    EXPECT_EQ(unfiltered.posCodes(), (QStringList{"A", "C", "D"})) << "without a filter, the active ones";
    // Three cards of 200, two gaps of 24 between them and a further 16 give 664; the hidden
    // machine B takes up no width.
    EXPECT_EQ(unfiltered.width(), 3 * 200 + 2 * 24 + 16);
    // Asserted, not just expected, because the next line indexes cards 0 and 2.
    ASSERT_EQ(unfiltered.posCards().size(), 3);
    EXPECT_EQ(unfiltered.posCards()[0]->y(), unfiltered.posCards()[2]->y()) << "one row";

    // The set holds point-of-sale ids: 2 is the inactive B and 4 is D. A set that isn't empty
    // replaces the active-only rule instead of narrowing it.
    CompactLocationGroupCard filtered(*customer, group, {2, 4});
    EXPECT_EQ(filtered.posCodes(), (QStringList{"B", "D"})) << "with a filter, the filtered ones, inactive included";
    // Two cards leave one gap: 400 + 24 + 16 = 440.
    EXPECT_EQ(filtered.width(), 2 * 200 + 24 + 16);
    saveWidgetPng(&unfiltered, QStringLiteral("compact-location-card"));
}

} // namespace OLP_TEST_FILE
