/*
 * Builds the short display texts of the merge tool from a product and its SKUs, with a fixed
 * wording wherever a value is missing.
 */
#include "pages/products/merge/MergeProductRules.h"

#include "models/UIProduct.h"

namespace olp {

namespace mergetexts {

QString familyText(const UIProduct& product)
{
    if (!product.family)
        return QStringLiteral("Undefined Family");
    return QString::fromStdString(product.family->name()) + QStringLiteral(" (") + QString::fromStdString(product.family->code())
           + QStringLiteral(")");
}

QString priceText(const UIProduct& product)
{
    return QStringLiteral("$") + QString::number(product.price / 100.0, 'f', 2);
}

QString prekitZoneText(const UIProduct& product)
{
    return product.kind.isEmpty() ? QStringLiteral("No Prekit Zone") : product.kind;
}

QString firstBarcode(const products::ProductSku& sku)
{
    return sku.barcodes().empty() ? QStringLiteral("No barcode") : QString::fromStdString(sku.barcodes(0));
}

QStringList skuLines(const UIProduct& product)
{
    QStringList out;
    // Up to three SKUs are all listed, but four or more give only the first two: 3 SKUs make 3
    // lines, 4 make 2. A null SKU in that range is skipped without a later one taking its place.
    const std::size_t shown = product.skus.size() > 3 ? 2 : product.skus.size();
    for (std::size_t i = 0; i < shown; ++i)
        if (const auto& sku = product.skus[i])
            out << QString::fromStdString(sku->unit_of_measure()) + QStringLiteral("  ") + firstBarcode(*sku);
    return out;
}

} // namespace mergetexts

} // namespace olp
