// The SKU editor offscreen: the Each SKU kept as it is, the texts of another SKU, a duplicate
// conversion factor refused and the edits written into the edited product.
#include <gtest/gtest.h>

#include <QPushButton>

#include "blocs/BlocProvider.h"
#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductEditingState.h"
#include "blocs/products/ProductsBloc.h"
#include "pages/products/EditProductSkuPage.h"
#include "pages/products/MoneyFieldPrefix.h"
#include "support/ProductsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Opens the SKU editor on two SKUs of one edited product and types into its fields to see what
// done() accepts. The page is built from a SKU of the bloc's edited product, so selecting the
// product comes first. A refused done() returns false and puts its reason on the field; an
// accepted one is read back from the same edited product.
class EditProductSkuPageTest : public ::testing::Test, public ProductPagesFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

TEST_F(EditProductSkuPageTest, TheSkuEditorOpensWithTheSkusTextsAndRefusesADuplicateFactor)
{
    giveCatalogue();
    auto bloc = blocProvider().products();
    bloc->productEditing().selectProductToEdit(*bloc->catalogue().uiProductsById().value()->at(1));
    // This handle is kept to the end, and the last checks read the new values through it, so
    // done() has to change this product and not a replacement.
    auto edited = bloc->productEditing().editedProduct().value();
    auto* each = push(new EditProductSkuPage(bloc, edited->skus[0]));
    EXPECT_FALSE(each->unitField()->isEnabled()) << "the Each SKU keeps its unit and factor";
    nav.pop();
    auto* page = push(new EditProductSkuPage(bloc, edited->skus[1]));
    EXPECT_EQ(page->barcodesField()->text(), QStringLiteral("111, 222"));
    EXPECT_EQ(page->priceField()->text(), QStringLiteral("19.99"));
    EXPECT_TRUE(signStandsBeforeEditor(page->priceField())) << "\"$\" stands before the price";
    EXPECT_TRUE(page->unitField()->isEnabled());
    // The Each SKU already has factor 1, so giving it to the Case as well is what makes done()
    // fail.
    typeInto(page->factorField(), QStringLiteral("1"));
    EXPECT_FALSE(page->done());
    EXPECT_EQ(page->factorField()->errorText(), QStringLiteral("Duplicate conversion factor"));
    // An edit in another field clears the factor's error although the factor is still 1; the next
    // done() has to check it anew. The price is typed with one decimal, "19.9", and is stored
    // below as 1990 cents.
    typeInto(page->priceField(), QStringLiteral("19.9"));
    EXPECT_EQ(page->factorField()->errorText(), std::nullopt);
    saveWidgetPng(&nav, QStringLiteral("sku_editor"));
    // Factor 12 is free on this product, so the same page can now be finished without being
    // reopened.
    typeInto(page->factorField(), QStringLiteral("12"));
    page->chip(QStringLiteral("delivery"))->click();
    EXPECT_TRUE(page->done());
    EXPECT_EQ(edited->skus[1]->conversion_factor(), 12);
    EXPECT_EQ(edited->skus[1]->price().value(), 1990);
    EXPECT_TRUE(edited->skus[1]->default_for_delivery());
}

} // namespace OLP_TEST_FILE
