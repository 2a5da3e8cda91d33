/*
 * Merges equipment and service calls into the entries the maintenance page shows. The bloc's
 * inputs only store the latest equipment, calls and filter category; the constructor's
 * subscription reruns the merge on them and publishes the result, so the merge itself holds no
 * state.
 */
#include "blocs/maintenance/MaintenanceBloc.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace olp {

namespace maintenance {

UIMaintenanceList mergeMaintenance(const UIEquipmentList& equipment, const std::vector<UIServiceCallPtr>& calls,
                                   ServiceCallFilterCategory category)
{
    std::vector<UIServiceCallPtr> newestFirst;
    newestFirst.reserve(calls.size());
    for (const auto& call : calls)
        if (call)
            newestFirst.push_back(call);
    // A call without an opening time counts as 0 ms, so it sorts behind every call opened after
    // 1970.
    const auto openedMs = [](const UIServiceCallPtr& call) { return call->openedAt ? call->openedAt->toMSecsSinceEpoch() : 0; };
    std::stable_sort(newestFirst.begin(), newestFirst.end(),
                     [&openedMs](const UIServiceCallPtr& a, const UIServiceCallPtr& b) { return openedMs(a) > openedMs(b); });

    std::unordered_map<int, UIEquipmentPtr> byId;
    byId.reserve(equipment.size());
    // Pieces without an id cannot be matched to a call; with a repeated id the first piece is the
    // one attached.
    for (const auto& piece : equipment)
        if (piece && piece->id)
            byId.emplace(*piece->id, piece);

    UIMaintenanceList out;
    std::unordered_set<int> covered;
    for (const auto& call : newestFirst) {
        if (!call->equipment) {
            out.push_back(std::make_shared<UIMaintenance>(UIMaintenance::ofServiceCall(call)));
            continue;
        }
        const int id = call->equipment->id();
        // The calls come newest first, so the first to claim an equipment id wins: with calls on
        // piece 7 opened at 300 and 200, only the one at 300 is listed.
        if (!covered.insert(id).second)
            continue;
        const auto it = byId.find(id);
        // A call whose equipment is not in the list still gets its entry, with a null piece.
        out.push_back(std::make_shared<UIMaintenance>(UIMaintenance::ofServiceCall(call, it == byId.end() ? nullptr : it->second)));
    }
    // A piece without an id can never be covered by a call, so when active it is listed here.
    if (category == ServiceCallFilterCategory::ALL)
        for (const auto& piece : equipment)
            if (piece && piece->active && !(piece->id && covered.count(*piece->id)))
                out.push_back(std::make_shared<UIMaintenance>(UIMaintenance::ofEquipment(piece)));
    return out;
}

} // namespace maintenance

MaintenanceBloc::MaintenanceBloc(QObject* parent) : QObject(parent)
{
    subscriptions_ += rx::combineLatest(equipment_, calls_, category_,
                                        [](const UIEquipmentList& equipment, const std::vector<UIServiceCallPtr>& calls,
                                           ServiceCallFilterCategory category) {
                                            return maintenance::mergeMaintenance(equipment, calls, category);
                                        })
                          .listen([this](const UIMaintenanceList& list) { list_.add(list); });
}

MaintenanceBloc::~MaintenanceBloc() = default;

} // namespace olp
