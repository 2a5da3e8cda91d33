// The recalculation form offscreen: its fields, its error lines and its date picker.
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

// The form and the test share one recalculation bloc: the test changes the bloc or confirms the
// date picker, and the form's texts, visible fields and error lines are read back. Changes are
// followed by processEvents before the form is read. The test runs as one sequence, from an empty
// form through failed validation and a picked date to a chosen customer, so each part starts from
// the state the one before it left.
class RecalculationCreationPageTest : public ::testing::Test, public CommissionPagesFixture {
protected:
    void SetUp() override { setUpCommissions(); }
    void TearDown() override { tearDownCommissions(); }
};

TEST_F(RecalculationCreationPageTest, TheRecalculationFormShowsItsFieldsAndErrorLines)
{
    // The bloc belongs to the provider and not to the form, so data left in it would show up in a
    // new form. Clearing it first is what makes the date read "Select".
    blocProvider().recalculateBloc()->clearData();
    auto* form = push(new RecalculationCreationPage(blocProvider().recalculateBloc()));
    // While neither a customer nor a point of sale is chosen, both fields are offered.
    EXPECT_TRUE(form->customerShown());
    EXPECT_TRUE(form->posShown());
    EXPECT_EQ(form->dateText(), "Select");
    EXPECT_FALSE(blocProvider().recalculateBloc()->validate());
    QApplication::processEvents();
    // With nothing chosen both targets are asked for, after the date, although choosing one of
    // them hides the other.
    EXPECT_EQ(form->errorLines(), (QStringList{"Select Date", "Select Customer", "Select POS"}));
    saveWidgetPng(&nav, QStringLiteral("commissions-recalculation-form"));
    // The date row's picker can be confirmed at once: it opens on today.
    form->pickDate();
    QApplication::processEvents();
    auto* picker = DatePickerDialog::current();
    ASSERT_TRUE(picker);
    EXPECT_TRUE(picker->doneButton()->isEnabled());
    // Confirms without choosing a day, so the result is the day the picker opened on.
    picker->handleOk();
    QApplication::processEvents();
    // The expected day is taken from the platform's clock, which need not agree with the system
    // date in a test.
    EXPECT_EQ(form->dateText(), Platform::instance().clock().now().date().toString(QStringLiteral("yyyy-MM-dd")));
    // The customer and the point of sale are still missing here, yet their lines go too: a picked
    // date clears the whole list, not just its own line.
    EXPECT_EQ(form->errorLines(), (QStringList{})) << "a picked date empties the errors";
    blocProvider().recalculateBloc()->clearErrors();
    // Set through the bloc this time, without the picker. It replaces the day picked before, and
    // month and day are padded to two digits.
    blocProvider().recalculateBloc()->selectStartDate(QDate(2026, 3, 4));
    auto customer = std::make_shared<UICustomer>();
    customer->code = QStringLiteral("C-9");
    blocProvider().recalculateBloc()->selectCustomer(customer);
    QApplication::processEvents();
    EXPECT_EQ(form->dateText(), "2026-03-04");
    EXPECT_TRUE(form->customerShown());
    // The chosen customer keeps its own field and hides the one for the point of sale.
    EXPECT_FALSE(form->posShown()) << "one target at a time";
    EXPECT_TRUE(form->errorLines().isEmpty());
}

} // namespace OLP_TEST_FILE
