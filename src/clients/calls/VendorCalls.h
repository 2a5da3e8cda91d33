#pragma once

#include "clients/calls/CallFamily.h"

namespace olp {

// Vendors and vendor products.
class VendorCalls {
public:
    rx::Future<rx::Unit> loadVendorProducts();
    rx::Future<rx::Unit> loadVendors();

    // The first page of vendors (1000); a next page is not followed.
    static vendors::ListVendorsRequest vendorsFirstPage();
};

} // namespace olp
