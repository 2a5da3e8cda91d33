#pragma once

#include <QString>

namespace olp {

// A text field's content with its selection (cursor when start == end).
struct EditValue {
    QString text;
    int selectionStart = 0;
    int selectionEnd = 0;
    bool operator==(const EditValue&) const = default;
};

// Formatters of numeric text fields: given the old and the new value, the value to show.
// Each keeps the old value when the new text is not acceptable, and shows a typed comma as
// the decimal point ("1,25" shows "1.25").
namespace formatters {

// Money-like amounts: "", or digits with at most one "." and two decimals (1., .5, 12.34).
EditValue numberDotTwoDecimals(const EditValue& oldValue, const EditValue& newValue);
// Digits with at most one "." (any number of decimals), the empty text included.
EditValue numberDot(const EditValue& oldValue, const EditValue& newValue);
// At most two characters after the first "."; a lone "." becomes "0." with the cursor after it.
EditValue decimalText(const EditValue& oldValue, const EditValue& newValue);

} // namespace formatters
} // namespace olp
