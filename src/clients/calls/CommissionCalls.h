#pragma once

#include <optional>
#include <vector>

#include <QDateTime>

#include "clients/calls/CallFamily.h"

namespace olp {

// Commission and subsidy rules, pay-to statements and their adjustments. The amounts are
// computed by the backend; only the rules are cached.
class CommissionCalls {
public:
    // Every rule: replaces the rule cache.
    rx::Future<rx::Unit> loadCommssionsSubsidies();
    // Saves the one rule, puts the saved rule into the cache at once, then reloads every
    // rule before it completes (a failed reload is only logged by the load).
    rx::Future<UpsertResponse<NoData>> upsertCommissionSubsidies(const commissions_subsidies::CommissionSubsidy& rule);
    // Archives whole rules (ruleIds) and single rule items (itemIds); the cache is left to
    // the caller's reload.
    rx::Future<UpsertResponse<NoData>> archiveCommissionsAndSubsidies(const std::vector<int>& ruleIds,
                                                                      const std::vector<int>& itemIds);
    // The pay-to customers of the period; none after a failure.
    rx::Future<std::optional<std::vector<commissions_subsidies::PayToCustomer>>> loadCustomersPayTo(const QDateTime& from,
                                                                                                     const QDateTime& to);
    // The statements of the period for the customers, stored by the backend when
    // saveStatement is true (the upload flag is up meanwhile). The flag is sent false after
    // every call, a preview's included. A failure shows only in the result.
    rx::Future<UpsertResponse<commissions_subsidies::PayToDetailsResponse>> loadCustomerPayTo(const QDateTime& from,
                                                                                              const QDateTime& to,
                                                                                              const std::vector<int>& payToCustomerIds,
                                                                                              bool saveStatement = false);
    // Saves the adjustment of one saved statement.
    rx::Future<UpsertResponse<NoData>> updateCommissionStatements(const commissions_subsidies::CommissionStatement& statement);
    // Every saved statement with the rules they refer to; none after a failure.
    rx::Future<std::optional<commissions_subsidies::StatementsHistoryResponse>> loadCommissionsStatementsHistory();

    // The calendar date of the date-time in its own time zone; the time of day is dropped.
    static commissions_subsidies::Date dateOf(const QDateTime& dateTime);
};

} // namespace olp
