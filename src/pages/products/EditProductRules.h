#pragma once

// What the product editor shows of the product's SKUs: the active ones by conversion
// factor, each with its barcodes.

#include <vector>

#include <QString>

#include "models/UIProduct.h"

namespace olp::producteditor {

// The active SKUs, smallest conversion factor first (equal factors keep their order).
std::vector<ProductSkuPtr> shownSkus(const UIProduct& product);
// The SKU's barcodes one a line, or "No Barcode".
QString barcodesText(const products::ProductSku& sku);

} // namespace olp::producteditor
