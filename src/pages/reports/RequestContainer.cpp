/*
 * Lays out a titled box of chips and turns mouse input into either an open popover or a reorder
 * request. The constructor picks the mode: the whole row is one click target, or the chips can be
 * dragged and an add button may follow them. In the drag mode eventFilter follows a chip from
 * press to release and hands the drop to dropChip, which works out the new index. The order of the
 * chips is not changed here; onReorder leaves that to the host.
 */
#include "pages/reports/RequestContainer.h"

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/reports/DesignerRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"

namespace olp {

RequestContainer::RequestContainer(Inputs inputs, QWidget* parent) : QWidget(parent), inputs_(std::move(inputs))
{
    chips_ = inputs_.chips;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(ZizidTheme::label(inputs_.title, ZizidTheme::bodyText(14, 600, inputs_.color), this));
    row_ = new QWidget(this);
    row_->setObjectName(QStringLiteral("requestBox"));
    row_->setAttribute(Qt::WA_StyledBackground);
    row_->setStyleSheet(QStringLiteral("#requestBox { background: %1; border-radius: 8px; }").arg(inputs_.backgroundColor.name(QColor::HexArgb)));
    auto* flow = new FlowLayout(row_, 8);
    flow->setContentsMargins(8, 8, 8, 8);
    column->addWidget(row_);

    if (chips_.empty()) {
        placeholder_ = ZizidTheme::label(inputs_.placeholder, ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)), row_);
        // The row's margins of 8 above and below make this 48 in total, the same height as with
        // the 32 pixel add button.
        placeholder_->setMinimumHeight(48 - 16);
        placeholder_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        flow->addWidget(placeholder_);
    }
    for (auto* chip : chips_) {
        // The row becomes the parent and so the owner; the chips are deleted with this container.
        chip->setParent(row_);
        flow->addWidget(chip);
        if (!inputs_.chipsOpenPopover)
            chip->installEventFilter(this);
    }
    // An empty box has no chips to click, so it falls through to the add button even in popover
    // mode.
    if (inputs_.chipsOpenPopover && !chips_.empty()) {
        // The whole row opens the popover; the chips take no taps of their own.
        for (auto* chip : chips_)
            chip->setAttribute(Qt::WA_TransparentForMouseEvents);
        row_->installEventFilter(this);
        row_->setCursor(Qt::PointingHandCursor);
    } else if (inputs_.showAddButton) {
        add_ = new QToolButton(row_);
        add_->setObjectName(QStringLiteral("requestAdd"));
        add_->setText(QStringLiteral("+"));
        add_->setAccessibleName(QStringLiteral("Add ") + inputs_.title);
        add_->setFixedSize(32, 32);
        add_->setStyleSheet(QStringLiteral("#requestAdd { background: %1; color: white; border-radius: 8px; font-size: 20px; font-weight: 600; }")
                                .arg(inputs_.color.name()));
        connect(add_, &QToolButton::clicked, this, [this]() { openPopover(add_); });
        flow->addWidget(add_);
    }
}

PopoverContext RequestContainer::openPopover(QWidget* from)
{
    // The olp:: is needed, because the member of the same name hides the free function. A later
    // opening replaces the stored context.
    popover_ = olp::openPopover(from, inputs_.popoverBuilder);
    return *popover_;
}

void RequestContainer::dropChip(int from, const QPoint& point)
{
    if (!inputs_.onReorder || from < 0 || from >= static_cast<int>(chips_.size()))
        return;
    std::vector<QRect> rects;
    // Chip positions are relative to the row, so they are mapped to this container's coordinates,
    // in which the point is given.
    for (auto* chip : chips_)
        rects.push_back(QRect(chip->mapTo(this, QPoint(0, 0)), chip->size()));
    const auto to = designer::dropIndex(rects, point);
    if (to && *to != from) {
        // The local copy keeps the function alive while it runs, as inputs_ goes with the
        // container. No member may be touched after the call.
        auto onReorder = inputs_.onReorder; // the host rebuilds, and deletes this container
        onReorder(from, *to);
    }
}

bool RequestContainer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == row_) {
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            openPopover(row_);
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }
    const auto it = std::find(chips_.begin(), chips_.end(), watched);
    if (it == chips_.end())
        return QWidget::eventFilter(watched, event);
    const int index = static_cast<int>(it - chips_.begin());
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            pressed_ = index;
            pressAt_ = e->globalPosition().toPoint();
            dragging_ = false;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        // Short moves still count as a click: with a drag distance of 10, a move by (4, 5) adds up
        // to 9 and is ignored, while (6, 5) gives 11 and starts the drag. Once set, dragging_
        // stays on until the release, even if the pointer comes back.
        if (pressed_ == index && (e->globalPosition().toPoint() - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
            if (!dragging_) {
                dragging_ = true;
                static_cast<QWidget*>(watched)->setCursor(Qt::ClosedHandCursor);
            }
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        const bool wasDragging = dragging_ && pressed_ == index;
        // The drag state and the cursor are reset before dropChip, since this container may be
        // gone when it returns.
        pressed_ = -1;
        dragging_ = false;
        if (wasDragging) {
            static_cast<QWidget*>(watched)->setCursor(Qt::PointingHandCursor);
            dropChip(index, mapFromGlobal(e->globalPosition().toPoint()));
            // Swallowed, so that the chip does not take the end of a drag for a click.
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace olp
