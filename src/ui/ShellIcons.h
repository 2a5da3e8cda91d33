#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace olp::shellIcons {

// The shell's line icons, drawn in the given colour: "menu", "visibility",
// "visibility_off", "search", "help" (a question mark in a circle) and "clear".
QPixmap pixmap(const QString& name, int size, const QColor& color = Qt::black);
QIcon icon(const QString& name, const QColor& color = Qt::black);

} // namespace olp::shellIcons
