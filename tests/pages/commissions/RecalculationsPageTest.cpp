// The recalculations tab: its auto update on the ui timer, stopped by "Update Now".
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

class RecalculationsPageTest : public ::testing::Test, public CommissionPagesFixture {
protected:
    // The commissions set-up comes from a second base beside ::testing::Test, so gtest's own hooks
    // have to call it.
    void SetUp() override { setUpCommissions(); }
    void TearDown() override { tearDownCommissions(); }
};

TEST_F(RecalculationsPageTest, AutoUpdateRunsOnTheUiTimerAndUpdateNowStopsIt)
{
    // Made before the page, so that the timer the page starts is one of the fakes listed here and
    // can be fired by hand.
    FakeUiTimeSources timers;
    auto* page = push(new RecalculationsPage(blocProvider().recalculateBloc()));
    EXPECT_TRUE(page->progress()->isVisible()) << "nothing loaded yet";
    page->autoUpdate()->setChecked(true);
    EXPECT_TRUE(page->isAutoUpdating());
    FakeUiTimeSources::Timer* ticking = nullptr;
    // Picks the active timer by its 15 second interval, so an idle timer or one with another
    // period is not mistaken for the auto update.
    for (auto* t : timers.timers)
        if (t->isActive() && t->intervalMs == 15000)
            ticking = t;
    ASSERT_TRUE(ticking);
    EXPECT_TRUE(ticking->repeating);
    // Runs one tick at once instead of waiting 15 seconds. The page has to survive it and still be
    // updating, so that the click below is what ends the auto update.
    ticking->fire();
    QTest::mouseClick(page->updateNow(), Qt::LeftButton);
    // Both are checked: the box the user sees and the page's own state have to go off together.
    EXPECT_FALSE(page->autoUpdate()->isChecked());
    EXPECT_FALSE(page->isAutoUpdating());
    // Its timer goes with the page, before the fake time sources.
    nav.removeWidget(page);
    // Deleted by hand because the local timers end with this body, before TearDown() runs; a page
    // left to the fixture would outlive the time sources its timer came from.
    delete page;
}

} // namespace OLP_TEST_FILE
