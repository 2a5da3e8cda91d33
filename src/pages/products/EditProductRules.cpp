/*
 * Chooses the SKU rows of the product form and words their barcodes; both functions only read the
 * product.
 */
#include "pages/products/EditProductRules.h"

#include <algorithm>

#include <QStringList>

#include "models/ProtoStrings.h"

namespace olp::producteditor {

std::vector<ProductSkuPtr> shownSkus(const UIProduct& product)
{
    std::vector<ProductSkuPtr> shown;
    for (const auto& sku : product.skus)
        if (sku->active())
            shown.push_back(sku);
    // Sorts the new list of pointers, so the order inside the product is untouched.
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a->conversion_factor() < b->conversion_factor(); });
    return shown;
}

QString barcodesText(const products::ProductSku& sku)
{
    QStringList codes;
    for (const auto& code : sku.barcodes())
        codes << qs(code);
    // Two codes A and B give "A", a line break, then "B".
    return codes.isEmpty() ? QStringLiteral("No Barcode") : codes.join(QLatin1Char('\n'));
}

} // namespace olp::producteditor
