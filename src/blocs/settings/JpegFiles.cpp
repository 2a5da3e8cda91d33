/*
 * Turns a path into one whose bytes are JPEG: isJpeg looks at the leading bytes, and
 * uploadableJpeg converts the image when they don't match. A file that can't be opened counts as
 * no JPEG, then fails to decode and ends as nullopt.
 */
#include "blocs/settings/JpegFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QUuid>

namespace olp::jpegfiles {

bool isJpeg(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(3);
    // The size test comes first so a file under three bytes is not indexed; the casts keep 0xFF
    // from comparing as -1 where char is signed.
    return head.size() == 3 && static_cast<unsigned char>(head[0]) == 0xFF && static_cast<unsigned char>(head[1]) == 0xD8 &&
           static_cast<unsigned char>(head[2]) == 0xFF;
}

std::optional<QString> uploadableJpeg(const QString& path)
{
    if (isJpeg(path))
        return path;
    QImageReader reader(path);
    // The content picks the decoder, so a PNG named .jpg is still read.
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // JPEG has no transparency: transparent parts become white.
    if (image.hasAlphaChannel()) {
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                const double a = c.alphaF();
                // Blends over white: a black channel at alpha 0.5 gives 0 * 0.5 + 0.5 = 0.5, a mid
                // grey.
                flat.setPixelColor(x, y, QColor::fromRgbF(c.redF() * a + (1 - a), c.greenF() * a + (1 - a), c.blueF() * a + (1 - a)));
            }
        image = flat;
    }
    const QString out = QDir::temp().filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".jpeg"));
    if (!image.save(out, "JPEG", 90))
        return std::nullopt;
    return out;
}

} // namespace olp::jpegfiles
