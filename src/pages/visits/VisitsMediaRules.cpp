/*
 * Builds the address of a medium's small picture and divides a width into equal grid columns,
 * keeping no state.
 */
#include "pages/visits/VisitsMediaRules.h"

#include <algorithm>

namespace olp::visitsmedia {

QString thumbnailAddress(const QString& storageBaseUrl, const QString& uuid)
{
    QString base = storageBaseUrl;
    // The slash is added only where it is missing, and an empty base stays empty, which leaves a
    // relative address.
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + QStringLiteral("static/small-") + uuid + QStringLiteral(".jpeg");
}

// Width 400 leaves 368 inside, and 376 / 188 gives exactly 2 columns of 180 by 135. At 401 the
// division rounds up to 3 columns of 117 by 87.
MediaGridGeometry mediaGridGeometry(int width)
{
    constexpr int padding = 16;
    constexpr int spacing = 8;
    constexpr int widest = 180;
    MediaGridGeometry g;
    // Held at 1 or more, so a width of 32 or less still gives one column.
    const int inner = std::max(width - 2 * padding, 1);
    // The fewest columns that keep each at most 180 wide.
    g.columns = std::max(1, (inner + spacing + widest + spacing - 1) / (widest + spacing));
    g.cellWidth = std::max(1, (inner - (g.columns - 1) * spacing) / g.columns);
    g.cellHeight = g.cellWidth * 3 / 4;
    return g;
}

} // namespace olp::visitsmedia
