/*
 * Draws the shell's icons from built-in SVG outlines in the wanted colour. icon() builds on
 * pixmap(), which fills the colour into the outline from svgOf() and renders it; both go through
 * the remembered pictures, so each combination is drawn once while the application lives.
 */
#include "ui/ShellIcons.h"

#include <QPainter>
#include <QSvgRenderer>

#include "ui/RememberedPictures.h"

namespace olp::shellIcons {

namespace {
// 24x24 outlines; COLOR is replaced by the wanted colour.
QByteArray svgOf(const QString& name)
{
    if (name == QLatin1String("menu"))
        return "<path d='M3 18h18v-2H3v2zm0-5h18v-2H3v2zm0-7v2h18V6H3z' fill='COLOR'/>";
    if (name == QLatin1String("visibility"))
        return "<path d='M12 4.5C7 4.5 2.73 7.61 1 12c1.73 4.39 6 7.5 11 7.5s9.27-3.11 11-7.5c-1.73-4.39-6-7.5-11-7.5zM12 17"
               "c-2.76 0-5-2.24-5-5s2.24-5 5-5 5 2.24 5 5-2.24 5-5 5zm0-8c-1.66 0-3 1.34-3 3s1.34 3 3 3 3-1.34 3-3-1.34-3-3-3z' fill='COLOR'/>";
    if (name == QLatin1String("visibility_off"))
        return "<path d='M12 7c2.76 0 5 2.24 5 5 0 .65-.13 1.26-.36 1.83l2.92 2.92c1.51-1.26 2.7-2.89 3.43-4.75-1.73-4.39-6-7.5-11-7.5"
               "-1.4 0-2.74.25-3.98.7l2.16 2.16C10.74 7.13 11.35 7 12 7zM2 4.27l2.28 2.28.46.46C3.08 8.3 1.78 10.02 1 12c1.73 4.39 6 7.5"
               " 11 7.5 1.55 0 3.03-.3 4.38-.84l.42.42L19.73 22 21 20.73 3.27 3 2 4.27zM7.53 9.8l1.55 1.55c-.05.21-.08.43-.08.65 0 1.66"
               " 1.34 3 3 3 .22 0 .44-.03.65-.08l1.55 1.55c-.67.33-1.41.53-2.2.53-2.76 0-5-2.24-5-5 0-.79.2-1.53.53-2.2zm4.31-.78l3.15"
               " 3.15.02-.16c0-1.66-1.34-3-3-3l-.17.01z' fill='COLOR'/>";
    if (name == QLatin1String("search"))
        return "<path d='M15.5 14h-.79l-.28-.27C15.41 12.59 16 11.11 16 9.5 16 5.91 13.09 3 9.5 3S3 5.91 3 9.5 5.91 16 9.5 16c1.61"
               " 0 3.09-.59 4.23-1.57l.27.28v.79l5 4.99L20.49 19l-4.99-5zm-6 0C7.01 14 5 11.99 5 9.5S7.01 5 9.5 5 14 7.01 14 9.5 11.99 14"
               " 9.5 14z' fill='COLOR'/>";
    if (name == QLatin1String("help"))
        return "<path d='M11 18h2v-2h-2v2zm1-16C6.48 2 2 6.48 2 12s4.48 10 10 10 10-4.48 10-10S17.52 2 12 2zm0 18c-4.41 0-8-3.59-8-8"
               "s3.59-8 8-8 8 3.59 8 8-3.59 8-8 8zm0-14c-2.21 0-4 1.79-4 4h2c0-1.1.9-2 2-2s2 .9 2 2c0 2-3 1.75-3 5h2c0-2.25 3-2.5 3-5"
               " 0-2.21-1.79-4-4-4z' fill='COLOR'/>";
    if (name == QLatin1String("clear"))
        return "<path d='M19 6.41L17.59 5 12 10.59 6.41 5 5 6.41 10.59 12 5 17.59 6.41 19 12 13.41 17.59 19 19 17.59 13.41 12z' fill='COLOR'/>";
    // An unknown name gives an empty body, and so a fully transparent picture rather than an
    // error.
    return {};
}
} // namespace

QPixmap pixmap(const QString& name, int size, const QColor& color)
{
    // The key must name everything the drawing depends on, or two different pictures would share
    // an entry. The menu icon at 48 pixels in opaque black has the key "shell/menu/48/#ff000000".
    return ui::rememberedPixmap(QStringLiteral("shell/%1/%2/%3").arg(name).arg(size).arg(color.name(QColor::HexArgb)), [&] {
        QByteArray body = svgOf(name);
        // Replaces every placeholder in the outline with a "#rrggbb" value, the form an SVG fill
        // takes.
        body.replace("COLOR", color.name(QColor::HexRgb).toLatin1());
        const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 24'>" + body + "</svg>";
        QSvgRenderer renderer(svg);
        QPixmap pm(size, size);
        // A new pixmap has undefined content, so it is cleared before the outline is painted over
        // it.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        // Scales the 24 unit view box to the whole pixmap: at size 48 one unit covers 2 pixels.
        renderer.render(&p);
        return pm;
    });
}

QIcon icon(const QString& name, const QColor& color)
{
    // The key carries no size because the picture is always drawn at 48. It cannot clash with a
    // pixmap's key, as icons have a hash of their own. The first request for an icon also leaves
    // its pixmap remembered, which adds two to rememberedPictureCount() if that pixmap was not
    // there yet.
    return ui::rememberedIcon(QStringLiteral("shell/%1/%2").arg(name, color.name(QColor::HexArgb)),
                              [&] { return QIcon(pixmap(name, 48, color)); });
}

} // namespace olp::shellIcons
