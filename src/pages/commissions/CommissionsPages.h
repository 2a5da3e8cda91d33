#pragma once

#include <memory>

class QWidget;

namespace olp {

class UICommissionSubsidy;

// The commissions family: the rule picker of the point-of-sale editor and the rule details
// of a point of sale.
void registerCommissionsPages();

// Selects the rule, empties the items search and opens its details page.
void openCommissionRuleDetails(QWidget* from, const std::shared_ptr<UICommissionSubsidy>& rule);

} // namespace olp
