/*
 * Drives the bag editor in two ways, through its own key and field calls and through real mouse
 * and keyboard events. A report is selected on the bloc before the editor is built, and the editor
 * shows and edits that report. Confirming sends the result to the fixture's list of uploads.
 * Fields go by index: 0 is the bag number, 1 the coins, 2 the bills.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include "pages/money_room/BagDetailsWidget.h"
#include "support/MoneyRoomFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/widgets/UnderlinedInput.h"

namespace OLP_TEST_FILE {

using namespace olp;

class BagDetailsWidgetTest : public test::MoneyRoomPagesFixture {};

TEST_F(BagDetailsWidgetTest, TheBagEditorTypesOnTheSelectedBagAndConfirms)
{
    openRoutes();
    // The report carries no bag number, which gives the "Unknown Bag Number" heading and the
    // unassigned actions below.
    auto report = std::make_shared<UIDiruvurReport>();
    report->uuid = QStringLiteral("u1");
    report->note = QStringLiteral("Multiple visits with same cash bag number found");
    bloc->bags().selectUIReport(report);
    BagDetailsWidget editor(bloc, blocProvider().visits(), {});
    editor.resize(1280, 480);
    EXPECT_EQ(editor.headerText(), QStringLiteral("Unknown Bag Number"));
    EXPECT_TRUE(editor.offersUnassignedActions());
    EXPECT_EQ(editor.noteText(), report->note.value());
    editor.pressKey(QStringLiteral("4"));
    editor.pressKey(QStringLiteral("2"));
    EXPECT_EQ(editor.headerText(), QStringLiteral("Bag #42"));
    EXPECT_TRUE(editor.noteText().isEmpty()) << "a key clears the note";
    // Amounts are typed as cents that shift in from the right: 1, 12, 123, then 1234, shown as
    // $12.34 and uploaded as 1234. The bills are never typed, so they show a plain 0.
    editor.selectField(1);
    for (const char* k : {"1", "2", "3", "4"})
        editor.pressKey(QString::fromLatin1(k));
    EXPECT_EQ(editor.fieldTexts(), (QStringList{QStringLiteral("42"), QStringLiteral("$12.34"), QStringLiteral("0")}));
    test::saveWidgetPng(&editor, QStringLiteral("money_room_bag_details"));
    editor.confirm();
    ASSERT_EQ(uploaded.size(), 1u);
    EXPECT_EQ(uploaded[0].coins, 1234);
    EXPECT_EQ(uploaded[0].bills, 0);
}

TEST_F(BagDetailsWidgetTest, ATapOnAFieldsLabelSelectsItAndTheKeyboardTypesIntoIt)
{
    openRoutes();
    auto report = std::make_shared<UIDiruvurReport>();
    report->uuid = QStringLiteral("u1");
    report->bagNumber = QStringLiteral("55");
    bloc->bags().selectUIReport(report);
    QWidget window;
    auto* col = new QVBoxLayout(&window);
    auto* elsewhere = new QLineEdit(&window);
    col->addWidget(elsewhere);
    auto* editor = new BagDetailsWidget(bloc, blocProvider().visits(), {}, &window);
    col->addWidget(editor);
    window.resize(1280, 560);
    window.show();
    QApplication::processEvents();
    // The window's focusWidget() names the child that holds its focus even when the window is not
    // the active one.
    EXPECT_EQ(window.focusWidget(), editor) << "the editor opens ready for the keyboard";

    struct Case {
        int field;
        bool onLabel;
        const char* keys;
        QStringList texts;
    };
    // The rows share one editor, so their order matters: each expected list includes what earlier
    // rows typed. The last row types 9, giving $2.59, and the backspace brings back $0.25.
    const Case cases[] = {
        {1, true, "25", {QStringLiteral("55"), QStringLiteral("$0.25"), QStringLiteral("0")}},
        {2, false, "7", {QStringLiteral("55"), QStringLiteral("$0.25"), QStringLiteral("$0.07")}},
        {0, true, "3", {QStringLiteral("553"), QStringLiteral("$0.25"), QStringLiteral("$0.07")}},
        {1, false, "9\b", {QStringLiteral("553"), QStringLiteral("$0.25"), QStringLiteral("$0.07")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Focus is moved away first, so the check after the click proves that the click brought it
        // back.
        elsewhere->setFocus();
        QWidget* target = c.onLabel ? static_cast<QWidget*>(editor->fieldLabel(c.field)) : editor->fieldInput(c.field);
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_EQ(editor->selectedField(), c.field);
        ASSERT_EQ(window.focusWidget(), editor) << "the keyboard follows the selected field";
        for (const char* k = c.keys; *k; ++k) {
            if (*k == '\b')
                QTest::keyClick(editor, Qt::Key_Backspace);
            else
                QTest::keyClick(editor, *k);
        }
        EXPECT_EQ(editor->fieldTexts(), c.texts);
    }
    // The last row left field 1 selected, so the right arrow lands on 2.
    QTest::keyClick(editor, Qt::Key_Right);
    EXPECT_EQ(editor->selectedField(), 2);
}

} // namespace OLP_TEST_FILE
