// The inventory builder's line editor offscreen: numbers typed as a user types them reach the
// edited line, every keystroke.
#include <gtest/gtest.h>

#include <QApplication>

#include "pages/pos/InventoryItemEditor.h"
#include "support/PosFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Two digits are the shortest input that shows the fault guarded against: if the field were
// rewritten or selected again after the first key, the 4 would replace the 3 and the line would
// hold 4.
TEST_F(PosItemEditorsTest, TheInventoryBuildersLineEditorKeepsEveryDigitTypedAfterSelectAll)
{
    const auto line = openLine();
    auto* editor = new InventoryItemEditor(blocProvider().inventory(), blocProvider().planogram(), line, PosType::vending, {});
    nav.push(editor);
    QApplication::processEvents();
    selectAllAndType(editor, QStringLiteral("fieldPar"), QStringLiteral("34"));
    EXPECT_EQ(blocProvider().inventory()->editingInventoryItemStream().valueOr(nullptr)->par(), 34);
    EXPECT_EQ(shownText(editor, QStringLiteral("fieldPar")), QStringLiteral("34"));
}

TEST_F(PosItemEditorsTest, TheInventoryLineEditorTakesADecimalCommaAndRefusesWhatDoesNotFit)
{
    const auto line = openLine();
    auto* editor = new InventoryItemEditor(blocProvider().inventory(), blocProvider().planogram(), line, PosType::vending, {});
    nav.push(editor);
    QApplication::processEvents();
    // Reads the stream anew on each call, so every check sees the line as the latest typing left
    // it.
    auto stored = []() { return blocProvider().inventory()->editingInventoryItemStream().valueOr(nullptr); };
    // The comma becomes a decimal point and the price is kept in cents: 2.50 is stored as 250.
    // Dropping the comma would have made it 25000.
    selectAllAndType(editor, QStringLiteral("fieldPrice"), QStringLiteral("2,50"));
    EXPECT_EQ(shownText(editor, QStringLiteral("fieldPrice")), QStringLiteral("2.50"));
    EXPECT_EQ(stored()->price(), 250) << "never $250.00";
    // Eleven digits are typed and nine kept. 999999999 fits a 32-bit int; a tenth 9 would not.
    selectAllAndType(editor, QStringLiteral("fieldCap"), QStringLiteral("99999999999"));
    EXPECT_EQ(shownText(editor, QStringLiteral("fieldCap")), QStringLiteral("999999999"));
    EXPECT_EQ(stored()->capacity(), 999999999);
    selectAllAndType(editor, QStringLiteral("fieldPar"), QStringLiteral("-"));
    EXPECT_EQ(shownText(editor, QStringLiteral("fieldPar")), QStringLiteral("12")) << "the minus is refused";
    EXPECT_EQ(stored()->par(), 12);
}

} // namespace OLP_TEST_FILE
