#pragma once

// Editing a SKU of the product being edited in the products bloc: the SKU the editor opened
// with its errors, writing the checked texts into it, taking it off the product, and
// archiving it on the backend. The rules are in ProductEditingRules.

#include <functional>
#include <memory>
#include <optional>

#include <QString>
#include <QStringList>

#include "blocs/products/ProductEditingRules.h"
#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "products.pb.h"

namespace olp {

class UIProduct;

struct ProductSkuEditingBackend {
    // The calls (a call left empty answers a failure).
    std::function<rx::Future<UpsertResponse<NoData>>(int)> archiveProductSku;
    std::function<rx::Future<rx::Unit>()> loadProducts;
    // The product the SKUs belong to (the product editor's), and publishing it again after a
    // SKU of it changed.
    rx::ValueStream<std::shared_ptr<UIProduct>> editedProduct;
    std::function<void(const std::shared_ptr<UIProduct>&)> changeEditedProduct;
};

// Held by a shared pointer: a call's answer keeps it until it is taken.
class ProductSkuEditingState : public std::enable_shared_from_this<ProductSkuEditingState> {
public:
    explicit ProductSkuEditingState(ProductSkuEditingBackend backend);
    ProductSkuEditingState(const ProductSkuEditingState&) = delete;
    ProductSkuEditingState& operator=(const ProductSkuEditingState&) = delete;

    rx::ValueStream<std::shared_ptr<products::ProductSku>> editedSku() const { return editedSku_; }
    rx::ValueStream<std::optional<ProductSkuErrorList>> productSkuErrors() const { return productSkuErrors_; }
    void selectProductSku(const std::shared_ptr<products::ProductSku>& sku) { editedSku_.add(sku); }
    void inProductSkuErrors(const std::optional<ProductSkuErrorList>& errors) { productSkuErrors_.add(errors); }
    // Checks the SKU editor's texts; on success writes them into the edited SKU, adds it to
    // the edited product when it is new there, and answers true.
    bool saveSkuItem(const QString& unitOfMeasure, const QString& conversionFactor, const QString& barcodes,
                     const QString& price, const QStringList& defaultForKeys);
    // Archives the SKU on the backend and reloads the catalogue; false when refused.
    rx::Future<bool> deleteSkuItem(const products::ProductSku& sku);
    // Takes the SKU (the first equal one) off the edited product.
    void removeSkuFromEditedProduct(const products::ProductSku& sku);

private:
    ProductSkuEditingBackend backend_;
    rx::BehaviorSubject<std::shared_ptr<products::ProductSku>> editedSku_;
    rx::BehaviorSubject<std::optional<ProductSkuErrorList>> productSkuErrors_;
};

} // namespace olp
