#include "ui/pickers/ProductsPicker.h"

#include <algorithm>

namespace olp {

namespace {

bool productsPickerSkipped(const std::vector<int>& skip, int id)
{
    return std::find(skip.begin(), skip.end(), id) != skip.end();
}

} // namespace

UIProductList productsPickerOffered(const UIProductList& products, const std::vector<int>& skipSkuIds, bool skipProducts,
                                    bool useMinConversionFactor)
{
    UIProductList out;
    for (const auto& p : products) {
        if (!p || !p->active || p->isPart())
            continue;
        if (!skipSkuIds.empty()) {
            if (skipProducts) {
                const bool anySkipped = std::any_of(p->skus.begin(), p->skus.end(),
                                                    [&](const ProductSkuPtr& s) { return productsPickerSkipped(skipSkuIds, s->id()); });
                if (anySkipped)
                    continue;
            } else {
                const bool anyLeft = std::any_of(p->skus.begin(), p->skus.end(), [&](const ProductSkuPtr& s) {
                    return s->active() && !productsPickerSkipped(skipSkuIds, s->id());
                });
                if (!anyLeft)
                    continue;
            }
        }
        if (useMinConversionFactor &&
            !std::any_of(p->skus.begin(), p->skus.end(), [](const ProductSkuPtr& s) { return s->active(); }))
            continue;
        out.push_back(p);
    }
    return out;
}

std::vector<ProductSkuPtr> productsPickerSkusToShow(const UIProduct& product, const std::vector<int>& skipSkuIds,
                                                    bool useMinConversionFactor)
{
    std::vector<ProductSkuPtr> candidates;
    if (useMinConversionFactor) {
        ProductSkuPtr lowest;
        for (const auto& s : product.skus)
            if (!lowest || s->conversion_factor() <= lowest->conversion_factor())
                lowest = s;
        if (lowest)
            candidates.push_back(lowest);
    } else {
        candidates = product.skus;
    }
    std::vector<ProductSkuPtr> out;
    for (const auto& s : candidates)
        if (s->active() && !productsPickerSkipped(skipSkuIds, s->id()))
            out.push_back(s);
    if (out.size() > 5)
        out.resize(4);
    return out;
}

QString productsPickerSkuLabel(const products::ProductSku& sku)
{
    return qs(sku.unit_of_measure()) + QStringLiteral(" - ") + QString::number(sku.conversion_factor());
}

std::optional<QString> productsPickerLastPicked(const UIProduct& product)
{
    if (!product.lastPickedAt || product.lastPickedAt->toSecsSinceEpoch() == 0)
        return QStringLiteral("never");
    const auto days = product.lastPickedDays();
    if (days && *days < 30)
        return std::nullopt;
    return QString::number(days.value_or(0)) + QStringLiteral(" day ago");
}

QString productsPickerVendorTitles(const UIProduct& product)
{
    QStringList titles;
    for (const auto& v : product.vendors)
        titles << v.title.value_or(QString());
    return titles.join(QLatin1Char(','));
}

UIVendorList productsPickerVendorChips(UIVendorList vendors)
{
    std::stable_sort(vendors.begin(), vendors.end(),
                     [](const auto& a, const auto& b) { return a->title.value_or(QString()) < b->title.value_or(QString()); });
    return vendors;
}

QString productSmallImageUrl(const products::ProductImage& image)
{
    return qs(image.url()) + QStringLiteral("/small-") + qs(image.path());
}

} // namespace olp
