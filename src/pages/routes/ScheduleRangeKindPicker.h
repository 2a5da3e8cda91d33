#pragma once

#include <functional>
#include <vector>

#include <QWidget>

#include "routes.pb.h"

class QPushButton;

namespace olp {

// The page that picks a schedule range's kind: the two kinds, the current one checked; a tap
// reports the kind and goes back.
class ScheduleRangeKindPicker : public QWidget {
    Q_OBJECT
public:
    ScheduleRangeKindPicker(routes::ScheduleRangeKind kind, std::function<void(routes::ScheduleRangeKind)> onChanged,
                            QWidget* parent = nullptr);
    QPushButton* entry(routes::ScheduleRangeKind kind) const;

private:
    std::vector<QPushButton*> entries_;
};

} // namespace olp
