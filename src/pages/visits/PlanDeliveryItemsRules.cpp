/*
 * Works out where the parts of a line's cell sit and which part a press hits, and words the leave
 * warning. The drawing delegate and the press lookup share lineCellRectsOf, so what is drawn and
 * what reacts stay in step.
 */
#include "pages/visits/PlanDeliveryItemsRules.h"

namespace olp::plandelivery {

namespace {

constexpr int kLineButton = 32;
constexpr int kLineCountWidth = 44;
constexpr int kLineRightMargin = 12;
constexpr int kLineImage = 60;

} // namespace

LineCellRects lineCellRectsOf(const QRect& cell)
{
    // Worked for a cell at 0,0 sized 400 by 90: picture 12 to 71, texts 84 to 227, delete 236 to
    // 267, minus 280 to 311, count 312 to 355, plus 356 to 387.
    LineCellRects r;
    const int midY = cell.center().y();
    r.image = QRect(cell.left() + 12, midY - kLineImage / 2, kLineImage, kLineImage);
    // QRect::right() is the last pixel inside, hence the + 1.
    r.plus = QRect(cell.right() - kLineRightMargin - kLineButton + 1, midY - kLineButton / 2, kLineButton, kLineButton);
    r.count = QRect(r.plus.left() - kLineCountWidth, r.plus.top(), kLineCountWidth, kLineButton);
    r.minus = QRect(r.count.left() - kLineButton, r.plus.top(), kLineButton, kLineButton);
    r.remove = QRect(r.minus.left() - 12 - kLineButton, r.plus.top(), kLineButton, kLineButton);
    r.texts = QRect(r.image.right() + 13, cell.top() + 8, r.remove.left() - 8 - (r.image.right() + 13), cell.height() - 16);
    return r;
}

QString leaveWarningText(bool isScheduleDelivery)
{
    return QStringLiteral("Warning!\n Are you sure you want to cancel your ") +
           (isScheduleDelivery ? QStringLiteral("schedule order") : QStringLiteral("invoice")) + QStringLiteral(" ?");
}

QString leaveContinueLabel(bool isScheduleDelivery)
{
    return isScheduleDelivery ? QStringLiteral("Continue Order") : QStringLiteral("Continue Invoice");
}

LineCellPart lineCellPartAt(const QRect& cell, const QPoint& point, bool hovered)
{
    const auto r = lineCellRectsOf(cell);
    if (r.minus.contains(point))
        return LineCellPart::minus;
    if (r.plus.contains(point))
        return LineCellPart::plus;
    // Without hover a press here counts as body.
    if (hovered && r.remove.contains(point))
        return LineCellPart::remove;
    return LineCellPart::body;
}

} // namespace olp::plandelivery
