// The point-of-sale editor's rule picker: the tapped rule handed back, the picker closed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "blocs/commissions/RecalculateBloc.h"
#include "blocs/shell/SessionFakes.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "pages/commissions/CommisionSubsidyStatePage.h"
#include "pages/commissions/CommissionSubsidyDetailsPage.h"
#include "pages/commissions/CommissionSubsidyPicker.h"
#include "pages/commissions/CommissionsAndSubsidiesPage.h"
#include "pages/commissions/CommissionsPages.h"
#include "pages/commissions/EditCommissionSubsidyPage.h"
#include "pages/commissions/PayToCustomerDetailPage.h"
#include "pages/commissions/PayToCustomersPage.h"
#include "pages/commissions/RecalculationCreationPage.h"
#include "pages/commissions/RecalculationsPage.h"
#include "support/CommissionsFixtures.h"
#include "support/FakeUiTimers.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/LazyGridView.h"
#include "ui/Navigator.h"
#include "ui/dates/DatePickerDialog.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/SubsidyItemPicker.h"
#include "ui/shell/PageOpeners.h"
#include "ui/widgets/SmallControls.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// The picker is driven as a page on the fixture's navigator, with no mouse involved: pick is
// called with a position and the choice comes back through the callback given to the constructor.
// The rules come from the fixture's commissions bloc, so setUpCommissions has to run before a page
// is pushed and tearDownCommissions after the test. Closing is judged by what the navigator shows
// once the event loop has run.
class CommissionSubsidyPickerTest : public ::testing::Test, public CommissionPagesFixture {
protected:
    void SetUp() override { setUpCommissions(); }
    void TearDown() override { tearDownCommissions(); }
};

TEST_F(CommissionSubsidyPickerTest, ThePickerHandsTheTappedRuleBackAndCloses)
{
    // A plain page goes in first, so that the navigator has something to return to when the picker
    // closes.
    push(new QWidget());
    // The callback holds this variable by reference, so it has to be declared before the picker
    // and stay alive while a pick can still happen.
    std::shared_ptr<UICommissionSubsidy> picked;
    auto* picker = push(new CommissionSubsidyPicker(blocProvider().commissionsSubsidies(), [&picked](const std::shared_ptr<UICommissionSubsidy>& r) { picked = r; }));
    ASSERT_EQ(picker->shown().size(), 3u);
    EXPECT_EQ(picker->shown().front()->name, "Airport");
    saveWidgetPng(&nav, QStringLiteral("commissions-picker"));
    // The argument is a position in the shown order, not a rule id: with "Airport" at 0 and
    // "lobby" at 1, position 2 is "Mall".
    picker->pick(2);
    QApplication::processEvents();
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->name, "Mall");
    // The pointer is compared and not followed, which stays valid even if the closed picker has
    // already been deleted.
    EXPECT_NE(nav.currentWidget(), picker);
}

} // namespace OLP_TEST_FILE
