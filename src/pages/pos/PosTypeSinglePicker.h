#pragma once

#include <functional>
#include <optional>

#include <QWidget>

#include "models/UIEnums.h"

namespace olp {

// The kind of one point of sale: five rows, the current one checked; a tap hands the kind
// over (the caller closes the picker).
class PosTypeSinglePicker : public QWidget {
    Q_OBJECT
public:
    PosTypeSinglePicker(std::optional<PosType> current, std::function<void(PosType)> onPicked, QWidget* parent = nullptr);
};

} // namespace olp
