#pragma once

// Where the product opened in the hub is stocked, in the products bloc: its placements and
// inventory lines loaded by SKU ids and made into rows with the catalogue, the points of
// sale and the warehouses; the rows' sort, filters and selection; and the rows kept current
// after an inventory of a location is saved. The rules are in ProductPlacementRules.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "blocs/products/ProductCatalogueRules.h"
#include "blocs/products/ProductPlacementRules.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "locations.pb.h"
#include "products.pb.h"

namespace olp {

struct ProductPlacementsBackend {
    // The loads (a load left empty loads nothing).
    std::function<rx::Future<std::optional<std::vector<products::Placement>>>(const std::vector<int>&)> loadInventoryPlacementsProducts;
    std::function<rx::Future<std::optional<std::vector<products::InventoryProduct>>>(const std::vector<int>&)> loadInventoryProducts;
    // What the rows are made with besides the warehouses: the catalogue by SKU id and the
    // points of sale by SKU location id.
    rx::ValueStream<UIProductsBySkuIdMap> uiProductsBySkuId;
    rx::Stream<PosesBySkuLocationIdMap> posesBySkuLocationId;
};

// Held by a shared pointer: a load's answer keeps it until it is taken.
class ProductPlacementsState : public std::enable_shared_from_this<ProductPlacementsState> {
public:
    explicit ProductPlacementsState(ProductPlacementsBackend backend);
    ~ProductPlacementsState();
    ProductPlacementsState(const ProductPlacementsState&) = delete;
    ProductPlacementsState& operator=(const ProductPlacementsState&) = delete;

    // Loads the rows of the SKUs; the rows are none until the latest load answered.
    rx::Future<rx::Unit> loadInventoryProducts(const std::vector<int>& skuIds);
    rx::Future<rx::Unit> loadInventoryPlacementsProducts(const std::vector<int>& skuIds);
    // After a bulk change: both lists load again, with every SKU that was changed.
    rx::Future<rx::Unit> reloadAfterBulkChange(const std::vector<PlacementChangeGroup>& groups);
    rx::ValueStream<InventoryProductRows> uiInventoryProducts() const { return uiInventoryProducts_; }
    rx::ValueStream<InventoryProductRows> uiInventoryPlacementsProducts() const { return uiInventoryPlacementsProducts_; }

    void setProductPlacementSortOrigin(std::optional<ProductPlacementSortOrigin> origin);
    rx::ValueStream<PlacementSort> placementSort() const { return placementSort_; }
    void changePlacementsPosTypes(const std::optional<std::vector<PosType>>& types) { placementsPosTypes_.add(types); }
    rx::ValueStream<std::optional<std::vector<PosType>>> selectedPlacementsPosTypes() const { return placementsPosTypes_; }
    void changePlacementsSearchTerm(const std::optional<QString>& text) { placementsSearchTerm_.add(text); }
    // None while the placements are loading or failed.
    rx::Stream<std::optional<SortedPlacementProducts>> sortedPlacementProducts() const;
    // The inventory rows at points of sale, of the chosen types, in the chosen order.
    rx::Stream<std::optional<SortedPlacementProducts>> sortedInventoryProducts() const;
    // The inventory of a location was saved: its placement rows take the saved limits.
    void changeProductInventory(int skuLocationId, const std::vector<locations::InventoryV2>& inventory);

    // Row selection, by the rows' uuids; only rows at a point of sale are selected. Each
    // change publishes a new list.
    void addSelectedUIInventoryPlacementProduct(const UIInventoryProduct& row);
    void removeSelectedUIInventoryPlacementProduct(const UIInventoryProduct& row);
    void removeAllSelectedUIInventoryPlacementProduct();
    void selectAllUIInventoryPlacementProduct(const std::vector<UIInventoryProduct>& rows);
    void addSelectedUIInventoryProduct(const UIInventoryProduct& row);
    void removeSelectedUIInventoryProduct(const UIInventoryProduct& row);
    void removeAllSelectedUIInventoryProduct();

    // The warehouses bloc's warehouses (none until it gives them).
    void inWarehouses(const UIWarehouseList& warehouses) { warehouses_.add(warehouses); }

private:
    void changePlacementRows(rx::BehaviorSubject<InventoryProductRows>& subject,
                             const std::function<std::optional<std::vector<UIInventoryProduct>>(const std::vector<UIInventoryProduct>&)>& change);

    ProductPlacementsBackend backend_;
    rx::SubscriptionBag subscriptions_;

    rx::BehaviorSubject<std::optional<std::vector<products::InventoryProduct>>> inventoryProducts_;
    rx::BehaviorSubject<std::optional<std::vector<products::Placement>>> inventoryPlacements_;
    rx::BehaviorSubject<InventoryProductRows> uiInventoryProducts_;
    rx::BehaviorSubject<InventoryProductRows> uiInventoryPlacementsProducts_;
    rx::BehaviorSubject<PlacementSort> placementSort_;
    rx::BehaviorSubject<std::optional<std::vector<PosType>>> placementsPosTypes_;
    rx::BehaviorSubject<std::optional<QString>> placementsSearchTerm_;
    rx::BehaviorSubject<UIWarehouseList> warehouses_;
    std::uint64_t placementsLoad_ = 0;
    std::uint64_t inventoryLoad_ = 0;
    // The SKU ids of the last loads, reloaded after a bulk change.
    std::vector<int> placementsSkuIds_;
    std::vector<int> inventorySkuIds_;
};

} // namespace olp
