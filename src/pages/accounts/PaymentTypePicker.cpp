/*
 * Fills the choice page with one row per valid payment type and passes the tapped one to the
 * callback, if set.
 */
#include "pages/accounts/PaymentTypePicker.h"

#include "models/Receivables.h"

namespace olp {

PaymentTypePicker::PaymentTypePicker(std::optional<enums::PaymentType> current, std::function<void(enums::PaymentType)> onPicked,
                                     QWidget* parent)
    : PaymentChoicePage(parent)
{
    // Protobuf enum numbers may have gaps, so each number between the bounds is checked before the
    // cast.
    for (int v = enums::PaymentType_MIN; v <= enums::PaymentType_MAX; ++v) {
        if (!enums::PaymentType_IsValid(v))
            continue;
        const auto type = static_cast<enums::PaymentType>(v);
        addRow(UIPayment::paymentTypeToString(type), current == type, [onPicked, type]() {
            if (onPicked)
                onPicked(type);
        });
    }
}

} // namespace olp
