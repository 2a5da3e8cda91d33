#pragma once

#include <memory>
#include <vector>

#include "core/rx/Future.h"

// The commission statements of pay-to customers: one section per statement, headed by
// the operator's account and the pay-to customer's address, with the commissions owed per
// customer, rule, location and point of sale, the adjustment and the total. Its save is
// queued.

namespace accounts {
class Account;
}

namespace olp {

struct AggregatedCommissions;

// Sections in the order of the pay-to customers' titles, by character code (a missing
// customer or title counts as the empty text). The statements given are not reordered.
// Fails with NothingToPrint for no statement.
rx::Future<rx::Unit> createCommissionsSubsidiesReport(const std::vector<AggregatedCommissions>& statements,
                                                      std::shared_ptr<const accounts::Account> account);

} // namespace olp
