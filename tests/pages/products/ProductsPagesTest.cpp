// The products family's registration offscreen: the opener slots it fills, and a stocked
// item's product cell editing its product through them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/pos/InventoryBloc.h"
#include "pages/pos/PlanogramItemProductCell.h"
#include "pages/pos/PosPages.h"
#include "pages/pos/PosPlanogramItemEditor.h"
#include "pages/products/EditProductPage.h"
#include "pages/products/ProductsPages.h"
#include "pages/products/SkuDefaultForItem.h"
#include "support/ProductsFixtures.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/shell/PageOpeners.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Checks that the products pages are reachable through the shared opener slots, first by looking
// at the slots and then by a real tap. The tap starts in the planogram item editor, which knows
// its product by a SKU id, and goes on to the product editor, whose save ends in the fake backend.
// The fixture must have registered the pages before a test body runs, and the catalogue must be
// given before the SKU can be resolved.
class ProductsPagesTest : public ::testing::Test, public ProductPagesFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

TEST_F(ProductsPagesTest, SkuDefaultChipsAndTheOpenerSlots)
{
    auto sku = skuMessage(1, "Case", 12);
    // A SKU that is the default for nothing gives an empty list, and setting the picking flag adds
    // one chip, which reads "Loading".
    EXPECT_EQ(SkuDefaultForItem(sku).chipTexts(), QStringList());
    sku.set_default_for_picking(true);
    EXPECT_EQ(SkuDefaultForItem(sku).chipTexts(), QStringList{QStringLiteral("Loading")});
    // Converting a slot to bool tells whether it is filled without calling it, so no page is
    // opened here.
    EXPECT_TRUE(static_cast<bool>(pageOpeners().openProduct));
    EXPECT_TRUE(static_cast<bool>(pageOpeners().pins.products));
    EXPECT_TRUE(static_cast<bool>(pageOpeners().openProductEditor));
}

TEST_F(ProductsPagesTest, AStockedItemsProductCellEditsTheProduct)
{
    giveCatalogue();
    locations::InventoryV2 item;
    // SKU 11 is the 24-unit case of product 1, so the cell can show "(Case - 24)" although the
    // item carries neither name nor size.
    item.set_sku_id(11);
    item.set_position("A1");
    item.set_par(6);
    // The inventory bloc is told which item is being edited before the page is built over that
    // same item, so both start from equal values.
    blocProvider().inventory()->editInventoryItem(item);
    auto* editor = push(new PosPlanogramItemEditor(posPageBlocs(), PosType::vending, item, {}));
    auto* cell = editor->findChild<PlanogramItemProductCell*>();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->skuText(), QStringLiteral("(Case - 24)"));
    QTest::mouseClick(cell, Qt::LeftButton);
    QApplication::processEvents();
    auto* productEditor = nav.findChild<EditProductPage*>();
    ASSERT_TRUE(productEditor) << "the tap opens the product editor";
    // The title belongs to the product found from the SKU id, which proves the lookup from item to
    // product.
    EXPECT_EQ(productEditor->titleField()->text(), QStringLiteral("Cola Classic 12oz"));
    auto handle = EditDialogHandle::of(productEditor);
    typeInto(productEditor->titleField(), QStringLiteral("Cola Light"));
    static_cast<QPushButton*>(handle.doneButton())->click();
    QApplication::processEvents();
    ASSERT_EQ(fake.productUpserts.size(), 1u);
    EXPECT_EQ(fake.productUpserts[0][0].title(), "Cola Light");
    EXPECT_FALSE(handle.isOpen()) << "closed after the save";
}

} // namespace OLP_TEST_FILE
