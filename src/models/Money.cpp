/*
 * Rounds doubles and turns them into integers, cents and display texts by working on their decimal
 * digits. A finite value is split into digits, its decimal point is moved if cents are wanted, the
 * fraction is cut to length, and the result is read out as a saturated integer, a text or a new
 * double. The digit helpers take finite values only, so the functions that use them deal with NaN
 * and infinity first. The sign stays apart from the digits until the end, which lets the texts
 * group the digits and put a currency sign between the two.
 */
#include "models/Money.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <QByteArray>

#include "core/NumberText.h"
#include "utils/TextUtils.h"

namespace olp {

namespace {

// The shortest decimal form of a finite double, as sign, whole digits and fraction digits.
struct Digits {
    bool negative = false;
    std::string whole; // at least one digit
    std::string fraction;
};

// The value must be finite, since the text of an infinity or NaN would end up in the whole digits.
// For example, -1.115 gives negative, "1" and "115".
Digits digitsOf(double value)
{
    // Fixed notation of the shortest round-trip digits; subnormals need ~1100 characters.
    char buf[1200];
    // std::to_chars writes no terminating null, so the string is built from the returned end
    // pointer.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    std::string s(buf, res.ptr);
    Digits d;
    std::size_t pos = 0;
    if (!s.empty() && s[0] == '-') {
        d.negative = true;
        pos = 1;
    }
    const auto point = s.find('.', pos);
    if (point == std::string::npos) {
        d.whole = s.substr(pos);
    } else {
        d.whole = s.substr(pos, point - pos);
        d.fraction = s.substr(point + 1);
    }
    if (d.whole.empty())
        d.whole = "0";
    return d;
}

// Moves the decimal point `shift` places to the right (shift >= 0).
void shiftLeft(Digits& d, int shift)
{
    if (shift <= 0)
        return;
    std::string frac = d.fraction;
    // Zeros fill a short fraction so that the full shift can be taken from it: 1.5 shifted by 2
    // uses "50" and becomes 150.
    if (static_cast<int>(frac.size()) < shift)
        frac.append(static_cast<std::size_t>(shift) - frac.size(), '0');
    d.whole += frac.substr(0, static_cast<std::size_t>(shift));
    d.fraction = frac.substr(static_cast<std::size_t>(shift));
    // Leading zeros go, but one digit must stay: 0.05 shifted by 2 makes "005" and then "5", while
    // a zero value makes "000" and then "0".
    const auto firstNonZero = d.whole.find_first_not_of('0');
    d.whole = firstNonZero == std::string::npos ? std::string("0") : d.whole.substr(firstNonZero);
}

// Keeps `decimals` fraction digits; a dropped part of a half or more rounds the magnitude
// up (halves away from zero) unless `truncate`.
void roundDigits(Digits& d, int decimals, bool truncate = false)
{
    if (decimals < 0)
        decimals = 0;
    const auto keep = static_cast<std::size_t>(decimals);
    // Padding here means the fraction has exactly `decimals` digits on return, whichever path is
    // taken; fixed and currency texts rely on it.
    if (d.fraction.size() <= keep) {
        d.fraction.append(keep - d.fraction.size(), '0');
        return;
    }
    // The first dropped digit decides alone: the dropped part is a half or more exactly when that
    // digit is 5 or higher.
    const bool up = !truncate && d.fraction[keep] >= '5';
    d.fraction.resize(keep);
    if (!up)
        return;
    // Whole and fraction are joined so that a carry can cross the decimal point. With 9.995 and
    // two decimals, "999" turns into "000", a leading 1 makes "1000", and the split gives "10" and
    // "00".
    std::string all = d.whole + d.fraction;
    int i = static_cast<int>(all.size()) - 1;
    while (i >= 0) {
        if (all[static_cast<std::size_t>(i)] == '9') {
            all[static_cast<std::size_t>(i)] = '0';
            --i;
        } else {
            ++all[static_cast<std::size_t>(i)];
            break;
        }
    }
    if (i < 0)
        all.insert(all.begin(), '1');
    d.whole = all.substr(0, all.size() - keep);
    d.fraction = all.substr(all.size() - keep);
}

bool isZero(const Digits& d)
{
    return d.whole.find_first_not_of('0') == std::string::npos && d.fraction.find_first_not_of('0') == std::string::npos;
}

std::int64_t wholeToInt64(const Digits& d)
{
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    std::int64_t acc = 0;
    for (char c : d.whole) {
        const int digit = c - '0';
        // The test comes before the multiplication because signed overflow is undefined. With acc
        // at 922337203685477580, a next digit of 7 still fits the maximum and 8 saturates.
        if (acc > (max - digit) / 10)
            return d.negative ? std::numeric_limits<std::int64_t>::min() : max;
        acc = acc * 10 + digit;
    }
    return d.negative ? -acc : acc;
}

int clampToInt(std::int64_t v)
{
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

std::int64_t scaled(double value, int shift, bool truncate)
{
    if (std::isnan(value))
        return 0;
    // Infinities saturate here because they have no digits to work on.
    if (std::isinf(value))
        return value < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    Digits d = digitsOf(value);
    // Shifting must come before rounding: 1.115 shifted by 2 is 111.5, which rounds to 112 or
    // truncates to 111.
    shiftLeft(d, shift);
    roundDigits(d, 0, truncate);
    return wholeToInt64(d);
}

QString groupedWhole(const std::string& whole)
{
    QString out;
    const int n = static_cast<int>(whole.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes where the count of remaining digits is a multiple of three, so "1234567"
        // gets one before index 1 and one before index 4. The text must hold no sign, which would
        // be counted as a digit.
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += QLatin1Char(whole[static_cast<std::size_t>(i)]);
    }
    return out;
}

// The rounded digits with at least minFraction and at most maxFraction decimals.
QString formatDigits(double value, int minFraction, int maxFraction, bool grouping, bool* negative)
{
    // The sign is reported only if a nonzero digit is left after rounding, so -0.001 with two
    // decimals reads "0.00" and not "-0.00".
    Digits d = digitsOf(value);
    roundDigits(d, maxFraction);
    // Trailing zeros are removed only down to minFraction: 1.500 with 0 to 3 decimals becomes
    // "1.5", while currency, with 2 and 2, keeps "1.50".
    while (static_cast<int>(d.fraction.size()) > minFraction && !d.fraction.empty() && d.fraction.back() == '0')
        d.fraction.pop_back();
    *negative = d.negative && !isZero(d);
    QString out = grouping ? groupedWhole(d.whole) : QString::fromStdString(d.whole);
    if (!d.fraction.empty())
        out += QLatin1Char('.') + QString::fromStdString(d.fraction);
    return out;
}

QString nonFiniteText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value < 0 ? QStringLiteral("-\u221E") : QStringLiteral("\u221E");
}

} // namespace

double roundHalfAwayFromZero(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    Digits d = digitsOf(value);
    roundDigits(d, decimals);
    std::string text = (d.negative ? "-" : "") + d.whole;
    if (!d.fraction.empty())
        text += "." + d.fraction;
    return std::strtod(text.c_str(), nullptr);
}

std::int64_t roundToInt64(double value)
{
    return scaled(value, 0, false);
}

int roundToInt(double value)
{
    return clampToInt(roundToInt64(value));
}

int truncateToInt(double value)
{
    return clampToInt(scaled(value, 0, true));
}

double centsToUnits(int cents)
{
    return cents / 100.0;
}

std::optional<double> centsToUnits(std::optional<int> cents)
{
    if (!cents)
        return std::nullopt;
    return centsToUnits(*cents);
}

int unitsToCents(double units)
{
    return clampToInt(scaled(units, 2, false));
}

std::optional<int> unitsToCents(std::optional<double> units)
{
    if (!units)
        return std::nullopt;
    return unitsToCents(*units);
}

int unitsToCentsTruncated(double units)
{
    // The digits of 1.15 are shifted to 115 before the cut; the binary product 1.15 * 100 lies
    // just below 115 and would lose a cent.
    return clampToInt(scaled(units, 2, true));
}

// ---------------------------------------------------------------------------------------
// Decimals

double decimalValue(const std::string& unscaledBigEndian, std::int64_t scale)
{
    const BigUInt unscaled = decodeBigInt(QByteArray(unscaledBigEndian.data(), static_cast<qsizetype>(unscaledBigEndian.size())));
    if (unscaled.isZero())
        return 0.0;
    // The decimal text "digits e -scale" read once gives the nearest double.
    std::string text = unscaled.toString().toStdString();
    // The scale becomes a negated exponent: digits 12345 with scale 2 read as "12345e-2", or
    // 123.45, and a negative scale multiplies instead.
    text += "e" + std::to_string(-scale);
    return std::strtod(text.c_str(), nullptr);
}

QString numberText(double value)
{
    return shortestDoubleText(value);
}

QString decimalPatternText(double value)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    bool negative = false;
    const QString digits = formatDigits(value, 0, 3, true, &negative);
    return negative ? QLatin1Char('-') + digits : digits;
}

QString decimalPatternText(std::int64_t value)
{
    const bool negative = value < 0;
    // The magnitude of the smallest value does not fit, so go through unsigned.
    const std::uint64_t magnitude = negative ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const QString digits = groupedWhole(std::to_string(magnitude));
    return negative ? QLatin1Char('-') + digits : digits;
}

QString fixedText(double value, int decimals)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    if (decimals < 0)
        decimals = 0;
    bool negative = false;
    const QString digits = formatDigits(value, decimals, decimals, false, &negative);
    return negative ? QLatin1Char('-') + digits : digits;
}

QString currencyText(double units)
{
    if (!std::isfinite(units))
        return QStringLiteral("$") + nonFiniteText(units);
    bool negative = false;
    const QString digits = formatDigits(units, 2, 2, true, &negative);
    return (negative ? QStringLiteral("-$") : QStringLiteral("$")) + digits;
}

QString currencyTextFromCents(int cents)
{
    // Going through a double loses nothing here: the shortest digits of an int number of cents
    // divided by 100 have at most two decimals.
    return currencyText(centsToUnits(cents));
}

QString currencyTextFromCents64(std::int64_t cents)
{
    const bool negative = cents < 0;
    // The amount stays an integer because a double cannot hold every cent beyond 2^53. Negating as
    // unsigned also covers the smallest value.
    const std::uint64_t magnitude = negative ? 0u - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    const std::uint64_t rest = magnitude % 100;
    // The rest is 0 to 99 and needs two places: -5 cents gives "-$0.05".
    const QString fraction = QString::number(rest).rightJustified(2, QLatin1Char('0'));
    return (negative ? QStringLiteral("-$") : QStringLiteral("$")) + groupedWhole(std::to_string(magnitude / 100)) + QLatin1Char('.') + fraction;
}

std::optional<int> wholePercent(double fraction)
{
    if (!std::isfinite(fraction) || fraction < 0)
        return std::nullopt;
    const std::int64_t percent = roundToInt64(fraction * 100.0);
    // Only the upper limit needs a test, as negative fractions have already been turned away. A
    // product that overflows to infinity saturates in roundToInt64 and is caught here too.
    if (percent > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(percent);
}

QString wholePercentText(double fraction, const QString& suffix)
{
    const auto percent = wholePercent(fraction);
    return percent ? QString::number(*percent) + suffix : QStringLiteral("Out of range");
}

} // namespace olp
