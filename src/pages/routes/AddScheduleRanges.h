#pragma once

// Adding one schedule range (a holiday or a pick-order adjustment, from a start day to an
// end day) to several selected stops or point-of-sale rows of the calendar. The form edits a
// copy of the range; Done hands the range to the caller once it has a start and an end in
// order.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "models/UIScheduleItem.h"
#include "routes.pb.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace olp {

class AddScheduleRanges : public QWidget {
    Q_OBJECT
public:
    using OnDone = std::function<void(const routes::ScheduleRange&)>;
    // The lines naming what the range is given to.
    static AddScheduleRanges* forStops(const std::vector<std::shared_ptr<UIScheduleItemStop>>& stops, OnDone onDone,
                                       QWidget* parent = nullptr);
    static AddScheduleRanges* forPoses(const std::vector<std::shared_ptr<SchedulePos1>>& rows, OnDone onDone, QWidget* parent = nullptr);

    const routes::ScheduleRange& range() const { return range_; }
    void setStart(const QDateTime& day);
    void setEnd(const QDateTime& day);
    void setKind(routes::ScheduleRangeKind kind);
    QLineEdit* adjustmentField() const { return adjustment_; }
    QLabel* error() const { return error_; }
    QPushButton* startRow() const { return start_; }
    QPushButton* endRow() const { return end_; }
    QPushButton* kindRow() const { return kind_; }
    // What the dialog's Done does: the range to the caller, or the reason it cannot go.
    bool done();

private:
    AddScheduleRanges(const QStringList& targets, OnDone onDone, QWidget* parent);
    void refresh();
    void pickDay(bool start);

    routes::ScheduleRange range_;
    OnDone onDone_;
    QPushButton* start_ = nullptr;
    QPushButton* end_ = nullptr;
    QPushButton* kind_ = nullptr;
    QWidget* adjustmentRow_ = nullptr;
    QLineEdit* adjustment_ = nullptr;
    QLabel* error_ = nullptr;
};

} // namespace olp
