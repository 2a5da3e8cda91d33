/*
 * Paints a fill level as a fixed 50 by 12 pill, the green part laid over a grey one.
 */
#include "pages/accounts/LevelBar.h"

#include <algorithm>

#include <QPainter>
#include <QPainterPath>

#include "ui/theme/ZizidTheme.h"

namespace olp {

LevelBar::LevelBar(double level, QWidget* parent) : QWidget(parent), level_(level)
{
    setFixedSize(50, 12);
}

void LevelBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QPainterPath pill;
    pill.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    p.fillPath(pill, QColor(ZizidTheme::kGrey300));
    // Clipping keeps the green within the rounded ends; the clamp makes 0.5 fill 25 pixels and 1.4
    // fill 50.
    p.setClipPath(pill);
    p.fillRect(QRectF(0, 0, width() * std::clamp(level_, 0.0, 1.0), height()), QColor(ZizidTheme::kGreen));
}

} // namespace olp
