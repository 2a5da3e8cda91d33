/*
 * Names a new logo upload and builds the image's address from that name.
 */
#include "models/UIAccountImage.h"

#include "models/Uuids.h"

namespace olp {

UIAccountImage UIAccountImage::newUpload()
{
    UIAccountImage image;
    image.name = newUuid();
    return image;
}

QString UIAccountImage::urlS3(const QString& imageStoreBaseUrl) const
{
    QString base = imageStoreBaseUrl;
    // An empty base gets no slash, so the result is then relative, starting with "static/".
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + QStringLiteral("static/") + name + QStringLiteral(".jpeg");
}

} // namespace olp
