/*
 * Each function returns a closure with its own copy of the field's rules, which accepts an edit
 * whole or gives back the old value.
 */
#include "ui/inputs/NumberFieldFormatters.h"

namespace olp::formatters {

AppInputFormatter money(MoneyField field)
{
    return [field](const EditValue& oldValue, const EditValue& typed) {
        EditValue value = typed;
        // One character replaces one, so the cursor position stays valid.
        value.text.replace(QLatin1Char(','), QLatin1Char('.'));
        return typedMoneyMayGrow(value.text, field) ? value : oldValue;
    };
}

AppInputFormatter quantity(QuantityField field)
{
    return [field](const EditValue& oldValue, const EditValue& typed) { return typedQuantityMayGrow(typed.text, field) ? typed : oldValue; };
}

} // namespace olp::formatters
