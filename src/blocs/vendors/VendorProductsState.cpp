// The vendors bloc's part of a vendor's own catalogue lines: the add form's check, saving a
// line, assigning and unassigning our product, and deleting a line.
#include "blocs/vendors/VendorsBloc.h"

#include "models/UIProduct.h"

namespace olp {

bool VendorsBloc::createVendorProduct(const QString& title, const QString& code, const vendorproducts::Lines& vendorLines) const
{
    auto errors = vendorproducts::formErrors(title, code, vendorLines);
    const bool ok = errors.empty();
    vendorProductErrors_.add(std::move(errors));
    return ok;
}

rx::Future<bool> VendorsBloc::uploadVendorProduct(const VendorProduct& line) const
{
    vendorProductErrors_.add({});
    if (!backend_.upsertVendorProduct)
        return rx::Future<bool>::ready(false);
    return backend_.upsertVendorProduct(line.toGrpc());
}

// A copy is saved: the shown line changes only when the saved record comes back, so a
// refused save leaves it as it was.
rx::Future<bool> VendorsBloc::addAssignedProduct(const VendorProduct& line, const std::shared_ptr<UIProduct>& product) const
{
    VendorProduct changed = line;
    changed.product = product;
    changed.productId = product ? std::optional<int>(product->id) : std::nullopt;
    return uploadVendorProduct(changed);
}

rx::Future<bool> VendorsBloc::clearAssignedProduct(const VendorProduct& line) const
{
    VendorProduct changed = line;
    changed.product.reset();
    changed.productId.reset();
    return uploadVendorProduct(changed);
}

rx::Future<bool> VendorsBloc::deleteVendorProduct(const VendorProduct& line) const
{
    if (!backend_.deleteVendorProduct)
        return rx::Future<bool>::ready(false);
    return backend_.deleteVendorProduct(line.toGrpc());
}

} // namespace olp
