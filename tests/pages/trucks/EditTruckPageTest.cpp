// The truck editor offscreen: the number error that keeps it open, and the picker's editor
// page with a way back that asks before dropping typed text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "models/UITruck.h"
#include "pages/trucks/EditTruckPage.h"
#include "pages/trucks/TrucksPage.h"
#include "support/TrucksFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/LeaveGuard.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/TrucksPicker.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// The session and the navigator come from TrucksPagesFixture; this class just gives the tests
// their suite name. One test opens the editor as a dialog from the trucks page and drives it
// through the dialog's handle and its done button. The other reaches the same editor as a page of
// the navigator, through the picker, and drives its back arrow. Both type into the number field
// and then check whether the editor stays open.
class EditTruckPageTest : public TrucksPagesFixture {};

TEST_F(EditTruckPageTest, CreateTruckKeepsTheEditorOpenOnATakenNumber)
{
    auto* page = push(new TrucksPage(blocs()));
    openTruckEditor(page, blocProvider().trucks(), nullptr);
    QApplication::processEvents();
    EditTruckPage* editor = nullptr;
    // The opener's result is not used, so the visible editor is searched for among all widgets; a
    // dialog need not be a child of the page.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* e = qobject_cast<EditTruckPage*>(w); e && e->isVisible())
            editor = e;
    ASSERT_TRUE(editor);
    const auto handle = EditDialogHandle::of(editor);
    auto* done = qobject_cast<QAbstractButton*>(handle.doneButton());
    ASSERT_TRUE(done);
    // The fixture already has a truck T101, so done has to refuse it and keep the dialog open.
    QTest::keyClicks(editor->numberField()->lineEdit(), QStringLiteral("T101"));
    done->click();
    QApplication::processEvents();
    EXPECT_TRUE(handle.isOpen());
    EXPECT_EQ(editor->numberField()->errorText(), QStringLiteral("Truck number cannot be empty or duplicate existing"));
    saveWidgetPng(&nav, QStringLiteral("truck-editor-taken-number"));
    // The 9 makes the text "T1019". The error goes away on the edit itself, without another press
    // of done.
    QTest::keyClicks(editor->numberField()->lineEdit(), QStringLiteral("9"));
    EXPECT_EQ(editor->numberField()->errorText(), std::nullopt) << "a keystroke clears the error";
}

TEST_F(EditTruckPageTest, ThePickersTruckEditorHasAWayBackThatAsksBeforeDroppingTypedText)
{
    push(new QLabel(QStringLiteral("form")));
    // The callback does nothing, as no truck is picked in this test.
    auto* picker = push(new TrucksPicker(TrucksPicker::sync([](const std::shared_ptr<UITruck>&) {})));
    ASSERT_TRUE(picker->addTruckButton());
    // Typed or not, then the back arrow, then (when asked) the answer.
    struct Case {
        const char* typed;
        const char* answer;
        bool staysOpen;
    };
    // A null answer means that no alert is expected. The three rows are: nothing typed and the
    // editor closes, typed and kept, typed and discarded.
    const Case cases[] = {{"", nullptr, false}, {"T900", "Keep Editing", true}, {"T900", "Discard", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        // Widgets left over from the round before are deleted first, so the picker does not hand
        // back an editor that is about to go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        picker->addTruckButton()->click();
        QApplication::processEvents();
        // The editor may be deleted while leaving, and the QPointer then reads as null in the
        // checks below.
        QPointer<EditTruckPage> editor = qobject_cast<EditTruckPage*>(picker->truckEditor());
        ASSERT_TRUE(editor);
        ASSERT_EQ(nav.currentWidget(), editor.data());
        QTest::keyClicks(editor->numberField()->lineEdit(), QString::fromUtf8(c.typed));
        auto* back = editor->findChild<QAbstractButton*>(QStringLiteral("appBarBack"));
        ASSERT_TRUE(back && back->isVisible()) << "a back arrow beside \"Done\"";
        QTest::mouseClick(back, Qt::LeftButton);
        QApplication::processEvents();
        CupertinoAlert* alert = nullptr;
        // Just a visible alert with the leave alert's name counts, so other alerts and hidden ones
        // are ignored.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* a = qobject_cast<CupertinoAlert*>(w); a && a->isVisible() && a->objectName() == QLatin1String(kLeaveAlertName))
                alert = a;
        EXPECT_EQ(alert != nullptr, c.answer != nullptr);
        if (alert)
            for (QAbstractButton* b : alert->findChildren<QAbstractButton*>())
                if (b->text() == QLatin1String(c.answer)) {
                    b->click();
                    // Leaves the loop after the click, because the alert may take its other
                    // buttons with it.
                    break;
                }
        QApplication::processEvents();
        EXPECT_EQ(nav.holds(editor), c.staysOpen);
        EXPECT_TRUE(nav.holds(picker)) << "the picker stays";
        // After "Keep Editing" the editor is still on top of the picker; removing it lets the next
        // case open a new one.
        if (nav.holds(editor))
            nav.removeRoute(editor);
    }
}

} // namespace OLP_TEST_FILE
