/*
 * Keeps the list of points of sale meant for a tax area, restarting it whenever the edited area is
 * emitted, and writes the assignment into the shared models before sending them in one request.
 */
#include "blocs/taxes/TaxAreaPosesState.h"

#include <algorithm>

#include "models/UIPos.h"

namespace olp {

TaxAreaPosesState::TaxAreaPosesState(TaxAreaPosesBackend backend) : backend_(std::move(backend))
{
    // The points of sale to assign follow the area being edited.
    subscriptions_ += backend_.taxAreaToEdit.listen(
        [this](const UITaxAreaPtr& area) {
            // An area with id 0 is not saved yet, so no point of sale can belong to it.
            if (!area || area->id == 0) {
                posesToAssign_.add({});
                return;
            }
            posesToAssign_.add(taxrules::posesOfArea(backend_.poses.valueOr({}), area->id));
        },
        [](const rx::Error&) {});
}

rx::Future<bool> TaxAreaPosesState::uploadPoses(const UIPosList& deselected)
{
    const auto area = backend_.selectedTaxArea ? backend_.selectedTaxArea() : nullptr;
    const auto assign = posesToAssign_.valueOr({});
    std::vector<locations::PointOfSale> messages;
    for (const auto& pos : assign) {
        pos->taxArea = area;
        messages.push_back(pos->toGrpc());
    }
    for (const auto& pos : deselected) {
        // Assignment wins over deselection: assigning A and B while deselecting B and C sends A
        // and B with the area and C without.
        if (std::find(assign.begin(), assign.end(), pos) != assign.end())
            continue;
        pos->taxArea = nullptr;
        messages.push_back(pos->toGrpc());
    }
    if (messages.empty())
        return rx::Future<bool>::ready(true);
    return backend_.upsertPoses(messages);
}

} // namespace olp
