// A customer's statement page offscreen: its table, and the adjustment dialog that keeps
// unreadable input and applies a readable one.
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
#include "pages/commissions/EditAdjustmentDialog.h"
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

// A statement is built by hand, selected in the bloc's payTo part, and shown by a page that reads
// it from there. Selecting it again after a change is how the test gets the page to refresh. The
// adjustment dialog is then opened from the page and driven through its Done button, first with
// text that is no amount and then with a negative one. Its effect is read from the page's labels,
// with processEvents between each action and its check.
class PayToCustomerDetailPageTest : public ::testing::Test, public CommissionPagesFixture {
protected:
    void SetUp() override { setUpCommissions(); }
    void TearDown() override { tearDownCommissions(); }
};

TEST_F(PayToCustomerDetailPageTest, TheStatementTableAndTheAdjustmentDialog)
{
    auto bloc = blocProvider().commissionsSubsidies();
    auto statement = std::make_shared<AggregatedCommissions>();
    statement->period = {QDateTime(QDate(2024, 3, 2), QTime(0, 0)), QDateTime(QDate(2024, 6, 1), QTime(0, 0))};
    CustomerCommissionGroup group;
    AggregatedCommissionsByPos entry;
    entry.pos = std::make_shared<UIPos>();
    entry.pos->title = QStringLiteral("Lobby");
    entry.pos->code = QStringLiteral("P1");
    // The figures agree with one another: 10 percent of a basis of 1000 is the 100 owed, which is
    // repeated below as the statement's totals.
    entry.rate = 10;
    entry.amountOwed = 100;
    entry.unitsSold = 40;
    entry.revenueBasis = 1000;
    // Entries are grouped under the rule's id, here 10, and one rule can hold several points of
    // sale.
    group.byRule.insert(10, {entry});
    statement->groups.push_back(group);
    statement->amountOwed = 100;
    statement->statementTotal = 100;
    statement->statement.adjustmentNote = QStringLiteral("Fuel");
    // Selected before the page is pushed, so that the page finds a statement when it is built.
    bloc->payTo().selectAggregatedCommissions(statement);
    auto* page = push(new PayToCustomerDetailPage(bloc, QStringLiteral("Acme"), nullptr));
    EXPECT_FALSE(page->addAdjustmentButton()->isVisible()) << "a statement never saved";
    EXPECT_EQ(page->owedLabel()->text(), QStringLiteral("$100.00"));
    // An id marks the statement as saved. Setting the field notifies nobody, so the same object is
    // selected once more to bring the adjustment button up.
    statement->statement.id = 5;
    bloc->payTo().selectAggregatedCommissions(statement);
    QApplication::processEvents();
    EXPECT_TRUE(page->addAdjustmentButton()->isVisible());
    saveWidgetPng(&nav, QStringLiteral("commissions-statement"));

    page->openAdjustment();
    QApplication::processEvents();
    // The dialog is looked up beneath the navigator, not as its current page.
    auto* dialog = nav.findChild<EditAdjustmentDialog*>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->amount()->text(), QStringLiteral("0.0"));
    // Taken while the dialog is open, so that its state can still be asked for after it closes
    // without touching the dialog pointer.
    const auto handle = EditDialogHandle::of(dialog);
    // An amount that cannot be read must neither close the dialog nor pass silently: it stays open
    // and its error line appears.
    dialog->amount()->setText(QStringLiteral("abc"));
    QTest::mouseClick(handle.doneButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(handle.isOpen()) << "unreadable input keeps the dialog";
    EXPECT_TRUE(dialog->error()->isVisible());
    // Parentheses mean a negative amount, as in bookkeeping: "(25)" is -25, so the amount owed
    // goes from $100.00 to $75.00.
    dialog->amount()->setText(QStringLiteral("(25)"));
    QTest::mouseClick(handle.doneButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(handle.isOpen());
    EXPECT_EQ(page->owedLabel()->text(), QStringLiteral("$75.00"));
    EXPECT_EQ(statement->statement.adjustmentNote, QStringLiteral("Fuel")) << "the note shown is applied";
    const auto notes = page->findChildren<QLabel*>(QStringLiteral("statementNote"));
    // Checked before back is called, which needs a list that is not empty.
    ASSERT_FALSE(notes.isEmpty());
    // The last label is read, since labels of an earlier build may still be children of the page.
    EXPECT_EQ(notes.back()->text(), QStringLiteral("Note: Fuel"));
}

} // namespace OLP_TEST_FILE
