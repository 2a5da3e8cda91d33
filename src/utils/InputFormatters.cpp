#include "utils/InputFormatters.h"

#include <QRegularExpression>

namespace olp::formatters {

namespace {

// A comma typed where the decimal point goes is the decimal point: "1,25" reads 1.25,
// never 125 with the comma dropped.
EditValue withDecimalPoint(EditValue value)
{
    value.text.replace(QLatin1Char(','), QLatin1Char('.'));
    return value;
}

} // namespace

EditValue numberDotTwoDecimals(const EditValue& oldValue, const EditValue& typed)
{
    const EditValue newValue = withDecimalPoint(typed);
    static const QRegularExpression form(QStringLiteral("^\\d*\\.?\\d{0,2}$"));
    if (newValue.text.isEmpty() || form.match(newValue.text).hasMatch())
        return newValue;
    return oldValue;
}

EditValue numberDot(const EditValue& oldValue, const EditValue& typed)
{
    const EditValue newValue = withDecimalPoint(typed);
    static const QRegularExpression form(QStringLiteral("^[0-9]*\\.?[0-9]*$"));
    if (newValue.text.count(QLatin1Char('.')) <= 1 && form.match(newValue.text).hasMatch())
        return newValue;
    return oldValue;
}

EditValue decimalText(const EditValue& oldValue, const EditValue& typed)
{
    const EditValue newValue = withDecimalPoint(typed);
    if (newValue.text == QLatin1String("."))
        return EditValue{QStringLiteral("0."), 2, 2};
    const auto dot = newValue.text.indexOf(QLatin1Char('.'));
    if (dot >= 0 && newValue.text.size() - dot - 1 > 2)
        return oldValue;
    return newValue;
}

} // namespace olp::formatters
