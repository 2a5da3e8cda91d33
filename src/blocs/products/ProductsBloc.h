#pragma once

// The products bloc: the one holder of catalogue state, a thin owner of its helpers in
// blocs/products/, one per task of the products pages:
//   catalogue()         the caches as view models, and the product open in the hub
//   pickers()           the pickers' search texts and the catalogue narrowed by them
//   productEditing()    the product being edited, checked and saved
//   skuEditing()        a SKU of that product
//   familyEditing()     the family being edited
//   prekitZones()       giving products a prekit zone, renaming and removing one
//   placements()        where the product is stocked: its rows, their order and selection
//   placementChanges()  the bulk changes of the price or product of the selected rows
//   addToMarkets()      placing the product in the chosen markets
//   merge()             merging duplicate products
//
// Pages read the helpers' read-only streams and call their named actions, and include the
// headers of the helpers they use (this one only names them). ProductsBloc.cpp
// builds each helper's backend from the bloc's and wires the helpers to one another; the
// rules are in blocs/products/.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "blocs/products/ProductPlacementRules.h"
#include "clients/Caches.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "models/ModelLists.h"
#include "products.pb.h"
#include "vendors.pb.h"

namespace olp {

class AddToMarketsState;
class PlacementChangesState;
class PrekitZonesState;
class ProductCatalogueState;
class ProductEditingState;
class ProductFamilyEditingState;
class ProductMergeState;
class ProductPickersState;
class ProductPlacementsState;
class ProductSkuEditingState;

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

    ProductCatalogueState& catalogue() { return *catalogue_; }
    const ProductCatalogueState& catalogue() const { return *catalogue_; }
    ProductPickersState& pickers() { return *pickers_; }
    const ProductPickersState& pickers() const { return *pickers_; }
    ProductEditingState& productEditing() { return *productEditing_; }
    const ProductEditingState& productEditing() const { return *productEditing_; }
    ProductSkuEditingState& skuEditing() { return *skuEditing_; }
    const ProductSkuEditingState& skuEditing() const { return *skuEditing_; }
    ProductFamilyEditingState& familyEditing() { return *familyEditing_; }
    const ProductFamilyEditingState& familyEditing() const { return *familyEditing_; }
    PrekitZonesState& prekitZones() { return *prekitZones_; }
    const PrekitZonesState& prekitZones() const { return *prekitZones_; }
    ProductPlacementsState& placements() { return *placements_; }
    const ProductPlacementsState& placements() const { return *placements_; }
    PlacementChangesState& placementChanges() { return *placementChanges_; }
    const PlacementChangesState& placementChanges() const { return *placementChanges_; }
    AddToMarketsState& addToMarkets() { return *addToMarkets_; }
    const AddToMarketsState& addToMarkets() const { return *addToMarkets_; }
    ProductMergeState& merge() { return *merge_; }
    const ProductMergeState& merge() const { return *merge_; }

    // The points of sale by SKU location id, which the registry pipes in: the markets
    // offered and the stock rows' points of sale.
    void inPosesBySkuLocationId(const PosesBySkuLocationIdMap& poses) { posesBySkuLocationId_.add(poses); }

private:
    rx::BehaviorSubject<PosesBySkuLocationIdMap> posesBySkuLocationId_;

    // Made in this order (the markets hear of new points of sale before the stock rows).
    // A helper whose calls answer later is shared with the answers, and the helpers it
    // tells are shared with it.
    std::shared_ptr<ProductCatalogueState> catalogue_;
    std::shared_ptr<ProductPickersState> pickers_;
    std::shared_ptr<ProductEditingState> productEditing_;
    std::shared_ptr<ProductSkuEditingState> skuEditing_;
    std::shared_ptr<ProductFamilyEditingState> familyEditing_;
    std::shared_ptr<PrekitZonesState> prekitZones_;
    std::shared_ptr<AddToMarketsState> addToMarkets_;
    std::shared_ptr<ProductPlacementsState> placements_;
    std::shared_ptr<PlacementChangesState> placementChanges_;
    std::shared_ptr<ProductMergeState> merge_;
};

} // namespace olp
