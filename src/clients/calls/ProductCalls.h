#pragma once

#include <vector>

#include "clients/calls/CallFamily.h"

namespace olp {

// The product catalogue: products, families, images, merge candidates and price changes.
class ProductCalls {
public:
    rx::Future<rx::Unit> loadProducts();
    // Saves the products and merges the answer into the product cache. With showErrorMsg
    // false a failure is not pushed to the error stream (the caller reports it).
    rx::Future<UpsertResponse<std::vector<products::Product>>> upsertProducts(const std::vector<products::Product>& products,
                                                                            bool showErrorMsg = true);
    rx::Future<rx::Unit> loadProductsFamilies();
    rx::Future<rx::Unit> loadProductsImages();
    rx::Future<rx::Unit> loadMergeCandidates();
};

} // namespace olp
