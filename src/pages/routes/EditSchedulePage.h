#pragma once

#include <memory>

#include <QString>
#include <QWidget>

class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace olp {

// The editor of one date range of a point of sale's schedule on a route: start and end,
// weeks in rotation, the rotation's day grid and, for the selected days, the type of
// work, inventory and visits per day; "Preview" shows the days in a month calendar. It
// shows and changes only the schedules bloc's state; the page that holds it saves.
class SchedulesBloc;

class EditSchedulePage : public QWidget {
    Q_OBJECT
public:
    EditSchedulePage(std::shared_ptr<SchedulesBloc> schedules, QString posTitle, QString routeTitle, QWidget* parent = nullptr);

    QPushButton* startDateLink() const { return start_; }
    QPushButton* endDateLink() const { return end_; }
    QPushButton* endDateRemove() const { return endRemove_; }
    QPushButton* weeksRow() const { return weeks_; }
    // The cell of a day in cycle (none when not shown).
    QPushButton* dayCell(int day) const;

private:
    void rebuild();

    std::shared_ptr<SchedulesBloc> schedules_;
    QString posTitle_;
    QString routeTitle_;
    QPushButton* start_ = nullptr;
    QPushButton* end_ = nullptr;
    QPushButton* endRemove_ = nullptr;
    QPushButton* weeks_ = nullptr;
    QGridLayout* grid_ = nullptr;
    QLabel* dayError_ = nullptr;
    QVBoxLayout* settings_ = nullptr;
};

} // namespace olp
