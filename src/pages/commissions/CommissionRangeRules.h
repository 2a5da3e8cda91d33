#pragma once

// The range shown at the right of the commissions tabs, free of widgets: its text and
// what the range picker's report becomes.

#include <vector>

#include <QDate>
#include <QDateTime>
#include <QString>

namespace olp::commissionrange {

// "Jan 05, 2024-Apr 05, 2024".
QString rangeText(const QDate& from, const QDate& to);

// The picker's report as the shown range: the missing entries dropped, a lone day
// followed by the instant a day later.
std::vector<QDateTime> shownRangeOf(const std::vector<QDateTime>& picked);

} // namespace olp::commissionrange
