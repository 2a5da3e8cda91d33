#include "ui/widgets/ZizidMultipleActionsButton.h"

#include <QPainter>

#include "ui/theme/ZizidTheme.h"

namespace olp {

ZizidMultipleActionsButton::ZizidMultipleActionsButton(std::function<void()> onTap, QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("multipleActionsButton"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(36, 36);
    if (onTap)
        connect(this, &QAbstractButton::clicked, this, [onTap]() { onTap(); });
}

void ZizidMultipleActionsButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(isDown() ? ZizidTheme::swatch(700) : ZizidTheme::brand());
    const int d = std::min(width(), height());
    const QRectF disc((width() - d) / 2.0, (height() - d) / 2.0, d, d);
    p.drawEllipse(disc);
    p.setBrush(Qt::white);
    const double r = d / 14.0;
    const QPointF c = disc.center();
    for (int i = -1; i <= 1; ++i)
        p.drawEllipse(QPointF(c.x() + i * d / 4.5, c.y()), r, r);
}

} // namespace olp
