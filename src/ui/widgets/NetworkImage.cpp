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
        label->setPixmap(placeholder());
        return;
    }
    QPointer<QLabel> guard(label);
    auto loaded = [guard, address]() {
        if (!guard || guard->property(shownAddress).toString() != address)
            return; // gone, or given another address meanwhile
        if (auto p = pixmap(address, guard, {}))
            guard->setPixmap(*p);
    };
    if (auto p = pixmap(address, label, loaded))
        label->setPixmap(*p);
    else
        label->clear();
}

} // namespace olp::networkimage
