#pragma once

// The reason codes list's texts, free of widgets.

#include <optional>

#include <QString>

#include "models/UIEnums.h"
#include "models/UIReasonCode.h"

namespace olp {

// "Point of Sale", "Warehouse", "Truck"; "None" without a type.
QString reasonCodeLocationTypeText(std::optional<LocationType> type);
// A row's text: "EXPIRED  (Remove)".
QString reasonCodeRowText(const UIReasonCode& code);
// The type label of a code: the POS type for a point of sale (none without one), else the
// location type ("None" without one).
QString reasonCodeTypeLabel(const UIReasonCode& code);

} // namespace olp
