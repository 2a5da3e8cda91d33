// The "Product Families" pane of the settings offscreen: the grid of active families, "Add
// Product Family" saving a new one, and the page pushed on a phone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "blocs/BlocProvider.h"
#include "blocs/products/ProductFamilyEditingState.h"
#include "blocs/products/ProductsBloc.h"
#include "pages/products/ProductFamiliesGrid.h"
#include "pages/products/ProductFamilyCard.h"
#include "pages/settings/SettingsPage.h"
#include "support/ProductsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/LazyListView.h"
#include "ui/Navigator.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Runs the families pane inside the whole settings page, so the entry, the pane's action button,
// the edit dialog and the product bloc are exercised together against the fixture's fake. The
// single test is one continuous story: a save is refused, the same dialog then saves, and the grid
// found at the start is read again. The window is narrowed only at the end, because from then on
// the entry pushes a page instead of filling the pane.
class ProductFamiliesGridTest : public ::testing::Test, public ProductPagesFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

TEST_F(ProductFamiliesGridTest, SettingsOffersProductFamiliesWhoseGridListsTheActiveOnes)
{
    // The catalogue also holds an archived family, so the single card below shows filtering and
    // not just a short list.
    giveCatalogue();
    auto* settings = push(new SettingsPage());
    EXPECT_EQ(settings->entryTitles(), (QStringList{"General", "Account Details", "Tags", "Zizid Key", "Limits", "Barcode Type", "Product Families", "Users", "Prekit Zones", "Account Logo", "Reason Codes", "Templates"}))
        << "the families' entry in the hub's order";
    settings->entry(QStringLiteral("Product Families"))->click();
    QApplication::processEvents();
    // The cast gives null if the entry opened some other pane, and the assertion then ends the
    // test before the grid is used.
    auto* grid = qobject_cast<ProductFamiliesGrid*>(settings->currentPane());
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->shown().size(), 1u) << "the archived family is not listed";
    EXPECT_EQ(grid->list()->findChildren<ProductFamilyCard*>().size(), 1u);
    EXPECT_FALSE(grid->list()->findChildren<ProductFamilyCard*>()[0]->isLastRow()) << "the only card is not the last row";
    EXPECT_EQ(settings->paneAction()->text(), QStringLiteral("Add Product Family"));
    saveWidgetPng(&nav, QStringLiteral("product_families"));

    settings->paneAction()->click();
    QApplication::processEvents();
    auto* dialogPage = nav.window()->findChild<QWidget*>(QStringLiteral("editProductFamilyPage"));
    ASSERT_TRUE(dialogPage);
    auto handle = EditDialogHandle::of(dialogPage);
    // Done on the untouched form must neither close the dialog nor send an upsert.
    static_cast<QPushButton*>(handle.doneButton())->click();
    QApplication::processEvents();
    EXPECT_TRUE(handle.isOpen());
    EXPECT_TRUE(fake.familyUpserts.empty());
    auto bloc = blocProvider().products();
    // The name and code go straight into the bloc's editing state, which is what Done saves, so no
    // typing is needed.
    bloc->familyEditing().changeProductFamilyName(QStringLiteral("Drinks"));
    bloc->familyEditing().changeProductFamilyCode(QStringLiteral("DR"));
    static_cast<QPushButton*>(handle.doneButton())->click();
    QApplication::processEvents();
    EXPECT_EQ(fake.familyUpserts.size(), 1u);
    EXPECT_FALSE(handle.isOpen());
    // This is the same grid pointer as before the dialog: one family has become two without the
    // pane being opened again.
    EXPECT_EQ(grid->shown().size(), 2u) << "the saved family shows at once";

    nav.resize(390, 844);
    QApplication::processEvents();
    // The same settings page is used, but its entry is looked up again after the resize.
    settings->entry(QStringLiteral("Product Families"))->click();
    QApplication::processEvents();
    EXPECT_EQ(nav.top()->objectName(), QStringLiteral("productFamiliesPage")) << "phones push the page";
    saveWidgetPng(&nav, QStringLiteral("product_families_phone"));
}

} // namespace OLP_TEST_FILE
