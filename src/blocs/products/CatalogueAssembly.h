#pragma once

// The catalogue assembled again after each change of the caches it is made of, building
// only the view models whose records changed. The caches never change a record in place
// (a write publishes a new map holding the new records beside the unchanged ones), so a
// product whose own record, family, image and vendor lines are the same records as last
// time, under the same vendors, keeps its view model.

#include <memory>
#include <vector>

#include <QHash>

#include "blocs/products/ProductCatalogueRules.h"

namespace olp::productrules {

class CatalogueAssembly {
public:
    // The same answer as assembleProductsById over the maps (missing ones count as empty).
    UIProductsById operator()(const SharedIdMap<products::Product>& products, const SharedIdMap<products::ProductFamily>& families,
                              const SharedIdMap<products::ProductImage>& images, const SharedIdMap<vendors::Product>& vendorProducts,
                              const SharedIdMap<vendors::Vendor>& vendors);

    // How many view models the last call built (the others were kept).
    std::size_t lastBuilt() const { return lastBuilt_; }

private:
    using Lines = std::vector<Shared<vendors::Product>>;
    struct Built {
        Shared<products::Product> product;
        Shared<products::ProductFamily> family;
        Shared<products::ProductImage> image;
        Lines lines;
        std::shared_ptr<UIProduct> model;
    };

    const VendorsById& vendorsById();
    std::shared_ptr<UIProduct> build(const products::Product& product, const Built& inputs);
    // The catalogue before with only the products whose records changed built again, when
    // nothing but product records changed and the ids are the same in the same order; none
    // otherwise.
    std::shared_ptr<OrderedMap<int, std::shared_ptr<UIProduct>>> afterProductChanges(const SharedIdMap<products::Product>& products,
                                                                                     const SharedIdMap<products::ProductFamily>& families,
                                                                                     const SharedIdMap<products::ProductImage>& images);

    QHash<int, Built> built_;
    SharedIdMap<vendors::Vendor> vendors_;
    std::unique_ptr<VendorsById> vendorsById_;
    SharedIdMap<vendors::Product> vendorProducts_;
    QHash<int, Lines> linesByProduct_;
    // The inputs and the answer of the last call.
    SharedIdMap<products::Product> products_;
    SharedIdMap<products::ProductFamily> families_;
    SharedIdMap<products::ProductImage> images_;
    UIProductsById last_;
    std::size_t lastBuilt_ = 0;
};

// productsBySkuId(byId), made from the catalogue before it: when both hold the same
// products in the same order and every product built anew lists the SKU ids it listed
// before, each SKU id keeps its product, which takes its new view model; otherwise made
// afresh.
UIProductsBySkuIdMap productsBySkuIdAfter(const UIProductsById& before, const UIProductsBySkuIdMap& beforeBySku,
                                          const OrderedMap<int, std::shared_ptr<UIProduct>>& byId);

// catalogueOf(byId), made from the catalogue before it and its order: when both hold the
// same products in the same order, the products built anew take their places again by
// their sort keys; otherwise (or when one's key equals another's) sorted afresh.
UIProductList catalogueAfter(const UIProductsById& before, const UIProductList& beforeList,
                             const OrderedMap<int, std::shared_ptr<UIProduct>>& byId);

} // namespace olp::productrules
