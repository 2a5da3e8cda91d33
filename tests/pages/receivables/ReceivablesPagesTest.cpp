// The receivables pages offscreen: the balance tab with its type dialog, selection mode,
// sorting and empty state; the payment and credit-memo editors' errors and
// the credit colours; the account page's Balance tab and actions.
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
#include "pages/receivables/ReceivablePages.h"
#include "support/AccountsFixtures.h"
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

class ReceivablesPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        scope.clock->set(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
        nav.resize(1280, 800);
        auto c = customerMessage(1, "Summit Depot");
        c.set_credit(10000);
        fake.give({c});
        fake.giveInvoice(12, "2026-03-01", 1000);
        fake.giveInvoice(15, "2026-03-02", 2500, true);
        fake.giveInvoice(20, "2026-03-03", 3000, false, true);
        delivery::Payment p;
        p.set_id(7);
        p.set_amount(500);
        p.set_payment_date("2026-03-04");
        p.set_payment_type(enums::WRITE_OFF);
        p.set_notes("bad debt");
        fake.payments.insert(7, std::make_shared<const delivery::Payment>(p));
        bloc = std::make_shared<CustomersBloc>(fake.backend());
        bloc->inPosesBySkuLocationId(std::make_shared<const PosesBySkuLocationId>());
        bloc->balance().selectCurrentCustomerId(1);
        bloc->balance().selectBalanceDateRange({QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC), QDateTime(QDate(2026, 3, 10), QTime(0, 0), Qt::UTC)});
        bloc->balance().selectBalanceDataType(BalanceDataType::all);
        bloc->balance().selectCustomerBalanceDataSearchTerm(QString());
    }
    void TearDown() override
    {
        while (nav.modalCount() > 0 || nav.count() > 0) {
            if (nav.modalCount() > 0) {
                nav.pop();
                continue;
            }
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        QApplication::processEvents();
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    template <class W>
    W* push(W* page)
    {
        nav.push(page);
        nav.show();
        QApplication::processEvents();
        return page;
    }

    TestPlatformScope scope;
    FakeCustomersBackend fake;
    std::shared_ptr<CustomersBloc> bloc;
    Navigator nav;
};

TEST_F(ReceivablesPagesTest, BalanceTableSortsSelectsAndShowsTheEmptyState)
{
    auto* table = push(new BalancesDataTable(bloc));
    EXPECT_EQ(table->shownIds(), (QStringList{"7", "20", "15", "12"})) << "newest first";
    table->sortBy(balancetable::dateColumn);
    EXPECT_EQ(table->shownIds(), (QStringList{"12", "15", "20", "7"})) << "one tap on Date: oldest first";
    table->sortBy(balancetable::amountColumn);
    EXPECT_EQ(table->shownIds(), (QStringList{"20", "15", "12", "7"})) << "then Amount: largest first";
    saveWidgetPng(&nav, QStringLiteral("balance-table"));

    table->setSelectionMode(true);
    EXPECT_EQ(table->shownIds(), (QStringList{"15", "12"})) << "selection mode: invoices that are not voided";
    EXPECT_FALSE(table->statementButton()->isVisible());
    EXPECT_FALSE(table->reportButton()->isVisible());
    table->toggleAllSelected();
    EXPECT_EQ(table->selectedUuids().size(), 2u);
    EXPECT_TRUE(table->reportButton()->isVisible());
    table->setSelectionMode(false);
    EXPECT_TRUE(table->selectedUuids().empty()) << "leaving selection mode empties the selection";
    EXPECT_EQ(table->shownIds().size(), 4);

    QTest::keyClicks(table->searchField(), QStringLiteral("2"));
    EXPECT_EQ(table->shownIds(), (QStringList{"20", "12"}));
    table->searchField()->clear();

    bloc->balance().selectBalanceDataType(BalanceDataType::paid);
    bloc->balance().selectBalanceDateRange({QDateTime(QDate(2026, 3, 4), QTime(0, 0), Qt::UTC), QDateTime(QDate(2026, 3, 10), QTime(0, 0), Qt::UTC)});
    QApplication::processEvents();
    EXPECT_TRUE(table->emptyLabel()->isVisible()) << "paid, in a range without a paid invoice";
    EXPECT_EQ(table->emptyLabel()->text(), QStringLiteral("There is no data"));
}

TEST_F(ReceivablesPagesTest, DoneInTheTypeDialogWithoutATapGivesUnpaid)
{
    auto* table = push(new BalancesDataTable(bloc));
    EXPECT_EQ(table->typeChip()->text(), QStringLiteral("All"));
    table->openTypePicker();
    QApplication::processEvents();
    auto* picker = nav.topModal() ? nav.topModal()->findChild<BalanceDataTypePicker*>() : nullptr;
    ASSERT_TRUE(picker);
    // The chosen type's check mark stands at the right end of its row; no other row has one.
    auto* check = picker->rows()[0]->findChild<QLabel*>(QStringLiteral("balanceTypeCheck"));
    ASSERT_TRUE(check);
    EXPECT_EQ(check->text(), QStringLiteral("\u2714"));
    EXPECT_GT(check->geometry().left(), picker->rows()[0]->width() / 2);
    EXPECT_EQ(picker->rows()[0]->findChild<QLabel*>(QStringLiteral("balanceTypeText"))->text(), QStringLiteral("All"));
    for (int i = 1; i < picker->rows().size(); ++i)
        EXPECT_FALSE(picker->rows()[i]->findChild<QLabel*>(QStringLiteral("balanceTypeCheck")));
    auto* done = qobject_cast<QPushButton*>(EditDialogHandle::of(picker).doneButton());
    ASSERT_TRUE(done);
    done->click();
    QApplication::processEvents();
    EXPECT_EQ(bloc->balance().balanceDataType().value(), BalanceDataType::unpaid);
    EXPECT_EQ(table->typeChip()->text(), QStringLiteral("Unpaid"));

    table->openTypePicker();
    QApplication::processEvents();
    picker = nav.topModal()->findChild<BalanceDataTypePicker*>();
    ASSERT_TRUE(picker);
    picker->rows()[4]->click();
    QApplication::processEvents();
    EXPECT_EQ(bloc->balance().balanceDataType().value(), BalanceDataType::voided);
    EXPECT_EQ(nav.modalCount(), 0) << "a tap closes the dialog";
}

TEST_F(ReceivablesPagesTest, PaymentEditorShowsItsErrorsAtTheirFields)
{
    bloc->payments().createPayment();
    auto* editor = push(new EditPaymentPage(bloc));
    EXPECT_FALSE(editor->typeError()->isVisible());
    bloc->payments().changePaymentAmount(QString());
    EXPECT_FALSE(bloc->payments().validatePayment());
    EXPECT_TRUE(editor->typeError()->isVisible());
    EXPECT_EQ(editor->typeError()->text(), QStringLiteral("Payment type can not be empty"));
    EXPECT_EQ(editor->amountField()->errorText(), std::optional<QString>(QStringLiteral("Wrong Amount")));
    editor->typeRows()[1]->click();
    EXPECT_EQ(bloc->payments().editingPayment().value()->paymentType, std::optional(enums::CHECK));
    // The chosen type carries a red check mark at the right end of its row, the others none.
    for (int i = 0; i < editor->typeRows().size(); ++i) {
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

TEST_F(ReceivablesPagesTest, CreditEditorColoursTheCreditLeft)
{
    bloc->creditMemos().createCreditMemo();
    auto* editor = push(new EditCreditMemoPage(bloc));
    EXPECT_EQ(editor->availableCredit()->text(), QStringLiteral("Available Credit: $100.00"));
    EXPECT_TRUE(editor->availableCredit()->styleSheet().contains(QStringLiteral("#00B82A")));
    bloc->creditMemos().creditMemoAddInvoices({bloc->balance().customerBalanceData().value()->invoices[0]});
    QApplication::processEvents();
    ASSERT_TRUE(editor->lineField(12));
    QTest::keyClicks(editor->lineField(12)->lineEdit(), QStringLiteral("120"));
    QApplication::processEvents();
    EXPECT_EQ(editor->availableCredit()->text(), QStringLiteral("Available Credit: -$20.00"));
    EXPECT_TRUE(editor->availableCredit()->styleSheet().contains(QStringLiteral("#DB2800")));
    EXPECT_FALSE(bloc->creditMemos().validateCreditMemo());
    EXPECT_TRUE(editor->creditError()->isVisible());
    saveWidgetPng(&nav, QStringLiteral("edit-credit-memo"));
}

TEST_F(ReceivablesPagesTest, TheAccountPageTakesTheBalanceTabAndTheActions)
{
    auto* before = push(new AccountDetailsPage(bloc->getUICustomerById(1), bloc));
    EXPECT_FALSE(before->tabLabels().contains(QStringLiteral("Balance"))) << "nothing inert before the family registers";
    registerReceivablesPages();
    auto* page = push(new AccountDetailsPage(bloc->getUICustomerById(1), bloc));
    QApplication::processEvents();
    EXPECT_TRUE(page->tabLabels().contains(QStringLiteral("Balance")));
    QStringList actions;
    for (auto* w : page->bar()->options().combinedActions.value_or(QList<QWidget*>()))
        if (auto* b = qobject_cast<QPushButton*>(w))
            actions << b->text();
    EXPECT_TRUE(actions.contains(QStringLiteral("Add Payment")));
    EXPECT_TRUE(actions.contains(QStringLiteral("Apply Credit")));
}

} // namespace OLP_TEST_FILE
