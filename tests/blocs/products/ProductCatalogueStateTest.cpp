// The catalogue of the products bloc on fake caches: the view models built once per change,
// the families shown, the vendor lines by vendor, and the product open in the hub.
#include <gtest/gtest.h>

#include "blocs/products/ProductCatalogueState.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"
#include "support/ProductsFixtures.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Drives the product catalogue through fake caches and reads back the values it publishes. The
// tests add whole id maps to the fakes, and the catalogue turns them into view models, families,
// vendor lines grouped by vendor, and one chosen product. What counts is the order of arrival: the
// views wait for products, families and images, while vendors may come later and cause another
// build. Members are destroyed in reverse order, so the subscriptions go first, then the
// catalogue, then the fakes it was built on.
class ProductCatalogueStateTest : public ::testing::Test {
protected:
    TestPlatformScope platformScope;
    FakeProductsBackend fake;
    std::unique_ptr<ProductCatalogueState> catalogue;
    rx::SubscriptionBag subs;

    // The catalogue is built while the fakes are still empty, so a test decides which cache
    // arrives first and can look at the state in between.
    void SetUp() override
    {
        catalogue = std::make_unique<ProductCatalogueState>(
            ProductCatalogueBackend{fake.products, fake.families, fake.images, fake.vendorLines, fake.vendors});
    }

    // Images are added last, and even an empty map counts as arrived, so that third add is what
    // completes the set. The products are given as Cola, Chips, Apple, out of title order, and
    // Apple is the inactive one; the order and zone checks depend on both.
    void giveCatalogue()
    {
        fake.products.add(idMapOf<products::Product>(
            {productMessage(1, "C-1", "Cola", 5, 0, {skuMessage(10, "Each", 1), skuMessage(11, "Case", 12)}, true, "Cooler"),
             productMessage(2, "X-1", "Chips", 5, 0, {skuMessage(20, "Each", 1)}, true, "Shelf"),
             productMessage(3, "A-1", "Apple", 6, 0, {skuMessage(30, "Each", 1)}, false, "Basket")}));
        fake.families.add(idMapOf<products::ProductFamily>({familyMessage(5, "Snacks", "SN"), familyMessage(6, "Fruit", "FR")}));
        fake.images.add(idMapOf<products::ProductImage>({}));
    }
};

TEST_F(ProductCatalogueStateTest, NothingIsBuiltUntilTheThreeProductCachesAreIn)
{
    fake.products.add(idMapOf<products::Product>({productMessage(1, "C-1", "Cola")}));
    fake.families.add(idMapOf<products::ProductFamily>({}));
    EXPECT_FALSE(catalogue->uiProducts().hasValue()) << "no images yet";
    fake.images.add(idMapOf<products::ProductImage>({}));
    ASSERT_TRUE(catalogue->uiProducts().hasValue()) << "the vendors' caches count as empty";
    EXPECT_EQ(catalogue->uiProducts().value().size(), 1u);
    EXPECT_TRUE(catalogue->productsById().value()->contains(1)) << "the messages as the cache gave them";
    EXPECT_TRUE(catalogue->productImagesById().hasValue());
}

TEST_F(ProductCatalogueStateTest, TheViewsAreBuiltOncePerChangeAndKeepTheCatalogueOrder)
{
    int builds = 0;
    // Listening starts before the caches are filled, so the counter also shows that no build is
    // delivered for the products or the families alone.
    subs += catalogue->uiProductsById().listen([&builds](const UIProductsById&) { ++builds; });
    giveCatalogue();
    EXPECT_EQ(builds, 1);
    QStringList titles;
    for (const auto& p : catalogue->uiProducts().value())
        titles << p->title;
    // This is title order. Sorting by code would give Apple (A-1), Cola (C-1), Chips (X-1).
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Apple"), QStringLiteral("Chips"), QStringLiteral("Cola")}));
    EXPECT_EQ(catalogue->uiProductsBySkuId().value()->at(11)->title, QStringLiteral("Cola"));
    // Zones follow the sorted products, so Shelf from Chips precedes Cooler from Cola. Basket is
    // absent because Apple is inactive.
    EXPECT_EQ(catalogue->productKinds().value(), (QStringList{QStringLiteral("Shelf"), QStringLiteral("Cooler")}))
        << "the zones of the active products only";
    EXPECT_EQ(catalogue->getProductById(2)->title, QStringLiteral("Chips"));
    // An unknown id gives an empty result that can be tested, so callers must check it before use.
    EXPECT_FALSE(catalogue->getProductById(99));

    fake.vendors.add(idMapOf<vendors::Vendor>({vendorMessage(3, "Pepsi")}));
    EXPECT_EQ(builds, 2) << "one more build for the vendors";
}

TEST_F(ProductCatalogueStateTest, VendorLinesAreGroupedOnceTheLinesTheVendorsAndTheCatalogueAreIn)
{
    giveCatalogue();
    EXPECT_TRUE(catalogue->vendorProductsByVendorId().value().empty()) << "no lines yet";
    fake.vendors.add(idMapOf<vendors::Vendor>({vendorMessage(3, "Pepsi"), vendorMessage(4, "Coke")}));
    fake.vendorLines.add(idMapOf<vendors::Product>({vendorLineMessage(1, 4, "A", "VA", 1), vendorLineMessage(2, 3, "B", "VB", 2),
                                                    vendorLineMessage(3, 4, "C", "VC", std::nullopt)}));
    const auto byId = catalogue->vendorProductsByVendorId().value();
    ASSERT_EQ(byId.size(), 2u);
    EXPECT_EQ(byId.at(4).size(), 2u);
    ASSERT_TRUE(byId.at(4)[0]->product);
    EXPECT_EQ(byId.at(4)[0]->product->id, 1);
    EXPECT_FALSE(byId.at(4)[1]->product) << "an unassigned line";
    EXPECT_EQ(catalogue->vendorProductsByVendorTitle().value().at(QStringLiteral("Pepsi")).size(), 1u);
    const auto vendorsSeen = catalogue->vendorProductVendors().value();
    ASSERT_EQ(vendorsSeen.size(), 2u);
    EXPECT_EQ(vendorsSeen[0].id(), 4) << "first seen first";
}

TEST_F(ProductCatalogueStateTest, TheFamiliesShownAreEmptyFirstThenTheCachesUntilASaveShowsItsOwn)
{
    std::vector<std::size_t> shown;
    subs += catalogue->currentProductFamilies().listen([&shown](const UIProductFamilyList& l) { shown.push_back(l.size()); });
    // A new listener gets the current value at once, here an empty list.
    EXPECT_EQ(shown, std::vector<std::size_t>{0}) << "empty before the cache";
    giveCatalogue();
    // Three caches were filled, but the listener hears one further value, the two families.
    EXPECT_EQ(shown, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(catalogue->uiProductFamiliesList().value().size(), 2u);
    EXPECT_EQ(catalogue->productFamiliesById().value()->size(), 2u);

    // The list is copied, so adding a family leaves the published list alone until
    // showProductFamilies hands the longer one over.
    auto saved = catalogue->currentProductFamilies().value();
    saved.push_back(std::make_shared<UIProductFamily>());
    catalogue->showProductFamilies(saved);
    EXPECT_EQ(catalogue->currentProductFamilies().value().size(), 3u);
    EXPECT_EQ(catalogue->uiProductFamiliesList().value().size(), 2u) << "the cache's list is not changed";
    fake.families.add(idMapOf<products::ProductFamily>({familyMessage(5, "Snacks", "SN")}));
    EXPECT_EQ(catalogue->currentProductFamilies().value().size(), 1u) << "the cache's next value wins";
}

TEST_F(ProductCatalogueStateTest, TheHubProductFollowsTheCatalogueAndTheChosenId)
{
    // The id is chosen before there is a catalogue and must be remembered, because it is not
    // chosen again once the products arrive.
    catalogue->selectProductId(2);
    EXPECT_FALSE(catalogue->selectedProduct().hasValue()) << "nothing before the catalogue";
    giveCatalogue();
    ASSERT_TRUE(catalogue->selectedProduct().value());
    EXPECT_EQ(catalogue->selectedProduct().value()->title, QStringLiteral("Chips"));
    EXPECT_EQ(catalogue->selectedProductId().value(), 2);

    catalogue->showSelectedProduct(nullptr);
    // Here the stream holds a value that is a null product, unlike the earlier state with no value
    // at all.
    EXPECT_FALSE(catalogue->selectedProduct().value()) << "shown until the catalogue changes";
    // The chosen id 2 outlives the null shown above, so the next products map is searched again
    // and the renamed product appears.
    fake.products.add(idMapOf<products::Product>({productMessage(2, "X-1", "Chips Large", 5)}));
    ASSERT_TRUE(catalogue->selectedProduct().value());
    EXPECT_EQ(catalogue->selectedProduct().value()->title, QStringLiteral("Chips Large"));
    catalogue->selectProductId(99);
    EXPECT_FALSE(catalogue->selectedProduct().value()) << "an id the catalogue does not hold";
}

} // namespace OLP_TEST_FILE
