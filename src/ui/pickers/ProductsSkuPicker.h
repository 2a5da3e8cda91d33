#pragma once

// ProductsSkuPicker: a product, then one of its SKUs on SkuChoicePage, pushed on the same
// navigator. Neither page closes itself: the caller's callback closes both.
//
//     auto* picker = new ProductsSkuPicker([this](const UIProductPtr& p, const ProductSkuPtr& sku) {
//         add(p, sku);
//         Navigator::of(pickerPage)->pop(); ...
//     });

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "models/UIProduct.h"
#include "ui/pickers/ProductsPicker.h"

namespace olp {

// The SKUs offered for a product: the active ones, without the skipped ones, with
// useMinConversionFactor only the one with the lowest conversion factor of those (the
// later on a tie); by conversion factor, ascending (stable).
std::vector<ProductSkuPtr> skuChoices(const UIProduct& product, const std::vector<int>& skipSkuIds, bool useMinConversionFactor);

// The barcodes joined by ", ".
QString skuBarcodesText(const products::ProductSku& sku);
// The same text as a tooltip for two barcodes or more, else "".
QString skuBarcodesTooltip(const products::ProductSku& sku);
// "$12.50" for a SKU with a price, none without.
std::optional<QString> skuPriceText(const products::ProductSku& sku);
// 100 with a price, 70 without.
int skuChoiceCellHeight(const products::ProductSku& sku);

using OnSkuPicked = std::function<void(const UIProductPtr&, const ProductSkuPtr&)>;

// One SKU: unit of measure, conversion factor, price (when set) and barcodes; a tap hands
// the SKU over.
class SkuChoiceCell : public QWidget {
    Q_OBJECT
public:
    SkuChoiceCell(ProductSkuPtr sku, std::function<void(const ProductSkuPtr&)> onPicked, QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ProductSkuPtr sku_;
    std::function<void(const ProductSkuPtr&)> onPicked_;
};

// The SKUs of one product, pushed by ProductsSkuPicker on its navigator.
class SkuChoicePage : public QWidget {
    Q_OBJECT
public:
    SkuChoicePage(UIProductPtr product, OnSkuPicked onPicked, std::vector<int> skipSkuIds, bool useMinConversionFactor,
                  QWidget* parent = nullptr);
    const std::vector<ProductSkuPtr>& choices() const { return choices_; }

private:
    UIProductPtr product_;
    std::vector<ProductSkuPtr> choices_;
};

// The products picker whose pick opens the product's SKUs.
class ProductsSkuPicker : public QWidget {
    Q_OBJECT
public:
    // The options of ProductsPicker::single, passed on unchanged.
    explicit ProductsSkuPicker(OnSkuPicked onPicked, ProductsPickerOptions options = {}, QWidget* parent = nullptr);
    ProductsPicker* productsPicker() const { return products_; }

private:
    OnSkuPicked onPicked_;
    ProductsPickerOptions options_;
    ProductsPicker* products_ = nullptr;
};

} // namespace olp
