#pragma once

// The pay-to half's rules, without a screen or a backend: the typed adjustment, the
// default period and the aggregation of a statement by customer, line and point of sale.

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QDateTime>
#include <QString>

#include "commissions_subsidies.pb.h"
#include "models/AggregatedCommissions.h"

namespace olp {

class UICustomer;
class UIPos;

namespace paytorules {

// [blanks][+|-](digits[.[digits]]|.digits)[(e|E)[+|-]digits][blanks], or the same inside
// "( )" for a negative amount; none for anything else (no inf, nan or hex, no empty
// parentheses).
std::optional<double> parseAdjustment(const QString& text);

// The 91 days up to today: local midnight of the calendar date 91 days back, and local
// midnight of today (calendar days, whatever the summer-time changes between).
std::pair<QDateTime, QDateTime> defaultPeriod(const QDateTime& now);

struct Lookups {
    std::map<int, std::shared_ptr<UICustomer>> customersById;
    std::map<int, std::shared_ptr<UIPos>> posById;
    // The lines of every cached rule, by line id.
    std::map<int, UICommissionSubsidyItemPtr> cachedItemsById;
};

// One aggregated statement per statement of the answer, in its order: the lines grouped
// by their point of sale's customer, then by rule line, then by point of sale (each group
// in order of its first line), summed unrounded in that order.
std::vector<AggregatedCommissions> aggregate(const Lookups& lookups, const commissions_subsidies::PayToDetailsResponse& answer);

} // namespace paytorules
} // namespace olp
