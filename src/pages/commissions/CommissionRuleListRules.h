#pragma once

// The order and the search of the rule lists (the "Commission Rules" tab and the rule
// picker), free of widgets.

#include <memory>
#include <vector>

#include <QString>

#include "models/UICommissionSubsidy.h"

namespace olp::commissionlist {

using RuleList = std::vector<std::shared_ptr<UICommissionSubsidy>>;

// By name without regard to case; equal names keep their order.
RuleList sortedByName(RuleList rules);

// The tab's cards: the active rules whose name contains the search (both trimmed, without
// regard to case; an empty search keeps every active rule), by name.
RuleList shownRules(const RuleList& rules, const QString& search);

} // namespace olp::commissionlist
