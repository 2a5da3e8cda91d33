#pragma once

// The title of a point of sale's row in the calendar's month view, on one line: the point of
// sale's title, its code as a link to its page, "(route code)" and, at the row's end for a
// market or a vending machine, a gauge of its fill to par. A round check box at the left
// selects the row (bordered while ranges are edited; only a selected one shows otherwise);
// while ranges are edited the title block slides right to uncover it.

#include <functional>
#include <memory>

#include <QWidget>

class QLabel;
class QPushButton;

namespace olp {

class LinkText;
class SchedulePos1;

class PosStickyHeader : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        // The check box's tap: the row with the negation of isSelected.
        std::function<void(bool selected)> onSelect;
        // The code link's tap, with the point of sale's id.
        std::function<void(int posId)> onPos;
    };
    PosStickyHeader(std::shared_ptr<SchedulePos1> row, bool isEditingRanges, bool isSelected, Actions actions, QWidget* parent = nullptr);

    static constexpr int kHeight = 28;
    static constexpr int kCheckLeft = 4;
    // The title block's left edge outside range editing and in it.
    static constexpr int kTitleLeft = 4;
    static constexpr int kTitleLeftEditingRanges = 32;
    static constexpr int kRightMargin = 8;

    // Places the title block between its two places: 0 outside range editing, 1 in it.
    void setSlide(double slide);
    // The block that holds the texts and the gauge.
    QWidget* titleBlock() const { return block_; }
    QSize sizeHint() const override;

    QLabel* titleLabel() const { return title_; }
    LinkText* codeLink() const { return code_; }
    QLabel* routeLabel() const { return route_; }
    // None for other kinds of point of sale.
    QWidget* fillGauge() const { return gauge_; }
    QPushButton* checkBox() const { return check_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    std::shared_ptr<SchedulePos1> row_;
    double slide_;
    QPushButton* check_ = nullptr;
    QWidget* block_ = nullptr;
    QLabel* title_ = nullptr;
    LinkText* code_ = nullptr;
    QLabel* route_ = nullptr;
    QWidget* gauge_ = nullptr;
};

} // namespace olp
