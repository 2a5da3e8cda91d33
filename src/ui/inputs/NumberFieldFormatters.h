#pragma once

// Input formatters of money and quantity fields that hold only what can be stored: the
// keystroke that would make a text the field cannot store (too many decimals, a minus where
// the field takes none, a number past the field's range, letters) is refused and the field
// keeps its last good text. A typed comma shows as the decimal point.
//
//     options.inputFormatters = {formatters::money()};
//     options.inputFormatters = {formatters::quantity()};

#include "models/TypedNumbers.h"
#include "ui/inputs/AppTextField.h"

namespace olp::formatters {

AppInputFormatter money(MoneyField field = {});
AppInputFormatter quantity(QuantityField field = {});

} // namespace olp::formatters
