// The count line editor offscreen, wide and phone size: it edits copies of the lines and
// refuses what is not a number.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <QLineEdit>

#include "pages/warehouses/WarehouseCurrentInventoryEditPage.h"
#include "support/WarehousesFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"

namespace OLP_TEST_FILE {

using namespace olp;
using olp::test::warehousecounts::WarehouseCountPagesTest;

// The callback fills an optional, so the test can tell "never called" from "called with some
// lines". Invalid text must not reach it, and the next valid text must.
TEST_P(WarehouseCountPagesTest, TheLineEditorEditsCopiesAndRefusesNonNumbers)
{
    // This group is one product counted in two lines, so the editor shows two fields.
    const auto group = f.bloc->counts().currentUIWarehouseInventory().value()->inventoried.at(0);
    std::optional<std::vector<UIWarehouseInventoryItemPtr>> handed;
    auto* editor = show(new WarehouseCurrentInventoryEditPage(group.items, [&handed](const auto& lines) { handed = lines; }));
    ASSERT_EQ(editor->rows().size(), 2u);
    editor->field(0)->setText(QStringLiteral("x"));
    EXPECT_TRUE(editor->isInvalid());
    EXPECT_FALSE(handed);
    editor->field(0)->setText(QStringLiteral("9"));
    EXPECT_FALSE(editor->isInvalid());
    ASSERT_TRUE(handed);
    EXPECT_EQ((*handed)[0]->amountOverride, 9);
    // The lines are held through pointers, so a copy of the vector alone would still share them
    // and the 9 would show up here.
    EXPECT_FALSE(group.items[0]->amountOverride) << "the count's own line is untouched until saved";
    test::saveWidgetPng(editor, QStringLiteral("count-line-editor-%1").arg(GetParam().width()));
}

} // namespace OLP_TEST_FILE
