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
    // Percent, or dollars a unit (see rateType); may be missing.
    std::optional<double> rate;
    std::optional<CommissionSubsidyItemRateType> rateType;
    // The sum of the lines, each rounded to the cent.
    double amountOwed = 0;
    // Summed in 64 bits: the lines' units may add up past what one line holds.
    long long unitsSold = 0;
    double revenueBasis = 0;
    // What a percentage applies to: the revenue with the sales tax taken out where the
    // agreement backs it out.
    double commissionBasis = 0;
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
    // The sum of the rounded lines, so that the lines printed add up to it.
    double amountOwed = 0;
    // The amount owed plus the statement's adjustment.
    double statementTotal = 0;
    double revenueBasisTotal = 0;
    double commissionBasisTotal = 0;
};

// A money figure of a statement in the local currency format, or "Out of range" for a
// figure no statement can hold: not a number, infinite, or past what is exact to the cent.
QString commissionMoneyText(double amount);
// The rate of a line with its own unit: "$0.50 / unit" for an amount a unit, "10.00 %" for
// a percentage; "" without a rate.
QString commissionRateText(std::optional<double> rate, std::optional<CommissionSubsidyItemRateType> type);

} // namespace olp
