#pragma once

#include <memory>

#include <QString>
#include <QWidget>

class QPushButton;

namespace olp {

class EditSchedulePage;
class SchedulesBloc;

// The pushed "Edit Schedule" page: back arrow (leaves without saving), the title and
// "Done", which saves the range (asking first when a weeks change would delete the
// range's saved days) and closes on success; a failed save keeps the page and the edits.
class ScheduleEditorPage : public QWidget {
    Q_OBJECT
public:
    ScheduleEditorPage(std::shared_ptr<SchedulesBloc> schedules, QString posTitle, QString routeTitle, QWidget* parent = nullptr);

    QPushButton* doneButton() const { return done_; }
    EditSchedulePage* editor() const { return editor_; }

    // What Done does after any question.
    void save();

private:
    void done();

    std::shared_ptr<SchedulesBloc> schedules_;
    QPushButton* done_ = nullptr;
    EditSchedulePage* editor_ = nullptr;
    bool saving_ = false;
};

} // namespace olp
