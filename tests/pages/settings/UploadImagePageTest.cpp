// The super admin's tools and the account logo's tile, with the image uploads they open.
#include <gtest/gtest.h>

#include <QPushButton>

#include "pages/settings/ToolTiles.h"
#include "pages/settings/UploadImagePage.h"
#include "support/SettingsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/inputs/AppTextField.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Signs in a super admin, opens the settings hub and follows two tiles to their upload pages,
// pressing upload on each with no file chosen. Both tiles lead to the same page type, so the first
// page is popped to bring the hub back before the second is opened.
class UploadImagePageTest : public SettingsHubTest {};

TEST_F(UploadImagePageTest, TheSuperAdminToolsAndTheAccountImageUpload)
{
    VevazizArar::instance().setUser(sessionUser({UserRoles::superadmin}));
    auto* hub = open(QStringLiteral("Super Admin"));
    auto* tools = qobject_cast<ToolTiles*>(hub->currentPane());
    ASSERT_TRUE(tools);
    EXPECT_EQ(tools->names(), (QStringList{"Add Product Image", "Merge Tool"}));
    tools->tile(QStringLiteral("Add Product Image"))->click();
    QApplication::processEvents();
    auto* product = nav.top()->findChild<UploadImagePage*>();
    ASSERT_TRUE(product);
    product->uploadButton()->click();
    EXPECT_FALSE(product->imageError()->isHidden()) << "no file chosen";
    // errorText() is optional: with no error set, value_or gives an empty string and the
    // comparison fails cleanly instead of throwing.
    EXPECT_EQ(product->titleField()->errorText().value_or(QString()), QStringLiteral("Input image title"));
    nav.pop();

    // The chosen entry decides the current pane, so the pane is fetched and cast again below
    // instead of going on with tools.
    hub->entry(QStringLiteral("Account Logo"))->click();
    auto* logo = qobject_cast<ToolTiles*>(hub->currentPane());
    ASSERT_TRUE(logo);
    logo->tile(QStringLiteral("Add Image"))->click();
    QApplication::processEvents();
    auto* account = nav.top()->findChild<UploadImagePage*>();
    ASSERT_TRUE(account);
    account->pickFile(); // no dialog here: cancelled, nothing changes
    account->uploadButton()->click();
    EXPECT_FALSE(account->imageError()->isHidden()) << "Select Image";
    // The area still shows its prompt, so the cancelled pick left no image behind.
    EXPECT_EQ(account->imageArea()->text(), QStringLiteral("+  Select Image"));
    saveWidgetPng(&nav, QStringLiteral("settings_account_image"));
}

} // namespace OLP_TEST_FILE
