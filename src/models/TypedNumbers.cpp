#include "models/TypedNumbers.h"

#include <cmath>

namespace olp {

namespace {

// A typed number taken apart: sign, whole digits and fraction digits (ASCII only).
struct TypedParts {
    bool negative = false;
    bool hasSign = false;
    QString whole;
    QString fraction;
    bool hasMark = false;
};

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The parts of a trimmed text of the accepted form, none for any other text (the digits
// may still be missing: "-", ".").
std::optional<TypedParts> partsOf(const QString& t)
{
    TypedParts p;
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        p.negative = t[i] == QLatin1Char('-');
        p.hasSign = true;
        ++i;
    }
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (isAsciiDigit(c))
            (p.hasMark ? p.fraction : p.whole) += c;
        else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !p.hasMark)
            p.hasMark = true;
        else
            return std::nullopt;
    }
    return p;
}

// The digits as a magnitude; none past 18 significant digits (beyond every field's range).
std::optional<std::int64_t> magnitudeOf(const QString& digits)
{
    std::int64_t acc = 0;
    int significant = 0;
    for (QChar c : digits) {
        if (significant > 0 || c != QLatin1Char('0'))
            ++significant;
        if (significant > 18)
            return std::nullopt;
        acc = acc * 10 + (c.unicode() - '0');
    }
    return acc;
}

TypedNumber parseTyped(const QString& text, int decimals, std::int64_t min, std::int64_t max)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {0, TypedNumberError::empty};
    const auto parts = partsOf(t);
    if (!parts || (parts->whole.isEmpty() && parts->fraction.isEmpty()))
        return {0, TypedNumberError::notANumber};
    // A quantity takes no decimal mark at all: "5." is not a count of pieces.
    if (decimals == 0 && parts->hasMark)
        return {0, TypedNumberError::tooManyDecimals};
    QString fraction = parts->fraction;
    // Zeros past the kept decimals still make a text with too many decimals: "1.250" is
    // refused as money like "1.255", so the field never holds more than it stores.
    if (fraction.size() > decimals)
        return {0, TypedNumberError::tooManyDecimals};
    fraction = fraction.leftJustified(decimals, QLatin1Char('0'));
    const auto magnitude = magnitudeOf(parts->whole + fraction);
    if (!magnitude)
        return {0, parts->negative ? TypedNumberError::belowMinimum : TypedNumberError::aboveMaximum};
    const std::int64_t value = parts->negative ? -*magnitude : *magnitude;
    if (value < min)
        return {0, TypedNumberError::belowMinimum};
    if (value > max)
        return {0, TypedNumberError::aboveMaximum};
    return {value, std::nullopt};
}

bool mayGrow(const QString& text, int decimals, std::int64_t min, std::int64_t max)
{
    const TypedNumber n = parseTyped(text, decimals, min, max);
    if (n.ok() || n.error == TypedNumberError::empty)
        return true;
    if (n.error != TypedNumberError::notANumber)
        return false;
    // No digit yet: a sign (a minus only where negatives are taken) and, for money, a mark.
    const auto parts = partsOf(text.trimmed());
    if (!parts || !parts->whole.isEmpty() || !parts->fraction.isEmpty())
        return false;
    if (parts->negative && min >= 0)
        return false;
    return !parts->hasMark || decimals > 0;
}

} // namespace

TypedNumber parseTypedMoney(const QString& text, MoneyField field)
{
    return parseTyped(text, 2, field.minCents, field.maxCents);
}

TypedNumber parseTypedQuantity(const QString& text, QuantityField field)
{
    return parseTyped(text, 0, field.min, field.max);
}

bool typedMoneyMayGrow(const QString& text, MoneyField field)
{
    return mayGrow(text, 2, field.minCents, field.maxCents);
}

bool typedQuantityMayGrow(const QString& text, QuantityField field)
{
    return mayGrow(text, 0, field.min, field.max);
}

bool moneyFitsField(double units, MoneyField field)
{
    if (!std::isfinite(units))
        return false;
    const double cents = std::round(units * 100.0);
    return cents >= static_cast<double>(field.minCents) && cents <= static_cast<double>(field.maxCents);
}

} // namespace olp
