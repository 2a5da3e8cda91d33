/*
 * Filters and orders the vendors for the grid, and turns one vendor into its row of texts.
 */
#include "pages/vendors/VendorsGridRules.h"

#include <algorithm>
#include <utility>

#include "models/UIVendor.h"

namespace olp {

std::vector<std::shared_ptr<UIVendor>> vendorsGridRows(const std::vector<std::shared_ptr<UIVendor>>& vendors)
{
    // Each title is lower-cased once here, not again in every comparison. A missing title becomes
    // an empty key and sorts first.
    std::vector<std::pair<QString, std::shared_ptr<UIVendor>>> keyed;
    keyed.reserve(vendors.size());
    for (const auto& v : vendors)
        if (v && v->active)
            keyed.emplace_back(v->title.value_or(QString()).toLower(), v);
    // Stable, so vendors whose titles differ only in case keep their incoming order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<UIVendor>> out;
    out.reserve(keyed.size());
    for (auto& [key, v] : keyed)
        out.push_back(std::move(v));
    return out;
}

QStringList vendorsGridRowTexts(const UIVendor& vendor)
{
    return {vendor.title.value_or(QString()), vendor.contactPersonName.value_or(QString()), vendor.phone.value_or(QString())};
}

} // namespace olp
