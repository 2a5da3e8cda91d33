#pragma once

// The balance tab's filter over one customer's receivables: a date range, a receivable type
// and a search of the ids' decimal texts. The result is a new record holding the same
// receivables, of the range only, whose isFilteredOut flags the filter writes in place.

#include <memory>
#include <vector>

#include <QDateTime>
#include <QString>

#include "models/CustomerStatements.h"

namespace olp::balancefilter {

// None without data or without a [start, end] range. Only the receivables inside the range
// have their flags written; the lists a type does not write keep their flags.
std::shared_ptr<CustomerBalanceData> filtered(const std::shared_ptr<CustomerBalanceData>& data, const std::vector<QDateTime>& range,
                                              BalanceDataType type, const QString& search);

// The type of list the filtered record shows: voided, unpaid and paid show invoices.
BalanceDataType shownType(BalanceDataType chosen);

} // namespace olp::balancefilter
