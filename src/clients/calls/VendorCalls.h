#pragma once

#include <vector>

#include "clients/calls/CallFamily.h"

namespace olp {

// Vendors and vendor products.
class VendorCalls {
public:
    rx::Future<rx::Unit> loadVendorProducts();
    rx::Future<rx::Unit> loadVendors();
    // Saves the vendors and merges the saved ones into the vendor cache by id.
    rx::Future<UpsertResponse<NoData>> upsertVendors(const std::vector<vendors::Vendor>& vendorList);
    rx::Future<UpsertResponse<NoData>> archiveVendor(int vendorId);

    // Saves one vendor product. When it is linked to a catalogue product, that product is
    // reloaded into the product cache first; a link whose product cannot be loaded ends the
    // save with a fault (not a gRPC error) after the text went to the error stream. The
    // saved records are then merged into the vendor-product cache by uuid.
    rx::Future<UpsertResponse<bool>> upsertVendorProduct(const vendors::Product& vendorProduct);
    // Saves vendor products (after a product save) and merges them by uuid; no catalogue
    // product is reloaded.
    rx::Future<UpsertResponse<bool>> upsertVendorProductsByProduct(const std::vector<vendors::Product>& vendorProducts);
    // Removes the vendor products and returns once the vendor products were reloaded.
    rx::Future<UpsertResponse<bool>> deleteVendorProducts(const std::vector<vendors::Product>& vendorProducts);

    // The first page of vendors (1000); a next page is not followed.
    static vendors::ListVendorsRequest vendorsFirstPage();
};

} // namespace olp
