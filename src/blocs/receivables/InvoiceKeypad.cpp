/*
 * Computes what one key press makes of a price or count, without keeping state: digitOf filters
 * the key, appended does the range-checked arithmetic, and none tells the caller to leave its
 * value alone.
 */
#include "blocs/receivables/InvoiceKeypad.h"

#include <limits>

#include "blocs/warehouses/PickOrderEditingRules.h"

namespace olp::invoicekeypad {

namespace {

std::optional<int> digitOf(const QString& key)
{
    // isDigit also accepts digits of other scripts; those lie above '9' and would give wrong
    // numbers below.
    if (key.size() != 1 || !key.at(0).isDigit() || key.at(0).unicode() > '9')
        return std::nullopt;
    return key.at(0).unicode() - '0';
}

// The digit at the value's end; none when the result would not fit.
std::optional<int> appended(int value, int digit)
{
    // Computed in 64 bits so the check sees the true result: 214748364 takes a 7 but not an 8. A
    // negative value grows away from zero, so -12 with 5 gives -125.
    const long long next = static_cast<long long>(value) * 10 + (value < 0 ? -digit : digit);
    if (next > std::numeric_limits<int>::max() || next < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(next);
}

} // namespace

std::optional<int> priceWithKey(int cents, const QString& key)
{
    const auto digit = digitOf(key);
    if (!digit)
        return std::nullopt;
    if (cents == 0)
        return *digit;
    // Used only as a range check; the pick order rule gives the new price.
    if (!appended(cents, *digit))
        return std::nullopt;
    return pickOrderCentsWithKey(cents, key);
}

std::optional<int> priceWithoutLastDigit(int cents)
{
    if (cents == 0)
        return std::nullopt;
    return pickOrderCentsWithoutLastDigit(cents);
}

std::optional<int> countWithKey(int base, const QString& key)
{
    const auto digit = digitOf(key);
    if (!digit)
        return std::nullopt;
    return appended(base, *digit);
}

std::optional<int> countWithoutLastDigit(std::optional<int> count)
{
    if (count && *count == 0)
        return std::nullopt;
    if (!count || *count < 10)
        return 0;
    return *count / 10;
}

} // namespace olp::invoicekeypad
