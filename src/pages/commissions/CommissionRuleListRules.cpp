/*
 * Filters and sorts rules by lower-cased name; the entries must not be null, as they are read
 * without a test.
 */
#include "pages/commissions/CommissionRuleListRules.h"

#include <algorithm>

namespace olp::commissionlist {

RuleList sortedByName(RuleList rules)
{
    std::stable_sort(rules.begin(), rules.end(), [](const auto& a, const auto& b) { return a->name.toLower() < b->name.toLower(); });
    return rules;
}

RuleList shownRules(const RuleList& rules, const QString& search)
{
    const QString term = search.trimmed().toLower();
    RuleList out;
    // An inactive rule is left out even when its name matches.
    for (const auto& rule : rules)
        if (rule->active && (term.isEmpty() || rule->name.trimmed().toLower().contains(term)))
            out.push_back(rule);
    return sortedByName(std::move(out));
}

} // namespace olp::commissionlist
