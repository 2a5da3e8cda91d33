#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace olp::icons {

// The application's icons, by name ("cloud_upload", "folder", "close", "arrow_back").
QIcon icon(const QString& name);
QPixmap pixmap(const QString& name, int size);
// The logo at a given width.
QPixmap logo(int width);

} // namespace olp::icons
