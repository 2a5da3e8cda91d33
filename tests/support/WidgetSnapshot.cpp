/*
 * Draws widgets offscreen with grab(), either to save a picture or to work out the text colour
 * from the pixels. Both ways first polish the widget and give it a size if it has none, so it
 * needn't have been shown.
 */
#include "support/WidgetSnapshot.h"

#include <cstdlib>

#include <QDir>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace olp::test {

QString saveWidgetPng(QWidget* widget, const QString& name)
{
    QString folder = qEnvironmentVariable("OLP_TEST_OUTPUT");
    if (folder.isEmpty())
        folder = QDir::temp().filePath(QStringLiteral("olp-test-output"));
    QDir().mkpath(folder);
    if (!widget->isVisible())
        widget->ensurePolished();
    // Unset means nobody gave the widget a size, so it takes its size hint; an explicit size is
    // kept.
    if (!widget->testAttribute(Qt::WA_Resized))
        widget->adjustSize();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    widget->grab().save(path);
    return path;
}

QColor paintedInk(QWidget* widget)
{
    widget->ensurePolished();
    if (!widget->testAttribute(Qt::WA_Resized))
        widget->adjustSize();
    const QImage image = widget->grab().toImage();
    if (image.isNull())
        return {};
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > mostCount) {
            mostCount = it.value();
            most = it.key();
        }
    const QColor background = QColor::fromRgba(most);
    QColor ink;
    int farthest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Sums the channel differences: on white, black text scores 765 and a half-grey edge
            // pixel about 381, so the full ink wins over smoothed edges.
            const int d = std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                          std::abs(c.blue() - background.blue());
            if (d > farthest) {
                farthest = d;
                ink = c;
            }
        }
    return ink;
}

// An invalid colour matches nothing, not even another invalid one. Each channel is checked
// separately.
bool alike(const QColor& a, const QColor& b, int tolerance)
{
    return a.isValid() && b.isValid() && std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace olp::test
