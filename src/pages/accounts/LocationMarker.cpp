#include "pages/accounts/LocationMarker.h"

#include <QPainter>
#include <QPolygonF>

#include "ui/CodeColors.h"

namespace olp {

LocationMarker::LocationMarker(const QColor& color, QWidget* parent) : QWidget(parent), color_(color)
{
    setFixedSize(30, 50);
}

LocationMarker* LocationMarker::forCustomer(const QString& customerCode, QWidget* parent)
{
    return new LocationMarker(RouteColors::colorByRouteName(customerCode), parent);
}

void LocationMarker::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color_);
    // A circle of 26 above a downward triangle 20 wide and 16 high, whose point lies at 80 %
    // of its height; the whole centred in the box.
    const double top = (height() - (26 + 16 * 0.8 - 4)) / 2.0;
    const double cx = width() / 2.0;
    const QRectF circle(cx - 13, top, 26, 26);
    const double triangleTop = circle.bottom() - 4;
    QPolygonF point;
    point << QPointF(cx - 10, triangleTop) << QPointF(cx + 10, triangleTop) << QPointF(cx, triangleTop + 16 * 0.8 + 4);
    p.drawPolygon(point);
    p.drawEllipse(circle);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(cx - 5, circle.center().y() - 5, 10, 10));
}

} // namespace olp
