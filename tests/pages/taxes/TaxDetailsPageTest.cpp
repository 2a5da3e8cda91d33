// An unassigned tax's details page offscreen: its title and what its price includes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/shell/SessionFakes.h"
#include "blocs/taxes/TaxesBloc.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "pages/taxes/EditTaxAreaPage.h"
#include "pages/taxes/EditTaxItemPage.h"
#include "pages/taxes/EditTaxPage.h"
#include "pages/taxes/LocationPickerWidget.h"
#include "pages/taxes/TaxAreaCard.h"
#include "pages/taxes/TaxAreaDetailsPage.h"
#include "pages/taxes/TaxAreasGrid.h"
#include "pages/taxes/TaxDetailsPage.h"
#include "pages/taxes/TaxInfoWidget.h"
#include "pages/taxes/TaxRuleMatrixRules.h"
#include "pages/taxes/TaxesMainPage.h"
#include "pages/taxes/TaxesPages.h"
#include "pages/taxes/UnassignedTaxesPage.h"
#include "support/TaxesFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/search/CategorySearchTextField.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// The fixture gets its session from TaxesPagesFixture: setUpTaxes runs ahead of the test body and
// tearDownTaxes after it. The test takes the unassigned tax out of the bloc, selects it there,
// pushes a details page built on that same object, and then reads the page's labels.
class TaxDetailsPageTest : public ::testing::Test, public TaxesPagesFixture {
protected:
    void SetUp() override { setUpTaxes(); }
    void TearDown() override { tearDownTaxes(); }
};

TEST_F(TaxDetailsPageTest, TheTaxPageShowsTheUnassignedTax)
{
    // The fixture has to supply at least one unassigned tax, because front() on an empty vector is
    // undefined behaviour.
    const auto loose = bloc()->unassignedUITaxes().value().front();
    bloc()->selectUnassignedTax(loose);
    // The page gets the bloc and the tax as arguments, so the bloc's selection and the page's tax
    // are the same object.
    auto* taxPage = push(new TaxDetailsPage(bloc(), loose));
    EXPECT_EQ(taxPage->title()->text(), "Tax: DEPOSIT");
    auto* includes = taxPage->findChild<QLabel*>(QStringLiteral("taxInfoIncludes"));
    // The label is looked up by object name, so a renamed label stops the test here instead of
    // crashing on the next line.
    ASSERT_TRUE(includes);
    EXPECT_EQ(includes->text(), "Price Does Not Include Tax");
    saveWidgetPng(&nav, QStringLiteral("taxes-tax-details"));
}

} // namespace OLP_TEST_FILE
