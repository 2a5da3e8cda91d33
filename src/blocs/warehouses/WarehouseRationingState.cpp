/*
 * Holds the one rationing being edited and publishes it again after each change.
 * selectRationProduct starts it from a stock row, the edit methods change that same object in
 * place, and upsertRationProduct sends it to the backend. Without a selected rationing the edits
 * do nothing. Sending does not validate, so validateRationProduct has to be called first by
 * whoever needs the check.
 */
#include "blocs/warehouses/WarehouseRationingState.h"

#include "models/UIProduct.h"
#include "models/UIWarehouse.h"
#include "utils/platform/Platform.h"

namespace olp {

WarehouseRationingState::WarehouseRationingState(WarehouseRationingBackend backend) : backend_(std::move(backend)) {}

QDateTime WarehouseRationingState::now() const
{
    return backend_.now ? backend_.now() : Platform::instance().clock().now().toLocalTime();
}

void WarehouseRationingState::selectRationProduct(int warehouseId, const UIWarehouseStockItem& item)
{
    // Old errors are cleared before the new rationing is published, so its listeners do not see it
    // beside errors of the previous one.
    rationProductErrors_.add({});
    rationProduct_.add(std::make_shared<UIRationProduct>(rationing::fromStockItem(warehouseId, item, now().date())));
}

void WarehouseRationingState::updateRationingDate(const QDate& picked)
{
    const auto ration = rationProduct_.valueOr(nullptr);
    if (!ration || !picked.isValid())
        return;
    // Today's date is passed along with the picked one, read from the same clock that
    // selectRationProduct uses.
    rationing::setRationingDate(*ration, picked, now().date());
    rationProductErrors_.add({});
    rationProduct_.add(ration);
}

void WarehouseRationingState::setRationEvenly(bool evenly)
{
    const auto ration = rationProduct_.valueOr(nullptr);
    if (!ration)
        return;
    ration->needsRationing = evenly;
    rationProduct_.add(ration);
}

bool WarehouseRationingState::updateRationingReplaceProduct(const std::shared_ptr<UIProduct>& product)
{
    const auto ration = rationProduct_.valueOr(nullptr);
    if (!ration || !product)
        return false;
    // The SKU is determined before anything is written, so a product without one leaves the
    // rationing and its errors untouched.
    const auto sku = rationing::replacementSkuOf(*product);
    if (!sku)
        return false;
    ration->replacementProduct = product;
    // The amount is copied once, at the moment of choosing.
    ration->replacementAmount = ration->rationAmount;
    ration->replacementSku = sku;
    rationProductErrors_.add({});
    rationProduct_.add(ration);
    return true;
}

void WarehouseRationingState::clearRationingReplaceProduct()
{
    const auto ration = rationProduct_.valueOr(nullptr);
    if (!ration)
        return;
    ration->replacementProduct.reset();
    ration->replacementSku.reset();
    rationProductErrors_.add({});
    rationProduct_.add(ration);
}

bool WarehouseRationingState::validateRationProduct()
{
    // Starts from the errors already published, so an earlier error keeps the result false until
    // an edit that clears the errors, such as a new date.
    auto errors = rationProductErrors_.valueOr({});
    const auto ration = rationProduct_.valueOr(nullptr);
    if (!ration || !ration->rationingDate || ration->rationingDate->isEmpty())
        errors.push_back(RationProductErrors::noDate);
    rationProductErrors_.add(errors);
    return errors.empty();
}

rx::Future<bool> WarehouseRationingState::upsertRationProduct()
{
    const auto ration = rationProduct_.valueOr(nullptr);
    if (!ration || !ration->product)
        return rx::Future<bool>::ready(false);
    // The answer may arrive after this object is gone. The watched pointer then prevents the
    // refresh, while the caller still receives the result.
    const auto self = guard_.watch(this);
    return backend_.upsertRationProduct(rationing::request(*ration)).map([self](bool ok) {
        if (ok && self && self->backend_.refreshStock)
            self->backend_.refreshStock();
        return ok;
    });
}

} // namespace olp
