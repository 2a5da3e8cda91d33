#pragma once

// The title of a stop's row in the calendar's month view: on light grey, the customer's
// title as a link to its account and, when it differs, the location's title below it. While
// ranges are edited a round check box at the left selects the whole stop.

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

    // Shown only while ranges are edited (under the title block otherwise).
    QPushButton* checkBox() const { return check_; }
    LinkText* customerLink() const { return link_; }
    bool isSelected() const { return selected_; }

private:
    std::shared_ptr<UIScheduleItemStop> stop_;
    bool selected_;
    QPushButton* check_ = nullptr;
    LinkText* link_ = nullptr;
};

} // namespace olp
