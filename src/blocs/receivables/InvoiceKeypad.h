#pragma once

// The invoice line editors' keypad on one value: each key gives the value's new state, or
// none when nothing changes and nothing is to be published. Prices are whole cents typed
// from the right like a till (1, 2, 5 gives 125); counts take a digit at their end. A digit
// that would take a price or a count past the largest 32-bit value is ignored.

#include <optional>

#include <QString>

namespace olp::invoicekeypad {

// A digit key: the price 0 becomes the digit, any other takes it at its end. Not a digit:
// none.
std::optional<int> priceWithKey(int cents, const QString& key);
// "←": none at 0, else the last digit dropped (125 gives 12, 5 gives 0).
std::optional<int> priceWithoutLastDigit(int cents);

// A digit key on a count whose present value is `base` (a line's actual quantity when
// entered, else its planned one; a new line's count).
std::optional<int> countWithKey(int base, const QString& key);
// "←" on a count (none: not entered): none at 0; not entered, negative or one digit gives
// 0; otherwise the last digit dropped.
std::optional<int> countWithoutLastDigit(std::optional<int> count);

} // namespace olp::invoicekeypad
