#pragma once

// Adding one schedule range (a holiday or a pick-order adjustment, from a start day to an
// end day) to several selected stops or point-of-sale rows of the calendar, and the page
// that picks a range's kind. The form edits a copy of the range; Done hands the range to
// the caller once it has a start and an end in order.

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

namespace rangeform {
// "Holiday", "Pick Order Adjustment".
QString kindName(routes::ScheduleRangeKind kind);
// The start or end row's text: "MMM dd yyyy" of its UTC date, or the placeholder.
QString dayText(const google::protobuf::Timestamp& at, const QString& placeholder);
// Why Done cannot take the range yet; none when it can.
std::optional<QString> rangeError(const routes::ScheduleRange& range);
// The adjustment field's text as a fraction: "15" gives 0.15, no number gives 0.
double adjustmentOf(const QString& text);
} // namespace rangeform

// The two kinds, the current one checked; a tap reports the kind.
class ScheduleRangeKindPicker : public QWidget {
    Q_OBJECT
public:
    ScheduleRangeKindPicker(routes::ScheduleRangeKind kind, std::function<void(routes::ScheduleRangeKind)> onChanged,
                            QWidget* parent = nullptr);
    QPushButton* entry(routes::ScheduleRangeKind kind) const;

private:
    std::vector<QPushButton*> entries_;
};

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
