#pragma once

#include <functional>
#include <optional>

#include "pages/accounts/PaymentChoicePage.h"

namespace olp {

// "Monthly" and "Quarterly", the current one checked.
class PaymentPeriodPicker : public PaymentChoicePage {
    Q_OBJECT
public:
    PaymentPeriodPicker(std::optional<QString> current, std::function<void(const QString&)> onPicked, QWidget* parent = nullptr);
};

} // namespace olp
