// "Account Details" before and after the account, and its editor's statement note check.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>

#include "pages/settings/AccountDetailsEditor.h"
#include "pages/settings/AccountDetailsPage.h"
#include "support/SettingsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/inputs/AppTextField.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Opens the "Account Details" pane in the settings hub before any account is there, then hands the
// account over and looks at the same pane again. The pane's action button is clicked in both
// states: it opens nothing while the pane loads and opens the editor afterwards. The editor is
// then used to check the limit of the statement note, and is closed without saving.
class AccountDetailsPanelTest : public SettingsHubTest {};

TEST_F(AccountDetailsPanelTest, AccountDetailsWaitForTheAccountAndTheEditorWarnsOfALongStatementNote)
{
    auto* hub = open(QStringLiteral("Account Details"));
    auto* panel = qobject_cast<AccountDetailsPanel*>(hub->currentPane());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isLoading());
    hub->paneAction()->click();
    QApplication::processEvents();
    // The search starts at the window, the same place where the editor is found once the account
    // has arrived.
    EXPECT_FALSE(nav.window()->findChild<AccountDetailsEditor*>()) << "Edit does nothing before the account";

    giveAccount();
    EXPECT_FALSE(panel->isLoading());
    EXPECT_EQ(panel->value(QStringLiteral("Title")), QStringLiteral("Demo Vending Co"));
    EXPECT_EQ(panel->value(QStringLiteral("Phone")), QStringLiteral("555-0100"));
    EXPECT_EQ(panel->value(QStringLiteral("Fax")), QString());
    // The pane shows the zone's name with a space where an identifier has an underscore.
    EXPECT_EQ(panel->value(QStringLiteral("Time Zone")), QStringLiteral("America/New York"));
    saveWidgetPng(&nav, QStringLiteral("settings_account_details"));

    hub->paneAction()->click();
    QApplication::processEvents();
    auto* editor = nav.window()->findChild<AccountDetailsEditor*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->field(QStringLiteral("Title"))->text(), QStringLiteral("Demo Vending Co"));
    auto* note = editor->field(QStringLiteral("Statement Note"));
    // 1000 characters are still accepted and leave no error; the next text, one character longer,
    // sets it.
    note->textEdit()->setPlainText(QString(1000, QLatin1Char('a')));
    EXPECT_FALSE(note->errorText());
    note->textEdit()->setPlainText(QString(1001, QLatin1Char('a')));
    // value_or turns a missing error into an empty text, so the comparison fails plainly instead
    // of reading an empty optional.
    EXPECT_EQ(note->errorText().value_or(QString()), QStringLiteral("Statement not cannot exceed 1000 characters"));
    saveWidgetPng(nav.window(), QStringLiteral("settings_account_editor"));
    EditDialogHandle::of(editor).close();
    // The edited note was not saved, and the pane still shows the account as it was given.
    EXPECT_EQ(panel->value(QStringLiteral("Title")), QStringLiteral("Demo Vending Co"));
}

} // namespace OLP_TEST_FILE
