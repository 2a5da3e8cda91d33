// The inventory builder's line editor offscreen: numbers typed as a user types them reach the
// edited line, every keystroke.
#include <gtest/gtest.h>

#include <QApplication>

#include "pages/pos/InventoryItemEditor.h"
#include "support/PosFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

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

} // namespace OLP_TEST_FILE
