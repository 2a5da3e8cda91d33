// The reason codes pane's "Add" and the editor that shows what is missing.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include "pages/settings/EditReasonCodePage.h"
#include "pages/settings/ReasonCodesPage.h"
#include "pages/settings/ReasonCodesRules.h"
#include "support/SettingsFixtures.h"
#include "ui/EditDialog.h"
#include "ui/inputs/AppTextField.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Opens the Reason Codes pane through the hub, presses its action and drives the editor that comes
// up, reading its error widgets after each press of Done. The fixture adds nothing to
// SettingsHubTest, whose open() and nav the test uses. The label checks at the end need no widget.
class EditReasonCodePageTest : public SettingsHubTest {};

TEST_F(EditReasonCodePageTest, AReasonCodeEditorShowsWhatIsMissing)
{
    auto* hub = open(QStringLiteral("Reason Codes"));
    ASSERT_TRUE(qobject_cast<ReasonCodesList*>(hub->currentPane()));
    EXPECT_EQ(hub->paneAction()->text(), QStringLiteral("Add"));
    hub->paneAction()->click();
    QApplication::processEvents();
    auto* editor = nav.window()->findChild<EditReasonCodePage*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->kind()->currentText(), QStringLiteral("Remove")) << "a new code starts as Remove";
    auto handle = EditDialogHandle::of(editor);
    // Done on the untouched form reports the name and the location in one pass. The dialog has to
    // stay up, because the same editor is filled in and pressed again below.
    static_cast<QPushButton*>(handle.doneButton())->click();
    QApplication::processEvents();
    EXPECT_EQ(editor->nameField()->errorText().value_or(QString()), QStringLiteral("Wrong name"));
    EXPECT_FALSE(editor->locationError()->isHidden());
    // With a location chosen, the next Done drops the location error and asks for the POS type
    // instead.
    editor->locationType()->setCurrentIndex(1); // point of sale
    static_cast<QPushButton*>(handle.doneButton())->click();
    QApplication::processEvents();
    EXPECT_FALSE(editor->posError()->isHidden());
    EXPECT_TRUE(editor->locationError()->isHidden());
    handle.close();

    UIReasonCode noType;
    noType.locationType = LocationType::pointOfSale;
    EXPECT_TRUE(reasonCodeTypeLabel(noType).isEmpty()) << "a point of sale without POS type shows no label";
    EXPECT_EQ(reasonCodeTypeLabel(UIReasonCode()), QStringLiteral("None"));
}

} // namespace OLP_TEST_FILE
