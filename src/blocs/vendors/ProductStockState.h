#pragma once

// The stock of one product in the vendors bloc: other pages choose the product, and its
// stock is fetched once and joined with the products, the document lists, the warehouses'
// transfers and the warehouse locations, again at every change of them.

#include <functional>
#include <memory>
#include <optional>

#include "blocs/vendors/PurchasingTypes.h"
#include "clients/Caches.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "locations.pb.h"
#include "models/UIProductStock.h"
#include "products.pb.h"

namespace olp {

struct ProductStockBackend {
    std::function<rx::Future<std::optional<products::ProductStock>>(int productId)> getProductStock;
    // The bloc's document lists and locations.
    rx::ValueStream<UIReceiptPtrList> uiReceipts;
    rx::ValueStream<UIPurchaseOrderPtrList> uiPurchaseOrders;
    rx::ValueStream<SharedIdMap<locations::Location>> locations;
};

class ProductStockState {
public:
    // The selected product's stock is fetched after this much quiet in its inputs.
    static constexpr int productStockDebounceMs = 100;

    explicit ProductStockState(ProductStockBackend backend);
    ProductStockState(const ProductStockState&) = delete;
    ProductStockState& operator=(const ProductStockState&) = delete;

    // ---- inputs the registry pipes in ----
    void inProducts(const UIProductPtrList& products) { products_.add(products); }
    void inWarehouseTransfers(const UITransferPtrList& transfers) { warehouseTransfers_.add(transfers); }

    // Other pages choose the product whose stock is wanted (none clears it).
    void setSelectedProductId(std::optional<int> productId) { selectedProductId_.add(productId); }
    rx::ValueStream<std::optional<int>> selectedProductId() const { return selectedProductId_; }
    // The stock of the chosen product; null for none. A failed load publishes nothing.
    rx::ValueStream<std::shared_ptr<UIProductStock>> productStock() const { return productStock_; }
    // Whether the last fetch of the chosen product's stock failed; a new fetch clears it.
    rx::ValueStream<bool> stockLoadFailed() const { return stockLoadFailed_; }
    // Fetches the chosen product's stock again (after a failed load).
    void reloadStock();

private:
    void buildProductStock();
    void publishStock(int productId, const products::ProductStock& answer);

    ProductStockBackend backend_;
    LifeGuard guard_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<std::shared_ptr<UIProductStock>> productStock_;
    rx::BehaviorSubject<std::optional<int>> selectedProductId_;
    rx::BehaviorSubject<bool> stockLoadFailed_;
    rx::BehaviorSubject<UIProductPtrList> products_;
    rx::BehaviorSubject<UITransferPtrList> warehouseTransfers_;
    // The product whose stock was fetched last; a repeated choice fetches nothing.
    std::optional<int> lastStockProductId_;
    std::optional<products::ProductStock> stockAnswer_;
    int stockLoadSeq_ = 0;
};

} // namespace olp
