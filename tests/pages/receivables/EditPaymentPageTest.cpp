// The payment editor offscreen: its errors at their fields and the payment types.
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

// Puts the payment editor on a navigator and drives it from both ends: some steps go through the
// payments bloc, others through clicks and keystrokes, and each test checks that page and bloc
// agree. The bloc, the fake backend and the navigator come from the receivables fixture, which is
// set up anew for each test. In both tests a payment is created first, then the page over it, and
// validatePayment() is what brings the errors to the fields.
class EditPaymentPageTest : public ::testing::Test, public ReceivablesPagesFixture {
protected:
    // The mixin's set-up and tear-down have names that gtest does not call, so they run only
    // through these two overrides.
    void SetUp() override { setUpReceivables(); }
    void TearDown() override { tearDownReceivables(); }
};

TEST_F(EditPaymentPageTest, PaymentEditorShowsItsErrorsAtTheirFields)
{
    // The payment must exist before the page, and editingPayment().value() is dereferenced further
    // down.
    bloc->payments().createPayment();
    auto* editor = push(new EditPaymentPage(bloc));
    EXPECT_FALSE(editor->typeError()->isVisible());
    // With the amount emptied and no type chosen, a single validation has to report both errors;
    // neither check may hide the other.
    bloc->payments().changePaymentAmount(QString());
    EXPECT_FALSE(bloc->payments().validatePayment());
    EXPECT_TRUE(editor->typeError()->isVisible());
    EXPECT_EQ(editor->typeError()->text(), QStringLiteral("Payment type can not be empty"));
    EXPECT_EQ(editor->amountField()->errorText(), std::optional<QString>(QStringLiteral("Wrong Amount")));
    // Row 1 is the check type: the click goes through the row's own handler and must reach the
    // bloc's payment.
    editor->typeRows()[1]->click();
    EXPECT_EQ(bloc->payments().editingPayment().value()->paymentType, std::optional(enums::CHECK));
    // The chosen type carries a red check mark at the right end of its row, the others none.
    for (int i = 0; i < editor->typeRows().size(); ++i) {
        // isVisibleTo() asks about the mark within its own row, so the answer does not depend on
        // what surrounds the row.
        auto* check = editor->typeRows()[i]->findChild<QLabel*>(QStringLiteral("paymentTypeCheck"));
        ASSERT_TRUE(check);
        EXPECT_EQ(check->isVisibleTo(editor->typeRows()[i]), i == 1) << i;
    }
    EXPECT_TRUE(editor->typeRows()[1]->findChild<QLabel*>(QStringLiteral("paymentTypeCheck"))->styleSheet().contains(QStringLiteral("d32f2f"), Qt::CaseInsensitive));
    EXPECT_FALSE(editor->typeError()->isVisible()) << "a change clears the errors";
    bloc->payments().paymentAddInvoices({bloc->balance().customerBalanceData().value()->invoices[0]});
    QApplication::processEvents();
    EXPECT_EQ(editor->invoiceTexts(), (QStringList{"12, 2026-03-01"}));
    saveWidgetPng(&nav, QStringLiteral("edit-payment"));
}

TEST_F(EditPaymentPageTest, AnAmountTooLargeForItsFieldIsRefusedWithItsErrorNeverClamped)
{
    bloc->payments().createPayment();
    auto* editor = push(new EditPaymentPage(bloc));
    // With a type chosen, the amount is the only thing left that can fail the validation.
    editor->typeRows()[0]->click();
    // Real key events pass through the field's input handling, which setting the text directly
    // would skip. All eleven digits must stay readable in the field.
    QTest::keyClicks(editor->amountField()->lineEdit(), QStringLiteral("99999999999"));
    EXPECT_EQ(editor->amountField()->text(), QStringLiteral("99999999999"));
    EXPECT_FALSE(bloc->payments().validatePayment());
    EXPECT_EQ(editor->amountField()->errorText(), std::optional<QString>(QStringLiteral("Wrong Amount")));
    EXPECT_TRUE(fake.savedPayments.empty());

    // A decimal comma is the decimal point: "1,25" is $1.25, shown as "1.25".
    editor->amountField()->lineEdit()->clear();
    QTest::keyClicks(editor->amountField()->lineEdit(), QStringLiteral("1,25"));
    EXPECT_EQ(editor->amountField()->text(), QStringLiteral("1.25"));
    // The refusal is not sticky: the same payment validates once its amount is in range.
    EXPECT_TRUE(bloc->payments().validatePayment());
    EXPECT_DOUBLE_EQ(bloc->payments().editingPayment().value()->amount, 1.25);
}

} // namespace OLP_TEST_FILE
