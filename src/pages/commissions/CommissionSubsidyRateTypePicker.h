#pragma once

#include <functional>
#include <optional>

#include <QWidget>

#include "models/UICommissionSubsidy.h"

namespace olp {

// "Rate" or "Value Per Item", the current one checked; a tap hands it over and closes.
class CommissionSubsidyRateTypePicker : public QWidget {
    Q_OBJECT
public:
    CommissionSubsidyRateTypePicker(std::optional<CommissionSubsidyItemRateType> rateType,
                                    std::function<void(CommissionSubsidyItemRateType)> onSelect, QWidget* parent = nullptr);

    void choose(CommissionSubsidyItemRateType rateType);

private:
    std::function<void(CommissionSubsidyItemRateType)> onSelect_;
};

} // namespace olp
