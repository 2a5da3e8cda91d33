// The hub's image picker offscreen: its search over the image names, and a pick assigned to
// the hub's own product.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "blocs/BlocProvider.h"
#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductsBloc.h"
#include "pages/products/ChangeProductImagePage.h"
#include "pages/products/StockProductDetailPage.h"
#include "support/ProductsFixtures.h"
#include "ui/Navigator.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Opens the image picker from a product's hub, filters it by name and follows a pick to the
// assignment the fake backend records. The hub's product and the catalogue's selected product are
// kept different on purpose, so the recorded ids show which one the picker uses.
class ChangeProductImagePageTest : public ::testing::Test, public ProductPagesFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

TEST_F(ChangeProductImagePageTest, TheImagePickerAssignsToItsOwnProduct)
{
    giveCatalogue();
    auto bloc = blocProvider().products();
    // Product 3 is selected while the hub is opened for product 1, so a picker reading the
    // selection would record 3.
    bloc->catalogue().selectProductId(3);
    auto cola = bloc->catalogue().uiProductsById().value()->at(1);
    auto* hub = push(new StockProductDetailPage(productPageBlocs(), cola));
    hub->changeImage();
    QApplication::processEvents();
    auto* picker = nav.window()->findChild<ChangeProductImagePage*>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->shownNames(), QStringList{QStringLiteral("cola can")});
    picker->searchField()->setText(QStringLiteral("XYZ"));
    EXPECT_TRUE(picker->shownNames().isEmpty());
    // Upper-case "COLA" still has to find "cola can", and the pick takes index 0, so this search
    // must bring the row back after "XYZ" emptied the list.
    picker->searchField()->setText(QStringLiteral("COLA"));
    picker->pick(0);
    QApplication::processEvents();
    ASSERT_EQ(fake.imageAssignments.size(), 1u);
    EXPECT_EQ(fake.imageAssignments[0].first, 1) << "the hub's product, not the selected one";
    EXPECT_EQ(fake.imageAssignments[0].second, 9);
}

} // namespace OLP_TEST_FILE
