/*
 * Paints one photo or video cell and reports a left click on it through tapped(). Each paint asks
 * for the picture by its address; until it is there the cell stays grey, and the loading callback
 * asks for another paint.
 */
#include "pages/visits/MediaThumbnail.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/NetworkImage.h"

namespace olp::visitsmedia {

MediaThumbnail::MediaThumbnail(std::shared_ptr<const Media> medium, QString address, QWidget* parent)
    : QWidget(parent), medium_(std::move(medium)), address_(std::move(address))
{
    setCursor(Qt::PointingHandCursor);
    setObjectName(isVideo() ? QStringLiteral("mediaVideo") : QStringLiteral("mediaPhoto"));
    if (isVideo()) {
        spinner_ = new CircularProgressIndicator(this, 3.0, Qt::white);
        spinner_->setFixedSize(28, 28);
    }
}

QString MediaThumbnail::durationText() const
{
    // The cast gives null for a photo, which then has no duration text.
    const auto* video = dynamic_cast<const UIVisitVideo*>(medium_.get());
    return video ? video->duration : QString();
}

void MediaThumbnail::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 10, 10);
    // Set before the fill, so the background and the picture both get the rounded corners.
    p.setClipPath(clip);
    p.fillRect(rect(), QColor(ZizidTheme::kGrey300));
    // The load may end after the cell is destroyed; the pointer is null by then and the callback
    // does nothing.
    QPointer<MediaThumbnail> self(this);
    const std::optional<QPixmap> picture = networkimage::pixmap(address_, this, [self]() {
        if (self)
            self->update();
    });
    if (spinner_) {
        spinner_->move((width() - spinner_->width()) / 2, (height() - spinner_->height()) / 2);
        // Any answer ends the spinner, even a null pixmap, which is then not drawn.
        spinner_->setVisible(!picture);
    }
    if (picture && !picture->isNull()) {
        // Cropped to cover the cell.
        const QSize scaled = picture->size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        // A 400x200 picture in a 100x100 cell scales to 200x100 and starts at x = -50, so 50
        // pixels are cut off on each side.
        const QRect target((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled.width(), scaled.height());
        p.drawPixmap(target, *picture);
    }
    if (!isVideo() || !picture)
        return;
    // The play icon (30) in the centre, the duration at the bottom.
    const QPointF c = QRectF(rect()).center();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, 15, 15);
    p.setBrush(QColor(ZizidTheme::kGrey800));
    QPolygonF triangle;
    // Reaches 4 left and 7 right of the centre, which puts the triangle's centre of mass almost on
    // the circle's.
    triangle << QPointF(c.x() - 4, c.y() - 7) << QPointF(c.x() - 4, c.y() + 7) << QPointF(c.x() + 7, c.y());
    p.drawPolygon(triangle);
    p.setPen(Qt::white);
    QFont f = font();
    f.setPixelSize(14);
    p.setFont(f);
    p.drawText(rect().adjusted(0, 0, 0, -6), Qt::AlignHCenter | Qt::AlignBottom, durationText());
}

void MediaThumbnail::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing the button outside the cell cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
}

} // namespace olp::visitsmedia
