/*
 * Draws a picture fitted to the widget, then scaled and shifted by what the wheel and drags have
 * gathered. The target rectangle is worked out anew for each paint, so a resize refits the picture
 * while zoom and pan stay as they are.
 */
#include "ui/photo_page_view/ZoomableImageView.h"

#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/NetworkImage.h"

namespace olp {

ZoomableImageView::ZoomableImageView(const QString& address, QWidget* parent) : QWidget(parent), address_(address)
{
    setObjectName(QStringLiteral("zoomableImage"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    spinner_ = new CircularProgressIndicator(this);
    spinner_->hide();
    load();
}

void ZoomableImageView::load()
{
    if (address_.isEmpty()) {
        pixmap_ = networkimage::placeholder();
        return;
    }
    // This method is also the callback: a first call without a pixmap shows the spinner, and the
    // later call stores the picture and hides it.
    const auto pm = networkimage::pixmap(address_, this, [this]() { load(); });
    loading_ = !pm.has_value();
    spinner_->setVisible(loading_);
    if (pm)
        pixmap_ = *pm;
    update();
}

QRectF ZoomableImageView::fittedRect() const
{
    if (pixmap_.isNull())
        return {};
    // A 200 x 100 picture in a 400 x 400 widget fits as 400 x 200; at scale 2 it is 800 x 400.
    const QSizeF fitted = QSizeF(pixmap_.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio) * scale_;
    const QPointF centre = QRectF(rect()).center() + pan_;
    return QRectF(centre.x() - fitted.width() / 2, centre.y() - fitted.height() / 2, fitted.width(), fitted.height());
}

void ZoomableImageView::resetView()
{
    scale_ = 1.0;
    pan_ = QPointF();
    update();
}

void ZoomableImageView::paintEvent(QPaintEvent*)
{
    if (pixmap_.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(fittedRect(), pixmap_, QRectF(pixmap_.rect()));
}

void ZoomableImageView::resizeEvent(QResizeEvent*)
{
    spinner_->move((width() - spinner_->width()) / 2, (height() - spinner_->height()) / 2);
}

void ZoomableImageView::wheelEvent(QWheelEvent* event)
{
    // One wheel notch of 120 zooms by about 1.2, and the same turn back undoes it within the
    // limits.
    const double factor = std::pow(1.0015, event->angleDelta().y());
    const double next = std::clamp(scale_ * factor, 0.2, 20.0);
    // Keep the point under the pointer where it is.
    const QPointF centre = QRectF(rect()).center() + pan_;
    const QPointF at = event->position();
    // With the pointer 100 pixels right of the centre, going from scale 1 to 2 shifts the pan by
    // -100. At a limit the ratio is 1 and nothing moves. Needs the old scale_, so it comes before
    // the assignment.
    pan_ += (at - centre) * (1.0 - next / scale_);
    scale_ = next;
    update();
    event->accept();
}

void ZoomableImageView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        dragging_ = true;
        dragFrom_ = event->position();
    }
    event->accept();
}

void ZoomableImageView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    pan_ += event->position() - dragFrom_;
    dragFrom_ = event->position();
    update();
}

void ZoomableImageView::mouseReleaseEvent(QMouseEvent*)
{
    dragging_ = false;
}

void ZoomableImageView::mouseDoubleClickEvent(QMouseEvent*)
{
    resetView();
}

} // namespace olp
