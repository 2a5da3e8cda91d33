#pragma once

// Changing the product across points of sale, in the products bloc: the inventory page's
// mode, the new price or product a bulk change puts in place, and the bulk changes of the
// selected rows, one request per SKU. The rows and their selection are the placements'
// (ProductPlacementsState); the grouping rules are in ProductPlacementRules.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "blocs/products/ProductPlacementRules.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "products.pb.h"

namespace olp {

struct PlacementChangesBackend {
    // The calls (a call left empty refuses the change).
    std::function<rx::Future<UpsertResponse<NoData>>(const products::ProductPriceChangeRequest&)> changeInventoryPrice;
    std::function<rx::Future<UpsertResponse<NoData>>(const products::GlobalProductChangeRequest&)> changeInventoryProduct;
    std::function<rx::Future<rx::Unit>()> loadProducts;
    // What it tells the placements after a change: clear the placement rows' selection, and
    // load the rows again with the changed SKUs (done once the placements are back).
    std::function<void()> clearPlacementSelection;
    std::function<rx::Future<rx::Unit>(const std::vector<PlacementChangeGroup>&)> reloadAfterBulkChange;
};

// Held by a shared pointer: a change's answers keep it until they are taken.
class PlacementChangesState : public std::enable_shared_from_this<PlacementChangesState> {
public:
    explicit PlacementChangesState(PlacementChangesBackend backend);
    PlacementChangesState(const PlacementChangesState&) = delete;
    PlacementChangesState& operator=(const PlacementChangesState&) = delete;

    rx::ValueStream<InventoryPageType> inventoryPageType() const { return inventoryPageType_; }
    void inInventoryPageType(InventoryPageType type) { inventoryPageType_.add(type); }
    // The price (currency units) and the product a bulk change puts in place; none clears.
    rx::ValueStream<std::optional<double>> newInventoryProductPrice() const { return newInventoryProductPrice_; }
    void inNewInventoryProductPrice(std::optional<double> price) { newInventoryProductPrice_.add(price); }
    rx::ValueStream<std::optional<NewInventoryProductData>> newInventoryProductData() const { return newInventoryProductData_; }
    void inNewInventoryProductData(const std::optional<NewInventoryProductData>& data) { newInventoryProductData_.add(data); }

    // Sends the new price (changeProduct: the new product's SKU) for the rows, one request
    // per SKU, and waits for every answer. On success the mode returns to INFO (changePrice
    // also clears the new price, changeProduct the selection), the placements and
    // inventories shown reload and the answer is none; otherwise the error text, with mode,
    // choice, rows and selection kept. Nothing is sent without rows or without a new price
    // (not below 0) or product.
    rx::Future<std::optional<QString>> changePrice(const std::vector<UIInventoryProduct>& rows);
    rx::Future<std::optional<QString>> changeProduct(const std::vector<UIInventoryProduct>& rows);

private:
    rx::Future<rx::Unit> reloadAfterBulkChange(const std::vector<PlacementChangeGroup>& groups);

    PlacementChangesBackend backend_;
    rx::BehaviorSubject<InventoryPageType> inventoryPageType_;
    rx::BehaviorSubject<std::optional<double>> newInventoryProductPrice_;
    rx::BehaviorSubject<std::optional<NewInventoryProductData>> newInventoryProductData_;
};

} // namespace olp
