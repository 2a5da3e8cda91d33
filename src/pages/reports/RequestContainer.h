#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QColor>
#include <QPoint>
#include <QWidget>

#include "ui/Popover.h"

class QLabel;
class QToolButton;

namespace olp {

// The titled box of one kind of query chips of the report designer, with its add button
// and popover; its chips are reordered by dragging.
class RequestContainer : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        QString title;
        QColor color;
        QColor backgroundColor;
        QString placeholder;
        // The container takes the chips.
        std::vector<QWidget*> chips;
        PopoverBuilder popoverBuilder;
        bool showAddButton = true;
        std::function<void(int oldIndex, int newIndex)> onReorder;
        bool chipsOpenPopover = false;
    };
    explicit RequestContainer(Inputs inputs, QWidget* parent = nullptr);

    QToolButton* addButton() const { return add_; }
    const std::vector<QWidget*>& chips() const { return chips_; }
    QLabel* placeholderLabel() const { return placeholder_; }
    // Opens the popover from the widget; the open popover stays reachable (tests).
    PopoverContext openPopover(QWidget* from);
    const std::optional<PopoverContext>& popover() const { return popover_; }
    // Drops the chip at `from` at the point (in this container's coordinates), as a drag
    // by mouse does.
    void dropChip(int from, const QPoint& point);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Inputs inputs_;
    std::vector<QWidget*> chips_;
    QWidget* row_ = nullptr;
    QToolButton* add_ = nullptr;
    QLabel* placeholder_ = nullptr;
    std::optional<PopoverContext> popover_;
    int pressed_ = -1;
    QPoint pressAt_;
    bool dragging_ = false;
};

} // namespace olp
