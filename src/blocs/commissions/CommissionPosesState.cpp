/*
 * Fills the list to assign whenever the edited rule changes, and saves both lists as one batch of
 * messages.
 */
#include "blocs/commissions/CommissionPosesState.h"

#include "models/UIPos.h"

namespace olp {

CommissionPosesState::CommissionPosesState(CommissionPosesBackend backend) : backend_(std::move(backend))
{
    // The points of sale to assign follow the edited rule.
    subscriptions_ += backend_.editedRule.listen(
        [this](const std::shared_ptr<UICommissionSubsidy>& rule) {
            // Uses the points of sale known at this moment; later changes to them do not refresh
            // the list. A null rule empties it.
            posesToAssign_.add(rule ? commissionrules::posesOfRule(backend_.poses.valueOr({}), rule->id) : UIPosList());
        },
        [](const rx::Error&) {});
    posesToUnassign_.add({});
}

rx::Future<bool> CommissionPosesState::uploadPoses()
{
    const auto rule = backend_.selectedRule ? backend_.selectedRule() : nullptr;
    std::vector<locations::PointOfSale> messages;
    for (const auto& pos : posesToAssign_.valueOr({})) {
        pos->commissionSubsidyId = rule;
        messages.push_back(pos->toGrpc());
    }
    // Added last, so a point of sale in both lists is sent twice, the second time without a rule.
    for (const auto& pos : posesToUnassign_.valueOr({})) {
        auto message = pos->toGrpc();
        message.set_commission_subsidy_id(0);
        messages.push_back(message);
    }
    auto load = backend_.loadRules;
    // The reload also follows a save that returned false, and the result stays that of the save.
    return backend_.upsertPoses(messages).map([load](bool ok) { return load().map([ok](const rx::Unit&) { return ok; }); });
}

} // namespace olp
