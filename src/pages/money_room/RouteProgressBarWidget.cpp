/*
 * Keeps the last bar data and paints it as a rounded track, a coloured fill and two texts.
 */
#include "pages/money_room/RouteProgressBarWidget.h"

#include <QPainter>

#include "ui/theme/ZizidTheme.h"

namespace olp {

RouteProgressBarWidget::RouteProgressBarWidget(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(18);
}

void RouteProgressBarWidget::setBar(const moneyroompages::BarData& bar)
{
    bar_ = bar;
    // Only schedules a repaint; without it the old bar would stay until something else caused one.
    update();
}

void RouteProgressBarWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track(0, (height() - 15) / 2.0, width(), 15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(ZizidTheme::kGrey200));
    p.drawRoundedRect(track, 4, 4);
    QRectF fill = track;
    // A fraction of 0.25 on a 200 wide track fills 50 from the left.
    fill.setWidth(track.width() * bar_.fraction());
    p.setBrush(bar_.color);
    p.drawRoundedRect(fill, 4, 4);
    // The rectangles needed no outline, but text is drawn with the pen, so it is set again here.
    // The texts come last so that the fill cannot cover them.
    p.setPen(Qt::black);
    p.setFont(ZizidTheme::font(11, 400));
    p.drawText(track.adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter, bar_.title);
    p.setFont(ZizidTheme::font(11, 700));
    p.drawText(track.adjusted(6, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("%1/%2").arg(bar_.value).arg(bar_.total));
}

} // namespace olp
