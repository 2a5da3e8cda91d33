#pragma once

#include <QString>

// The media grid's addresses and geometry. Pure functions.

namespace olp::visitsmedia {

// The small picture of a medium: the image storage base, "static/small-", the uuid, ".jpeg".
QString thumbnailAddress(const QString& storageBaseUrl, const QString& uuid);

// Columns of at most 180 wide with 8 between them, 16 in from the edges; pictures 4:3.
struct MediaGridGeometry {
    int columns = 1;
    int cellWidth = 0;
    int cellHeight = 0;
};
MediaGridGeometry mediaGridGeometry(int width);

} // namespace olp::visitsmedia
