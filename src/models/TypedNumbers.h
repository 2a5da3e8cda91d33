#pragma once

// Money and quantities as a person types them into an editor: typed text to cents or
// pieces, or the reason it is refused. Every editor reads typed numbers through these two
// parsers, so that the same text means the same everywhere and nothing is ever clamped.
//
// The accepted form, blanks around allowed: an optional sign, decimal digits (0-9 only)
// and at most one decimal mark, with at least one digit ("12", "12.5", ".5", "5.").
// A comma is the decimal mark as much as a point ("1,25" is 1.25: this app's locale has one
// decimal mark and never groups typed numbers), so "1,000" has three decimals and is
// refused as money, never read as a thousand. Exponents ("1e5"), hex ("0x10"), blanks
// inside ("1 000"), group marks and several marks are refused. "-0" is zero.

#include <cstdint>
#include <limits>
#include <optional>

#include <QString>

namespace olp {

enum class TypedNumberError {
    empty,           // nothing but blanks
    notANumber,      // any text outside the accepted form
    tooManyDecimals, // more than two decimals for money, any decimals for a quantity
    belowMinimum,    // under the field's least value (a negative where the field takes none)
    aboveMaximum,    // over the field's largest value (its wire field's range)
};

// The range of a money field in cents; by default a 32-bit wire field that takes no
// negative amount.
struct MoneyField {
    std::int64_t minCents = 0;
    std::int64_t maxCents = std::numeric_limits<std::int32_t>::max();

    // A 32-bit field that takes negative amounts as well (corrections, adjustments).
    static MoneyField signedInt32() { return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}; }
};

// The range of a quantity field in pieces; by default a 32-bit wire field that takes no
// negative quantity.
struct QuantityField {
    std::int64_t min = 0;
    std::int64_t max = std::numeric_limits<std::int32_t>::max();

    static QuantityField signedInt32() { return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}; }
};

// The outcome of reading a typed number: the value, or the reason.
struct TypedNumber {
    std::int64_t value = 0;
    std::optional<TypedNumberError> error;

    bool ok() const { return !error; }
    // The value when it was read, none otherwise.
    std::optional<std::int64_t> valueIfOk() const { return error ? std::nullopt : std::optional<std::int64_t>(value); }
    // The value as an int; call only when ok() (the fields' ranges are 32-bit ones).
    int intValue() const { return static_cast<int>(value); }
};

// Typed dollars as cents: at most two decimals, within the field's range.
TypedNumber parseTypedMoney(const QString& text, MoneyField field = {});
// A typed quantity in pieces: a whole number within the field's range.
TypedNumber parseTypedQuantity(const QString& text, QuantityField field = {});

// Whether a field may show the text while it is typed: it reads, or it is empty, or it is
// the start of a number that more typing can complete ("-" where negatives are taken, ".",
// "-."). A text that already has too many decimals, or lies outside the range, is no good
// start: the keystroke that made it is refused. A comma counts as the decimal mark.
bool typedMoneyMayGrow(const QString& text, MoneyField field = {});
bool typedQuantityMayGrow(const QString& text, QuantityField field = {});

// Whether a currency amount (in units, as the view models hold it) is finite and, in
// cents rounded, within the field's range.
bool moneyFitsField(double units, MoneyField field = {});

} // namespace olp
