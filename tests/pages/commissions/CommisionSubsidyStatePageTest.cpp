// The commissions main page offscreen: its three tabs built anew, the range shown on the
// pay-to and recalculation tabs, and "To Top" bringing the tab's list back.
#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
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
#include "pages/commissions/CommissionRangeRules.h"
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
#include "support/EventWaits.h"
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
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/LoadFailedView.h"
#include "ui/widgets/SmallControls.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Puts the commissions main page into the fixture's navigator and follows it through tab switches,
// a failed load and a scroll back to the top. The expected values come partly from the same blocs
// the page uses, reached through blocProvider(), and the rules of the scroll test come from the
// client's cache. Tab pages are fetched again after each switch, because the page builds them anew
// and an older pointer may no longer be valid.
class CommisionSubsidyStatePageTest : public ::testing::Test, public CommissionPagesFixture {
protected:
    void SetUp() override { setUpCommissions(); }
    void TearDown() override { tearDownCommissions(); }
};

TEST_F(CommisionSubsidyStatePageTest, TheThreeTabsAreBuiltAnewWithTheRangeOnThePayToAndRecalculationTabs)
{
    auto* page = push(new CommisionSubsidyStatePage(registryBlocs()));
    EXPECT_TRUE(qobject_cast<PayToCustomersPage*>(page->tabPage()));
    EXPECT_TRUE(page->rangeLabel()->isVisible()) << "the default pay-to period";
    // The expected text is made from the bloc's own range, so the test does not depend on the day
    // it runs. The size is asserted first because both ends are then read by index.
    const auto range = blocProvider().commissionsSubsidies()->payTo().payToRange().value();
    ASSERT_EQ(range.size(), 2u);
    EXPECT_EQ(page->rangeLabel()->text(), commissionrange::rangeText(range[0].date(), range[1].date()));
    EXPECT_FALSE(page->newRuleButton()->isVisible());
    saveWidgetPng(&nav, QStringLiteral("commissions-pay-tos"));
    page->selectTab(1);
    QApplication::processEvents();
    EXPECT_FALSE(page->rangeLabel()->isVisible());
    // isHidden() reports only an explicit hide of the button itself, while isVisible() also needs
    // its parents to be shown. Checking both tells a hidden button from one in a closed container.
    EXPECT_FALSE(page->newRuleButton()->isHidden());
    EXPECT_TRUE(page->newRuleButton()->isVisible()) << "the tab's action shows in the bar, not folded into its menu";
    EXPECT_FALSE(page->newRecalculationButton()->isVisible()) << "nor the other tab's action";
    saveWidgetPng(&nav, QStringLiteral("commissions-rules-tab"));
    page->selectTab(2);
    EXPECT_TRUE(qobject_cast<RecalculationsPage*>(page->tabPage()));
    EXPECT_TRUE(page->rangeLabel()->isVisible());
    EXPECT_TRUE(page->newRecalculationButton()->isVisible());
    EXPECT_FALSE(page->newRuleButton()->isVisible());
    const std::vector<QDateTime> day{QDateTime(QDate(2024, 5, 1), QTime(0, 0))};
    // A lone day is shown as a range that ends one day later, so May 1 gives May 2 as its last
    // entry.
    EXPECT_EQ(commissionrange::shownRangeOf(day).back(), QDateTime(QDate(2024, 5, 2), QTime(0, 0)));
}

TEST_F(CommisionSubsidyStatePageTest, APayToListThatCouldNotBeLoadedSaysSoInsteadOfSpinning)
{
    // The backend cannot be reached here: the list's load fails.
    auto* page = push(new CommisionSubsidyStatePage(registryBlocs()));
    auto* list = qobject_cast<PayToCustomersPage*>(page->tabPage());
    ASSERT_TRUE(list);
    // The failure arrives through the event loop, so the test polls for up to five seconds instead
    // of checking at once.
    ASSERT_TRUE(olp::test::waitUntil([&]() { return list->loadFailedView()->isVisible(); }, 5000));
    EXPECT_EQ(list->loadFailedView()->message()->text(), QStringLiteral("Could not load the pay-to customers."));
    EXPECT_FALSE(list->emptyText()->isVisible()) << "not an empty list";
    for (auto* spinner : list->findChildren<CircularProgressIndicator*>())
        EXPECT_FALSE(spinner->isVisible()) << "not a load still on its way";
    saveWidgetPng(&nav, QStringLiteral("commissions-pay-tos-load-failed"));
    std::vector<bool> failedStates;
    // The subscription is declared after the vector it writes to, so it is destroyed first.
    auto sub = blocProvider().commissionsSubsidies()->payTo().payToLoadFailed().listen([&](bool failed) { failedStates.push_back(failed); });
    // Drops whatever was reported while subscribing, so that the vector holds only what the click
    // causes.
    failedStates.clear();
    QTest::mouseClick(list->loadFailedView()->tryAgainButton(), Qt::LeftButton);
    // Two reports are awaited: false as the retry clears the failure, then true when the load
    // fails again.
    EXPECT_TRUE(olp::test::waitUntil([&]() { return failedStates.size() >= 2; }, 3000));
    EXPECT_EQ(failedStates, (std::vector<bool>{false, true})) << "Try Again loads once more (and fails again here)";
}

TEST_F(CommisionSubsidyStatePageTest, ToTopBringsTheSelectedTabsListBackOnAnEaseInOf300Ms)
{
    auto rules = std::make_shared<IdMap<commissions_subsidies::CommissionSubsidy>>();
    std::vector<std::string> names;
    // The numbers run from 101 to 160, all with three digits, so sorting by name gives the same
    // order as sorting by id.
    for (int i = 1; i <= 60; ++i)
        names.push_back("Rule " + std::to_string(100 + i));
    for (int i = 1; i <= 60; ++i)
        rules->insert(i, std::make_shared<const commissions_subsidies::CommissionSubsidy>(commissionRuleMessage(i, names[static_cast<std::size_t>(i - 1)].c_str())));
    // The cache is filled before the page is created, so the rules are there when the tab is
    // opened.
    Ridozudo::instance().cachesForTests().commissionsSubsidies.add(rules);
    auto* page = push(new CommisionSubsidyStatePage(registryBlocs()));
    page->selectTab(1);
    QApplication::processEvents();
    auto* list = qobject_cast<CommissionsAndSubsidiesPage*>(page->tabPage());
    ASSERT_TRUE(list);
    ASSERT_EQ(page->tabList(), list->grid());
    auto* bar = list->grid()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the grid scrolls";
    // Starts from the far end: the button is then visible, and the animation has the whole range
    // to travel.
    bar->setValue(bar->maximum());
    ASSERT_TRUE(page->toTopButton()->isVisible());
    QTest::mouseClick(page->toTopButton(), Qt::LeftButton, {}, QPoint(27, 27));
    auto* animation = bar->findChild<QPropertyAnimation*>(QStringLiteral("scrollToTop"));
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->duration(), 300);
    EXPECT_EQ(animation->easingCurve().type(), QEasingCurve::InCubic);
    // Setting the time by hand moves the animation without waiting. Halfway, a cubic ease-in has
    // covered 0.5 cubed, or 12.5 %, of the way, so the bar still stands at about 87.5 % of its
    // maximum; a linear run would be at 50 %.
    animation->setCurrentTime(150);
    EXPECT_GT(bar->value(), bar->maximum() / 2) << "an ease-in starts slowly";
    animation->setCurrentTime(300);
    EXPECT_EQ(bar->value(), 0);

    page->selectTab(2);
    auto* recalculations = qobject_cast<RecalculationsPage*>(page->tabPage());
    ASSERT_TRUE(recalculations);
    // The list to scroll changes with the tab: the rules tab hands out its grid, this one a scroll
    // area.
    EXPECT_EQ(page->tabList(), recalculations->scrollArea());
}

} // namespace OLP_TEST_FILE
