// The SKU archive page offscreen: the placements of its SKU once they load, and the page
// closing only once the archive was taken.
#include <gtest/gtest.h>

#include <QApplication>

#include "blocs/BlocProvider.h"
#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductEditingState.h"
#include "blocs/products/ProductPlacementsState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/UIPos.h"
#include "pages/products/ArchiveSkuPage.h"
#include "support/ProductsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/Navigator.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Drives one archive page through loading, a refused archive and an accepted one, against a fake
// backend whose answers the test controls. Placements join to a point of sale by sku location id
// 40, which is why the point of sale is handed to the bloc before the page opens. The product must
// be selected for editing first, as the page's SKU is taken from that edited product and the
// archive is later checked on it.
class ArchiveSkuPageTest : public ::testing::Test, public ProductPagesFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }
};

TEST_F(ArchiveSkuPageTest, TheSkuArchivePageListsItsPlacementsAndClosesOnlyOnceArchived)
{
    giveCatalogue();
    auto bloc = blocProvider().products();
    auto poses = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
    auto pos = std::make_shared<UIPos>();
    pos->skuLocationId = 40;
    pos->title = QStringLiteral("Lobby Machine");
    pos->posType = PosType::vending;
    poses->insert(40, pos);
    bloc->inPosesBySkuLocationId(poses);
    bloc->productEditing().selectProductToEdit(*bloc->catalogue().uiProductsById().value()->at(1));
    (void)bloc->placements().loadInventoryPlacementsProducts({10, 11});
    // The second SKU of product 1 is the Case with id 11, the id that the fake must record when
    // the page archives. The Each SKU before it is the one left at the end.
    const auto caseSku = bloc->productEditing().editedProduct().value()->skus[1];

    auto* root = push(new QWidget());
    auto* page = push(new ArchiveSkuPage(bloc, *caseSku));
    EXPECT_EQ(page->placementTexts(), QStringList{QStringLiteral("There are no Placements")}) << "while the placements load";
    products::Placement here;
    here.set_sku_id(11);
    here.set_sku_location_id(40);
    here.set_ident("A1");
    // The copy differs from the first placement in its SKU id alone, so location 40 and ident A1
    // match and the SKU is what can tell the two rows apart.
    products::Placement other = here;
    other.set_sku_id(10);
    // The request is still open here, which is what let the page show its empty text above;
    // resolving it below delivers the rows.
    ASSERT_EQ(fake.placementAnswers.size(), 1u);
    fake.placementAnswers[0].resolve(std::vector<products::Placement>{here, other});
    QApplication::processEvents();
    EXPECT_EQ(page->placementTexts(), (QStringList{"Placements", "Lobby Machine"})) << "only the rows of this SKU";
    saveWidgetPng(&nav, QStringLiteral("sku_archive"));

    // Refused: the SKU stays on the product and the page stays open.
    fake.skuArchiveTaken = false;
    page->archive();
    QApplication::processEvents();
    EXPECT_EQ(fake.archivedSkus, std::vector<int>{11});
    EXPECT_EQ(nav.top(), page);
    EXPECT_EQ(bloc->productEditing().editedProduct().value()->skus.size(), 2u);

    fake.skuArchiveTaken = true;
    page->archive();
    QApplication::processEvents();
    EXPECT_EQ(nav.top(), root) << "closed once archived";
    // The fatal size check comes first, because reading the first SKU of an empty list would be
    // undefined behaviour.
    ASSERT_EQ(bloc->productEditing().editedProduct().value()->skus.size(), 1u);
    EXPECT_EQ(bloc->productEditing().editedProduct().value()->skus[0]->unit_of_measure(), "Each");
}

} // namespace OLP_TEST_FILE
