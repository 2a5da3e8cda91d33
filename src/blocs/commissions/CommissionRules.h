#pragma once

// The commissions bloc's rules half, without a screen or a backend: the rules built from
// the messages (points of sale indexed by rule id once per run), the two validations, and
// the row actions of the rule editor.

#include <optional>
#include <variant>
#include <vector>

#include "blocs/pos/PosRules.h"
#include "clients/Caches.h"
#include "commissions_subsidies.pb.h"
#include "locations.pb.h"
#include "models/UICommissionSubsidy.h"
#include "products.pb.h"

namespace olp {

enum class CommissionSubsidyErrors { noItems, wrongName };
enum class CommissionSubsidyItemErrors { wrongRate, noItemType, noSaleType };

using CommissionSubsidyErrorList = std::vector<CommissionSubsidyErrors>;
using CommissionSubsidyItemErrorList = std::vector<CommissionSubsidyItemErrors>;

// A row of the rule editor: a product, a family, or none for "All", of one kind.
struct ItemToApply {
    std::variant<std::monostate, products::Product, products::ProductFamily> productOrFamily;
    CommissionSubsidyType type = CommissionSubsidyType::commission;
};

namespace commissionrules {

using ProductsById = OrderedMap<int, std::shared_ptr<UIProduct>>;

// One view model per rule message, in map order, each with its points of sale (the
// locations' points of sale whose rule id is the rule's). A line whose product or family
// is not loaded keeps its scope as a record carrying only the id.
UICommissionSubsidiesById buildRules(const IdMap<commissions_subsidies::CommissionSubsidy>& rules, const ProductsById& products,
                                     const IdMap<products::ProductFamily>& families, const IdMap<locations::Location>& locations);

// The errors in their order; empty when valid. A name of blanks is a name.
CommissionSubsidyErrorList validateRule(const UICommissionSubsidy& rule);
CommissionSubsidyItemErrorList validateItem(const UICommissionSubsidyItem& item);

// The working copy of a rule: its fields and a new list of the same line objects.
std::shared_ptr<UICommissionSubsidy> editingCopyOf(const UICommissionSubsidy& rule);

// Four empty lines of the kind for the product or family, one per sale type (vending,
// market, delivery, all).
std::vector<UICommissionSubsidyItemPtr> rowLines(const ItemToApply& apply);

// Removes the lines of the row: of that product, of that family, or without either; only
// those of the row's kind.
void removeRow(UICommissionSubsidy& rule, const ItemToApply& apply);

// Replaces every line of the same uuid by the item, or appends it.
void putItem(UICommissionSubsidy& rule, const UICommissionSubsidyItemPtr& item);

// The points of sale whose rule has the id (none for 0).
UIPosList posesOfRule(const UIPosList& poses, int ruleId);

} // namespace commissionrules
} // namespace olp
