// An account's page offscreen: waiting for its balance data, then its facts, location cards
// and actions; the synthetic "No Customer" account without edit and archive.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "pages/accounts/AccountDetailsPage.h"
#include "pages/accounts/AccountListItem.h"
#include "pages/accounts/AccountsPage.h"
#include "pages/accounts/BalanceTypePicker.h"
#include "pages/accounts/CompactLocationGroupCard.h"
#include "pages/accounts/EditCustomerPage.h"
#include "pages/accounts/EditLocationPage.h"
#include "pages/accounts/LocationGroupDetailsCard.h"
#include "pages/accounts/PaymentPeriodPicker.h"
#include "pages/accounts/PaymentTypePicker.h"
#include "support/AccountsFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/LazyListView.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/TagsEditor.h"
#include "ui/search/CategorySearchTextField.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SmallControls.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// GoogleTest creates a new fixture object for each test. The two overrides tie its life cycle to
// AccountsPagesFixture, which supplies the bloc, navigator and fake backend used below.
class AccountDetailsPageTest : public ::testing::Test, public AccountsPagesFixture {
protected:
    void SetUp() override { setUpAccounts(); }
    void TearDown() override { tearDownAccounts(); }
};

TEST_F(AccountDetailsPageTest, AccountPageWaitsThenShowsFactsCardsAndActions)
{
    // Empty openers are enough, because the test reads the texts of the payment and credit buttons
    // and never presses them. They are set before the page is built.
    pageOpeners().addPayment = [](QWidget*) {};
    pageOpeners().applyCredit = [](QWidget*) {};
    const auto beta = bloc->getUICustomerById(1);
    ASSERT_TRUE(beta);
    auto* page = push(new AccountDetailsPage(beta, bloc, blocProvider().poses(), blocProvider().equipment()));
    EXPECT_TRUE(page->isWaiting()) << "nothing before the balance data";
    // Selecting the customer is what ends the waiting state; the events are then processed so that
    // the page can react before it is examined.
    bloc->balance().selectCurrentCustomerId(1);
    QApplication::processEvents();
    ASSERT_FALSE(page->isWaiting());
    EXPECT_EQ(page->factLabels(), (QStringList{"Balance", "Web", "Email", "Phone Number", "Credit"}));
    EXPECT_EQ(page->tabLabels(), (QStringList{"Account Info"})) << "no rules: no Commissions chip";
    const auto cards = page->findChildren<LocationGroupDetailsCard*>();
    // Stops the test on a wrong count, since both cards are accessed by index next. Annex comes
    // first, Main building second.
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(cards[0]->posCards().size(), 0) << "Annex";
    EXPECT_EQ(cards[1]->posCards().size(), 1) << "Main building";
    auto* link = page->findChild<LinkText*>();
    ASSERT_TRUE(link);
    EXPECT_EQ(link->text(), QStringLiteral("https://beta.example")) << "the link shows where it leads";
    // The actions are optional, and an absent list is treated as empty. The cast skips widgets
    // that are not push buttons, so the indexes below count buttons only.
    QStringList actions;
    for (auto* w : page->bar()->options().combinedActions.value_or(QList<QWidget*>()))
        if (auto* b = qobject_cast<QPushButton*>(w))
            actions << b->text();
    EXPECT_EQ(actions.mid(0, 5), (QStringList{"Edit Account", "Add Location", "Add Payment", "Apply Credit", "Archive"}))
        << "the archive action is fifth, before the pin";
    // Fixes the total, while the text of the sixth button is left open.
    EXPECT_EQ(actions.size(), 6);
    saveWidgetPng(&nav, QStringLiteral("account-details"));
}

TEST_F(AccountDetailsPageTest, LocationCardsInTheOrderOfTheAccountsList)
{
    // Taken from the filtered list instead of being fetched by id, because the order of the
    // locations in that list is what the page has to reproduce.
    std::shared_ptr<UICustomer> listed;
    for (const auto& c : bloc->filters().filteredCustomerList().value())
        if (c->id == 1)
            listed = c;
    ASSERT_TRUE(listed);
    QStringList listOrder;
    for (const auto& group : listed->posGroups())
        listOrder << QString::fromStdString(group.location->title());
    // Pinning the list's order to literal titles keeps the final comparison meaningful: two empty
    // lists, or two lists wrong in the same way, would otherwise be equal.
    EXPECT_EQ(listOrder, (QStringList{"Annex", "Main building"}));

    auto* page = push(new AccountDetailsPage(listed, bloc, blocProvider().poses(), blocProvider().equipment()));
    bloc->balance().selectCurrentCustomerId(1);
    QApplication::processEvents();
    ASSERT_FALSE(page->isWaiting());
    QStringList cardOrder;
    for (auto* card : page->findChildren<LocationGroupDetailsCard*>())
        cardOrder << card->titleText();
    EXPECT_EQ(cardOrder, listOrder) << "the account page lists the locations as the accounts list does";
}

TEST_F(AccountDetailsPageTest, AddLocationDoneLeavesTheActionsMenuOpen)
{
    auto* page = push(new AccountDetailsPage(bloc->getUICustomerById(1), bloc, blocProvider().poses(), blocProvider().equipment()));
    bloc->balance().selectCurrentCustomerId(1);
    QApplication::processEvents();
    page->bar()->openActionsMenu();
    QApplication::processEvents();
    // Remembered so that the later checks can demand the same menu object, not merely that some
    // menu is open.
    QWidget* menu = page->bar()->openMenu();
    ASSERT_NE(menu, nullptr);
    QPushButton* add = nullptr;
    for (auto* b : menu->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Add Location"))
            add = b;
    ASSERT_NE(add, nullptr);
    // Sends real press and release events to the centre of the button, as a user's click would, so
    // the menu's handling of mouse input is part of the test.
    QTest::mouseClick(add, Qt::LeftButton, {}, add->rect().center());
    QApplication::processEvents();
    ASSERT_EQ(nav.modalCount(), 1) << "the locations' dialog is open";
    EXPECT_EQ(page->bar()->openMenu(), menu) << "the menu waits behind the dialog";
    QPushButton* done = nullptr;
    // The search is limited to the topmost dialog, so a button with the same text elsewhere can't
    // be picked up.
    for (auto* b : nav.topModal()->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Done"))
            done = b;
    ASSERT_NE(done, nullptr);
    done->click();
    QApplication::processEvents();
    // Done sends the customer once, even though nothing was edited in the dialog.
    EXPECT_EQ(fake.upserts, 1) << "the customer is sent";
    EXPECT_EQ(nav.modalCount(), 0) << "the dialog closes";
    // An assertion and not an expectation, because the next line dereferences the menu, which
    // might no longer exist if it had been closed.
    ASSERT_EQ(page->bar()->openMenu(), menu) << "the menu stays open";
    EXPECT_TRUE(menu->isVisible());
    page->bar()->closeMenu();
}

TEST_F(AccountDetailsPageTest, NoCustomerOffersNeitherEditNorArchive)
{
    // Id 0 is the synthetic account that stands for having no customer.
    auto* page = push(new AccountDetailsPage(bloc->getUICustomerById(0), bloc, blocProvider().poses(), blocProvider().equipment()));
    for (auto* w : page->bar()->options().combinedActions.value_or(QList<QWidget*>()))
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            // Only these three texts are ruled out; other actions may appear for this account.
            EXPECT_NE(b->text(), QStringLiteral("Edit Account"));
            EXPECT_NE(b->text(), QStringLiteral("Add Location"));
            EXPECT_NE(b->text(), QStringLiteral("Archive"));
        }
}

} // namespace OLP_TEST_FILE
