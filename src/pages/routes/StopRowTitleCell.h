#pragma once

// The title of a stop's row in the calendar's month view, 48 pixels high on light grey: the
// customer's title as a link to its account and, when it differs, the location's title below
// it. A round check box at the left selects the whole stop; the title block covers it except
// while ranges are edited, when the block slides right to uncover it.

#include <functional>
#include <memory>

#include <QWidget>

class QPushButton;

namespace olp {

class LinkText;
class UIScheduleItemStop;

class StopRowTitleCell : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        // The check box's tap: the stop with the negation of isSelected.
        std::function<void(bool selected)> onSelect;
        // The customer link's tap, with the stop's customer id.
        std::function<void(int customerId)> onCustomer;
    };
    StopRowTitleCell(std::shared_ptr<UIScheduleItemStop> stop, bool isSelected, bool isEditingRanges, Actions actions,
                     QWidget* parent = nullptr);

    static constexpr int kHeight = 48;
    static constexpr QRgb kBackground = 0xFFEEEEEE;
    static constexpr int kCheckLeft = 8;
    // The title block's left edge outside range editing (over the check box) and in it.
    static constexpr int kTitleLeft = 8;
    static constexpr int kTitleLeftEditingRanges = 33;

    // Places the title block between its two places: 0 outside range editing, 1 in it.
    void setSlide(double slide);
    // The block over the check box that holds the texts.
    QWidget* titleBlock() const { return block_; }
    QPushButton* checkBox() const { return check_; }
    LinkText* customerLink() const { return link_; }
    bool isSelected() const { return selected_; }
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    std::shared_ptr<UIScheduleItemStop> stop_;
    bool selected_;
    double slide_;
    QPushButton* check_ = nullptr;
    QWidget* block_ = nullptr;
    LinkText* link_ = nullptr;
};

} // namespace olp
