#pragma once

#include <memory>

#include <QWidget>

class QLabel;
class QPushButton;

namespace olp {

class CalendarScheduleBloc;

// The calendar's schedule-editing strip: type of work, inventory and skip-pick-order toggles,
// visits per day and "Apply". It keeps nothing of its own: every control shows a value of the
// calendar bloc and writes it back there.
class EditScheduleRow : public QWidget {
    Q_OBJECT
public:
    explicit EditScheduleRow(std::shared_ptr<CalendarScheduleBloc> bloc, QWidget* parent = nullptr);

    QPushButton* typeButton(int index) const { return types_[index]; }
    QPushButton* inventoryToggle() const { return inventory_; }
    QPushButton* skipToggle() const { return skip_; }
    QPushButton* minusButton() const { return minus_; }
    QPushButton* plusButton() const { return plus_; }
    QLabel* visitsLabel() const { return visits_; }
    QPushButton* applyButton() const { return apply_; }

protected:
    // The layout follows the window it is shown in.
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    std::shared_ptr<CalendarScheduleBloc> bloc_;
    QPushButton* types_[3] = {};
    QPushButton* inventory_ = nullptr;
    QPushButton* skip_ = nullptr;
    QPushButton* minus_ = nullptr;
    QPushButton* plus_ = nullptr;
    QLabel* visits_ = nullptr;
    QLabel* visitsTitle_ = nullptr;
    QPushButton* apply_ = nullptr;
};

} // namespace olp
