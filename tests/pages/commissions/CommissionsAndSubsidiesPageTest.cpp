// The rules tab offscreen: the rules by name, the search, and a card opening the rule's
// details with its rates table and archive question.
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

// One test walks the whole path a user takes: the state page, its second tab, the rule list, then
// the details page of one rule. Each step hands over through a widget found at run time, by
// tabPage or by the navigator's current page, and processEvents runs after a navigation so that
// the new page is in place before it is read. The fixture supplies the navigator, the blocs and
// the rules, and has to be set up before the first push.
class CommissionsAndSubsidiesPageTest : public ::testing::Test, public CommissionPagesFixture {
protected:
    void SetUp() override { setUpCommissions(); }
    void TearDown() override { tearDownCommissions(); }
};

TEST_F(CommissionsAndSubsidiesPageTest, TheRuleListSortsByNameAndACardOpensTheDetails)
{
    auto* page = push(new CommisionSubsidyStatePage(registryBlocs()));
    EXPECT_EQ(page->selectedTab(), 0);
    QTest::mouseClick(page->tab(1), Qt::LeftButton);
    QApplication::processEvents();
    // The cast gives null if the tab shows another kind of page, so the assertion also proves that
    // the click switched tabs.
    auto* list = qobject_cast<CommissionsAndSubsidiesPage*>(page->tabPage());
    ASSERT_TRUE(list);
    QStringList names;
    for (const auto& r : list->shown())
        names << r->name;
    EXPECT_EQ(names, (QStringList{"Airport", "lobby", "Mall"}));
    // The blanks and capitals are typed on purpose: trimmed and compared without case, "  LOB "
    // leaves just "lobby".
    QTest::keyClicks(list->search(), QStringLiteral("  LOB "));
    ASSERT_EQ(list->shown().size(), 1u);
    // The search has to be emptied before a card is opened, because open takes a position in the
    // shown list. Position 0 is "Airport" in the full list but would be "lobby" in the filtered
    // one.
    list->search()->clear();
    saveWidgetPng(&nav, QStringLiteral("commissions-rules"));

    list->open(0);
    QApplication::processEvents();
    auto* details = qobject_cast<CommissionSubsidyDetailsPage*>(nav.currentWidget());
    ASSERT_TRUE(details);
    ASSERT_TRUE(details->assignButton());
    auto* archive = qobject_cast<ArchiveButton*>(details->archiveButton());
    ASSERT_TRUE(archive);
    // The question is built from the button's inputs, so its wording is checked without opening a
    // dialog.
    EXPECT_EQ(ArchiveButton::questionFor(archive->inputs()), "Archive Item Airport");
    // Widgets given to deleteLater remain children until their delete event is delivered, and
    // processEvents does not deliver it here. Without this line findChildren could also return
    // cells of an earlier build of the table and the count of three would be off.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto cells = details->findChildren<QLabel*>(QStringLiteral("commissionRateCell"));
    QStringList texts;
    for (auto* c : cells)
        texts << c->text();
    // A rate is written with two decimals and a percent sign; a cell that has no rate reads "X".
    EXPECT_EQ(texts, (QStringList{"10.00%", "X", "X"}));
    saveWidgetPng(&nav, QStringLiteral("commissions-rule-details"));
    // With a count of 3 the text speaks of the points of sale, and the name "A" does not appear in
    // it.
    EXPECT_EQ(CommissionSubsidyDetailsPage::archiveText(QStringLiteral("A"), 3),
              QStringLiteral("The commission is assigned to 3 of POS. \nArchive anyway?"));
}

} // namespace OLP_TEST_FILE
