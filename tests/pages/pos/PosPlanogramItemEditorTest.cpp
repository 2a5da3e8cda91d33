// The planogram's slot editor offscreen: numbers typed as a user types them reach the edited
// line, every keystroke; a cleared number shows the stored 0 once left (in the inventory
// builder's line editor too); only a missing product asks for one.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>

#include "blocs/pos/InventoryRules.h"
#include "pages/pos/InventoryItemEditor.h"
#include "pages/pos/PosPages.h"
#include "pages/pos/PosPlanogramItemEditor.h"
#include "support/PosFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

TEST_F(PosItemEditorsTest, TheSlotEditorsParKeepsEveryDigitTypedAfterSelectAll)
{
    // The edit has to be open before the editor exists, since the keys typed below end up in the
    // bloc's edited line. This local copy stays as it was opened.
    const auto line = openLine();
    auto* editor = new PosPlanogramItemEditor(posPageBlocs(), PosType::vending, line, {});
    nav.push(editor);
    QApplication::processEvents();
    // Two digits are the shortest input that shows a lost key: if the field were filled or
    // selected anew after the 3, the 4 would replace it.
    selectAllAndType(editor, QStringLiteral("fieldPar"), QStringLiteral("34"));
    EXPECT_EQ(blocProvider().inventory()->editingInventoryItemStream().valueOr(nullptr)->par(), 34);
    EXPECT_EQ(shownText(editor, QStringLiteral("fieldPar")), QStringLiteral("34"));
    selectAllAndType(editor, QStringLiteral("fieldCap"), QStringLiteral("40"));
    EXPECT_EQ(blocProvider().inventory()->editingInventoryItemStream().valueOr(nullptr)->capacity(), 40);
    // Typing a second number must not bring back the old value of the first, so par is checked
    // once more.
    EXPECT_EQ(blocProvider().inventory()->editingInventoryItemStream().valueOr(nullptr)->par(), 34);
}

// Clearing a number stores 0; once the field is left it shows that 0 instead of staying empty.
TEST_F(PosItemEditorsTest, AClearedNumberFieldShowsTheStoredZeroOnceLeft)
{
    // Each case joins the field to clear with the getter of the number it writes, because a
    // field's name does not tell it: fieldMax is stored as the capacity.
    struct Case {
        const char* name;
        std::function<QWidget*(const locations::InventoryV2&)> make;
        QString field;
        std::function<int(const locations::InventoryV2&)> stored;
    };
    // Par is cleared in vending machine editors and max in micromarket ones, for both editor
    // classes, so the rule is proved for each pairing.
    const std::vector<Case> cases = {
        {"slot editor par", [](const auto& l) -> QWidget* { return new PosPlanogramItemEditor(posPageBlocs(), PosType::vending, l, {}); },
         QStringLiteral("fieldPar"), [](const auto& l) { return l.par(); }},
        {"slot editor max", [](const auto& l) -> QWidget* { return new PosPlanogramItemEditor(posPageBlocs(), PosType::micromarket, l, {}); },
         QStringLiteral("fieldMax"), [](const auto& l) { return l.capacity(); }},
        {"line editor par", [](const auto& l) -> QWidget* { return new InventoryItemEditor(blocProvider().inventory(), blocProvider().planogram(), l, PosType::vending, {}); },
         QStringLiteral("fieldPar"), [](const auto& l) { return l.par(); }},
        {"line editor max", [](const auto& l) -> QWidget* { return new InventoryItemEditor(blocProvider().inventory(), blocProvider().planogram(), l, PosType::micromarket, {}); },
         QStringLiteral("fieldMax"), [](const auto& l) { return l.capacity(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The line is opened again in each round, so the zero left by the round before cannot make
        // the next one pass.
        const auto line = openLine();
        QWidget* editor = c.make(line);
        nav.push(editor);
        QApplication::processEvents();
        auto* f = editor->findChild<AppTextField*>(c.field);
        ASSERT_TRUE(f);
        f->lineEdit()->setFocus();
        // Focus comes first and its events run before the selection, which could otherwise be
        // changed by them. The field must really hold the focus, since losing it is the step
        // tested below.
        QApplication::processEvents();
        f->lineEdit()->selectAll();
        QTest::keyClick(f->lineEdit(), Qt::Key_Backspace);
        QApplication::processEvents();
        // The empty text is stored as 0 at once, while the field itself stays empty until it is
        // left.
        EXPECT_EQ(c.stored(*blocProvider().inventory()->editingInventoryItemStream().valueOr(nullptr)), 0);
        EXPECT_EQ(f->text(), QString()) << "while typing the field keeps what was typed";
        // Losing the focus makes the field show the stored number. If it did so on each change, a
        // 0 would appear under the cursor while the user is still typing.
        f->lineEdit()->clearFocus();
        QApplication::processEvents();
        EXPECT_EQ(f->text(), QStringLiteral("0"));
        // The finished editor is taken off the navigator and its events run before the next round
        // opens another edit.
        nav.pop();
        QApplication::processEvents();
    }
}

TEST(InventoryErrorsRulesTest, OnlyAMissingProductAsksForOne)
{
    // No list of errors and an empty list give the same answer; only the entry for the missing
    // product turns it to true.
    EXPECT_FALSE(asksForProduct(std::nullopt));
    EXPECT_FALSE(asksForProduct(std::vector<EditingInventoryItemError>()));
    EXPECT_TRUE(asksForProduct(std::vector<EditingInventoryItemError>{EditingInventoryItemError::emptyProduct}));
}

} // namespace OLP_TEST_FILE
