// The tax area editor offscreen: its levels growing and shrinking, and its errors.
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

// Drives the area editor page and the bloc's areaEdit() together. Clicks and typed text go in
// through the widgets and are read back from the edited area, while level changes and validation
// are called on the bloc and read back from the page. The steps build on each other: each check
// expects the level, texts and errors left by the steps before it.
class EditTaxAreaPageTest : public ::testing::Test, public TaxesPagesFixture {
protected:
    void SetUp() override { setUpTaxes(); }
    void TearDown() override { tearDownTaxes(); }
};

TEST_F(EditTaxAreaPageTest, TheAreaEditorGrowsAndShrinksItsLevelsAndShowsItsErrors)
{
    // The new area has to exist first, since taxAreaToEdit() is unwrapped with value() right after
    // the page is pushed.
    bloc()->areaEdit().createNewTaxArea();
    auto* page = push(new EditTaxAreaPage(bloc()));
    EXPECT_EQ(EditTaxAreaPage::titleFor(bloc()->areaEdit().taxAreaToEdit().value()), "State Tax");
    EXPECT_FALSE(page->countyField()->isVisible());
    EXPECT_EQ(page->levelButton()->text(), "Add Tax County");
    QTest::mouseClick(page->levelButton(), Qt::LeftButton);
    EXPECT_EQ(EditTaxAreaPage::titleFor(bloc()->areaEdit().taxAreaToEdit().value()), "County Tax");
    EXPECT_TRUE(page->countyField()->isVisible());
    EXPECT_EQ(page->levelButton()->text(), "Add Tax City");
    // The keys go to the inner line edit as real events, so the text reaches the area through the
    // page's own handling of changes.
    QTest::keyClicks(page->countyField()->lineEdit(), QStringLiteral("King"));
    EXPECT_EQ(bloc()->areaEdit().taxAreaToEdit().value()->county, "King");

    // Removing the county empties it; added again, its field starts empty as the area does.
    bloc()->areaEdit().changeTaxAreaTaxType(TaxType::state);
    // The page isn't rebuilt between the two calls, so its field has to follow the bloc and let go
    // of the typed "King".
    bloc()->areaEdit().changeTaxAreaTaxType(TaxType::county);
    EXPECT_EQ(page->countyField()->text(), "");
    EXPECT_EQ(bloc()->areaEdit().taxAreaToEdit().value()->county, "");

    // Code and state were never filled in, and the county is empty again after the level changes,
    // so validation fails and marks all three fields.
    EXPECT_FALSE(bloc()->areaEdit().validateTaxArea());
    EXPECT_EQ(page->codeField()->errorText(), QStringLiteral("Wrong code"));
    EXPECT_EQ(page->stateField()->errorText(), QStringLiteral("Wrong State"));
    EXPECT_EQ(page->countyField()->errorText(), QStringLiteral("Wrong County"));
    EXPECT_TRUE(page->noTaxesLabel()->isVisible());
    saveWidgetPng(&nav, QStringLiteral("taxes-area-editor"));
    // One typed character is enough to clear the code's error and hide the label, with no second
    // call to validateTaxArea.
    QTest::keyClicks(page->codeField()->lineEdit(), QStringLiteral("C"));
    EXPECT_FALSE(page->codeField()->errorText());
    EXPECT_FALSE(page->noTaxesLabel()->isVisible());
}

} // namespace OLP_TEST_FILE
