// The limits and barcode-type panes before and after the account arrives.
#include <gtest/gtest.h>

#include <QPushButton>

#include "pages/settings/SelectPage.h"
#include "support/SettingsFixtures.h"
#include "support/WidgetSnapshot.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Opens the Limits and Barcode Type panes and compares the checked option before the account
// arrives, after it arrives and after an unsaved click.
class SelectPageTest : public SettingsHubTest {};

TEST_F(SelectPageTest, LimitsAndBarcodeShowTheStoredChoiceOnceTheAccountArrives)
{
    auto* hub = open(QStringLiteral("Limits"));
    auto* choice = qobject_cast<SelectedChoice*>(hub->currentPane());
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->checked(), -1) << "nothing is checked before the account";
    hub->paneAction()->click(); // does nothing without the account
    // The pane is already open here, so the same SelectedChoice has to pick up the account by
    // itself; it goes from -1 to 1 without being rebuilt.
    giveAccount();
    EXPECT_EQ(choice->checked(), 1) << "Limit to Cap";
    choice->option(0)->click();
    EXPECT_EQ(choice->checked(), 0);
    saveWidgetPng(&nav, QStringLiteral("settings_limits"));

    hub->entry(QStringLiteral("Barcode Type"))->click();
    auto* barcode = qobject_cast<SelectedChoice*>(hub->currentPane());
    ASSERT_TRUE(barcode);
    EXPECT_EQ(barcode->checked(), 1) << "Equipment";
    // Option 0 was clicked but not saved, so coming back shows the account's stored choice, 1,
    // again.
    hub->entry(QStringLiteral("Limits"))->click();
    EXPECT_EQ(qobject_cast<SelectedChoice*>(hub->currentPane())->checked(), 1) << "an unsaved choice does not survive";
}

} // namespace OLP_TEST_FILE
