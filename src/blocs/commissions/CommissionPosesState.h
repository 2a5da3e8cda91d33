#pragma once

// The points of sale given or taken a commission or subsidy rule: those to assign start as
// the edited rule's own, the pickers replace both lists, and one save gives the first the
// selected rule and the second none, then the rules reload.

#include <functional>
#include <memory>
#include <vector>

#include "blocs/commissions/CommissionRules.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"

namespace olp {

struct CommissionPosesBackend {
    // True on success.
    std::function<rx::Future<bool>(const std::vector<locations::PointOfSale>&)> upsertPoses;
    std::function<rx::Future<rx::Unit>()> loadRules;
    // What it reads of its bloc and of the rule editor: the points of sale as the registry
    // pipes them in, the rule being edited (whose own points of sale are the start) and the
    // selected rule (the one they get).
    rx::ValueStream<UIPosList> poses;
    rx::ValueStream<std::shared_ptr<UICommissionSubsidy>> editedRule;
    std::function<std::shared_ptr<UICommissionSubsidy>()> selectedRule;
};

class CommissionPosesState {
public:
    explicit CommissionPosesState(CommissionPosesBackend backend);
    CommissionPosesState(const CommissionPosesState&) = delete;
    CommissionPosesState& operator=(const CommissionPosesState&) = delete;

    rx::ValueStream<UIPosList> posesToAssign() const { return posesToAssign_; }
    rx::ValueStream<UIPosList> posesToUnassign() const { return posesToUnassign_; }

    void inPosesToAssign(const UIPosList& poses) { posesToAssign_.add(poses); }
    void inPosesToUnassign(const UIPosList& poses) { posesToUnassign_.add(poses); }
    // The points of sale to assign get the selected rule, those to unassign none, in one
    // save; then the rules reload.
    rx::Future<bool> uploadPoses();

private:
    CommissionPosesBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<UIPosList> posesToAssign_;
    rx::BehaviorSubject<UIPosList> posesToUnassign_;
};

} // namespace olp
