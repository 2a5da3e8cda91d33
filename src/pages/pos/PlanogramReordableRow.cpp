/*
 * Places cells side by side at equal steps and turns the mouse events on them into a tap or a move
 * from one index to another. The row watches its cells through an event filter: a press records
 * the cell and the grab point, movement past the platform's drag distance makes the cell follow
 * the mouse, and the release reports the outcome through a callback. A drag shifts only the
 * widget; cells_ keeps its order, so the new order is left to the receiver of onMove_.
 */
#include "pages/pos/PlanogramReordableRow.h"

#include <algorithm>

#include <QApplication>
#include <QMouseEvent>

#include "pages/pos/PlanogramItemWidget.h"

namespace olp {

PlanogramReordableRow::PlanogramReordableRow(std::vector<PlanogramItemWidget*> cells, int rowIndex, int width, QWidget* parent)
    : QWidget(parent), cells_(std::move(cells)), rowIndex_(rowIndex)
{
    setObjectName(QStringLiteral("planogramReordableRow"));
    int height = 0;
    for (auto* cell : cells_) {
        cell->setParent(this);
        cell->show();
        cell->installEventFilter(this);
        // The widest cell sets the step for the whole row, so an x position maps to an index by
        // one division.
        cellWidth_ = std::max(cellWidth_, cell->width());
        height = std::max(height, cell->height());
    }
    setFixedSize(std::max(1, width), std::max(1, height));
    placeCells();
}

void PlanogramReordableRow::placeCells()
{
    for (std::size_t i = 0; i < cells_.size(); ++i)
        cells_[i]->move(static_cast<int>(i) * cellWidth_, 0);
}

int PlanogramReordableRow::dropIndexAt(int x) const
{
    if (cells_.empty() || cellWidth_ <= 0)
        return 0;
    const int last = static_cast<int>(cells_.size()) - 1;
    // With five cells 100 wide, x 250 gives 2, x 720 gives 7 and is clamped to 4, and x -130 gives
    // -1 and is clamped to 0.
    return std::clamp(x / cellWidth_, 0, last);
}

bool PlanogramReordableRow::eventFilter(QObject* watched, QEvent* event)
{
    auto* cell = qobject_cast<PlanogramItemWidget*>(watched);
    const auto found = std::find(cells_.begin(), cells_.end(), cell);
    if (!cell || found == cells_.end())
        return QWidget::eventFilter(watched, event);
    const int index = static_cast<int>(found - cells_.begin());
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton)
            break;
        pressed_ = index;
        dragging_ = false;
        // Kept in row coordinates, because the cell itself moves during a drag and its own
        // coordinates move with it.
        pressAt_ = cell->mapTo(this, e->position().toPoint());
        grabOffset_ = e->position().toPoint().x();
        return true;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (pressed_ != index || !(e->buttons() & Qt::LeftButton))
            break;
        const QPoint at = cell->mapTo(this, e->position().toPoint());
        if (!dragging_ && (at - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
            dragging_ = true;
            cell->raise();
        }
        if (dragging_)
            cell->move(std::clamp(at.x() - grabOffset_, 0, std::max(0, width() - cell->width())), 0);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton || pressed_ != index)
            break;
        const QPoint at = cell->mapTo(this, e->position().toPoint());
        if (dragging_) {
            finishDrag(at.x());
        } else {
            pressed_ = -1;
            if (onTap_ && cell->rect().contains(e->position().toPoint()))
                onTap_(cell->item());
        }
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void PlanogramReordableRow::finishDrag(int x)
{
    const int from = pressed_;
    const int to = dropIndexAt(x);
    // The drag state is cleared and the cells are put back before onMove_ runs, so the callback
    // meets a row at rest.
    pressed_ = -1;
    dragging_ = false;
    placeCells();
    if (from != to && onMove_)
        onMove_(from, to);
}

} // namespace olp
