#include "pages/maintenance/ServiceCallDetailRules.h"

namespace olp {

std::vector<int> historyEquipmentIds(const UIServiceCall& call)
{
    std::vector<int> ids;
    if (call.location)
        for (const auto& e : call.location->equipment())
            ids.push_back(e.id());
    if (ids.empty() && call.equipment && call.equipment->id() != 0)
        ids.push_back(call.equipment->id());
    return ids;
}

} // namespace olp
