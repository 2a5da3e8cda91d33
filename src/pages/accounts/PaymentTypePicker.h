#pragma once

#include <functional>
#include <optional>

#include "pages/accounts/PaymentChoicePage.h"
#include "zizid/protobuf/enums.pb.h"

namespace olp {

// Every payment type by its text, the current one checked.
class PaymentTypePicker : public PaymentChoicePage {
    Q_OBJECT
public:
    PaymentTypePicker(std::optional<enums::PaymentType> current, std::function<void(enums::PaymentType)> onPicked,
                      QWidget* parent = nullptr);
};

} // namespace olp
