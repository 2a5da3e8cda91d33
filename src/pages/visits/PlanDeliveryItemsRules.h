#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

// The delivery lines page's leave warning and the geometry of a line's cell. Pure
// functions.

namespace olp::plandelivery {

// The leave warning's text and its second action.
QString leaveWarningText(bool isScheduleDelivery);
QString leaveContinueLabel(bool isScheduleDelivery);

// Where the parts of a line's cell sit: the picture at the left, the "–" count "+" counter
// at the right with the delete button before it, the texts between them.
struct LineCellRects {
    QRect image;
    QRect minus;
    QRect count;
    QRect plus;
    QRect remove;
    QRect texts;
};
LineCellRects lineCellRectsOf(const QRect& cell);

// The parts of a line's cell that react to a press.
enum class LineCellPart { body, minus, plus, remove };
// Where a point of the cell's rectangle falls; the delete button is there only while hovered.
LineCellPart lineCellPartAt(const QRect& cell, const QPoint& point, bool hovered);

} // namespace olp::plandelivery
