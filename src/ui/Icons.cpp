/*
 * Draws SVG resources into pixmaps at a requested size, optionally in one colour. Icons are built
 * from the 48 pixel pixmaps, and each drawing step is passed on under a key that must name
 * everything the picture depends on; the logo alone is drawn anew on every call.
 */
#include "ui/Icons.h"

#include <QPainter>
#include <QSvgRenderer>

#include "ui/RememberedPictures.h"

namespace olp::icons {

namespace {
QPixmap render(const QString& path, QSize size)
{
    QSvgRenderer renderer(path);
    QPixmap pm(size);
    // A new pixmap has undefined contents, so it is cleared before drawing.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    renderer.render(&p);
    return pm;
}
} // namespace

QIcon icon(const QString& name)
{
    return ui::rememberedIcon(QStringLiteral("icons/%1").arg(name), [&] { return QIcon(pixmap(name, 48)); });
}

QPixmap pixmap(const QString& name, int size)
{
    return ui::rememberedPixmap(QStringLiteral("icons/%1/%2").arg(name).arg(size), [&] {
        return render(QStringLiteral(":/assets/icons/") + name + QStringLiteral(".svg"), QSize(size, size));
    });
}

QPixmap pixmap(const QString& name, int size, const QColor& colour)
{
    // HexArgb keeps the alpha in the key, so colours that differ only in opacity stay apart.
    return ui::rememberedPixmap(QStringLiteral("icons/%1/%2/%3").arg(name).arg(size).arg(colour.name(QColor::HexArgb)), [&] {
        QPixmap pm = render(QStringLiteral(":/assets/icons/") + name + QStringLiteral(".svg"), QSize(size, size));
        QPainter p(&pm);
        // SourceIn paints the colour only where the icon has alpha, which keeps its shape and
        // smooth edges.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(pm.rect(), colour);
        return pm;
    });
}

QIcon icon(const QString& name, const QColor& colour)
{
    return ui::rememberedIcon(QStringLiteral("icons/%1/%2").arg(name, colour.name(QColor::HexArgb)),
                              [&] { return QIcon(pixmap(name, 48, colour)); });
}

QPixmap logo(int width)
{
    // Multiplying first matters in integers: 120 wide gives 48 high.
    return render(QStringLiteral(":/assets/logo.svg"), QSize(width, width * 96 / 240));
}

} // namespace olp::icons
