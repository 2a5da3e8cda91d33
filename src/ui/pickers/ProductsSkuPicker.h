#pragma once

// ProductsSkuPicker: a product, then one of its SKUs on SkuChoicePage, pushed on the same
// navigator. Neither page closes itself: the caller's callback closes both.
//
//     auto* picker = new ProductsSkuPicker([this](const UIProductPtr& p, const ProductSkuPtr& sku) {
//         add(p, sku);
//         Navigator::of(pickerPage)->pop(); ...
//     });

#include <optional>
#include <vector>

#include <QString>

#include "models/UIProduct.h"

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

} // namespace olp
