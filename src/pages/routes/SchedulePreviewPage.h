#pragma once

#include <QDateTime>
#include <QWidget>

#include "blocs/routes/ScheduleRules.h"

namespace olp {

class Calendar;

// A month calendar marking the days on which the edited items fall between start and end.
class SchedulePreviewPage : public QWidget {
    Q_OBJECT
public:
    SchedulePreviewPage(UIScheduleItemList schedules, QDateTime start, QDateTime end, QWidget* parent = nullptr);

    Calendar* calendar() const { return calendar_; }
    // Whether some item falls on the day.
    bool isMarked(const QDate& day) const;

private:
    UIScheduleItemList schedules_;
    QDateTime start_;
    QDateTime end_;
    Calendar* calendar_ = nullptr;
};

} // namespace olp
