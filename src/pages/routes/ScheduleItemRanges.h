#pragma once

#include <memory>

#include <QString>
#include <QWidget>

#include "pages/routes/RoutePageBlocs.h"

class QVBoxLayout;
class QPushButton;

namespace olp {

class UIPos;

// The date ranges of a point of sale's schedule on a route, each opening the schedule
// editor; "+ Add Schedule" opens it on a new range and, when the point of sale is given,
// "Clear Schedules" removes the point of sale's whole schedule from the route after asking.
class ScheduleItemRanges : public QWidget {
    Q_OBJECT
public:
    ScheduleItemRanges(RoutePageBlocs blocs, QString posTitle, std::shared_ptr<UIPos> pos, QString routeTitle, QWidget* parent = nullptr);

    QPushButton* clearSchedules() const { return clear_; }
    // The range rows' texts, in order.
    QStringList rangeTexts() const;

private:
    void rebuild();
    void pushScheduleEditor();
    void clearAll();

    RoutePageBlocs blocs_;
    QString posTitle_;
    std::shared_ptr<UIPos> pos_;
    QString routeTitle_;
    QVBoxLayout* rows_ = nullptr;
    QPushButton* clear_ = nullptr;
};

} // namespace olp
