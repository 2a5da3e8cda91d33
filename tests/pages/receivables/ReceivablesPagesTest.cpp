// The receivables family's registration: the account page takes its Balance tab and its
// "Add Payment" and "Apply Credit" actions once the family registers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "pages/accounts/AccountDetailsPage.h"
#include "pages/receivables/BalanceTableRules.h"
#include "pages/receivables/BalancesDataTable.h"
#include "pages/receivables/EditCreditMemoPage.h"
#include "pages/receivables/EditPaymentPage.h"
#include "pages/receivables/ReceivablesPages.h"
#include "support/AccountsFixtures.h"
#include "support/ReceivablesFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/inputs/AppTextField.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Pushes the same customer's account page twice, once before and once after
// registerReceivablesPages(), and compares what the two pages offer. The first page must lack the
// Balance tab, and the second must have the tab and both action buttons. The registration has to
// stay between the two pushes, because the check on the first page means something just while the
// family is absent.
class ReceivablesPagesTest : public ::testing::Test, public ReceivablesPagesFixture {
protected:
    void SetUp() override { setUpReceivables(); }
    void TearDown() override { tearDownReceivables(); }
};

TEST_F(ReceivablesPagesTest, TheAccountPageTakesTheBalanceTabAndTheActions)
{
    // Customer 1 and the same blocs are used for both pages, so the registration is the one thing
    // that differs between them.
    auto* before = push(new AccountDetailsPage(bloc->getUICustomerById(1), bloc, blocProvider().poses(), blocProvider().equipment()));
    EXPECT_FALSE(before->tabLabels().contains(QStringLiteral("Balance"))) << "nothing inert before the family registers";
    registerReceivablesPages();
    auto* page = push(new AccountDetailsPage(bloc->getUICustomerById(1), bloc, blocProvider().poses(), blocProvider().equipment()));
    // Lets the events queued by the push run before the tabs and the bar are read.
    QApplication::processEvents();
    EXPECT_TRUE(page->tabLabels().contains(QStringLiteral("Balance")));
    QStringList actions;
    // The actions are optional, so an unset value becomes an empty list and the checks below fail
    // cleanly. value_or() returns its own list, which lives for the whole loop.
    for (auto* w : page->bar()->options().combinedActions.value_or(QList<QWidget*>()))
        if (auto* b = qobject_cast<QPushButton*>(w))
            actions << b->text();
    EXPECT_TRUE(actions.contains(QStringLiteral("Add Payment")));
    EXPECT_TRUE(actions.contains(QStringLiteral("Apply Credit")));
}

} // namespace OLP_TEST_FILE
