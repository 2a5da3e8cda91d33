#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace olp::icons {

// The application's icons, by name ("cloud_upload", "folder", "close", "arrow_back").
QIcon icon(const QString& name);
QPixmap pixmap(const QString& name, int size);
// The icon drawn in one colour (the icon files are black).
QPixmap pixmap(const QString& name, int size, const QColor& colour);
QIcon icon(const QString& name, const QColor& colour);
// The logo at a given width.
QPixmap logo(int width);

} // namespace olp::icons
