#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <QString>

// Rounding, money in cents or currency units, decimals, and the texts of numbers and money.
//
// Rounding works on the shortest decimal text of the double (the digits that read back to
// it), so 1.115 rounds to 1.12 and 0.005 to 0.01 although their binary values lie just
// below; halves go away from zero (-1.115 gives -1.12).

namespace olp {

// The value rounded to that many decimals (0 or more), halves away from zero.
double roundHalfAwayFromZero(double value, int decimals = 0);
// The value rounded to a whole number, halves away from zero; saturates at the int range,
// NaN gives 0.
std::int64_t roundToInt64(double value);
int roundToInt(double value);
// The whole part of the value (toward zero); saturates at the int range, NaN gives 0.
int truncateToInt(double value);

// Currency units of cents: cents ÷ 100.
double centsToUnits(int cents);
std::optional<double> centsToUnits(std::optional<int> cents);
// Cents of currency units: units × 100 rounded (halves away from zero), exact on the
// decimal digits (1.115 gives 112, -0.005 gives -1).
int unitsToCents(double units);
std::optional<int> unitsToCents(std::optional<double> units);
// Cents of currency units: units × 100 with the rest dropped, exact on the decimal digits
// (1.15 gives 115, not 114).
int unitsToCentsTruncated(double units);

// Decimals

// The unscaled big-endian unsigned integer divided by 10^scale, as the nearest double.
double decimalValue(const std::string& unscaledBigEndian, std::int64_t scale);

// For products::BigDecimal {scale, int_val {value}}.
template <class BigDecimal>
double bigDecimalToDouble(const BigDecimal& d)
{
    return decimalValue(d.int_val().value(), d.scale());
}

// Number and money texts

// The default text of a double: shortest form that reads back, whole numbers with ".0"
// ("2.0", "0.1", "1e+21").
QString numberText(double value);
// The locale's default number format (en_US "#,##0.###"): grouped, at most three decimals,
// halves away from zero, no trailing zeros ("1,234.5", "0.001", "2").
QString decimalPatternText(double value);
QString decimalPatternText(std::int64_t value);
inline QString decimalPatternText(int value) { return decimalPatternText(static_cast<std::int64_t>(value)); }
// Exactly that many decimals, halves away from zero, no grouping ("1.12", "-0.50").
QString fixedText(double value, int decimals);
// The locale's simple currency format of currency units (en_US: "$1,234.56", "-$1.50").
QString currencyText(double units);
QString currencyTextFromCents(int cents);
// The currency text of any 64-bit amount of cents, exact to the cent ("$92,233,720,368,547,758.07").
QString currencyTextFromCents64(std::int64_t cents);

// A fill level (a fraction of 1) as a whole percentage, halves away from zero (0.875 gives
// 88); none for a level no point of sale can have: not finite, negative, or past the int
// range, which the pages show as "Out of range" rather than a wrapped figure.
std::optional<int> wholePercent(double fraction);
// The text of a whole percentage with the suffix given ("88 %"), or "Out of range".
QString wholePercentText(double fraction, const QString& suffix = QStringLiteral(" %"));

} // namespace olp
