#pragma once

#include <memory>

#include <QWidget>

namespace olp {

class SchedulesBloc;

// The weeks picker of the schedule editor: "1 week" to "24 weeks", the current one checked; a
// tap sets the weeks in rotation and goes back.
class WeeksPicker : public QWidget {
    Q_OBJECT
public:
    WeeksPicker(std::shared_ptr<SchedulesBloc> schedules, int weeks, QWidget* parent = nullptr);
};

} // namespace olp
