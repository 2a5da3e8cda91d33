#pragma once

// The points of sale a tax area is to have: they start as the edited area's own, the
// picker replaces them, and one upsert gives them the selected area and takes it from
// those deselected.

#include <functional>
#include <vector>

#include "blocs/taxes/TaxRules.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "locations.pb.h"

namespace olp {

struct TaxAreaPosesBackend {
    // True on success.
    std::function<rx::Future<bool>(const std::vector<locations::PointOfSale>&)> upsertPoses;
    // What it reads of its bloc and of the area editor: the points of sale as the registry
    // pipes them in, the area being edited (whose own points of sale are the start) and the
    // selected area (the one the points of sale get).
    rx::ValueStream<UIPosList> poses;
    rx::ValueStream<UITaxAreaPtr> taxAreaToEdit;
    std::function<UITaxAreaPtr()> selectedTaxArea;
};

class TaxAreaPosesState {
public:
    explicit TaxAreaPosesState(TaxAreaPosesBackend backend);
    TaxAreaPosesState(const TaxAreaPosesState&) = delete;
    TaxAreaPosesState& operator=(const TaxAreaPosesState&) = delete;

    rx::ValueStream<UIPosList> posesToAssign() const { return posesToAssign_; }

    // The points of sale the area is to have.
    void assignPosesToTaxArea(const UIPosList& poses) { posesToAssign_.add(poses); }
    // Gives the points of sale to assign the selected area and those of `deselected` no
    // area, in one upsert; true on success (and at once when there is nothing to send).
    rx::Future<bool> uploadPoses(const UIPosList& deselected = {});

private:
    TaxAreaPosesBackend backend_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<UIPosList> posesToAssign_;
};

} // namespace olp
