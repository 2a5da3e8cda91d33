/*
 * Builds rounded-corner paths and paints soft shadows from them. paintBoxShadow() moves and
 * spreads the box, then fills roundedRectPath() outlines of shrinking size on top of each other,
 * so coverage builds up from the outer edge inwards. Without a blur a single fill is enough.
 */
#include "ui/widgets/BoxShadow.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

namespace olp {

QPainterPath roundedRectPath(const QRectF& r, const CornerRadii& radii)
{
    // No radius may pass half the shorter side, or neighbouring arcs would overlap: in a 100 by 40
    // box a radius of 30 becomes 20.
    const double limit = std::min(r.width(), r.height()) / 2.0;
    const double tl = std::clamp(radii.topLeft, 0.0, limit), tr = std::clamp(radii.topRight, 0.0, limit);
    const double br = std::clamp(radii.bottomRight, 0.0, limit), bl = std::clamp(radii.bottomLeft, 0.0, limit);
    QPainterPath p;
    p.moveTo(r.left() + tl, r.top());
    p.lineTo(r.right() - tr, r.top());
    if (tr > 0)
        p.arcTo(QRectF(r.right() - 2 * tr, r.top(), 2 * tr, 2 * tr), 90, -90);
    p.lineTo(r.right(), r.bottom() - br);
    if (br > 0)
        p.arcTo(QRectF(r.right() - 2 * br, r.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    p.lineTo(r.left() + bl, r.bottom());
    if (bl > 0)
        p.arcTo(QRectF(r.left(), r.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    p.lineTo(r.left(), r.top() + tl);
    if (tl > 0)
        p.arcTo(QRectF(r.left(), r.top(), 2 * tl, 2 * tl), 180, -90);
    p.closeSubpath();
    return p;
}

void paintBoxShadow(QPainter& painter, const QRectF& box, const CornerRadii& radii, const BoxShadow& shadow)
{
    if (shadow.color.alpha() == 0)
        return;
    const QRectF base = box.translated(shadow.offset).adjusted(-shadow.spreadRadius, -shadow.spreadRadius,
                                                               shadow.spreadRadius, shadow.spreadRadius);
    // The radii change with the outline so that the corners stay concentric; a square corner
    // therefore turns round once it grows outwards.
    auto grown = [&](double by) {
        CornerRadii r = radii;
        r.topLeft = std::max(0.0, r.topLeft + by);
        r.topRight = std::max(0.0, r.topRight + by);
        r.bottomRight = std::max(0.0, r.bottomRight + by);
        r.bottomLeft = std::max(0.0, r.bottomLeft + by);
        return roundedRectPath(base.adjusted(-by, -by, by, by), r);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (shadow.blurRadius <= 0) {
        painter.fillPath(grown(0), shadow.color);
        painter.restore();
        return;
    }
    // The blur's sigma as the usual box-shadow rule has it, and layers from 2 sigma inside
    // the edge to 2 sigma outside, whose stacked alpha gives the shadow's own inside it.
    const double sigma = shadow.blurRadius * 0.57735 + 0.5;
    const int layers = std::clamp(static_cast<int>(std::ceil(sigma * 3)), 3, 12);
    const double full = shadow.color.alphaF();
    // Stacked layers cover 1 - (1 - each)^layers, solved here for each. Blur 4 gives sigma 2.81
    // and 9 layers; for alpha 0.2 each layer gets about 0.0245.
    const double each = 1.0 - std::pow(1.0 - full, 1.0 / layers);
    QColor c = shadow.color;
    c.setAlphaF(each);
    for (int i = 0; i < layers; ++i) {
        // Takes the middle of each of the equal bands, from the outside in: with sigma 2.81 and 9
        // layers, from about +4.99 to -4.99.
        const double by = 2 * sigma - (i + 0.5) * 4 * sigma / layers;
        painter.fillPath(grown(by), c);
    }
    painter.restore();
}

} // namespace olp
