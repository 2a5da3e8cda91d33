/*
 * Counts service calls by their category tags in a single pass, with one slot for each tile.
 */
#include "pages/maintenance/MaintenanceInfoBarRules.h"

#include <algorithm>

namespace olp::maintenancerules {

namespace {

bool tileCallHas(const UIServiceCall& call, ServiceCallFilterCategory c)
{
    return std::find(call.filterCategories.begin(), call.filterCategories.end(), c) != call.filterCategories.end();
}

} // namespace

std::vector<int> tileCounts(const std::vector<std::shared_ptr<UIServiceCall>>& calls)
{
    std::vector<int> out(6, 0);
    out[0] = static_cast<int>(calls.size());
    for (const auto& c : calls) {
        // Active is the opposite of the CLOSED tag, so slots 1 and 5 add up to slot 0. The tag
        // counts may overlap: one open call tagged HIGH and NEW adds 1 to slots 1, 2 and 3.
        out[1] += tileCallHas(*c, ServiceCallFilterCategory::CLOSED) ? 0 : 1;
        out[2] += tileCallHas(*c, ServiceCallFilterCategory::HIGH) ? 1 : 0;
        out[3] += tileCallHas(*c, ServiceCallFilterCategory::NEW) ? 1 : 0;
        out[4] += tileCallHas(*c, ServiceCallFilterCategory::ASSIGNED) ? 1 : 0;
        out[5] += tileCallHas(*c, ServiceCallFilterCategory::CLOSED) ? 1 : 0;
    }
    return out;
}

} // namespace olp::maintenancerules
