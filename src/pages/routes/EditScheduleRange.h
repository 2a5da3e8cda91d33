#pragma once

#include <functional>

#include <QWidget>

#include "routes.pb.h"

class QDateTime;
class QLineEdit;
class QPushButton;

namespace olp {

// The single-range editor of the "Edit Ranges" dialog: start, end, kind and (for an
// adjustment) the percentage of a copy of the range; Done hands the copy back once it has both
// dates, Remove asks to remove it.
class ShakeWidget;

class EditScheduleRange : public QWidget {
    Q_OBJECT
public:
    EditScheduleRange(const routes::ScheduleRange& range, std::function<void(const routes::ScheduleRange&)> onDone,
                      std::function<void()> onRemove, QWidget* parent = nullptr);

    const routes::ScheduleRange& editingRange() const { return range_; }
    QLineEdit* adjustmentField() const { return adjustment_; }
    QPushButton* startRow() const { return start_; }
    QPushButton* endRow() const { return end_; }
    // What shakes a missing day's row when "Done" is tapped without it.
    ShakeWidget* startShake() const { return startShake_; }
    ShakeWidget* endShake() const { return endShake_; }
    QPushButton* kindRow() const { return kind_; }
    QPushButton* doneButton() const { return done_; }
    QPushButton* removeButton() const { return remove_; }
    void setStart(const QDateTime& day);
    void setEnd(const QDateTime& day);
    void setKind(routes::ScheduleRangeKind kind);
    // True when the copy went back (both dates set).
    bool done();

private:
    void refresh();
    void pickDay(bool start);

    routes::ScheduleRange range_;
    std::function<void(const routes::ScheduleRange&)> onDone_;
    std::function<void()> onRemove_;
    bool triedDone_ = false;
    QPushButton* start_ = nullptr;
    QPushButton* end_ = nullptr;
    ShakeWidget* startShake_ = nullptr;
    ShakeWidget* endShake_ = nullptr;
    QPushButton* kind_ = nullptr;
    QWidget* adjustmentRow_ = nullptr;
    QLineEdit* adjustment_ = nullptr;
    QPushButton* done_ = nullptr;
    QPushButton* remove_ = nullptr;
};

} // namespace olp
