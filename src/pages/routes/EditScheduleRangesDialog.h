#pragma once

// The "Edit Ranges" dialog of one selected stop or point-of-sale row of the calendar: its
// ranges listed, each opened in a single-range editor that works on a copy, new ones added,
// and everything saved on Done (the removed ones deleted, then the whole list upserted).

#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

#include "pages/routes/EditScheduleRange.h"
#include "pages/routes/RangeRow.h"
#include "pages/routes/ScheduleRangesController.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace olp {

class CalendarScheduleBloc;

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
