#include "ui/pickers/ProductsSkuPicker.h"

#include <algorithm>

#include <QStringList>

namespace olp {

std::vector<ProductSkuPtr> skuChoices(const UIProduct& product, const std::vector<int>& skipSkuIds, bool useMinConversionFactor)
{
    std::vector<ProductSkuPtr> out;
    for (const auto& s : product.skus) {
        if (!s->active())
            continue;
        if (std::find(skipSkuIds.begin(), skipSkuIds.end(), s->id()) != skipSkuIds.end())
            continue;
        out.push_back(s);
    }
    if (useMinConversionFactor && !out.empty()) {
        ProductSkuPtr lowest;
        for (const auto& s : out)
            if (!lowest || s->conversion_factor() <= lowest->conversion_factor())
                lowest = s;
        out = {lowest};
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ProductSkuPtr& a, const ProductSkuPtr& b) { return a->conversion_factor() < b->conversion_factor(); });
    return out;
}

QString skuBarcodesText(const products::ProductSku& sku)
{
    return toStringList(sku.barcodes()).join(QStringLiteral(", "));
}

QString skuBarcodesTooltip(const products::ProductSku& sku)
{
    return sku.barcodes_size() >= 2 ? skuBarcodesText(sku) : QString();
}

std::optional<QString> skuPriceText(const products::ProductSku& sku)
{
    if (!sku.has_price())
        return std::nullopt;
    return currencyTextFromCents(sku.price().value());
}

int skuChoiceCellHeight(const products::ProductSku& sku)
{
    return sku.has_price() ? 100 : 70;
}

} // namespace olp
