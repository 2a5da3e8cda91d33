#pragma once

#include <string>
#include <vector>

namespace olp::proto {

// Every method of the backend API, as "/<package>.<Service>/<Method>" (150 in all).
const std::vector<std::string>& apiMethodPaths();

} // namespace olp::proto
