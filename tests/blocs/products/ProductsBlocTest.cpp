// The products bloc on a fake backend: the shared catalogue, editing and saving, SKUs,
// families, prekit zones and the placement rows.
#include <gtest/gtest.h>

#include "blocs/products/PrekitZonesState.h"
#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductEditingState.h"
#include "blocs/products/ProductFamilyEditingState.h"
#include "blocs/products/ProductPlacementsState.h"
#include "blocs/products/ProductSkuEditingState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"
#include "pages/feeds/BlocPickerFeeds.h"
#include "support/ProductsFixtures.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Runs a real ProductsBloc against FakeProductsBackend. A test pushes message maps into the fake's
// streams, calls one of the bloc's editing states, then reads back both what the bloc publishes
// and what the fake recorded. The catalogue is the state the others depend on: edits start from a
// product taken out of it, and a successful save shows up in it again. The fake answers saves at
// once, so a callback has run by the next line; placement loads instead stay pending until the
// test resolves them. Most tests call giveCatalogue() first, because selecting, editing and
// checking for duplicates need its two products.
class ProductsBlocTest : public ::testing::Test {
protected:
    TestPlatformScope platformScope;
    FakeProductsBackend fake;
    std::shared_ptr<ProductsBloc> bloc;
    // Members are destroyed in reverse order: the subscriptions go first, then the bloc, then the
    // fake whose backend the bloc was built from. A new member that listens to the bloc belongs
    // below it.
    rx::SubscriptionBag subs;

    void SetUp() override { bloc = std::make_shared<ProductsBloc>(fake.backend()); }

    // Gives two products of family 5: Cola (id 1, SKUs 10 and 11) and Chips (id 2, SKU 20).
    // Vendors are left out on purpose, and the tests that need them add them. Calling it again
    // pushes the same content as a new catalogue.
    void giveCatalogue()
    {
        fake.products.add(idMapOf<products::Product>(
            {productMessage(1, "C-1", "Cola", 5, 0, {skuMessage(10, "Each", 1, {"111"}), skuMessage(11, "Case", 12, {"222"})}),
             productMessage(2, "X-1", "Chips", 5, 0, {skuMessage(20, "Each", 1)})}));
        fake.families.add(idMapOf<products::ProductFamily>({familyMessage(5, "Snacks", "SN")}));
        fake.images.add(idMapOf<products::ProductImage>({}));
    }
};

TEST_F(ProductsBlocTest, TheCatalogueAppearsWithoutVendorsAndIsBuiltOncePerChange)
{
    int builds = 0;
    // Listening starts before any list has arrived, so an emission per list would count 3 after
    // giveCatalogue(). The expected 1 means nothing is published from a half-loaded catalogue.
    subs += bloc->catalogue().uiProductsById().listen([&builds](const UIProductsById&) { ++builds; });
    giveCatalogue();
    ASSERT_TRUE(bloc->catalogue().uiProducts().hasValue()) << "vendors never loaded count as empty";
    EXPECT_EQ(bloc->catalogue().uiProducts().value().size(), 2u);
    // SKU 11 is Cola's case, so this map leads from any of a product's SKUs to the product that
    // holds it.
    EXPECT_EQ(bloc->catalogue().uiProductsBySkuId().value()->at(11)->title, QStringLiteral("Cola"));
    EXPECT_EQ(builds, 1);

    // Every reader shares the one build.
    int bySkuSeen = 0;
    // A late listener gets the current value at once, which makes bySkuSeen 1 here. The vendors
    // below bring it to 2, while builds goes from 1 to 2.
    subs += bloc->catalogue().uiProductsBySkuId().listen([&bySkuSeen](const UIProductsBySkuIdMap&) { ++bySkuSeen; });
    subs += bloc->catalogue().uiProducts().listen([](const UIProductList&) {});
    fake.vendors.add(idMapOf<vendors::Vendor>({vendorMessage(3, "Pepsi")}));
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(bySkuSeen, 2);
    EXPECT_EQ(bloc->catalogue().currentProductFamilies().value().size(), 1u);
}

TEST_F(ProductsBlocTest, SelectedProductFollowsTheCatalogue)
{
    giveCatalogue();
    // The selection is kept as an id and looked up in each new catalogue, so the product object
    // can be replaced without selecting again.
    bloc->catalogue().selectProductId(2);
    ASSERT_TRUE(bloc->catalogue().selectedProduct().value());
    EXPECT_EQ(bloc->catalogue().selectedProduct().value()->title, QStringLiteral("Chips"));
    fake.products.add(idMapOf<products::Product>({productMessage(2, "X-1", "Chips Large", 5)}));
    EXPECT_EQ(bloc->catalogue().selectedProduct().value()->title, QStringLiteral("Chips Large"));
}

TEST_F(ProductsBlocTest, AddProductStartsWithOneEachSkuAndSavesANewProduct)
{
    giveCatalogue();
    // Something must be selected first; otherwise the check below that addProduct() clears the
    // selection would hold without it doing anything.
    bloc->catalogue().selectProductId(1);
    bloc->productEditing().addProduct();
    // This pointer is held through all the edits below. The price and sequence number checks read
    // through it, so they count on the setters changing this object in place.
    auto edited = bloc->productEditing().editedProduct().value();
    ASSERT_EQ(edited->skus.size(), 1u);
    EXPECT_EQ(edited->skus[0]->unit_of_measure(), "Each");
    EXPECT_EQ(edited->skus[0]->conversion_factor(), 1);
    EXPECT_TRUE(edited->active);
    EXPECT_FALSE(bloc->catalogue().selectedProduct().value()) << "no product selected while creating";

    EXPECT_FALSE(bloc->productEditing().validateProduct());
    // The list is compared whole and in order: title first, then family. The code, not entered
    // yet, is no error.
    EXPECT_EQ(*bloc->productEditing().productErrors().value(), (ProductErrorList{ProductErrors::wrongTitle, ProductErrors::noFamily}));
    bloc->productEditing().changeProductTitle(QStringLiteral("Water"));
    EXPECT_FALSE(bloc->productEditing().productErrors().value()) << "an edit clears the errors";
    // "C-1" is already Cola's code, so with title and family now given the duplicate code is the
    // one error left. "W-1" below is free.
    bloc->productEditing().changeProductCode(QStringLiteral("C-1"));
    bloc->productEditing().changeProductFamily(familyMessage(5, "Snacks", "SN"));
    EXPECT_FALSE(bloc->productEditing().validateProduct());
    EXPECT_EQ(*bloc->productEditing().productErrors().value(), ProductErrorList{ProductErrors::wrongCode});
    bloc->productEditing().changeProductCode(QStringLiteral("W-1"));
    // Prices are typed in whole units and kept in cents: "1.25" becomes 125. The "1.2x" after it
    // is refused as a whole, not read as 1.2.
    bloc->productEditing().changeProductPrice(QStringLiteral("1.25"));
    bloc->productEditing().changeProductPrice(QStringLiteral("1.2x"));
    EXPECT_EQ(edited->price, 125) << "a text that is not a number leaves the price";
    bloc->productEditing().changeSequenceNumber(QStringLiteral("7a"));
    // No number was set before, so this shows that "7a" is not read as 7, not whether a bad text
    // would clear an earlier number.
    EXPECT_EQ(edited->sequenceNumber, std::nullopt);
    ASSERT_TRUE(bloc->productEditing().validateProduct());

    bool saved = false;
    bloc->productEditing().uploadProduct().then([&saved](bool ok) { saved = ok; });
    EXPECT_TRUE(saved);
    ASSERT_EQ(fake.productUpserts.size(), 1u);
    // The first index is the save call, the second the product within that call.
    EXPECT_EQ(fake.productUpserts[0][0].title(), "Water");
    EXPECT_EQ(fake.productUpserts[0][0].price(), 125);
    // The second thing recorded per call is whether the backend may show its errors itself. The
    // editing page asks for that; the prekit zones save does not.
    EXPECT_TRUE(fake.productUpsertShowsErrors[0]);
    EXPECT_TRUE(fake.vendorLineUpserts.empty()) << "no vendor line changed";
}

TEST_F(ProductsBlocTest, TheHubProductTakesTheEditOnlyAfterASuccessfulSave)
{
    giveCatalogue();
    bloc->catalogue().selectProductId(1);
    auto selected = bloc->catalogue().selectedProduct().value();
    // The state takes its own copy of the product, so the catalogue's object that every reader
    // shares stays as it was during the edit.
    bloc->productEditing().selectProductToEdit(*selected);
    bloc->productEditing().changeProductTitle(QStringLiteral("Cola Zero"));
    EXPECT_EQ(selected->title, QStringLiteral("Cola")) << "the copy is edited, not the catalogue's product";
    // The SKUs are held by pointer, so copying only the product would still share them, and an
    // edited SKU would change the catalogue before any save.
    EXPECT_NE(bloc->productEditing().editedProduct().value()->skus[0].get(), selected->skus[0].get()) << "the SKUs are copies";

    // The answer stays in force until it is set again, so it covers every product save up to the
    // next assignment.
    fake.productAnswer = UpsertResponse<std::vector<products::Product>>::failed(QStringLiteral("down"));
    // Starts as true so that false can only come from the callback.
    bool result = true;
    bloc->productEditing().uploadProduct().then([&result](bool ok) { result = ok; });
    EXPECT_FALSE(result);
    EXPECT_EQ(bloc->catalogue().selectedProduct().value()->title, QStringLiteral("Cola")) << "a failed save leaves the hub's product";
    EXPECT_EQ(bloc->productEditing().editedProduct().value()->title, QStringLiteral("Cola Zero")) << "the edit is kept for another try";

    fake.productAnswer = UpsertResponse<std::vector<products::Product>>::ok();
    // The same edit is sent again without being re-entered, which works because the failed try
    // kept it.
    bloc->productEditing().uploadProduct().then([&result](bool ok) { result = ok; });
    EXPECT_TRUE(result);
    // The test pushes no new product list after the save, yet the selected product has the new
    // title.
    EXPECT_EQ(bloc->catalogue().selectedProduct().value()->title, QStringLiteral("Cola Zero"));
}

TEST_F(ProductsBlocTest, ASaveSendsOnlyTheVendorLinesWhoseAssignmentChanged)
{
    giveCatalogue();
    fake.vendors.add(idMapOf<vendors::Vendor>({vendorMessage(3, "Pepsi"), vendorMessage(4, "Coke")}));
    fake.vendorLines.add(idMapOf<vendors::Product>({vendorLineMessage(1, 3, "A", "VA", 1), vendorLineMessage(2, 4, "B", "VB", 1),
                                                    vendorLineMessage(3, 3, "Other", "VO", 2)}));
    const auto cola = bloc->catalogue().uiProductsById().value()->at(1);
    ASSERT_EQ(cola->vendorProducts.size(), 2u);
    bloc->productEditing().selectProductToEdit(*cola);
    bloc->productEditing().removeVendorProduct(cola->vendorProducts[1]);
    bool ok = false;
    bloc->productEditing().uploadProduct().then([&ok](bool r) { ok = r; });
    EXPECT_TRUE(ok);
    ASSERT_EQ(fake.vendorLineUpserts.size(), 1u);
    ASSERT_EQ(fake.vendorLineUpserts[0].size(), 1u) << "A and the other product's line are not sent";
    EXPECT_EQ(fake.vendorLineUpserts[0][0].id(), 2);
    // Removing a line does not delete it at the vendor. It is sent with its product id left unset,
    // which ends the assignment.
    EXPECT_FALSE(fake.vendorLineUpserts[0][0].has_product_id());

    // One line per vendor: a line of a vendor the product has replaces it.
    auto replacement = cola->vendorProducts[0];
    replacement.id = 9;
    bloc->productEditing().addVendorProduct(replacement);
    EXPECT_EQ(bloc->productEditing().editedProduct().value()->vendorProducts.size(), 1u);
    EXPECT_EQ(bloc->productEditing().editedProduct().value()->vendorProducts[0].id, 9);
}

TEST_F(ProductsBlocTest, SkuSaveWritesIntoTheEditedProduct)
{
    giveCatalogue();
    bloc->productEditing().selectProductToEdit(*bloc->catalogue().uiProductsById().value()->at(1));
    // A message that is not in the edited product's list. That is what makes a save add it,
    // whereas a SKU taken from the list is changed where it stands.
    auto fresh = std::make_shared<products::ProductSku>();
    bloc->skuEditing().selectProductSku(fresh);
    // The arguments are unit, conversion factor, barcodes, price and the default uses. Factor 12
    // is already taken by Cola's case, and two SKUs of a product may not share a factor.
    EXPECT_FALSE(bloc->skuEditing().saveSkuItem(QStringLiteral("Tray"), QStringLiteral("12"), QString(), QString(), {}));
    EXPECT_EQ(*bloc->skuEditing().productSkuErrors().value(), ProductSkuErrorList{ProductSkuErrors::wrongConversionFactor});
    EXPECT_EQ(bloc->productEditing().editedProduct().value()->skus.size(), 2u) << "a refused SKU is not added";
    // With the free factor 6 the SKU is accepted. Barcodes are split at commas and lose their
    // spaces, so "9 9, 8" starts with "99"; the price "4.5" becomes 450 cents.
    EXPECT_TRUE(bloc->skuEditing().saveSkuItem(QStringLiteral("Tray"), QStringLiteral("6"), QStringLiteral("9 9, 8"), QStringLiteral("4.5"),
                                  {QStringLiteral("delivery")}));
    const auto edited = bloc->productEditing().editedProduct().value();
    ASSERT_EQ(edited->skus.size(), 3u);
    EXPECT_EQ(edited->skus[2]->barcodes(0), "99");
    EXPECT_EQ(edited->skus[2]->price().value(), 450);
    EXPECT_TRUE(edited->skus[2]->default_for_delivery());

    // An existing SKU is the list's own message: saved in place, not added twice.
    bloc->skuEditing().selectProductSku(edited->skus[1]);
    // The case keeps its own factor 12 and is accepted: the duplicate check must leave out the SKU
    // being saved, or no existing SKU could be saved unchanged.
    EXPECT_TRUE(bloc->skuEditing().saveSkuItem(QStringLiteral("Case"), QStringLiteral("12"), QString(), QString(), {}));
    EXPECT_EQ(bloc->productEditing().editedProduct().value()->skus.size(), 3u);

    bool archived = false;
    // Archiving goes to the backend and then reloads the products, but leaves the edited product's
    // list alone. Taking the SKU out of that list is the separate call below, which brings it from
    // 3 to 2.
    bloc->skuEditing().deleteSkuItem(*edited->skus[1]).then([&archived](bool ok) { archived = ok; });
    EXPECT_TRUE(archived);
    EXPECT_EQ(fake.archivedSkus, std::vector<int>{11});
    EXPECT_EQ(fake.productReloads, 1);
    bloc->skuEditing().removeSkuFromEditedProduct(*edited->skus[1]);
    EXPECT_EQ(bloc->productEditing().editedProduct().value()->skus.size(), 2u);
    fake.skuArchiveTaken = false;
    // archived is still true from the first call, so the false below must come from this refusal.
    bloc->skuEditing().deleteSkuItem(*edited->skus[0]).then([&archived](bool ok) { archived = ok; });
    EXPECT_FALSE(archived);
    EXPECT_EQ(fake.productReloads, 1) << "no reload after a refusal";
}

TEST_F(ProductsBlocTest, FamiliesEditValidateAndSave)
{
    giveCatalogue();
    bloc->familyEditing().newProductFamily();
    EXPECT_FALSE(bloc->familyEditing().validateProductFamily());
    // The two errors are for the empty name and the empty code. Unlike the product errors, which
    // are absent when there are none, this is a plain list that becomes empty.
    EXPECT_EQ(bloc->familyEditing().productFamilyErrors().value().size(), 2u);
    bloc->familyEditing().changeProductFamilyName(QStringLiteral("Drinks"));
    // One edit clears the whole list, although the code is still empty; only the next validation
    // would bring that error back.
    EXPECT_TRUE(bloc->familyEditing().productFamilyErrors().value().empty());
    bloc->familyEditing().changeProductFamilyCode(QStringLiteral("DR"));
    bloc->familyEditing().changeProductFamilyRoundAmount(QStringLiteral("12"));
    // The text "12" is kept as a number and travels in the saved message as an optional value.
    EXPECT_EQ(bloc->familyEditing().editedProductFamily().value()->roundAmount, 12);
    ASSERT_TRUE(bloc->familyEditing().validateProductFamily());
    bool ok = false;
    bloc->familyEditing().uploadProductFamily().then([&ok](bool r) { ok = r; });
    EXPECT_TRUE(ok);
    ASSERT_EQ(fake.familyUpserts.size(), 1u);
    EXPECT_EQ(fake.familyUpserts[0][0].round_amount().value(), 12);
    const auto families = bloc->catalogue().currentProductFamilies().value();
    ASSERT_EQ(families.size(), 2u);
    EXPECT_EQ(families.back()->name, QStringLiteral("Drinks")) << "the saved family at the end";

    // Makes the fake refuse family saves from here on.
    fake.familyTaken = false;
    bloc->familyEditing().uploadProductFamily().then([&ok](bool r) { ok = r; });
    EXPECT_FALSE(ok);
    EXPECT_EQ(bloc->catalogue().currentProductFamilies().value().size(), 2u) << "a failed save publishes nothing";
}

TEST_F(ProductsBlocTest, PrekitZonesChangeOnlyActiveProductsAndReportTheBackendsMessage)
{
    giveCatalogue();
    // Copies, so that setting the kind or the active flag here does not reach the catalogue's own
    // products.
    auto active = std::make_shared<UIProduct>(*bloc->catalogue().uiProductsById().value()->at(1));
    auto archived = std::make_shared<UIProduct>(*bloc->catalogue().uiProductsById().value()->at(2));
    archived->active = false;
    // A factor of 0 breaks the rule that the backend's message below names, which makes this the
    // product to be reported.
    archived->skus[0]->set_conversion_factor(0);
    bloc->prekitZones().addProductToEditKind({archived, active});
    fake.productAnswer = UpsertResponse<std::vector<products::Product>>::failed(
        QStringLiteral("gRPC Error (code: 3, codeName: INVALID_ARGUMENT, message: conversion factor below 1, details: [], rawResponse: null)"));
    // Empty until the callback delivers an error, so the assertion on it below also proves that
    // the callback ran.
    std::optional<PrekitZoneErro> result;
    bloc->prekitZones().addNewKind(QStringLiteral("Cooler")).then([&result](const std::optional<PrekitZoneErro>& r) { result = r; });
    ASSERT_EQ(fake.productUpserts.size(), 1u);
    ASSERT_EQ(fake.productUpserts[0].size(), 1u) << "only the active product";
    EXPECT_EQ(fake.productUpserts[0][0].kind(), "Cooler");
    EXPECT_FALSE(fake.productUpsertShowsErrors[0]);
    ASSERT_TRUE(result);
    // The text is what stands between "message: " and "details:" in the backend's error, so the
    // comma and space before "details" stay at its end.
    EXPECT_EQ(result->errorText, QStringLiteral("conversion factor below 1, "));
    ASSERT_EQ(result->listProdError.size(), 1u);
    // Product 2 is reported although it was not sent: the faulty products are looked for among all
    // the chosen ones, not just those in the save.
    EXPECT_EQ(result->listProdError[0]->id, 2);
    EXPECT_EQ(active->kind, QString()) << "the shared product is not changed before the backend took it";
}

TEST_F(ProductsBlocTest, PlacementRowsFollowTheLatestLoadAndInventorySaves)
{
    giveCatalogue();
    // Keyed by SKU location id, the same 40 that the placements below carry; that is how a row
    // finds its place.
    auto poses = std::make_shared<OrderedMap<int, std::shared_ptr<UIPos>>>();
    auto pos = std::make_shared<UIPos>();
    pos->skuLocationId = 40;
    pos->code = QStringLiteral("VM-4");
    pos->posType = PosType::vending;
    poses->insert(40, pos);
    bloc->inPosesBySkuLocationId(poses);
    // Two levels of optional: the outer one tells whether the listener was called at all, the
    // inner one whether there are rows or a load is still running.
    std::optional<std::optional<SortedPlacementProducts>> sorted;
    subs += bloc->placements().sortedPlacementProducts().listen([&sorted](const std::optional<SortedPlacementProducts>& s) { sorted = s; });

    (void)bloc->placements().loadInventoryPlacementsProducts({10, 11});
    (void)bloc->placements().loadInventoryPlacementsProducts({20});
    // Each load leaves its own pending answer in the fake, in call order, so the test can let the
    // newer one finish first.
    ASSERT_EQ(fake.placementAnswers.size(), 2u);
    ASSERT_TRUE(sorted);
    EXPECT_FALSE(*sorted) << "no rows while loading";
    products::Placement chipsAt40;
    chipsAt40.set_sku_id(20);
    chipsAt40.set_sku_location_id(40);
    chipsAt40.set_ident("B2");
    chipsAt40.set_par(3);
    fake.placementAnswers[1].resolve(std::vector<products::Placement>{chipsAt40});
    // Same location, position and par as the Chips placement, with only the SKU changed, so if the
    // late answer were taken the row would show Cola's SKU 10 instead of 20.
    products::Placement colaAt40 = chipsAt40;
    colaAt40.set_sku_id(10);
    fake.placementAnswers[0].resolve(std::vector<products::Placement>{colaAt40});
    ASSERT_TRUE(*sorted);
    ASSERT_EQ((*sorted)->rows.size(), 1u);
    EXPECT_EQ((*sorted)->rows[0].skuId, 20) << "the answer to the older load is dropped";
    EXPECT_EQ((*sorted)->rows[0].product->title, QStringLiteral("Chips"));

    // The saved line names the position, SKU and location of the row on show. Its par goes from 3
    // to 9 without another load.
    locations::InventoryV2 line;
    line.set_position("B2");
    line.set_sku_id(20);
    line.set_par(9);
    bloc->placements().changeProductInventory(40, {line});
    EXPECT_EQ((*sorted)->rows[0].par, 9);
}

TEST_F(ProductsBlocTest, ThePickerFeedFiltersAndEditsThroughTheBloc)
{
    giveCatalogue();
    auto feed = productsPickerFeed(*bloc);
    std::optional<UIProductList> seen;
    subs += feed.pickerUiProducts.listen([&seen](const UIProductList& l) { seen = l; });
    EXPECT_FALSE(seen) << "nothing until the chosen vendors have a value";
    // A null vendor means no vendor filter. The call is still needed, since the feed waits for a
    // first choice before it publishes.
    feed.changeProductVendorSelect(nullptr);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->size(), 2u);
    // The term is compared without regard to case and also with the product code: "x-1" finds code
    // "X-1", which is not in the title "Chips".
    feed.changeProductsSearchTerm(QStringLiteral("x-1"));
    ASSERT_EQ(seen->size(), 1u);
    EXPECT_EQ((*seen)[0]->title, QStringLiteral("Chips"));

    // A picker's own offer: the same answers without what it never offers, each product
    // tested once per catalogue.
    ASSERT_TRUE(feed.offeredUiProducts);
    int tested = 0;
    std::optional<UIProductList> offered;
    // The predicate's result is kept per product until the catalogue changes. Only the text search
    // runs again on each keystroke, so the predicate must depend on nothing but the product.
    subs += feed.offeredUiProducts([&tested](const UIProduct& p) {
                    ++tested;
                    return p.title != QStringLiteral("Chips");
                })
                .listen([&offered](const UIProductList& l) { offered = l; });
    ASSERT_TRUE(offered);
    EXPECT_TRUE(offered->empty()) << "\"x-1\" finds only Chips, which is not offered";
    // "c" also occurs in "Chips", so the count of 1 shows that the offer still applies there. The
    // empty term at the end checks that the list widens again.
    for (const char* term : {"", "c", "co", ""}) {
        feed.changeProductsSearchTerm(QString::fromUtf8(term));
        ASSERT_EQ(offered->size(), 1u) << term;
        EXPECT_EQ((*offered)[0]->title, QStringLiteral("Cola"));
    }
    EXPECT_EQ(tested, 2) << "once per product, not per keystroke";
    giveCatalogue();
    const int afterNewCatalogue = tested;
    // Only "more than 2" is checked, because giveCatalogue() pushes three lists one after another
    // and each may cause a rebuild. The exact count is not part of the rule.
    EXPECT_GT(afterNewCatalogue, 2) << "a new catalogue is tested again";
    for (const char* term : {"c", "co", ""})
        feed.changeProductsSearchTerm(QString::fromUtf8(term));
    EXPECT_EQ(tested, afterNewCatalogue) << "and then not again per keystroke";

    // Opens a product for editing, so that editingProduct() below has one to return.
    bloc->productEditing().addProduct();
    auto product = feed.editingProduct();
    ASSERT_TRUE(product);
    product->kind = QStringLiteral("Cooler");
    feed.changeEditingProduct(product);
    EXPECT_EQ(bloc->productEditing().editedProduct().value()->kind, QStringLiteral("Cooler"));

    bool assigned = false;
    products::ProductImage image;
    image.set_id(77);
    // The product id is passed in, so the image goes to product 2 even though a new, unsaved
    // product is being edited.
    bloc->productEditing().setImageForProduct(2, image).then([&assigned](bool ok) { assigned = ok; });
    EXPECT_TRUE(assigned);
    ASSERT_EQ(fake.imageAssignments.size(), 1u);
    // The recorded pair is product id, then image id.
    EXPECT_EQ(fake.imageAssignments[0], std::make_pair(2, 77)) << "the page's product, whatever is selected";
}

} // namespace OLP_TEST_FILE
