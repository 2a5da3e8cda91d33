#include "ui/pickers/SubsidyItemPicker.h"

#include <algorithm>

#include "ui/pickers/PickerSelection.h"
#include "ui/pickers/ProductsPicker.h"

namespace olp {

namespace {

bool subsidySkipped(const std::vector<int>& skipIds, int id)
{
    return std::find(skipIds.begin(), skipIds.end(), id) != skipIds.end();
}

} // namespace

UIProductFamilyList subsidyFamiliesOffered(const UIProductFamilyList& families, const std::vector<int>& skipIds)
{
    UIProductFamilyList active;
    for (const auto& f : families)
        if (f && f->active)
            active.push_back(f);
    sortByLowerText(active, [](const auto& f) { return f->name; });
    auto all = std::make_shared<UIProductFamily>();
    all->id = -1;
    all->name = QStringLiteral("All");
    all->code = QStringLiteral("All");
    all->active = true;
    active.insert(active.begin(), all);
    UIProductFamilyList out;
    for (const auto& f : active)
        if (!subsidySkipped(skipIds, f->id))
            out.push_back(f);
    return out;
}

UIProductList subsidyProductsOffered(const UIProductList& products, const std::vector<int>& skipIds)
{
    auto all = std::make_shared<UIProduct>();
    all->id = -1;
    all->title = QStringLiteral("All");
    all->code = QStringLiteral("All");
    all->active = true;
    UIProductList out;
    if (!subsidySkipped(skipIds, -1))
        out.push_back(all);
    for (const auto& p : products)
        if (p && p->active && !subsidySkipped(skipIds, p->id))
            out.push_back(p);
    return out;
}

QStringList subsidySkuChips(const UIProduct& product)
{
    QStringList out;
    for (const auto& s : product.skus)
        out << productsPickerSkuLabel(*s);
    if (out.size() > 5)
        out = out.mid(0, 4);
    return out;
}

} // namespace olp
