#pragma once

// The title of a point of sale's row in the calendar's month view, on one line: the point of
// sale's title, its code as a link to its page, "(route code)" and, for a market or a
// vending machine, a gauge of its fill to par. A round check box at the left selects the row
// (bordered while ranges are edited; only a selected one shows otherwise).

#include <functional>
#include <memory>

#include <QWidget>

class QLabel;
class QPushButton;

namespace olp {

class LinkText;
class SchedulePos1;

// "  (R5)": the route's code in brackets; empty for a row without route.
QString posRowRouteText(const SchedulePos1& row);
// Markets and vending machines show their fill to par.
bool posRowShowsFill(const SchedulePos1& row);
// The gauge's text: the ratio × 100 with two decimals and " %" ("42.50 %").
QString fillGaugeText(double ratio);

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

    QLabel* titleLabel() const { return title_; }
    LinkText* codeLink() const { return code_; }
    QLabel* routeLabel() const { return route_; }
    // None for other kinds of point of sale.
    QWidget* fillGauge() const { return gauge_; }
    QPushButton* checkBox() const { return check_; }

private:
    std::shared_ptr<SchedulePos1> row_;
    QPushButton* check_ = nullptr;
    QLabel* title_ = nullptr;
    LinkText* code_ = nullptr;
    QLabel* route_ = nullptr;
    QWidget* gauge_ = nullptr;
};

} // namespace olp
