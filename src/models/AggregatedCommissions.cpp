/*
 * Formats the amounts and rates of a commission statement as text, with rates per unit passing
 * through the same range check as amounts.
 */
#include "models/AggregatedCommissions.h"

#include <cmath>

#include "models/Money.h"

namespace olp {

namespace {

// 2^53 cents: past it a double no longer holds every cent.
constexpr double kExactDollars = 9007199254740992.0 / 100.0;

} // namespace

QString commissionMoneyText(double amount)
{
    // The finite test is needed for NaN, which compares false with any limit.
    if (!std::isfinite(amount) || std::fabs(amount) > kExactDollars)
        return QStringLiteral("Out of range");
    return currencyText(amount);
}

QString commissionRateText(std::optional<double> rate, std::optional<CommissionSubsidyItemRateType> type)
{
    if (!rate)
        return QString();
    if (type == CommissionSubsidyItemRateType::perUnitAmount)
        return commissionMoneyText(*rate) + QStringLiteral(" / unit");
    // A rate without a type is shown as a percentage.
    return fixedText(*rate, 2) + QStringLiteral(" %");
}

} // namespace olp
