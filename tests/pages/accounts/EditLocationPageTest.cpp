// The location editor offscreen: its error texts at their fields and the account it lacks.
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

// The location editor is opened with neither a customer nor a stored location, partly filled in
// through key events and then saved through the bloc. The save must fail, and the page, which
// shares that bloc, must place the messages where data is missing. AccountsPagesFixture provides
// the bloc and the navigator.
class EditLocationPageTest : public ::testing::Test, public AccountsPagesFixture {
protected:
    void SetUp() override { setUpAccounts(); }
    void TearDown() override { tearDownAccounts(); }
};

TEST_F(EditLocationPageTest, LocationEditorShowsItsErrorTexts)
{
    // Without a customer the location has no account to belong to, which is what brings up the
    // account error below.
    bloc->editor().putCustomerToEdit(nullptr);
    bloc->editor().selectLocationToEdit(std::nullopt);
    auto* location = push(new EditLocationPage(bloc, true));
    // Title and code are filled and the address is left empty, so a complaint about the title
    // would be wrong.
    QTest::keyClicks(location->field(QStringLiteral("Title"))->lineEdit(), QStringLiteral("Dock"));
    QTest::keyClicks(location->field(QStringLiteral("Code"))->lineEdit(), QStringLiteral("D1"));
    EXPECT_FALSE(bloc->editor().saveLocation(true));
    EXPECT_EQ(location->field(QStringLiteral("Address"))->errorText(), std::optional<QString>(QStringLiteral("Input location address")));
    // A Qt widget counts as visible only when its parents are shown too, so the page has to be
    // pushed first, not merely built.
    EXPECT_TRUE(location->accountError()->isVisible());
    // The space at the end belongs to the expected text.
    EXPECT_EQ(location->accountError()->text(), QStringLiteral("Pick location "));
    EXPECT_FALSE(location->field(QStringLiteral("Title"))->errorText());
    saveWidgetPng(&nav, QStringLiteral("edit-location"));
}

} // namespace OLP_TEST_FILE
