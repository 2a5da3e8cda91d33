/*
 * Keeps drawn icons and pixmaps in two hashes by key, and empties them through a Qt post routine
 * when the application object is destroyed. Pictures drawn while there is no application are
 * returned but not kept.
 */
#include "ui/RememberedPictures.h"

#include <QCoreApplication>
#include <QHash>
#include <QPixmapCache>

namespace olp::ui {

namespace {

struct Remembered {
    QHash<QString, QIcon> icons;
    QHash<QString, QPixmap> pixmaps;
    bool forgetRegistered = false;
};

Remembered& remembered()
{
    static Remembered r;
    return r;
}

// Pictures must go while the application is still there.
void forgetAll()
{
    Remembered& r = remembered();
    r.icons.clear();
    r.pixmaps.clear();
    // A post routine runs for one application only, so a later application in the same process has
    // to register again.
    r.forgetRegistered = false;
}

void forgetWithTheApplication()
{
    Remembered& r = remembered();
    if (r.forgetRegistered || !QCoreApplication::instance())
        return;
    qAddPostRoutine(forgetAll);
    r.forgetRegistered = true;
}

template <typename T>
T lookUp(QHash<QString, T>& cache, const QString& key, const std::function<T()>& draw)
{
    // The key alone decides: on a hit draw is not called, even if it would now give a different
    // picture.
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    // Drawn before the insert and with no iterator held, so draw may itself remember other
    // pictures, as shellIcons::icon() does.
    T drawn = draw();
    // Without an application nothing would empty the cache before the pictures' system goes.
    if (!QCoreApplication::instance())
        return drawn;
    forgetWithTheApplication();
    cache.insert(key, drawn);
    return drawn;
}

} // namespace

QIcon rememberedIcon(const QString& key, const std::function<QIcon()>& draw)
{
    return lookUp(remembered().icons, key, draw);
}

QPixmap rememberedPixmap(const QString& key, const std::function<QPixmap()>& draw)
{
    return lookUp(remembered().pixmaps, key, draw);
}

void boundPixmapCache()
{
    QPixmapCache::setCacheLimit(kPixmapCacheKilobytes);
}

int rememberedPictureCount()
{
    return static_cast<int>(remembered().icons.size() + remembered().pixmaps.size());
}

} // namespace olp::ui
