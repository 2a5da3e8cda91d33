// The user editor's errors and the service calls switch of a service user.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "blocs/settings/UsersBloc.h"
#include "pages/settings/EditUserPage.h"
#include "support/SettingsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/inputs/AppTextField.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Opens a new user from the Users pane, presses Done on the empty form and checks that the dialog
// stays open with its errors shown, then picks a role. The fixture is SettingsHubTest under
// another name.
class EditUserPageTest : public SettingsHubTest {};

TEST_F(EditUserPageTest, TheUserEditorShowsItsErrorsAndTheServiceSwitch)
{
    // The bloc gets an empty set of routes before the hub builds the Users pane.
    blocProvider().users()->inRoutes({});
    auto* hub = open(QStringLiteral("Users"));
    hub->paneAction()->click();
    QApplication::processEvents();
    auto* editor = nav.window()->findChild<EditUserPage*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->passwordField()->lineEdit()->echoMode(), QLineEdit::Password);
    auto handle = EditDialogHandle::of(editor);
    static_cast<QPushButton*>(handle.doneButton())->click();
    QApplication::processEvents();
    EXPECT_TRUE(handle.isOpen());
    EXPECT_EQ(editor->nameField()->errorText().value_or(QString()), QStringLiteral("Empty name"));
    EXPECT_EQ(editor->passwordField()->errorText().value_or(QString()), QStringLiteral("Empty password"));
    EXPECT_FALSE(editor->roleError()->isHidden()) << "the role list says what is missing";
    EXPECT_TRUE(editor->notifyRow()->isHidden());
    // One click has two effects, without another Done: the notify row appears for the service
    // role, and the role error goes because a role is now chosen.
    editor->roleRow(UserRoles::service)->click();
    EXPECT_FALSE(editor->notifyRow()->isHidden());
    EXPECT_TRUE(editor->roleError()->isHidden());
    saveWidgetPng(nav.window(), QStringLiteral("settings_user_editor"));
    handle.close();
}

} // namespace OLP_TEST_FILE
