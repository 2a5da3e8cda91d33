/*
 * Fills a rounded rectangle with corners of radius 6, then writes centred text, leaving the
 * painter's pen white.
 */
#include "pages/visits/VisitPainting.h"

#include <QPainter>
#include <QPainterPath>

namespace olp {

void paintVisitsPill(QPainter& p, const QRect& r, const QString& text, const QColor& fill)
{
    QPainterPath path;
    path.addRoundedRect(r, 6, 6);
    p.fillPath(path, fill);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, text);
}

} // namespace olp
