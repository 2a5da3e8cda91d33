/*
 * Applies the SKU editor's texts to the selected SKU and keeps the product that owns it in step. A
 * save needs both an edited product and a selected SKU, passes through producteditrules, and then
 * hands the same product pointer back to be published. Archiving goes to the backend instead and
 * does not touch the edited product here.
 */
#include "blocs/products/ProductSkuEditingState.h"

#include <algorithm>

#include "models/UIProduct.h"

namespace olp {

ProductSkuEditingState::ProductSkuEditingState(ProductSkuEditingBackend backend) : backend_(std::move(backend)) {}

bool ProductSkuEditingState::saveSkuItem(const QString& unitOfMeasure, const QString& conversionFactor, const QString& barcodes,
                                         const QString& price, const QStringList& defaultForKeys)
{
    auto product = backend_.editedProduct.valueOr(nullptr);
    auto sku = editedSku_.valueOr(nullptr);
    if (!product || !sku)
        return false;
    const auto errors = producteditrules::validateSku(*sku, product->skus, unitOfMeasure, conversionFactor, price);
    if (!errors.empty()) {
        productSkuErrors_.add(errors);
        return false;
    }
    producteditrules::applySku(*sku, unitOfMeasure, conversionFactor, barcodes, price, defaultForKeys);
    // Compares pointers, not contents: a SKU already in the list was changed in place, and a new
    // one is appended once however often it is saved.
    if (std::find(product->skus.begin(), product->skus.end(), sku) == product->skus.end())
        product->skus.push_back(sku);
    if (backend_.changeEditedProduct)
        backend_.changeEditedProduct(product);
    return true;
}

rx::Future<bool> ProductSkuEditingState::deleteSkuItem(const products::ProductSku& sku)
{
    if (!backend_.archiveProductSku)
        return rx::Future<bool>::ready(false);
    auto self = shared_from_this();
    return backend_.archiveProductSku(sku.id()).map([self](const UpsertResponse<NoData>& answer) {
        // A refusal gives false, and a success without a reload call gives true at once; otherwise
        // the answer waits for the reload.
        if (!answer.success || !self->backend_.loadProducts)
            return rx::Future<bool>::ready(answer.success);
        return self->backend_.loadProducts().map([](const rx::Unit&) { return true; });
    });
}

void ProductSkuEditingState::removeSkuFromEditedProduct(const products::ProductSku& sku)
{
    auto product = backend_.editedProduct.valueOr(nullptr);
    if (!product)
        return;
    // The argument may be a copy, so the match is on serialized bytes; of two identical rows the
    // first goes and the second stays.
    const std::string wire = sku.SerializeAsString();
    auto at = std::find_if(product->skus.begin(), product->skus.end(),
                           [&wire](const ProductSkuPtr& s) { return s && s->SerializeAsString() == wire; });
    if (at != product->skus.end())
        product->skus.erase(at);
    if (backend_.changeEditedProduct)
        backend_.changeEditedProduct(product);
}

} // namespace olp
