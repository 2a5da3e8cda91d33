#pragma once

// The products bloc: the one holder of catalogue state. It mirrors the backend client's
// product caches and turns them into view models (products by id and by SKU id, the
// catalogue list, families, prekit zones, vendor lines by vendor, markets, images, tag
// choices), holds the copies being edited (product, SKU, family) with their errors, the
// pickers' search texts, and where the product opened in the hub is stocked.
//
// Its state is private: pages read read-only streams with their current values and change
// it through the named actions. ProductsBloc.cpp wires the catalogue, ProductsBlocEditing.cpp
// holds the editing and saving, ProductsBlocPlacements.cpp the placements; the rules are in
// blocs/products/.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "blocs/products/ProductCatalogueRules.h"
#include "blocs/products/ProductEditingRules.h"
#include "blocs/products/ProductMergeRules.h"
#include "blocs/products/ProductPlacementRules.h"
#include "clients/Caches.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "locations.pb.h"
#include "models/ModelLists.h"
#include "products.pb.h"
#include "vendors.pb.h"

namespace olp {

class UIPos;
class UIProduct;
class UIProductFamily;
class UIWarehouse;

using PosesBySkuLocationIdMap = std::shared_ptr<const OrderedMap<int, std::shared_ptr<UIPos>>>;
using UIWarehouseList = std::vector<std::shared_ptr<UIWarehouse>>;

// What the bloc reads of the backend: the application's client, or a stand-in in tests.
struct ProductsBackend {
    // The caches (each a replaying stream).
    rx::Stream<SharedIdMap<products::Product>> products;
    rx::Stream<SharedIdMap<products::ProductFamily>> productFamilies;
    rx::Stream<SharedIdMap<products::ProductImage>> productImages;
    rx::Stream<SharedIdMap<vendors::Product>> vendorProducts;
    rx::Stream<SharedIdMap<vendors::Vendor>> vendors;
    // The calls (a call left empty answers a failure).
    std::function<rx::Future<UpsertResponse<std::vector<products::Product>>>(const std::vector<products::Product>&, bool)> upsertProducts;
    std::function<rx::Future<UpsertResponse<bool>>(const std::vector<vendors::Product>&)> upsertVendorProductsByProduct;
    std::function<rx::Future<UpsertResponse<NoData>>(const std::vector<int>&)> archiveProducts;
    std::function<rx::Future<UpsertResponse<NoData>>(int)> archiveProductSku;
    std::function<rx::Future<rx::Unit>()> loadProducts;
    std::function<rx::Future<UpsertResponse<NoData>>(const std::vector<products::ProductFamily>&)> upsertProductFamilies;
    std::function<rx::Future<UpsertResponse<NoData>>(const std::vector<int>&)> archiveProductFamilys;
    std::function<rx::Future<rx::Unit>()> loadProductsFamilies;
    std::function<rx::Future<UpsertResponse<NoData>>(int productId, int imageId)> assignImageForProduct;
    std::function<rx::Future<UpsertResponse<NoData>>(const products::ReplaceProductKindRequest&)> changePrekitZone;
    std::function<rx::Future<std::optional<std::vector<products::Placement>>>(const std::vector<int>&)> loadInventoryPlacementsProducts;
    std::function<rx::Future<std::optional<std::vector<products::InventoryProduct>>>(const std::vector<int>&)> loadInventoryProducts;
    std::function<rx::Future<UpsertResponse<NoData>>(const products::ProductPriceChangeRequest&)> changeInventoryPrice;
    std::function<rx::Future<UpsertResponse<NoData>>(const products::GlobalProductChangeRequest&)> changeInventoryProduct;
    std::function<rx::Future<UpsertResponse<bool>>(const products::GlobalProductAddRequest&)> globalProductAdd;
    // The merge candidates the backend proposes (none until loaded), and the merge, which
    // reloads the products and the candidates once it succeeded.
    rx::Stream<SharedList<products::MergeCandidate>> mergeCandidates;
    std::function<rx::Future<UpsertResponse<NoData>>(int targetProductId, const std::vector<int>& duplicateIds)> mergeProducts;

    // The backend client's caches and calls.
    static ProductsBackend ridozudo();
};

class ProductsBloc : public std::enable_shared_from_this<ProductsBloc> {
public:
    explicit ProductsBloc(ProductsBackend backend);
    ~ProductsBloc();
    ProductsBloc(const ProductsBloc&) = delete;
    ProductsBloc& operator=(const ProductsBloc&) = delete;

    // ---- the catalogue ------------------------------------------------------------------
    // Built once per change of the caches and shared by every reader. A missing vendors or
    // vendor-products cache (a failed load) counts as empty.
    rx::ValueStream<UIProductsById> uiProductsById() const { return uiProductsById_; }
    rx::ValueStream<UIProductsBySkuIdMap> uiProductsBySkuId() const { return uiProductsBySkuId_; }
    // Products with an image first, each group by title.
    rx::ValueStream<UIProductList> uiProducts() const { return uiProducts_; }
    rx::ValueStream<QStringList> productKinds() const { return productKinds_; }
    rx::ValueStream<UIProductFamilyList> uiProductFamiliesList() const { return uiProductFamiliesList_; }
    // The family messages by id, as the cache gives them.
    rx::ValueStream<SharedIdMap<products::ProductFamily>> productFamiliesById() const { return productFamilies_; }
    // The families as the pages show them: the cache's, or the list after a family save
    // until the cache emits again; empty before the cache arrives.
    rx::ValueStream<UIProductFamilyList> currentProductFamilies() const { return currentProductFamilies_; }
    rx::ValueStream<VendorProductsByKey> vendorProductsByVendorTitle() const { return vendorProductsByVendorTitle_; }
    rx::ValueStream<VendorProductsByVendorId> vendorProductsByVendorId() const { return vendorProductsByVendorId_; }
    rx::ValueStream<std::vector<vendors::Vendor>> vendorProductVendors() const { return vendorProductVendors_; }
    // The active micromarkets by code.
    rx::ValueStream<UIPosList> markets() const { return markets_; }
    // The catalogue images narrowed by the image search text.
    rx::Stream<ProductImageList> productImagesStream() const;
    // The tag choices of the product and family editors.
    rx::Stream<OfferedTagChoices> allProductUITags() const;
    rx::Stream<OfferedTagChoices> allProductFamilyUITags() const;
    // The first product of the catalogue with the id; none when there is none.
    std::shared_ptr<UIProduct> getProductById(int id) const;

    // The product open in the hub: rebuilt from every new catalogue value.
    void selectProductId(int id) const { selectedProductId_.add(id); }
    rx::ValueStream<int> selectedProductId() const { return selectedProductId_; }
    rx::ValueStream<std::shared_ptr<UIProduct>> selectedProduct() const { return selectedProduct_; }

    // ---- the pickers ----------------------------------------------------------------------
    rx::Stream<UIProductList> pickerUiProducts() const;
    // The same narrowed to the products the test offers, tested once per catalogue.
    rx::Stream<UIProductList> offeredPickerUiProducts(std::function<bool(const UIProduct&)> offered) const;
    rx::Stream<UIProductFamilyList> pickerProductFamilies() const;
    rx::Stream<QStringList> pickerProductKinds() const;
    // None while the chosen vendor has no lines.
    rx::Stream<std::optional<std::vector<std::shared_ptr<VendorProduct>>>> pickerVendorProducts() const;
    void changeProductsSearchTerm(const QString& text) const { productsSearchTerm_.add(text); }
    void changeProductFamiliesSearchTerm(const QString& text) const { productFamiliesSearchTerm_.add(text); }
    void changeProductKindsSearchTerm(const QString& text) const { productKindsSearchTerm_.add(text); }
    void changeVendorProductSearchTerm(const QString& text) const { vendorProductSearchTerm_.add(text); }
    void changeVendorProductProvider(const std::optional<vendors::Vendor>& vendor) const { vendorProductProvider_.add(vendor); }
    rx::ValueStream<std::optional<vendors::Vendor>> vendorProductProvider() const { return vendorProductProvider_; }
    void productImageSearchString(const QString& text) const { productImageSearch_.add(text); }
    void changeProductVendorSelect(const std::shared_ptr<UIVendor>& vendor) const;
    rx::ValueStream<UIVendorList> selectedVendors() const { return selectedVendors_; }

    // ---- editing a product ----------------------------------------------------------------
    rx::ValueStream<std::shared_ptr<UIProduct>> editedProduct() const { return editedProduct_; }
    // Publishes the product as the edited one (a copy the caller changed), errors kept.
    void changeEditedProduct(const std::shared_ptr<UIProduct>& product) const { editedProduct_.add(product); }
    // None shows no error.
    rx::ValueStream<std::optional<ProductErrorList>> productErrors() const { return productErrors_; }
    // A new active product with one active SKU "Each" of factor 1; no product selected.
    void addProduct() const;
    // An editable copy of the product (its SKUs copied, so the cache is never touched).
    void selectProductToEdit(const UIProduct& product) const;
    void changeProductTitle(const QString& text) const;
    void changeProductCode(const QString& text) const;
    // The typed decimal in cents; a text that is not a number changes nothing.
    void changeProductPrice(const QString& text) const;
    // A whole number, none for anything else.
    void changeSequenceNumber(const QString& text) const;
    void changeProductFamily(const std::optional<products::ProductFamily>& family) const;
    // The prekit zone; "" for none.
    void changeProductKind(const QString& kind) const;
    void changeProductTags(const TagMap& tags) const;
    // Adds the vendor, or removes it when the product has it.
    void addVendor(const UIVendor& vendor) const;
    // Removes the vendor and its lines.
    void removeVendor(const UIVendor& vendor) const;
    // One line per vendor: a line of a vendor the product has a line of replaces it.
    void addVendorProduct(const VendorProduct& line) const;
    void removeVendorProduct(const VendorProduct& line) const;
    void clearProductErrors() const { productErrors_.add(std::nullopt); }
    // False (with the errors published) when the edited product cannot be saved.
    bool validateProduct() const;
    // Saves the edited product, then the vendor lines whose assignment changed; the product
    // open in the hub takes the saved values only once the save succeeded. True when both
    // were taken.
    rx::Future<bool> uploadProduct();
    rx::Future<bool> unArchiveProduct(const UIProduct& product);
    // Archives the product, then reloads the catalogue (whatever the answer).
    rx::Future<bool> archiveProduct(int productId);
    // Gives the product the image; the catalogue reloads after a success.
    rx::Future<bool> setImageForProduct(int productId, const products::ProductImage& image);

    // ---- editing a SKU --------------------------------------------------------------------
    rx::ValueStream<ProductSkuPtr> editedSku() const { return editedSku_; }
    rx::ValueStream<std::optional<ProductSkuErrorList>> productSkuErrors() const { return productSkuErrors_; }
    void selectProductSku(const ProductSkuPtr& sku) const { editedSku_.add(sku); }
    void inProductSkuErrors(const std::optional<ProductSkuErrorList>& errors) const { productSkuErrors_.add(errors); }
    // Checks the SKU editor's texts; on success writes them into the edited SKU, adds it to
    // the edited product when it is new there, and answers true.
    bool saveSkuItem(const QString& unitOfMeasure, const QString& conversionFactor, const QString& barcodes,
                     const QString& price, const QStringList& defaultForKeys) const;
    // Archives the SKU on the backend and reloads the catalogue; false when refused.
    rx::Future<bool> deleteSkuItem(const products::ProductSku& sku);
    // Takes the SKU (the first equal one) off the edited product.
    void removeSkuFromEditedProduct(const products::ProductSku& sku) const;

    // ---- editing a family -----------------------------------------------------------------
    rx::ValueStream<std::shared_ptr<UIProductFamily>> editedProductFamily() const { return editedProductFamily_; }
    rx::ValueStream<ProductFamilyErrorList> productFamilyErrors() const { return productFamilyErrors_; }
    // A new family, and no errors.
    void newProductFamily() const;
    void selectProductFamilyToEdit(const UIProductFamily& family) const;
    void changeProductFamilyName(const QString& text) const;
    void changeProductFamilyCode(const QString& text) const;
    void changeProductFamilyRoundAmount(const std::optional<QString>& text) const;
    // Tags change without clearing the errors.
    void changeProductFamilyTags(const TagMap& tags) const;
    bool validateProductFamily() const;
    rx::Future<bool> uploadProductFamily();
    rx::Future<rx::Unit> archiveProductFamily(int familyId);

    // ---- prekit zones ---------------------------------------------------------------------
    rx::ValueStream<UIProductList> kindProducts() const { return kindProducts_; }
    void addProductToEditKind(const UIProductList& products) const { kindProducts_.add(products); }
    // Gives the active products of the kind list the zone; none on success.
    rx::Future<std::optional<PrekitZoneErro>> addNewKind(const QString& zone);
    rx::Future<std::optional<PrekitZoneErro>> renameKide(const QString& oldZone, const QString& newZone);
    rx::Future<bool> removeKind(const QString& zone);

    // ---- where the product is stocked -----------------------------------------------------
    rx::Future<rx::Unit> loadInventoryProducts(const std::vector<int>& skuIds);
    rx::Future<rx::Unit> loadInventoryPlacementsProducts(const std::vector<int>& skuIds);
    rx::ValueStream<InventoryProductRows> uiInventoryProducts() const { return uiInventoryProducts_; }
    rx::ValueStream<InventoryProductRows> uiInventoryPlacementsProducts() const { return uiInventoryPlacementsProducts_; }
    void setProductPlacementSortOrigin(std::optional<ProductPlacementSortOrigin> origin) const;
    rx::ValueStream<PlacementSort> placementSort() const { return placementSort_; }
    void changePlacementsPosTypes(const std::optional<std::vector<PosType>>& types) const { placementsPosTypes_.add(types); }
    void changePlacementsSearchTerm(const std::optional<QString>& text) const { placementsSearchTerm_.add(text); }
    // None while the placements are loading or failed.
    rx::Stream<std::optional<SortedPlacementProducts>> sortedPlacementProducts() const;
    // The inventory of a location was saved: its placement rows take the saved limits.
    void changeProductInventory(int skuLocationId, const std::vector<locations::InventoryV2>& inventory) const;
    rx::ValueStream<InventoryPageType> inventoryPageType() const { return inventoryPageType_; }
    void inInventoryPageType(InventoryPageType type) const { inventoryPageType_.add(type); }
    rx::ValueStream<std::vector<int>> selectedMarkets() const { return selectedMarkets_; }
    void inSelectedMarkets(const std::vector<int>& ids) const { selectedMarkets_.add(ids); }
    rx::ValueStream<std::optional<std::vector<PosType>>> selectedPlacementsPosTypes() const { return placementsPosTypes_; }

    // ---- changing the product across points of sale ---------------------------------------
    // The price (currency units) and the product a bulk change puts in place; none clears.
    rx::ValueStream<std::optional<double>> newInventoryProductPrice() const { return newInventoryProductPrice_; }
    void inNewInventoryProductPrice(std::optional<double> price) const { newInventoryProductPrice_.add(price); }
    rx::ValueStream<std::optional<NewInventoryProductData>> newInventoryProductData() const { return newInventoryProductData_; }
    void inNewInventoryProductData(const std::optional<NewInventoryProductData>& data) const { newInventoryProductData_.add(data); }
    // Row selection, by the rows' uuids; only rows at a point of sale are selected. Each
    // change publishes a new list.
    void addSelectedUIInventoryPlacementProduct(const UIInventoryProduct& row) const;
    void removeSelectedUIInventoryPlacementProduct(const UIInventoryProduct& row) const;
    void removeAllSelectedUIInventoryPlacementProduct() const;
    void selectAllUIInventoryPlacementProduct(const std::vector<UIInventoryProduct>& rows) const;
    void addSelectedUIInventoryProduct(const UIInventoryProduct& row) const;
    void removeSelectedUIInventoryProduct(const UIInventoryProduct& row) const;
    void removeAllSelectedUIInventoryProduct() const;
    // Sends the new price (changeProduct: the new product's SKU) for the rows, one request
    // per SKU, and waits for every answer. On success the mode returns to INFO (changePrice
    // also clears the new price, changeProduct the selection), the placements and
    // inventories shown reload and the answer is none; otherwise the error text, with mode,
    // choice, rows and selection kept. Nothing is sent without rows or without a new price
    // (not below 0) or product.
    rx::Future<std::optional<QString>> changePrice(const std::vector<UIInventoryProduct>& rows);
    rx::Future<std::optional<QString>> changeProduct(const std::vector<UIInventoryProduct>& rows);
    // The inventory rows at points of sale, of the chosen types, in the chosen order.
    rx::Stream<std::optional<SortedPlacementProducts>> sortedInventoryProducts() const;

    // ---- adding the product to markets ------------------------------------------------------
    void addAllMarketsToSelected() const;
    void removeAllMarketsToSelected() const { selectedMarkets_.add({}); }
    // Sends one placement per selected market (restock = Min, capacity = Max) and waits
    // for the answer: none when it was taken, else the error text. Nothing is sent without
    // a market, a SKU, or while a field is wrong.
    rx::Future<std::optional<QString>> addProductToMarkets(const products::Placement& draft);

    // ---- merging duplicate products ---------------------------------------------------------
    // The proposed groups; none until the candidates and the catalogue are in.
    rx::ValueStream<std::optional<UIMergeProductList>> uiMergeGroupedProducts() const { return mergeGroupedProducts_; }
    // Opening a group: its main product becomes the merge target with nothing chosen.
    void selectMergeProduct(int mainProductId) const;
    rx::ValueStream<std::optional<int>> selectedMergeProductId() const { return selectedMergeProductId_; }
    rx::ValueStream<std::optional<std::vector<int>>> selectedDuplicateIds() const { return selectedDuplicateIds_; }
    // The open group's duplicates, flagged isDuplicate when chosen; none while no group is open.
    rx::Stream<std::optional<UIProductList>> uiSelectedMergeProducts() const;
    // Chooses the duplicate, or takes it out of the choice (ids keep the order they were chosen in).
    void toggleDuplicateProduct(int productId) const;
    // Folds the chosen duplicates into the target; none when taken, else the error text.
    // Nothing is sent without a target or a chosen duplicate.
    rx::Future<std::optional<QString>> mergeProducts();

    // ---- inputs the registry pipes in -----------------------------------------------------
    void inPosesBySkuLocationId(const PosesBySkuLocationIdMap& poses) const { posesBySkuLocationId_.add(poses); }
    void inProductTags(const TagMessageList& tags) const { productTags_.add(tags); }
    void inProductFamilyTags(const TagMessageList& tags) const { productFamilyTags_.add(tags); }
    void inWarehouses(const UIWarehouseList& warehouses) const { warehouses_.add(warehouses); }

private:
    void wireCatalogue();
    void wirePlacements();
    void wireMerge();
    // Publishes the edited product again after a change and clears the errors.
    template <class F>
    void editProduct(F change) const;
    template <class F>
    void editFamily(F change, bool clearErrors) const;
    rx::Future<bool> updateVendorsProducts(const UIProduct& product);
    void changePlacementRows(const rx::BehaviorSubject<InventoryProductRows>& subject,
                             const std::function<std::optional<std::vector<UIInventoryProduct>>(const std::vector<UIInventoryProduct>&)>& change) const;
    rx::Future<rx::Unit> reloadAfterBulkChange(const std::vector<PlacementChangeGroup>& groups);

    ProductsBackend backend_;
    rx::SubscriptionBag subscriptions_;

    // The caches as the bloc holds them.
    rx::BehaviorSubject<SharedIdMap<products::Product>> products_;
    rx::BehaviorSubject<SharedIdMap<products::ProductFamily>> productFamilies_;
    rx::BehaviorSubject<SharedIdMap<products::ProductImage>> productImages_;

    // The catalogue.
    rx::BehaviorSubject<UIProductsById> uiProductsById_;
    rx::BehaviorSubject<UIProductsBySkuIdMap> uiProductsBySkuId_;
    rx::BehaviorSubject<UIProductList> uiProducts_;
    rx::BehaviorSubject<QStringList> productKinds_;
    rx::BehaviorSubject<UIProductFamilyList> uiProductFamiliesList_;
    rx::BehaviorSubject<UIProductFamilyList> currentProductFamilies_;
    rx::BehaviorSubject<VendorProductsByKey> vendorProductsByVendorTitle_;
    rx::BehaviorSubject<VendorProductsByVendorId> vendorProductsByVendorId_;
    rx::BehaviorSubject<std::vector<vendors::Vendor>> vendorProductVendors_;
    rx::BehaviorSubject<UIPosList> markets_;
    rx::BehaviorSubject<int> selectedProductId_;
    rx::BehaviorSubject<std::shared_ptr<UIProduct>> selectedProduct_;

    // The pickers.
    rx::BehaviorSubject<QString> productsSearchTerm_;
    rx::BehaviorSubject<QString> vendorProductSearchTerm_;
    rx::BehaviorSubject<std::optional<vendors::Vendor>> vendorProductProvider_;
    rx::BehaviorSubject<QString> productImageSearch_;
    rx::BehaviorSubject<UIVendorList> selectedVendors_;
    rx::BehaviorSubject<QString> productFamiliesSearchTerm_;
    rx::BehaviorSubject<QString> productKindsSearchTerm_;

    // Editing.
    rx::BehaviorSubject<std::shared_ptr<UIProduct>> editedProduct_;
    rx::BehaviorSubject<std::optional<ProductErrorList>> productErrors_;
    rx::BehaviorSubject<ProductSkuPtr> editedSku_;
    rx::BehaviorSubject<std::optional<ProductSkuErrorList>> productSkuErrors_;
    rx::BehaviorSubject<std::shared_ptr<UIProductFamily>> editedProductFamily_;
    rx::BehaviorSubject<ProductFamilyErrorList> productFamilyErrors_;
    rx::BehaviorSubject<UIProductList> kindProducts_;

    // Placements.
    rx::BehaviorSubject<std::optional<std::vector<products::InventoryProduct>>> inventoryProducts_;
    rx::BehaviorSubject<std::optional<std::vector<products::Placement>>> inventoryPlacements_;
    rx::BehaviorSubject<InventoryProductRows> uiInventoryProducts_;
    rx::BehaviorSubject<InventoryProductRows> uiInventoryPlacementsProducts_;
    rx::BehaviorSubject<PlacementSort> placementSort_;
    rx::BehaviorSubject<std::optional<std::vector<PosType>>> placementsPosTypes_;
    rx::BehaviorSubject<std::optional<QString>> placementsSearchTerm_;
    rx::BehaviorSubject<InventoryPageType> inventoryPageType_;
    rx::BehaviorSubject<std::vector<int>> selectedMarkets_;
    rx::BehaviorSubject<std::optional<double>> newInventoryProductPrice_;
    rx::BehaviorSubject<std::optional<NewInventoryProductData>> newInventoryProductData_;
    std::uint64_t placementsLoad_ = 0;
    std::uint64_t inventoryLoad_ = 0;
    // The SKU ids of the last loads, reloaded after a bulk change.
    std::vector<int> placementsSkuIds_;
    std::vector<int> inventorySkuIds_;

    // Merging.
    rx::BehaviorSubject<std::optional<UIMergeProductList>> mergeGroupedProducts_;
    rx::BehaviorSubject<std::optional<int>> selectedMergeProductId_;
    rx::BehaviorSubject<std::optional<std::vector<int>>> selectedDuplicateIds_;

    // Inputs from other blocs.
    rx::BehaviorSubject<PosesBySkuLocationIdMap> posesBySkuLocationId_;
    rx::BehaviorSubject<TagMessageList> productTags_;
    rx::BehaviorSubject<TagMessageList> productFamilyTags_;
    rx::BehaviorSubject<UIWarehouseList> warehouses_;
};

} // namespace olp
