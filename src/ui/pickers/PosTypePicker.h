#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "models/UIEnums.h"

class QVBoxLayout;

namespace olp {

// Any number of point-of-sale types: a light grey panel of white rows, a red check mark on
// the chosen ones. Its own selection starts as a copy of the caller's; every tap reports
// the whole selection in the order the types were chosen. It never closes its dialog.
class PosTypePicker : public QWidget {
    Q_OBJECT
public:
    PosTypePicker(std::optional<std::vector<PosType>> selected, std::function<void(const std::vector<PosType>&)> onChanged,
                  QWidget* parent = nullptr);

    const std::vector<PosType>& selection() const { return selection_; }
    // "Delivery", "Food", "Micromarket", "Non Revenue", "Vending".
    static QString label(PosType type);
    // Taps the row of the type.
    void toggle(PosType type);

private:
    void rebuild();

    std::vector<PosType> selection_;
    std::function<void(const std::vector<PosType>&)> onChanged_;
    QVBoxLayout* rows_ = nullptr;
};

} // namespace olp
