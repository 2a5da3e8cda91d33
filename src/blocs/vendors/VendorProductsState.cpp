/*
 * Passes a vendor's product lines to the backend and publishes the errors of the add form.
 * createVendorProduct only checks the input and saves nothing; the add, assign and clear paths
 * save through uploadVendorProduct, which takes a finished line.
 */
#include "blocs/vendors/VendorProductsState.h"

#include "models/UIProduct.h"

namespace olp {

VendorProductsState::VendorProductsState(VendorProductsBackend backend) : backend_(std::move(backend)) {}

bool VendorProductsState::createVendorProduct(const QString& title, const QString& code, const vendorproducts::Lines& vendorLines)
{
    auto errors = vendorproducts::formErrors(title, code, vendorLines);
    const bool ok = errors.empty();
    // Published on success too, so an empty list clears the errors of an earlier try.
    vendorProductErrors_.add(std::move(errors));
    return ok;
}

rx::Future<bool> VendorProductsState::uploadVendorProduct(const VendorProduct& line)
{
    vendorProductErrors_.add({});
    // The backend function may be unset, and calling an empty std::function throws; the answer is
    // then false.
    if (!backend_.upsertVendorProduct)
        return rx::Future<bool>::ready(false);
    return backend_.upsertVendorProduct(line.toGrpc());
}

// A copy is saved: the shown line changes only when the saved record comes back, so a
// refused save leaves it as it was.
rx::Future<bool> VendorProductsState::addAssignedProduct(const VendorProduct& line, const std::shared_ptr<UIProduct>& product)
{
    VendorProduct changed = line;
    changed.product = product;
    // The product and its id change together, so the saved record cannot name two different
    // products; a null product clears both.
    changed.productId = product ? std::optional<int>(product->id) : std::nullopt;
    return uploadVendorProduct(changed);
}

rx::Future<bool> VendorProductsState::clearAssignedProduct(const VendorProduct& line)
{
    VendorProduct changed = line;
    changed.product.reset();
    changed.productId.reset();
    return uploadVendorProduct(changed);
}

rx::Future<bool> VendorProductsState::deleteVendorProduct(const VendorProduct& line)
{
    if (!backend_.deleteVendorProduct)
        return rx::Future<bool>::ready(false);
    return backend_.deleteVendorProduct(line.toGrpc());
}

} // namespace olp
