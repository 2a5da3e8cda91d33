/*
 * Pure filtering, ordering and sizing rules for the vendor picker, kept free of widgets and state.
 */
#include "pages/products/VendorProductPickerRules.h"

#include <algorithm>

namespace olp::vendorpicker {

bool isAllowed(const std::vector<int>& allowedIds, int vendorId)
{
    // An empty list allows no vendor at all.
    return std::find(allowedIds.begin(), allowedIds.end(), vendorId) != allowedIds.end();
}

std::vector<vendors::Vendor> chipVendors(const std::vector<vendors::Vendor>& vendors, const std::vector<int>& allowedIds)
{
    std::vector<vendors::Vendor> out;
    for (const auto& v : vendors)
        if (isAllowed(allowedIds, v.id()))
            out.push_back(v);
    // Compares the raw titles, so "Zeta" comes before "alpha"; vendors with equal titles keep
    // their incoming order.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.title() < b.title(); });
    return out;
}

std::vector<std::shared_ptr<VendorProduct>> keptLines(const std::optional<std::vector<std::shared_ptr<VendorProduct>>>& lines,
                                                      const std::vector<int>& allowedIds)
{
    std::vector<std::shared_ptr<VendorProduct>> kept;
    // An absent list gives an empty result. The pointers inside a list must not be null; the
    // result shares the lines rather than copying them.
    for (const auto& line : lines.value_or(std::vector<std::shared_ptr<VendorProduct>>{}))
        if (line->vendor && isAllowed(allowedIds, line->vendor->id()))
            kept.push_back(line);
    return kept;
}

int columnsFor(int width)
{
    // Rounds up: a width of 1000 leaves 988, which is 3 steps of 304 and a remainder, so 4
    // columns. A width of 924 leaves exactly 912, so 3.
    return std::max(1, (width - 16 + 4) / 304 + ((width - 16 + 4) % 304 ? 1 : 0));
}

} // namespace olp::vendorpicker
