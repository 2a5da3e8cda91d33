#pragma once

// The "Edit Ranges" dialog of one selected stop or point-of-sale row of the calendar: its
// ranges listed, each opened in a single-range editor that works on a copy, new ones added,
// and everything saved on Done (the removed ones deleted, then the whole list upserted).

#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

#include "models/UIScheduleItem.h"
#include "routes.pb.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace olp {

class CalendarScheduleBloc;

using RangePtr = std::shared_ptr<routes::ScheduleRange>;

// What the dialog edits, filled once from the selection when it opens.
class ScheduleRangesController {
public:
    explicit ScheduleRangesController(bool isStop) : isStop(isStop) {}

    // The stop mode takes the first selected stop's ranges. The point-of-sale mode takes the
    // first selected row's ranges, and as virtual ranges those of the month stop that shows
    // that very row.
    void init(const std::vector<std::shared_ptr<UIScheduleItemStop>>& selectedStops,
              const std::vector<std::shared_ptr<SchedulePos1>>& selectedPoses,
              const std::vector<std::shared_ptr<UIScheduleItemStop>>& monthStops);
    void loadVirtualRanges(const UIScheduleItemStop& stop);

    // The editor's Done: the edit takes the place of the range it was opened on (the same
    // object), or is appended when that range is new.
    void storeRange(const RangePtr& openedOn, const routes::ScheduleRange& edited);
    // False for a range of the stop shown on a point of sale (it is removed at the stop).
    bool removeRange(const RangePtr& range);
    bool isVirtual(const RangePtr& range) const;
    std::vector<int> idsToRemove() const;
    // Every range the dialog's Done upserts: the listed ones, then the stop's.
    std::vector<routes::ScheduleRange> rangesToUpsert() const;
    void clearRangesToRemove() { rangesToRemove.clear(); }
    // A new range of the stop's location or of the row's point of sale.
    routes::ScheduleRange newRange() const;

    bool isStop;
    std::shared_ptr<UIScheduleItemStop> selectedStop;
    std::shared_ptr<SchedulePos1> selectedPos;
    std::vector<RangePtr> ranges;
    std::vector<RangePtr> rangesToRemove;
    std::vector<RangePtr> virtualRanges;
};

// A listed range: its start and end ("MMM dd yyyy - MMM dd yyyy") and a forward arrow, a
// grey line below unless it is the last.
class RangeRow : public QWidget {
    Q_OBJECT
public:
    RangeRow(RangePtr range, std::function<void(const RangePtr&)> onTap, bool isLast, QWidget* parent = nullptr);
    QString text() const;
    bool isLast() const { return isLast_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    RangePtr range_;
    std::function<void(const RangePtr&)> onTap_;
    bool isLast_;
    QLabel* label_ = nullptr;
};

// The single-range editor: start, end, kind and (for an adjustment) the percentage of a copy
// of the range; Done hands the copy back once it has both dates, Remove asks to remove it.
class EditScheduleRange : public QWidget {
    Q_OBJECT
public:
    EditScheduleRange(const routes::ScheduleRange& range, std::function<void(const routes::ScheduleRange&)> onDone,
                      std::function<void()> onRemove, QWidget* parent = nullptr);

    const routes::ScheduleRange& editingRange() const { return range_; }
    QLineEdit* adjustmentField() const { return adjustment_; }
    QPushButton* startRow() const { return start_; }
    QPushButton* endRow() const { return end_; }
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
    QPushButton* kind_ = nullptr;
    QWidget* adjustmentRow_ = nullptr;
    QLineEdit* adjustment_ = nullptr;
    QPushButton* done_ = nullptr;
    QPushButton* remove_ = nullptr;
};

// The dialog's first page: the header, "Ranges:" with the rows or "Not set", "+ Add Range".
class EditScheduleRanges : public QWidget {
    Q_OBJECT
public:
    EditScheduleRanges(std::shared_ptr<ScheduleRangesController> controller, QWidget* parent = nullptr);

    ScheduleRangesController& controller() const { return *controller_; }
    QList<RangeRow*> rangeRows() const;
    QPushButton* addButton() const { return add_; }
    QLabel* errorLabel() const { return error_; }
    // Opens the single-range editor on a listed range, or on a new one (none).
    EditScheduleRange* openEditor(const RangePtr& range);
    void showError(const QString& text);
    void redraw();

private:
    std::shared_ptr<ScheduleRangesController> controller_;
    QVBoxLayout* list_ = nullptr;
    QLabel* header_ = nullptr;
    QLabel* error_ = nullptr;
    QPushButton* add_ = nullptr;
};

// Opens the dialog for the selected stop (isStop) or point-of-sale row. Done deletes the
// removed ranges, upserts the list and closes; when a step fails the dialog stays open with
// its list and says so. Cancel sends nothing.
EditScheduleRanges* showEditScheduleRangesDialog(bool isStop, const std::shared_ptr<CalendarScheduleBloc>& bloc, QWidget* from);

} // namespace olp
