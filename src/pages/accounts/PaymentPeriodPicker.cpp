/*
 * Adds one row per payment period and hands the tapped text to the callback, if there is one.
 */
#include "pages/accounts/PaymentPeriodPicker.h"

namespace olp {

PaymentPeriodPicker::PaymentPeriodPicker(std::optional<QString> current, std::function<void(const QString&)> onPicked, QWidget* parent)
    : PaymentChoicePage(parent)
{
    // An empty current value equals neither text, so no row is checked then.
    for (const QString& period : {QStringLiteral("Monthly"), QStringLiteral("Quarterly")})
        addRow(period, current == period, [onPicked, period]() {
            if (onPicked)
                onPicked(period);
        });
}

} // namespace olp
