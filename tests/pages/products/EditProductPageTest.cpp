// The product editor offscreen: the vendor lines only an admin changes, and "$" before the
// default price.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "blocs/BlocProvider.h"
#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductEditingState.h"
#include "blocs/products/ProductsBloc.h"
#include "pages/products/EditProductPage.h"
#include "pages/products/MoneyFieldPrefix.h"
#include "pages/products/VendorProductPicker.h"
#include "support/ProductsFixtures.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Opens the same product's editor twice, as an admin and then as an ordinary user, and compares
// what the vendor section allows. Vendors and vendor lines are fed to the fake's streams before
// the first editor is built. Both rounds click the same add button, so the difference comes from
// the isAdmin option, and each round takes its pages off the navigator before the next begins.
class EditProductPageTest : public ::testing::Test, public ProductPagesFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

TEST_F(EditProductPageTest, OnlyAdminsChangeVendorLines)
{
    giveCatalogue();
    fake.vendors.add(idMapOf<vendors::Vendor>({vendorMessage(3, "Pepsi")}));
    fake.vendorLines.add(idMapOf<vendors::Product>({vendorLineMessage(1, 3, "Cola 12 pack", "PEP-12", 1)}));
    auto bloc = blocProvider().products();
    auto cola = bloc->catalogue().uiProductsById().value()->at(1);
    for (bool admin : {true, false}) {
        // The product is selected again in each round, so the second editor does not depend on
        // what the first left behind.
        bloc->productEditing().selectProductToEdit(*cola);
        EditProductPage::Options options;
        options.isAdmin = admin;
        auto* editor = push(new EditProductPage(bloc, cola, options));
        EXPECT_TRUE(signStandsBeforeEditor(editor->priceField())) << "\"$\" stands before \"Def. Price\"'s number";
        EXPECT_EQ(editor->vendorLineRemoveIcons(), admin ? 1 : 0);
        editor->sectionButton(QStringLiteral("addVendorProduct"))->click();
        QApplication::processEvents();
        // The cast gives null when the top page is of another type, so comparing it with the flag
        // checks both rounds: a picker for the admin, none for the other user.
        EXPECT_EQ(qobject_cast<VendorProductPicker*>(nav.top()) != nullptr, admin) << "the picker opens for admins only";
        if (admin) {
            auto* picker = qobject_cast<VendorProductPicker*>(nav.top());
            EXPECT_EQ(picker->chipTexts(), QStringList{QStringLiteral("Available Products")}) << "the product has no vendors";
            EXPECT_EQ(picker->emptyText(), QStringLiteral("No Data"));
            // The admin round has two pages to remove, the picker here and the editor below; the
            // other round has the editor alone.
            nav.pop();
        }
        nav.pop();
        QApplication::processEvents();
    }
}

} // namespace OLP_TEST_FILE
