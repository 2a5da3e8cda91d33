#pragma once

// A vendor's own catalogue lines in the vendors bloc (the vendor details page): the add
// form's check, saving a line, assigning and unassigning our product, and deleting a line.

#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "blocs/vendors/VendorProductRules.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "models/UIVendor.h"
#include "vendors.pb.h"

namespace olp {

class UIProduct;

struct VendorProductsBackend {
    // Saved (the cache reloads), deleted.
    std::function<rx::Future<bool>(const vendors::Product&)> upsertVendorProduct;
    std::function<rx::Future<bool>(const vendors::Product&)> deleteVendorProduct;
};

class VendorProductsState {
public:
    explicit VendorProductsState(VendorProductsBackend backend);
    VendorProductsState(const VendorProductsState&) = delete;
    VendorProductsState& operator=(const VendorProductsState&) = delete;

    rx::ValueStream<std::vector<VendorProductErrors>> vendorProductErrors() const { return vendorProductErrors_; }
    void clearVendorProductErrors() { vendorProductErrors_.add({}); }
    // The add form's check against the vendor's lines; publishes the errors.
    bool createVendorProduct(const QString& title, const QString& code, const vendorproducts::Lines& vendorLines);
    rx::Future<bool> uploadVendorProduct(const VendorProduct& line);
    // Save a copy of the line with the product set or cleared; the line itself is left as it
    // is (the saved record reaches the page through the vendor products).
    rx::Future<bool> addAssignedProduct(const VendorProduct& line, const std::shared_ptr<UIProduct>& product);
    rx::Future<bool> clearAssignedProduct(const VendorProduct& line);
    rx::Future<bool> deleteVendorProduct(const VendorProduct& line);

private:
    VendorProductsBackend backend_;
    rx::BehaviorSubject<std::vector<VendorProductErrors>> vendorProductErrors_ = rx::BehaviorSubject<std::vector<VendorProductErrors>>::seeded({});
};

} // namespace olp
