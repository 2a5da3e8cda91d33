#pragma once

#include <functional>
#include <vector>

#include <QPoint>
#include <QWidget>

#include "blocs/pos/PlanogramRules.h"

namespace olp {

class PlanogramItemWidget;

// One row of the planogram builder's cells, left to right. A press and a move of a cell drags
// it along the row at once; dropping it over another cell's place moves the slot there (onMove
// with the old and the new index). A press released without a move is a tap of the cell.
class PlanogramReordableRow : public QWidget {
    Q_OBJECT
public:
    PlanogramReordableRow(std::vector<PlanogramItemWidget*> cells, int rowIndex, int width, QWidget* parent = nullptr);

    void setOnMove(std::function<void(int from, int to)> onMove) { onMove_ = std::move(onMove); }
    void setOnTap(std::function<void(const planogram::PlanogramItem&)> onTap) { onTap_ = std::move(onTap); }

    int rowIndex() const { return rowIndex_; }
    const std::vector<PlanogramItemWidget*>& cells() const { return cells_; }
    // The index a cell dropped at x (in the row) takes: the place under it, the first or the
    // last one beyond the row's ends.
    int dropIndexAt(int x) const;
    // The cell being dragged (none without a drag).
    int draggedIndex() const { return dragging_ ? pressed_ : -1; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeCells();
    void finishDrag(int x);

    std::vector<PlanogramItemWidget*> cells_;
    int rowIndex_ = 0;
    int cellWidth_ = 0;
    int pressed_ = -1;
    bool dragging_ = false;
    QPoint pressAt_;
    int grabOffset_ = 0;
    std::function<void(int, int)> onMove_;
    std::function<void(const planogram::PlanogramItem&)> onTap_;
};

} // namespace olp
