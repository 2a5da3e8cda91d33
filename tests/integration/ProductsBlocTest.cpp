// The products bloc on the backend client against the stand-in: the catalogue, product,
// SKU, family, vendor-line, image and prekit-zone writes, and the placement loads.
#include <gtest/gtest.h>

#include "blocs/products/PrekitZonesState.h"
#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductEditingState.h"
#include "blocs/products/ProductFamilyEditingState.h"
#include "blocs/products/ProductPlacementsState.h"
#include "blocs/products/ProductSkuEditingState.h"
#include "blocs/products/ProductsBloc.h"
#include "integration/support/ClientFixture.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

class ProductsBlocIntegrationTest : public ClientFixture {
protected:
    // The bloc is built only after sign-in and loading are done, so the tests find a filled
    // catalogue. A fatal failure here keeps GoogleTest from running the test body.
    void SetUp() override
    {
        ClientFixture::SetUp();
        signIn("admin");
        bool loaded = false;
        Ridozudo::instance().loadData().then([&loaded](const rx::Unit&) { loaded = true; });
        ASSERT_TRUE(waitUntil([&loaded] { return loaded; }));
        bloc = std::make_shared<ProductsBloc>(ProductsBackend::ridozudo());
        ASSERT_TRUE(bloc->catalogue().uiProducts().hasValue());
    }
    void TearDown() override
    {
        // Released while the fixture's client and server are still up.
        bloc.reset();
        ClientFixture::TearDown();
    }

    // Returns the first match in catalogue order, or null. The pointer is the product as listed at
    // that time, so the tests look it up again by id to see what a save changed.
    std::shared_ptr<UIProduct> productWith(const std::function<bool(const UIProduct&)>& test) const
    {
        for (const auto& p : bloc->catalogue().uiProducts().value())
            if (test(*p))
                return p;
        return nullptr;
    }

    std::shared_ptr<ProductsBloc> bloc;
};

TEST_F(ProductsBlocIntegrationTest, TheCatalogueAndANewProductSavedWithAGeneratedCode)
{
    const auto& byId = *bloc->catalogue().uiProductsById().value();
    ASSERT_FALSE(byId.empty());
    const auto& bySku = *bloc->catalogue().uiProductsBySkuId().value();
    // The two maps must agree: a product listed by id with SKUs 11 and 12 has to be reachable
    // under both numbers in the SKU map.
    for (const auto& [id, product] : byId)
        for (const auto& sku : product->skus)
            EXPECT_TRUE(bySku.contains(sku->id()));

    const auto before = byId.size();
    bloc->productEditing().addProduct();
    bloc->productEditing().changeProductTitle(QStringLiteral("Integration Water"));
    // Prices are typed as text and stored in hundredths, so "1.75" is expected back as 175.
    bloc->productEditing().changeProductPrice(QStringLiteral("1.75"));
    ASSERT_FALSE(bloc->catalogue().currentProductFamilies().value().empty());
    // The editing state takes the protobuf message and not the UI model, hence the conversion.
    auto family = bloc->catalogue().currentProductFamilies().value().front()->toGrpc();
    bloc->productEditing().changeProductFamily(family);
    ASSERT_TRUE(bloc->productEditing().validateProduct());
    EXPECT_TRUE(await(bloc->productEditing().uploadProduct()));
    // The upload's answer and the catalogue's update are separate events, so the test waits for
    // the map to grow by exactly one.
    ASSERT_TRUE(waitUntil([&] { return bloc->catalogue().uiProductsById().value()->size() == before + 1; }));
    auto saved = productWith([](const UIProduct& p) { return p.title == QStringLiteral("Integration Water"); });
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->price, 175);
    EXPECT_FALSE(saved->code.trimmed().isEmpty()) << "an empty code is generated";
    // No SKU was entered above, yet the saved product has one, with the unit "Each".
    ASSERT_EQ(saved->skus.size(), 1u);
    EXPECT_EQ(saved->skus[0]->unit_of_measure(), "Each");
}

TEST_F(ProductsBlocIntegrationTest, EditingASavedProductsSkusAndVendorLines)
{
    auto product = productWith([](const UIProduct& p) { return p.active && !p.vendorProducts.empty() && p.skus.size() >= 1; });
    ASSERT_TRUE(product) << "the catalogue has a product with a vendor line";
    const int id = product->id;
    // A copy, so its id can still be compared once the line has left the product.
    const auto removedLine = product->vendorProducts.front();
    // Selecting in the catalogue and selecting for editing are two steps: the first decides what
    // selectedProduct() shows, the second fills the edit with the product's values.
    bloc->catalogue().selectProductId(id);
    bloc->productEditing().selectProductToEdit(*product);
    bloc->productEditing().removeVendorProduct(removedLine);
    // A blank SKU message makes this an addition; the product is expected to have one SKU more
    // after the save.
    auto fresh = std::make_shared<products::ProductSku>();
    bloc->skuEditing().selectProductSku(fresh);
    // The barcode text is split at the comma and inner spaces are dropped: "555 1, 5552" becomes
    // "5551" and "5552". The price "3.10" becomes 310.
    ASSERT_TRUE(bloc->skuEditing().saveSkuItem(QStringLiteral("Tray"), QStringLiteral("7"), QStringLiteral("555 1, 5552"), QStringLiteral("3.10"), {}));
    bloc->productEditing().changeProductTitle(product->title + QStringLiteral(" (edited)"));
    ASSERT_TRUE(bloc->productEditing().validateProduct());
    // The removed line, the new SKU and the new title were all edited before this one upload.
    EXPECT_TRUE(await(bloc->productEditing().uploadProduct()));
    ASSERT_TRUE(waitUntil([&] {
        const auto hub = bloc->catalogue().selectedProduct().value();
        return hub && hub->title.endsWith(QStringLiteral("(edited)"));
    }));

    // The selected product and the map are watched separately, since one may be updated before the
    // other. product still holds the old SKUs, so 2 before means 3 are awaited.
    ASSERT_TRUE(waitUntil([&] {
        const auto* p = bloc->catalogue().uiProductsById().value()->find(id);
        return p && (*p)->skus.size() == product->skus.size() + 1;
    }));
    const auto& saved = *bloc->catalogue().uiProductsById().value()->at(id);
    // The new SKU's id is not known to the test, so it is found by its unit.
    const auto tray = std::find_if(saved.skus.begin(), saved.skus.end(), [](const auto& s) { return s->unit_of_measure() == "Tray"; });
    ASSERT_NE(tray, saved.skus.end());
    ASSERT_EQ((*tray)->barcodes_size(), 2);
    EXPECT_EQ((*tray)->barcodes(0), "5551");
    EXPECT_EQ((*tray)->price().value(), 310);
    for (const auto& line : saved.vendorProducts)
        EXPECT_NE(line.id, removedLine.id) << "the removed line left the product";

    // Archiving the new SKU.
    bool archived = await(bloc->skuEditing().deleteSkuItem(**tray));
    EXPECT_TRUE(archived);
    // Either outcome is accepted: the SKU is listed as inactive, or it is no longer listed and the
    // loop falls through to true.
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& s : bloc->catalogue().uiProductsById().value()->at(id)->skus)
            if (s->unit_of_measure() == "Tray")
                return !s->active();
        return true;
    }));
}

TEST_F(ProductsBlocIntegrationTest, OnlyAdministratorsMoveVendorLines)
{
    auto product = productWith([](const UIProduct& p) { return p.active && !p.vendorProducts.empty(); });
    ASSERT_TRUE(product);
    const auto line = product->vendorProducts.front();
    // The role changes after the administrator's data is loaded, so the same bloc now sends its
    // requests as a manager.
    signIn("manager");
    bloc->productEditing().selectProductToEdit(*product);
    // This changes the edit only; the refusal comes with the upload.
    bloc->productEditing().removeVendorProduct(line);
    EXPECT_FALSE(await(bloc->productEditing().uploadProduct())) << "the backend refuses a manager";
    // Read from the client's own vendor lines and not from the edit, which no longer has the line.
    const auto* kept = Ridozudo::instance().vendorProducts.value()->find(*line.id);
    ASSERT_TRUE(kept);
    EXPECT_EQ((*kept)->product_id().value(), product->id) << "the line stays on the product";
}

TEST_F(ProductsBlocIntegrationTest, FamiliesAreSavedAndArchived)
{
    bloc->familyEditing().newProductFamily();
    // A new family does not validate until its fields are filled in; the same call succeeds after
    // the three changes below.
    EXPECT_FALSE(bloc->familyEditing().validateProductFamily());
    bloc->familyEditing().changeProductFamilyName(QStringLiteral("Integration Snacks"));
    bloc->familyEditing().changeProductFamilyCode(QStringLiteral("INT-SN"));
    bloc->familyEditing().changeProductFamilyRoundAmount(QStringLiteral("6"));
    ASSERT_TRUE(bloc->familyEditing().validateProductFamily());
    EXPECT_TRUE(await(bloc->familyEditing().uploadProductFamily()));
    std::shared_ptr<UIProductFamily> saved;
    // The id must not be 0, so that a family without a saved id is not taken for the result. The
    // condition also stores the match for the checks that follow.
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& f : bloc->catalogue().currentProductFamilies().value())
            if (f->name == QStringLiteral("Integration Snacks") && f->id != 0)
                saved = f;
        return saved != nullptr;
    }));
    EXPECT_EQ(saved->roundAmount, 6);
    await(bloc->familyEditing().archiveProductFamily(saved->id));
    // Unlike the archived SKU above, the family has to stay in the list and turn inactive; if it
    // were missing, the wait would fail.
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& f : bloc->catalogue().currentProductFamilies().value())
            if (f->id == saved->id)
                return !f->active;
        return false;
    }));
}

TEST_F(ProductsBlocIntegrationTest, APrekitZoneRefusedForABadFactorReportsTheBackendsMessage)
{
    auto product = productWith([](const UIProduct& p) { return p.active && !p.skus.empty(); });
    ASSERT_TRUE(product);
    // The SKUs are held by pointer, so they are cloned before the factor is changed. Otherwise the
    // 0 would also land in the catalogue's product.
    auto broken = std::make_shared<UIProduct>(product->copyWithClonedSkus());
    broken->skus[0]->set_conversion_factor(0);
    bloc->prekitZones().addProductToEditKind({broken});
    // An empty result means the zone was saved; a set one carries the error text and the products
    // that caused it.
    const auto result = await(bloc->prekitZones().addNewKind(QStringLiteral("Integration Zone")));
    ASSERT_TRUE(result) << "the stand-in refuses a factor below 1";
    EXPECT_TRUE(result->errorText.contains(QStringLiteral("conversion factor"))) << result->errorText.toStdString();
    ASSERT_EQ(result->listProdError.size(), 1u);
    EXPECT_EQ(result->listProdError[0]->id, product->id);

    // A new clone with its factor untouched takes the place of the broken one, and the same zone
    // name is accepted this time.
    bloc->prekitZones().addProductToEditKind({std::make_shared<UIProduct>(product->copyWithClonedSkus())});
    EXPECT_FALSE(await(bloc->prekitZones().addNewKind(QStringLiteral("Integration Zone"))));
    ASSERT_TRUE(waitUntil([&] { return bloc->catalogue().productKinds().value().contains(QStringLiteral("Integration Zone")); }));
    // The sense is reversed here: removeKind() answers true on success, while addNewKind() answers
    // with nothing.
    EXPECT_TRUE(await(bloc->prekitZones().removeKind(QStringLiteral("Integration Zone"))));
}

TEST_F(ProductsBlocIntegrationTest, PlacementsLoadAndImagesAreAssigned)
{
    auto product = productWith([](const UIProduct& p) { return p.active && !p.skus.empty(); });
    ASSERT_TRUE(product);
    std::vector<int> skuIds;
    for (const auto& s : product->skus)
        skuIds.push_back(s->id());
    // Both loads are awaited before their results are read, since the two values are optional and
    // are dereferenced below.
    await(bloc->placements().loadInventoryPlacementsProducts(skuIds));
    await(bloc->placements().loadInventoryProducts(skuIds));
    ASSERT_TRUE(bloc->placements().uiInventoryPlacementsProducts().value());
    ASSERT_TRUE(bloc->placements().uiInventoryProducts().value());
    // A row without a product counts as id 0 and so fails the comparison instead of being
    // dereferenced.
    for (const auto& row : *bloc->placements().uiInventoryPlacementsProducts().value())
        EXPECT_EQ(row.product ? row.product->id : 0, product->id);

    const auto images = Ridozudo::instance().productImages.value();
    ASSERT_TRUE(images && !images->empty());
    // The message is copied, so the comparison below does not depend on the client's image list
    // staying as it is. back() needs the list to be non-empty, as just checked.
    const auto image = *images->values().back();
    EXPECT_TRUE(await(bloc->productEditing().setImageForProduct(product->id, image)));
    ASSERT_TRUE(waitUntil([&] {
        const auto& p = bloc->catalogue().uiProductsById().value()->at(product->id);
        return p->image && p->image->id() == image.id();
    }));
}

TEST_F(ProductsBlocIntegrationTest, AFailedSaveKeepsTheEditAndArchivingComesBack)
{
    auto product = productWith([](const UIProduct& p) { return p.active && !p.skus.empty(); });
    ASSERT_TRUE(product);
    const int id = product->id;
    // Copied before the edit, because the catalogue is later compared with both the old title and
    // the renamed one.
    const QString title = product->title;
    bloc->catalogue().selectProductId(id);
    bloc->productEditing().selectProductToEdit(*product);
    bloc->productEditing().changeProductTitle(title + QStringLiteral(" renamed"));
    ASSERT_TRUE(bloc->productEditing().validateProduct());

    // The backend is down once: nothing changes but the edit is kept for the next try.
    server().failMethod("/products.ProductsService/UpsertProducts", grpc::StatusCode::UNAVAILABLE, "backend down", 1);
    // The failure is set for a single call, so this upload uses it up and the next one reaches the
    // backend.
    EXPECT_FALSE(await(bloc->productEditing().uploadProduct()));
    EXPECT_EQ(bloc->catalogue().selectedProduct().value()->title, title) << "the hub keeps the saved title";
    // Catalogue and edit differ at this point: the first shows the saved title, the second the one
    // that was typed.
    EXPECT_EQ(bloc->productEditing().editedProduct().value()->title, title + QStringLiteral(" renamed"));
    // Uploaded again without selecting, typing or validating anew, so it succeeds only if the edit
    // survived the failure.
    EXPECT_TRUE(await(bloc->productEditing().uploadProduct()));
    ASSERT_TRUE(waitUntil([&] { return bloc->catalogue().uiProductsById().value()->at(id)->title == title + QStringLiteral(" renamed"); }));

    // Archived, then brought back from the archive.
    EXPECT_TRUE(await(bloc->productEditing().archiveProduct(id)));
    // An archived product stays in the map, so at(id) still finds it and only the active flag
    // changes.
    ASSERT_TRUE(waitUntil([&] { return !bloc->catalogue().uiProductsById().value()->at(id)->active; }));
    // Bringing back takes the whole product where archiving takes an id, so the archived state is
    // read from the catalogue just before.
    EXPECT_TRUE(await(bloc->productEditing().unArchiveProduct(*bloc->catalogue().uiProductsById().value()->at(id))));
    ASSERT_TRUE(waitUntil([&] { return bloc->catalogue().uiProductsById().value()->at(id)->active; }));
}

TEST_F(ProductsBlocIntegrationTest, APrekitZoneIsRenamedOnEveryProductThatHasIt)
{
    UIProductList two;
    for (const auto& p : bloc->catalogue().uiProducts().value())
        if (p->active && !p->skus.empty() && two.size() < 2) {
            // One factor below 1 makes the backend refuse the zone, so the whole product is passed
            // over: factors 1 and 12 qualify, 0 and 12 do not.
            bool goodFactors = true;
            for (const auto& s : p->skus)
                goodFactors = goodFactors && s->conversion_factor() >= 1;
            if (goodFactors)
                two.push_back(std::make_shared<UIProduct>(p->copyWithClonedSkus()));
        }
    // A rename that reached only the first product would go unnoticed with fewer than two.
    ASSERT_EQ(two.size(), 2u);
    bloc->prekitZones().addProductToEditKind(two);
    EXPECT_FALSE(await(bloc->prekitZones().addNewKind(QStringLiteral("Old Zone"))));
    ASSERT_TRUE(waitUntil([&] { return bloc->catalogue().productKinds().value().contains(QStringLiteral("Old Zone")); }));

    EXPECT_FALSE(await(bloc->prekitZones().renameKide(QStringLiteral("Old Zone"), QStringLiteral("New Zone"))));
    // Both conditions are tested on one reading of the list, so a moment at which both names are
    // present does not end the wait.
    ASSERT_TRUE(waitUntil([&] {
        const auto kinds = bloc->catalogue().productKinds().value();
        return kinds.contains(QStringLiteral("New Zone")) && !kinds.contains(QStringLiteral("Old Zone"));
    }));
    // The clones in two were made before the zone existed, so they serve only for their ids; the
    // kind is read from the catalogue.
    for (const auto& p : two)
        EXPECT_EQ(bloc->catalogue().uiProductsById().value()->at(p->id)->kind, QStringLiteral("New Zone"));
}

} // namespace OLP_TEST_FILE
