#include "ui/widgets/NetworkImage.h"

#include <QImage>
#include <QLabel>
#include <QPixmapCache>
#include <QPointer>

#include "clients/ImageLoader.h"

namespace olp::networkimage {

namespace {
QString pixmapKey(const QString& address)
{
    return QStringLiteral("olp-image:") + address;
}

QPixmap decoded(const LoadedImage& image)
{
    QPixmap pm;
    if (!image.isPlaceholder && pm.loadFromData(image.bytes))
        return pm;
    return placeholder();
}

// What the label is given to show. A label that stretches its picture over a fixed size
// scales it again after every picture it is given; the placeholder, which most cards of a
// list without pictures show, is given at the label's size, scaled once and kept, as the
// label would have scaled it.
QPixmap forLabel(const QLabel* label, const QPixmap& picture)
{
    static const QString key = QStringLiteral("olp-image-placeholder@%1x%2");
    if (!label->hasScaledContents() || label->minimumSize() != label->maximumSize() || picture.cacheKey() != placeholder().cacheKey())
        return picture;
    const QSize target = (QSizeF(label->contentsRect().size()) * label->devicePixelRatioF()).toSize();
    if (target.isEmpty() || target == picture.size())
        return picture;
    QPixmap sized;
    const QString sizedKey = key.arg(target.width()).arg(target.height());
    if (!QPixmapCache::find(sizedKey, &sized)) {
        sized = QPixmap::fromImage(picture.toImage().scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        QPixmapCache::insert(sizedKey, sized);
    }
    return sized;
}
} // namespace

QPixmap placeholder()
{
    static const QString key = QStringLiteral("olp-image-placeholder");
    QPixmap pm;
    if (!QPixmapCache::find(key, &pm)) {
        pm.load(ImageLoader::placeholderPath());
        QPixmapCache::insert(key, pm);
    }
    return pm;
}

std::optional<QPixmap> pixmap(const QString& address, QObject* guard, std::function<void()> ready)
{
    QPixmap pm;
    if (QPixmapCache::find(pixmapKey(address), &pm))
        return pm;
    auto future = imageLoader().load(address);
    if (future.isReady()) {
        pm = decoded(future.value());
        if (!future.value().isPlaceholder)
            QPixmapCache::insert(pixmapKey(address), pm);
        return pm;
    }
    future.then([address, guard = QPointer<QObject>(guard), ready = std::move(ready)](const LoadedImage& image) {
        const QPixmap loaded = decoded(image);
        if (!image.isPlaceholder && !loaded.isNull())
            QPixmapCache::insert(pixmapKey(address), loaded);
        if (guard && ready)
            ready();
    });
    return std::nullopt;
}

void showOn(QLabel* label, const QString& address)
{
    static const char* const shownAddress = "olpNetworkImageAddress";
    label->setProperty(shownAddress, address);
    if (address.isEmpty()) {
        label->setPixmap(forLabel(label, placeholder()));
        return;
    }
    QPointer<QLabel> guard(label);
    auto loaded = [guard, address]() {
        if (!guard || guard->property(shownAddress).toString() != address)
            return; // gone, or given another address meanwhile
        if (auto p = pixmap(address, guard, {}))
            guard->setPixmap(forLabel(guard, *p));
    };
    if (auto p = pixmap(address, label, loaded))
        label->setPixmap(forLabel(label, *p));
    else
        label->clear();
}

} // namespace olp::networkimage
