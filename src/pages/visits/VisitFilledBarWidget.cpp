/*
 * Paints a fixed 100 by 22 bar whose green part and percentage text are both worked out from one
 * fraction in the constructor and kept for every repaint.
 */
#include "pages/visits/VisitFilledBarWidget.h"

#include <QPainter>
#include <QPainterPath>

#include "pages/visits/VisitHeaderRules.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

VisitFilledBarWidget::VisitFilledBarWidget(double fraction, QWidget* parent)
    : QWidget(parent), drawn_(visitFilledBarFraction(fraction)), text_(visitFilledText(fraction))
{
    setFixedSize(100, 22);
}

void VisitFilledBarWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all = rect();
    QPainterPath clip;
    clip.addRoundedRect(all, 8, 8);
    // The clip must be set before the fills, as it rounds the corners of both. A drawn_ of 0.25
    // colours 25 of the 100 pixels.
    p.setClipPath(clip);
    p.fillRect(all, QColor(ZizidTheme::kGrey300));
    p.fillRect(QRectF(0, 0, all.width() * drawn_, all.height()), QColor(ZizidTheme::kGreen));
    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(all, Qt::AlignCenter, QStringLiteral("\u2713 ") + text_);
}

} // namespace olp
