#pragma once

// The pickers of the products bloc: the search texts typed into the product, family,
// prekit zone, vendor line and image pickers, the vendors chosen to narrow the products,
// and the catalogue narrowed by them. Search terms start empty; the filters are in
// ProductCatalogueRules.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "blocs/products/ProductCatalogueRules.h"
#include "clients/Caches.h"
#include "core/rx/Subject.h"
#include "products.pb.h"
#include "vendors.pb.h"

namespace olp {

// What the pickers narrow: the catalogue's streams.
struct ProductPickersBackend {
    rx::ValueStream<UIProductList> uiProducts;
    rx::ValueStream<UIProductFamilyList> currentProductFamilies;
    rx::ValueStream<QStringList> productKinds;
    rx::ValueStream<VendorProductsByKey> vendorProductsByVendorTitle;
    rx::ValueStream<SharedIdMap<products::ProductImage>> productImages;
};

class ProductPickersState {
public:
    explicit ProductPickersState(ProductPickersBackend backend);
    ProductPickersState(const ProductPickersState&) = delete;
    ProductPickersState& operator=(const ProductPickersState&) = delete;

    // The catalogue narrowed by the search term and the chosen vendors; nothing until the
    // chosen vendors have a value.
    rx::Stream<UIProductList> pickerUiProducts() const;
    // The same narrowed to the products the test offers, tested once per catalogue.
    rx::Stream<UIProductList> offeredPickerUiProducts(std::function<bool(const UIProduct&)> offered) const;
    rx::Stream<UIProductFamilyList> pickerProductFamilies() const;
    rx::Stream<QStringList> pickerProductKinds() const;
    // None while the chosen vendor has no lines.
    rx::Stream<std::optional<std::vector<std::shared_ptr<VendorProduct>>>> pickerVendorProducts() const;
    // The catalogue images narrowed by the image search text.
    rx::Stream<ProductImageList> productImagesStream() const;

    void changeProductsSearchTerm(const QString& text) { productsSearchTerm_.add(text); }
    void changeProductFamiliesSearchTerm(const QString& text) { productFamiliesSearchTerm_.add(text); }
    void changeProductKindsSearchTerm(const QString& text) { productKindsSearchTerm_.add(text); }
    void changeVendorProductSearchTerm(const QString& text) { vendorProductSearchTerm_.add(text); }
    void changeVendorProductProvider(const std::optional<vendors::Vendor>& vendor) { vendorProductProvider_.add(vendor); }
    rx::ValueStream<std::optional<vendors::Vendor>> vendorProductProvider() const { return vendorProductProvider_; }
    void productImageSearchString(const QString& text) { productImageSearch_.add(text); }
    // None clears the chosen vendors; a vendor already chosen (by id) is removed, another
    // appended.
    void changeProductVendorSelect(const std::shared_ptr<UIVendor>& vendor);
    rx::ValueStream<UIVendorList> selectedVendors() const { return selectedVendors_; }

private:
    ProductPickersBackend backend_;

    rx::BehaviorSubject<QString> productsSearchTerm_;
    rx::BehaviorSubject<QString> vendorProductSearchTerm_;
    rx::BehaviorSubject<std::optional<vendors::Vendor>> vendorProductProvider_;
    rx::BehaviorSubject<QString> productImageSearch_;
    rx::BehaviorSubject<UIVendorList> selectedVendors_;
    rx::BehaviorSubject<QString> productFamiliesSearchTerm_;
    rx::BehaviorSubject<QString> productKindsSearchTerm_;
};

} // namespace olp
