/*
 * Builds the products helpers and ties them together through small backend structs of streams and
 * calls. The application's client fills one ProductsBackend, and the constructor deals its parts
 * out to the helpers. Cache data flows into the catalogue helper and on to others as derived
 * streams, while changes travel back through closures that hold the target helper. Later helpers
 * read from ones made earlier, so the construction order matters.
 */
#include "blocs/products/ProductsBloc.h"

#include "blocs/products/AddToMarketsState.h"
#include "blocs/products/PlacementChangesState.h"
#include "blocs/products/PrekitZonesState.h"
#include "blocs/products/ProductCatalogueState.h"
#include "blocs/products/ProductEditingState.h"
#include "blocs/products/ProductFamilyEditingState.h"
#include "blocs/products/ProductMergeState.h"
#include "blocs/products/ProductPickersState.h"
#include "blocs/products/ProductPlacementsState.h"
#include "blocs/products/ProductSkuEditingState.h"
#include "clients/Ridozudo.h"
#include "models/UIProduct.h"

namespace olp {

// The caches are copied as streams now, whereas the calls look the client up again when they run,
// so the closures capture nothing.
ProductsBackend ProductsBackend::ridozudo()
{
    Ridozudo& r = Ridozudo::instance();
    ProductsBackend b;
    b.products = r.products;
    b.productFamilies = r.productFamilies;
    b.productImages = r.productImages;
    b.vendorProducts = r.vendorProducts;
    b.vendors = r.vendors;
    b.upsertProducts = [](const std::vector<products::Product>& list, bool showErrorMsg) {
        return Ridozudo::instance().upsertProducts(list, showErrorMsg);
    };
    b.upsertVendorProductsByProduct = [](const std::vector<vendors::Product>& lines) {
        return Ridozudo::instance().upsertVendorProductsByProduct(lines);
    };
    b.archiveProducts = [](const std::vector<int>& ids) { return Ridozudo::instance().archiveProducts(ids); };
    b.archiveProductSku = [](int skuId) { return Ridozudo::instance().archiveProductSku(skuId); };
    b.loadProducts = []() { return Ridozudo::instance().loadProducts(); };
    b.upsertProductFamilies = [](const std::vector<products::ProductFamily>& families) {
        return Ridozudo::instance().upsertProductFamilies(families);
    };
    b.archiveProductFamilys = [](const std::vector<int>& ids) { return Ridozudo::instance().archiveProductFamilys(ids); };
    b.loadProductsFamilies = []() { return Ridozudo::instance().loadProductsFamilies(); };
    // The client takes this pair as a map keyed by field name: product 7 with image 42 becomes
    // product_id 7, image_id 42. Swapping the two ints would still compile, so keep the order of
    // the parameters.
    b.assignImageForProduct = [](int productId, int imageId) {
        OrderedMap<QString, int> ids;
        ids.insert(QStringLiteral("product_id"), productId);
        ids.insert(QStringLiteral("image_id"), imageId);
        return Ridozudo::instance().assignImageForProduct(ids);
    };
    b.changePrekitZone = [](const products::ReplaceProductKindRequest& request) {
        return Ridozudo::instance().changePrekitZone(request);
    };
    b.loadInventoryPlacementsProducts = [](const std::vector<int>& skuIds) {
        return Ridozudo::instance().loadInventoryPlacementsProducts(skuIds);
    };
    b.loadInventoryProducts = [](const std::vector<int>& skuIds) { return Ridozudo::instance().loadInventoryProducts(skuIds); };
    b.changeInventoryPrice = [](const products::ProductPriceChangeRequest& request) {
        return Ridozudo::instance().changeInventoryPrice(request);
    };
    b.changeInventoryProduct = [](const products::GlobalProductChangeRequest& request) {
        return Ridozudo::instance().changeInventoryProduct(request);
    };
    b.globalProductAdd = [](const products::GlobalProductAddRequest& request) { return Ridozudo::instance().globalProductAdd(request); };
    b.mergeCandidates = r.mergeCandidates;
    // The surviving product's id goes first and the duplicates follow.
    b.mergeProducts = [](int target, const std::vector<int>& duplicates) {
        return Ridozudo::instance().upsertMergeCandidates(target, duplicates);
    };
    return b;
}

ProductsBloc::ProductsBloc(ProductsBackend backend)
{
    // The catalogue comes first because the pickers and several later backends take streams from
    // it. This braced list fills the struct by position, so it must follow the order of the fields
    // there.
    catalogue_ = std::make_shared<ProductCatalogueState>(ProductCatalogueBackend{
        backend.products, backend.productFamilies, backend.productImages, backend.vendorProducts, backend.vendors});

    ProductPickersBackend pickers;
    pickers.uiProducts = catalogue_->uiProducts();
    pickers.currentProductFamilies = catalogue_->currentProductFamilies();
    pickers.productKinds = catalogue_->productKinds();
    pickers.vendorProductsByVendorTitle = catalogue_->vendorProductsByVendorTitle();
    pickers.productImages = catalogue_->productImagesById();
    pickers_ = std::make_shared<ProductPickersState>(std::move(pickers));

    ProductEditingBackend editing;
    // Calls are copied out of backend rather than moved, as some serve several helpers:
    // upsertProducts is used again for the prekit zones, loadProducts for the SKUs and the
    // placement changes.
    editing.upsertProducts = backend.upsertProducts;
    editing.upsertVendorProductsByProduct = backend.upsertVendorProductsByProduct;
    editing.archiveProducts = backend.archiveProducts;
    editing.assignImageForProduct = backend.assignImageForProduct;
    editing.loadProducts = backend.loadProducts;
    editing.products = catalogue_->productsById();
    editing.vendorProductsByVendorId = catalogue_->vendorProductsByVendorId();
    editing.selectedProduct = catalogue_->selectedProduct();
    // Captures the catalogue's shared pointer and not this, so the call still works if the editor,
    // kept by a pending answer, outlives the bloc.
    editing.showSelectedProduct = [catalogue = catalogue_](const std::shared_ptr<UIProduct>& product) { catalogue->showSelectedProduct(product); };
    productEditing_ = std::make_shared<ProductEditingState>(std::move(editing));

    ProductSkuEditingBackend sku;
    sku.archiveProductSku = backend.archiveProductSku;
    sku.loadProducts = backend.loadProducts;
    // Both ends lead to the product editor: the SKU helper reads the product from this stream and
    // returns it through the call below, so productEditing_ must exist by now.
    sku.editedProduct = productEditing_->editedProduct();
    sku.changeEditedProduct = [editing = productEditing_](const std::shared_ptr<UIProduct>& product) { editing->changeEditedProduct(product); };
    skuEditing_ = std::make_shared<ProductSkuEditingState>(std::move(sku));

    ProductFamilyEditingBackend family;
    family.upsertProductFamilies = backend.upsertProductFamilies;
    family.archiveProductFamilys = backend.archiveProductFamilys;
    family.loadProductsFamilies = backend.loadProductsFamilies;
    family.currentProductFamilies = catalogue_->currentProductFamilies();
    family.showProductFamilies = [catalogue = catalogue_](const UIProductFamilyList& families) { catalogue->showProductFamilies(families); };
    familyEditing_ = std::make_shared<ProductFamilyEditingState>(std::move(family));

    prekitZones_ = std::make_shared<PrekitZonesState>(PrekitZonesBackend{backend.upsertProducts, backend.changePrekitZone, catalogue_->uiProducts()});

    // posesBySkuLocationId_ is declared above the helpers, so it is already constructed when its
    // stream is handed out here; the map itself may arrive later, through
    // inPosesBySkuLocationId().
    addToMarkets_ = std::make_shared<AddToMarketsState>(AddToMarketsBackend{backend.globalProductAdd, posesBySkuLocationId_.stream()});

    ProductPlacementsBackend placements;
    placements.loadInventoryPlacementsProducts = backend.loadInventoryPlacementsProducts;
    placements.loadInventoryProducts = backend.loadInventoryProducts;
    placements.uiProductsBySkuId = catalogue_->uiProductsBySkuId();
    placements.posesBySkuLocationId = posesBySkuLocationId_.stream();
    placements_ = std::make_shared<ProductPlacementsState>(std::move(placements));

    PlacementChangesBackend changes;
    changes.changeInventoryPrice = backend.changeInventoryPrice;
    changes.changeInventoryProduct = backend.changeInventoryProduct;
    changes.loadProducts = backend.loadProducts;
    // placements_ is copied into the closure at this moment, so it has to be set already; built
    // earlier, this would capture a null pointer and fail on first use.
    changes.clearPlacementSelection = [placements = placements_]() { placements->removeAllSelectedUIInventoryPlacementProduct(); };
    changes.reloadAfterBulkChange = [placements = placements_](const std::vector<PlacementChangeGroup>& groups) {
        return placements->reloadAfterBulkChange(groups);
    };
    placementChanges_ = std::make_shared<PlacementChangesState>(std::move(changes));

    merge_ = std::make_shared<ProductMergeState>(ProductMergeBackend{backend.mergeCandidates, backend.mergeProducts, catalogue_->uiProducts()});
}

// Members go in reverse order of declaration, merge_ first and catalogue_ after the other helpers;
// a helper still held by a closure or a pending answer lives on until that lets go.
ProductsBloc::~ProductsBloc() = default;

} // namespace olp
