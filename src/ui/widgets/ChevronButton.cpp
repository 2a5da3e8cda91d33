/*
 * Draws a flat icon button entirely by itself, with no style-drawn frame. paintEvent() picks the
 * colour for the button's state, centres an icon square and passes both to paintShape(), which is
 * static so that other painters can draw the same shapes.
 */
#include "ui/widgets/ChevronButton.h"

#include <QPainter>
#include <QPainterPath>

namespace olp {

ChevronButton::ChevronButton(Shape shape, QColor color, int iconSize, QWidget* parent)
    : QToolButton(parent), shape_(shape), color_(color), iconSize_(iconSize)
{
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void ChevronButton::setColor(QColor color)
{
    color_ = color;
    update();
}

QSize ChevronButton::sizeHint() const
{
    // Leaves 12 pixels around the icon on each side as room to press.
    return QSize(iconSize_ + 24, iconSize_ + 24);
}

void ChevronButton::paintShape(QPainter& p, Shape shape, const QRectF& sq, QColor color)
{
    // Drawn on a 24-unit grid, as the usual icon set draws them.
    const double u = sq.width() / 24.0;
    auto at = [&](double x, double y) { return QPointF(sq.left() + x * u, sq.top() + y * u); };
    QPen pen(color, 2.0 * u, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    switch (shape) {
    case Shape::chevronLeft:
        path.moveTo(at(14.6, 7));
        path.lineTo(at(9.6, 12));
        path.lineTo(at(14.6, 17));
        break;
    case Shape::chevronRight:
        path.moveTo(at(9.4, 7));
        path.lineTo(at(14.4, 12));
        path.lineTo(at(9.4, 17));
        break;
    // Two separate strokes: the shaft, then the head, whose tip lies half a unit above the shaft's
    // end.
    case Shape::arrowUp:
        path.moveTo(at(12, 20));
        path.lineTo(at(12, 5.5));
        path.moveTo(at(5.5, 11.5));
        path.lineTo(at(12, 5));
        path.lineTo(at(18.5, 11.5));
        break;
    }
    p.drawPath(path);
}

void ChevronButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (isDown() && isEnabled()) {
        QColor press = color_;
        // Alpha 30 of 255 gives a faint disc of the button's own colour, painted first so that the
        // icon lies on top.
        press.setAlpha(30);
        p.setPen(Qt::NoPen);
        p.setBrush(press);
        p.drawEllipse(rect().adjusted(2, 2, -2, -2));
    }
    QColor c = color_;
    // fromRgba() keeps the alpha (0x61, about 38 % black); the QColor constructor taking a QRgb
    // would make it opaque.
    if (!isEnabled())
        c = QColor::fromRgba(0x61000000);
    const QRectF sq((width() - iconSize_) / 2.0, (height() - iconSize_) / 2.0, iconSize_, iconSize_);
    paintShape(p, shape_, sq, c);
}

} // namespace olp
