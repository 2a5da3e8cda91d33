#pragma once

// The counts on the maintenance page's six tiles, free of widgets.

#include <memory>
#include <vector>

#include "models/UIServiceCall.h"

namespace olp::maintenancerules {

// The count of each tile in order, for the calls given: "All" every call, "Active" the calls
// not closed, then the calls tagged "High", "Unassigned" (new), "Assigned" and "Closed".
std::vector<int> tileCounts(const std::vector<std::shared_ptr<UIServiceCall>>& calls);

} // namespace olp::maintenancerules
