/*
 * Works out the texts, picture address and row heights for the product and family cards, as
 * functions that depend on their argument alone and keep no state.
 */
#include "pages/products/ProductCardRules.h"

#include "models/ProtoStrings.h"

namespace olp::productcard {

std::vector<SkuLine> skuLines(const UIProduct& product)
{
    std::vector<SkuLine> out;
    for (const auto& sku : product.skus) {
        if (!sku->active())
            continue;
        SkuLine line;
        line.unit = qs(sku->unit_of_measure());
        for (const auto& code : sku->barcodes())
            line.barcodes << qs(code);
        if (line.barcodes.isEmpty())
            line.barcodes << QStringLiteral("No Barcode");
        out.push_back(std::move(line));
    }
    if (out.empty())
        out.push_back(SkuLine{});
    // Four active SKUs give two lines while three give all three, so the result holds one to three
    // entries and fits the rows ProductCard has ready.
    if (out.size() > 3)
        out.resize(2);
    return out;
}

QString familyLine(const UIProduct& product)
{
    return product.family ? qs(product.family->code()) : QStringLiteral("Undefined Family");
}

QString thumbnailAddress(const products::ProductImage& image)
{
    // A url "u" with the path "p.png" gives "u/small-p.png".
    return qs(image.url()) + QStringLiteral("/small-") + qs(image.path());
}

QString roundAmountText(const UIProductFamily& family)
{
    // Presence is tested first, as the amount may be read only when there is one.
    if (!family.roundAmount || *family.roundAmount == 0)
        return QStringLiteral("N/A");
    return QString::number(*family.roundAmount);
}

int familyCardHeight(const UIProductFamily& family)
{
    if (!family.active)
        return 35;
    return 40 + 35 * static_cast<int>(family.tags.size() % 3);
}

QStringList familyTagChips(const UIProductFamily& family)
{
    QStringList out;
    // value(0) yields an empty string for a category without values, so its chip reads "category:"
    // instead of failing on the index.
    for (const auto& [category, values] : family.tags)
        out << category + QStringLiteral(":") + values.value(0);
    return out;
}

} // namespace olp::productcard
