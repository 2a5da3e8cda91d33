#pragma once

// The catalogue of the products bloc: it mirrors the backend client's product caches and
// turns them into view models (products by id and by SKU id, the catalogue list, prekit
// zones, families, vendor lines by vendor), and holds the product open in the hub. Built
// once per change of the caches and shared by every reader; the rules are in
// ProductCatalogueRules and CatalogueAssembly.

#include <memory>
#include <vector>

#include <QStringList>

#include "blocs/products/ProductCatalogueRules.h"
#include "clients/Caches.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "products.pb.h"
#include "vendors.pb.h"

namespace olp {

class UIProduct;

// The caches it reads (each a replaying stream).
struct ProductCatalogueBackend {
    rx::Stream<SharedIdMap<products::Product>> products;
    rx::Stream<SharedIdMap<products::ProductFamily>> productFamilies;
    rx::Stream<SharedIdMap<products::ProductImage>> productImages;
    rx::Stream<SharedIdMap<vendors::Product>> vendorProducts;
    rx::Stream<SharedIdMap<vendors::Vendor>> vendors;
};

class ProductCatalogueState {
public:
    explicit ProductCatalogueState(ProductCatalogueBackend backend);
    ~ProductCatalogueState();
    ProductCatalogueState(const ProductCatalogueState&) = delete;
    ProductCatalogueState& operator=(const ProductCatalogueState&) = delete;

    // The caches as the catalogue holds them.
    rx::ValueStream<SharedIdMap<products::Product>> productsById() const { return products_; }
    rx::ValueStream<SharedIdMap<products::ProductImage>> productImagesById() const { return productImages_; }
    // The family messages by id, as the cache gives them.
    rx::ValueStream<SharedIdMap<products::ProductFamily>> productFamiliesById() const { return productFamilies_; }

    // A missing vendors or vendor-products cache (a failed load) counts as empty.
    rx::ValueStream<UIProductsById> uiProductsById() const { return uiProductsById_; }
    rx::ValueStream<UIProductsBySkuIdMap> uiProductsBySkuId() const { return uiProductsBySkuId_; }
    // Products with an image first, each group by title.
    rx::ValueStream<UIProductList> uiProducts() const { return uiProducts_; }
    rx::ValueStream<QStringList> productKinds() const { return productKinds_; }
    rx::ValueStream<UIProductFamilyList> uiProductFamiliesList() const { return uiProductFamiliesList_; }
    // The families as the pages show them: the cache's, or the list after a family save
    // until the cache emits again; empty before the cache arrives.
    rx::ValueStream<UIProductFamilyList> currentProductFamilies() const { return currentProductFamilies_; }
    rx::ValueStream<VendorProductsByKey> vendorProductsByVendorTitle() const { return vendorProductsByVendorTitle_; }
    rx::ValueStream<VendorProductsByVendorId> vendorProductsByVendorId() const { return vendorProductsByVendorId_; }
    rx::ValueStream<std::vector<vendors::Vendor>> vendorProductVendors() const { return vendorProductVendors_; }
    // The first product of the catalogue with the id; none when there is none.
    std::shared_ptr<UIProduct> getProductById(int id) const;

    // The product open in the hub: rebuilt from every new catalogue value.
    void selectProductId(int id) { selectedProductId_.add(id); }
    rx::ValueStream<int> selectedProductId() const { return selectedProductId_; }
    rx::ValueStream<std::shared_ptr<UIProduct>> selectedProduct() const { return selectedProduct_; }
    // Shows the product as the hub's (none while a new one is made, or the saved one after
    // a save) until the catalogue or the chosen id changes.
    void showSelectedProduct(const std::shared_ptr<UIProduct>& product) { selectedProduct_.add(product); }
    // A family save shows its list until the cache emits again.
    void showProductFamilies(const UIProductFamilyList& families) { currentProductFamilies_.add(families); }

private:
    ProductCatalogueBackend backend_;
    rx::SubscriptionBag subscriptions_;

    rx::BehaviorSubject<SharedIdMap<products::Product>> products_;
    rx::BehaviorSubject<SharedIdMap<products::ProductFamily>> productFamilies_;
    rx::BehaviorSubject<SharedIdMap<products::ProductImage>> productImages_;

    rx::BehaviorSubject<UIProductsById> uiProductsById_;
    rx::BehaviorSubject<UIProductsBySkuIdMap> uiProductsBySkuId_;
    rx::BehaviorSubject<UIProductList> uiProducts_;
    rx::BehaviorSubject<QStringList> productKinds_;
    rx::BehaviorSubject<UIProductFamilyList> uiProductFamiliesList_;
    rx::BehaviorSubject<UIProductFamilyList> currentProductFamilies_;
    rx::BehaviorSubject<VendorProductsByKey> vendorProductsByVendorTitle_;
    rx::BehaviorSubject<VendorProductsByVendorId> vendorProductsByVendorId_;
    rx::BehaviorSubject<std::vector<vendors::Vendor>> vendorProductVendors_;
    rx::BehaviorSubject<int> selectedProductId_;
    rx::BehaviorSubject<std::shared_ptr<UIProduct>> selectedProduct_;
};

} // namespace olp
