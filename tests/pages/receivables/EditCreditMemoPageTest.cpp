// The credit memo editor offscreen: the credit left in its colours and its error.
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

// Every test starts from newly set up receivables, so the credit of $100.00 and the invoice with
// id 12 do not depend on another test.
class EditCreditMemoPageTest : public ::testing::Test, public ReceivablesPagesFixture {
protected:
    void SetUp() override { setUpReceivables(); }
    void TearDown() override { tearDownReceivables(); }
};

TEST_F(EditCreditMemoPageTest, CreditEditorColoursTheCreditLeft)
{
    // The memo is started before the editor is built on the same bloc. It has no lines yet, so the
    // full $100.00 is still available.
    bloc->creditMemos().createCreditMemo();
    auto* editor = push(new EditCreditMemoPage(bloc));
    EXPECT_EQ(editor->availableCredit()->text(), QStringLiteral("Available Credit: $100.00"));
    EXPECT_TRUE(editor->availableCredit()->styleSheet().contains(QStringLiteral("#00B82A")));
    // Takes the first invoice of the loaded balance, the one with id 12; the balance must already
    // hold data, as its value is dereferenced here. The events processed next let the editor catch
    // up with the new line.
    bloc->creditMemos().creditMemoAddInvoices({bloc->balance().customerBalanceData().value()->invoices[0]});
    QApplication::processEvents();
    // The field is dereferenced right below, so a missing line has to end the test here.
    ASSERT_TRUE(editor->lineField(12));
    // 100.00 of credit less the 120 typed leaves -20.00. The typed amount is not capped at the
    // credit, and the sign goes before the dollar sign.
    QTest::keyClicks(editor->lineField(12)->lineEdit(), QStringLiteral("120"));
    QApplication::processEvents();
    EXPECT_EQ(editor->availableCredit()->text(), QStringLiteral("Available Credit: -$20.00"));
    EXPECT_TRUE(editor->availableCredit()->styleSheet().contains(QStringLiteral("#DB2800")));
    // Validation refuses the overdrawn memo, and the error label is checked after this call.
    EXPECT_FALSE(bloc->creditMemos().validateCreditMemo());
    EXPECT_TRUE(editor->creditError()->isVisible());
    saveWidgetPng(&nav, QStringLiteral("edit-credit-memo"));
}

} // namespace OLP_TEST_FILE
