#pragma once

#include <functional>

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace olp::ui {

// An icon or picture drawn once and shared for the rest of the run, by a key that names
// everything it was drawn from. Every widget showing it then shares one picture, so Qt's
// own pixmap cache holds one scaled copy of it instead of one for each page ever built.
// Emptied when the application goes. Only for the GUI thread.
QIcon rememberedIcon(const QString& key, const std::function<QIcon()>& draw);
QPixmap rememberedPixmap(const QString& key, const std::function<QPixmap()>& draw);
// How many are remembered (for tests).
int rememberedPictureCount();

// Qt's own pixmap cache keeps the style's pictures of scroll bars, frames and buttons by
// palette, and each styled widget has a palette of its own, so every page built and closed
// leaves pictures behind that nothing can ask for again, up to the cache's limit. Set the
// limit to what one window's worth of pictures needs (once, on the application object).
constexpr int kPixmapCacheKilobytes = 1024;
void boundPixmapCache();

} // namespace olp::ui
