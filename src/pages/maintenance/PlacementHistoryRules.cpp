/*
 * Sorts a copy of the placements by descending date, so the caller's vector keeps its own order.
 */
#include "pages/maintenance/PlacementHistoryRules.h"

#include <algorithm>

namespace olp {

std::vector<UIEquipmentPlacementHistory> placementsNewestFirst(const std::vector<UIEquipmentPlacementHistory>& placements)
{
    auto out = placements;
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.date > b.date; });
    return out;
}

} // namespace olp
