/*
 * Draws a fixed 60 x 60 round button and limits clicks to its circle, since hitButton decides what
 * QAbstractButton counts as a press. The large circle shows only while the button is down.
 */
#include "ui/widgets/ZizidMultipleActionsButton.h"

#include <QPainter>

#include "ui/theme/ZizidTheme.h"

namespace olp {

ZizidMultipleActionsButton::ZizidMultipleActionsButton(std::function<void()> onTap, QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("multipleActionsButton"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(60, 60);
    setAccessibleName(QStringLiteral("More actions"));
    // An empty std::function throws when called, so it is not connected.
    if (onTap)
        connect(this, &QAbstractButton::clicked, this, [onTap]() { onTap(); });
}

bool ZizidMultipleActionsButton::hitButton(const QPoint& pos) const
{
    const QPointF d = QPointF(pos) - QRectF(rect()).center();
    // A click on the corner (0, 0) gives 900 + 900 = 1800, above 900, and is ignored.
    return d.x() * d.x() + d.y() * d.y() <= 30.0 * 30.0;
}

void ZizidMultipleActionsButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QPointF c = QRectF(rect()).center();
    if (isDown()) {
        p.setBrush(QColor(0, 0, 0, 20));
        p.drawEllipse(c, 30, 30);
    }
    p.setBrush(ZizidTheme::brand());
    p.drawEllipse(c, 12, 12);
    // Three dots of 3 x 3, corners rounded by 1.5, 2 apart.
    p.setBrush(Qt::white);
    // The step of 5 is width 3 plus gap 2: with the centre at 30 the dots start at 23.5, 28.5 and
    // 33.5.
    for (int i = -1; i <= 1; ++i)
        p.drawRoundedRect(QRectF(c.x() - 1.5 + i * 5.0, c.y() - 1.5, 3, 3), 1.5, 1.5);
}

} // namespace olp
