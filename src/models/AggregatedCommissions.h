#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "core/OrderedMap.h"
#include "models/UICommissionSubsidy.h"

// A pay-to customer's commission statement as the commissions bloc aggregates it for
// printing. Amounts in floating-point dollars, as the backend computed them.

namespace olp {

class UICustomer;
class UIPos;

// The sums of one point of sale under one commission rule.
struct AggregatedCommissionsByPos {
    // May be blank or missing.
    std::optional<QString> ruleName;
    // Percent; may be missing.
    std::optional<double> rate;
    double amountOwed = 0;
    // Summed in 64 bits: the lines' units may add up past what one line holds.
    long long unitsSold = 0;
    double revenueBasis = 0;
    std::shared_ptr<UIPos> pos;
};

// One customer's entries inside a statement: per commission rule id, in insertion order,
// the entries of that rule in order.
struct CustomerCommissionGroup {
    std::shared_ptr<UICustomer> customer; // may be missing
    OrderedMap<int, std::vector<AggregatedCommissionsByPos>> byRule;
};

struct AggregatedCommissions {
    std::shared_ptr<UICustomer> payToCustomer; // may be missing
    // [start, end] of the statement's period.
    std::vector<QDateTime> period;
    std::vector<CustomerCommissionGroup> groups;
    UICommissionStatement statement;
    long long unitsTotal = 0;
    double amountOwed = 0;
    // The amount owed plus the statement's adjustment.
    double statementTotal = 0;
    double revenueBasisTotal = 0;
};

// A money figure of a statement in the local currency format, or "Out of range" for a
// figure no statement can hold: not a number, infinite, or past what is exact to the cent.
QString commissionMoneyText(double amount);

} // namespace olp
