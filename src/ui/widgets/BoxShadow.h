#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace olp {

// The four corner radii of a box.
struct CornerRadii {
    double topLeft = 0;
    double topRight = 0;
    double bottomRight = 0;
    double bottomLeft = 0;

    static CornerRadii all(double r) { return CornerRadii{r, r, r, r}; }
    bool operator==(const CornerRadii&) const = default;
};

// A box's shadow: colour, offset, blur radius and spread radius.
struct BoxShadow {
    QColor color;
    QPointF offset;
    double blurRadius = 0;
    double spreadRadius = 0;
    bool operator==(const BoxShadow&) const = default;
};

// A rounded rectangle with its own radius at each corner.
QPainterPath roundedRectPath(const QRectF& rect, const CornerRadii& radii);

// Paints the shadow of the box (not the box): the box grown by the spread and moved by the
// offset, its edge softened over the blur radius. Painted in a few translucent layers, so
// it costs a handful of fills, not an off-screen blur: cheap enough for grids of cards.
void paintBoxShadow(QPainter& painter, const QRectF& box, const CornerRadii& radii, const BoxShadow& shadow);

} // namespace olp
