/*
 * Draws a rounded card frame around one child widget and caches the drawing when it includes a
 * shadow. The style feeds two places that must agree: applyStyle turns margin and padding into
 * layout margins for the child, and paint uses the same values to place the box. A style change
 * therefore goes through setStyle, which redoes both. The two raised-card factories leave the
 * painted shadow off and use a graphics effect instead.
 */
#include "ui/widgets/ZizidCard.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QVBoxLayout>

namespace olp {

BoxShadow ZizidCardStyle::cardShadow()
{
    return BoxShadow{QColor::fromRgba(0x25000000), QPointF(1, 1), 2, 1};
}

ZizidCard::ZizidCard(QWidget* child, Style style, QWidget* parent) : QWidget(parent), style_(std::move(style))
{
    setObjectName(QStringLiteral("zizidCard"));
    layout_ = new QVBoxLayout(this);
    layout_->setSpacing(0);
    applyStyle();
    if (child)
        setChild(child);
}

namespace {
ZizidCardStyle defaultCardStyle(bool shadow)
{
    ZizidCardStyle style;
    style.shadow = shadow;
    return style;
}
} // namespace

ZizidCard::ZizidCard(QWidget* child, bool shadow, QWidget* parent) : ZizidCard(child, defaultCardStyle(shadow), parent) {}

ZizidCard* ZizidCard::messageCard(QWidget* child, QWidget* parent)
{
    Style style;
    style.margin = QMargins(0, 0, 0, 0);
    style.padding = QMargins(12, 12, 12, 12);
    style.borderRadius = CornerRadii::all(8);
    auto* card = new ZizidCard(child, style, parent);
    // The effect takes the place of the painted shadow, so style.shadow stays false here; the
    // widget owns the effect once setGraphicsEffect takes it.
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 60));
    card->setGraphicsEffect(shadow);
    return card;
}

ZizidCard* ZizidCard::pageCard(QWidget* child, QMargins padding, QWidget* parent)
{
    Style style;
    style.margin = QMargins(0, 0, 0, 0);
    style.padding = padding;
    style.borderRadius = CornerRadii::all(12);
    auto* card = new ZizidCard(child, style, parent);
    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setBlurRadius(6);
    shadow->setOffset(0, 1);
    shadow->setColor(QColor(0, 0, 0, 60));
    card->setGraphicsEffect(shadow);
    return card;
}

void ZizidCard::setChild(QWidget* child)
{
    if (child_) {
        layout_->removeWidget(child_);
        // Deleted when control returns to the event loop, so a child may be replaced from within
        // one of its own signal handlers.
        child_->deleteLater();
    }
    child_ = child;
    if (child_)
        layout_->addWidget(child_);
}

void ZizidCard::setStyle(const Style& style)
{
    style_ = style;
    // paintEvent compares only size and pixel ratio, so without this a new colour or radius would
    // keep showing the old picture.
    painted_ = QPixmap();
    applyStyle();
    update();
}

void ZizidCard::applyStyle()
{
    // With the default style this is 2 + 16 = 18 on each side.
    layout_->setContentsMargins(style_.resolvedMargin() + style_.resolvedPadding());
}

QRectF ZizidCard::paint(QPainter& painter, const QRectF& outer, const Style& style)
{
    const QMargins m = style.resolvedMargin();
    const QRectF box = outer.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    const CornerRadii radii = style.resolvedRadius();
    if (style.shadow)
        paintBoxShadow(painter, box, radii, ZizidCardStyle::cardShadow());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedRectPath(box, radii), style.resolvedColor());
    painter.restore();
    const QMargins p = style.resolvedPadding();
    return box.adjusted(p.left(), p.top(), -p.right(), -p.bottom());
}

void ZizidCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!style_.shadow) {
        paint(p, QRectF(rect()), style_);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    if (painted_.isNull() || painted_.deviceIndependentSize() != QSizeF(size()) || painted_.devicePixelRatio() != ratio) {
        // The pixmap is sized in device pixels: a 100 x 50 card at ratio 1.5 gets 150 x 75.
        painted_ = QPixmap((QSizeF(size()) * ratio).toSize());
        painted_.setDevicePixelRatio(ratio);
        // A new pixmap's content is undefined, and the corners outside the rounded box must let
        // the background through.
        painted_.fill(Qt::transparent);
        QPainter into(&painted_);
        paint(into, QRectF(rect()), style_);
    }
    p.drawPixmap(0, 0, painted_);
}

} // namespace olp
