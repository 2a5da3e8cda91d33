#pragma once

#include <QWidget>

namespace olp {

// The weeks picker of the schedule editor: "1 week" to "24 weeks", the current one checked; a
// tap sets the weeks in rotation and goes back.
class WeeksPicker : public QWidget {
    Q_OBJECT
public:
    explicit WeeksPicker(int weeks, QWidget* parent = nullptr);
};

} // namespace olp
