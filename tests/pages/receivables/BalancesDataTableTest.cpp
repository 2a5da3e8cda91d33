// The account page's balance table offscreen: sorting, selection mode and the empty state,
// and its type dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "pages/accounts/AccountDetailsPage.h"
#include "pages/receivables/BalanceDataTypePicker.h"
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

// Setup and teardown run around each test, so the sorting, filters and selection left by one test
// do not reach the next. Within a test they do carry over, and the steps below build on each
// other.
class BalancesDataTableTest : public ::testing::Test, public ReceivablesPagesFixture {
protected:
    void SetUp() override { setUpReceivables(); }
    void TearDown() override { tearDownReceivables(); }
};

TEST_F(BalancesDataTableTest, BalanceTableSortsSelectsAndShowsTheEmptyState)
{
    auto* table = push(new BalancesDataTable(bloc));
    EXPECT_EQ(table->shownIds(), (QStringList{"7", "20", "15", "12"})) << "newest first";
    // The table already sorts by date, so choosing that column again turns the direction around.
    // Choosing another column, as with the amount below, starts with its largest value.
    table->sortBy(balancetable::dateColumn);
    EXPECT_EQ(table->shownIds(), (QStringList{"12", "15", "20", "7"})) << "one tap on Date: oldest first";
    table->sortBy(balancetable::amountColumn);
    EXPECT_EQ(table->shownIds(), (QStringList{"20", "15", "12", "7"})) << "then Amount: largest first";
    saveWidgetPng(&nav, QStringLiteral("balance-table"));

    // Drops 20 and 7 from the list but keeps the amount order, so 15 still comes before 12.
    table->setSelectionMode(true);
    EXPECT_EQ(table->shownIds(), (QStringList{"15", "12"})) << "selection mode: invoices that are not voided";
    EXPECT_FALSE(table->statementButton()->isVisible());
    EXPECT_FALSE(table->reportButton()->isVisible());
    // Selects the rows shown in this mode, hence two and not four. The report button depends on a
    // selection and appears now.
    table->toggleAllSelected();
    EXPECT_EQ(table->selectedUuids().size(), 2u);
    EXPECT_TRUE(table->reportButton()->isVisible());
    table->setSelectionMode(false);
    EXPECT_TRUE(table->selectedUuids().empty()) << "leaving selection mode empties the selection";
    EXPECT_EQ(table->shownIds().size(), 4);

    // Both remaining ids contain the digit 2, and 20 still comes before 12: the amount order has
    // outlived selection mode and applies to the search results too.
    QTest::keyClicks(table->searchField(), QStringLiteral("2"));
    EXPECT_EQ(table->shownIds(), (QStringList{"20", "12"}));
    // Without clearing the text, the empty table checked below could be due to the search instead
    // of the type and date range.
    table->searchField()->clear();

    bloc->balance().selectBalanceDataType(BalanceDataType::paid);
    bloc->balance().selectBalanceDateRange({QDateTime(QDate(2026, 3, 4), QTime(0, 0), Qt::UTC), QDateTime(QDate(2026, 3, 10), QTime(0, 0), Qt::UTC)});
    // Lets the pending events run before the label's visibility is read.
    QApplication::processEvents();
    EXPECT_TRUE(table->emptyLabel()->isVisible()) << "paid, in a range without a paid invoice";
    EXPECT_EQ(table->emptyLabel()->text(), QStringLiteral("There is no data"));
}

TEST_F(BalancesDataTableTest, DoneInTheTypeDialogWithoutATapGivesUnpaid)
{
    auto* table = push(new BalancesDataTable(bloc));
    EXPECT_EQ(table->typeChip()->text(), QStringLiteral("All"));
    table->openTypePicker();
    QApplication::processEvents();
    // Without an open dialog this is null and the assertion stops the test there, instead of a
    // null pointer being used below.
    auto* picker = nav.topModal() ? nav.topModal()->findChild<BalanceDataTypePicker*>() : nullptr;
    ASSERT_TRUE(picker);
    // The chosen type's check mark stands at the right end of its row; no other row has one.
    auto* check = picker->rows()[0]->findChild<QLabel*>(QStringLiteral("balanceTypeCheck"));
    ASSERT_TRUE(check);
    EXPECT_EQ(check->text(), QStringLiteral("\u2714"));
    // Compares with the middle of the row rather than an exact pixel, so fonts and margins may
    // change. It needs a finished layout, which is why events were processed after opening.
    EXPECT_GT(check->geometry().left(), picker->rows()[0]->width() / 2);
    EXPECT_EQ(picker->rows()[0]->findChild<QLabel*>(QStringLiteral("balanceTypeText"))->text(), QStringLiteral("All"));
    for (int i = 1; i < picker->rows().size(); ++i)
        EXPECT_FALSE(picker->rows()[i]->findChild<QLabel*>(QStringLiteral("balanceTypeCheck")));
    // The cast gives null if the button is not a QPushButton, and the assertion catches that
    // before the click.
    auto* done = qobject_cast<QPushButton*>(EditDialogHandle::of(picker).doneButton());
    ASSERT_TRUE(done);
    done->click();
    QApplication::processEvents();
    // Opening the dialog marks "All", yet confirming without a tap stores unpaid. The chip follows
    // the stored type, not the row that was marked.
    EXPECT_EQ(bloc->balance().balanceDataType().value(), BalanceDataType::unpaid);
    EXPECT_EQ(table->typeChip()->text(), QStringLiteral("Unpaid"));

    table->openTypePicker();
    QApplication::processEvents();
    // Each opening is looked up anew; the pointer from the first dialog must not be used after
    // that dialog was closed.
    picker = nav.topModal()->findChild<BalanceDataTypePicker*>();
    ASSERT_TRUE(picker);
    // Row 4 is the voided type. Unlike the first round no Done is needed, since the tap both
    // stores the type and closes the dialog.
    picker->rows()[4]->click();
    QApplication::processEvents();
    EXPECT_EQ(bloc->balance().balanceDataType().value(), BalanceDataType::voided);
    EXPECT_EQ(nav.modalCount(), 0) << "a tap closes the dialog";
}

} // namespace OLP_TEST_FILE
