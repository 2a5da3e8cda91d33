/*
 * Formats a range of days and turns picked days into a range.
 */
#include "pages/commissions/CommissionRangeRules.h"

namespace olp::commissionrange {

QString rangeText(const QDate& from, const QDate& to)
{
    return from.toString(QStringLiteral("MMM dd, yyyy")) + QLatin1Char('-') + to.toString(QStringLiteral("MMM dd, yyyy"));
}

std::vector<QDateTime> shownRangeOf(const std::vector<QDateTime>& picked)
{
    std::vector<QDateTime> out;
    for (const auto& d : picked)
        if (d.isValid())
            out.push_back(d);
    // Jan 5 00:00 alone becomes Jan 5 00:00 and Jan 6 00:00; an empty result stays empty.
    if (out.size() == 1)
        out.push_back(out.front().addSecs(24 * 60 * 60));
    return out;
}

} // namespace olp::commissionrange
