/*
 * Computes the rectangles of one planogram cell from its content box and the natural sizes of its
 * texts, without drawing anything. planogramCellGeometry places the chip first, then scales the
 * lower part to the height left under it, then gives the rest to the picture area. It hands both
 * text rows to planogramSpreadEvenly. The picture area still reaches under the chip, so
 * planogramPictureRect has to be called afterwards with the picture's size to keep clear of it. No
 * state is kept between calls.
 */
#include "ui/product_card/PlanogramCellLayout.h"

#include <algorithm>
#include <numeric>

namespace olp {

namespace {

// The lower part's rows at full size; together 102.5 high.
constexpr double kPlanogramTitleH = 22;
constexpr double kPlanogramNumberH = 40;
constexpr double kPlanogramCaptionH = 16;
constexpr double kPlanogramLineH = 4.5;
constexpr double kPlanogramBottomH = 20;
constexpr double kPlanogramEmptyLowerH = 22;
// Between the picture and the lower part.
constexpr double kPlanogramPictureGap = 4;
constexpr double kPlanogramMinimumGap = 2;

// Scales the image up or down to touch the area's nearer pair of sides and centres it: 200 x 100
// in a 50 x 50 area becomes 50 x 25 with 12.5 free above and below. An area or image without
// extent gives an empty rectangle, which planogramArea counts as 0.
QRectF planogramFitted(const QRectF& area, const QSizeF& image)
{
    if (area.width() <= 0 || area.height() <= 0 || image.isEmpty())
        return {};
    const QSizeF size = image.scaled(area.size(), Qt::KeepAspectRatio);
    return {area.center().x() - size.width() / 2, area.center().y() - size.height() / 2, size.width(), size.height()};
}

double planogramArea(const QRectF& r)
{
    return r.isValid() ? r.width() * r.height() : 0;
}

} // namespace

std::vector<std::pair<double, double>> planogramSpreadEvenly(double left, double width, const std::vector<double>& widths)
{
    std::vector<double> w = widths;
    const int n = static_cast<int>(w.size());
    if (n == 0)
        return {};
    // One gap more than there are children, since the row also starts and ends with a gap. For
    // width 100 and widths 60, 40, 20 the room is 100 - 2 * 4 = 92.
    const double room = std::max(0.0, width - kPlanogramMinimumGap * (n + 1));
    double total = std::accumulate(w.begin(), w.end(), 0.0);
    if (total > room) {
        // The first child (the large number, or "ADS") gives way first.
        const double others = total - w[0];
        // In that example the others need 60, so the first child shrinks from 60 to 32 and the
        // gaps come out at exactly 2. Only when the others alone exceed the room does the first
        // reach 0 and the scaling below take over.
        w[0] = std::max(0.0, room - others);
        total = std::accumulate(w.begin(), w.end(), 0.0);
        if (total > room && total > 0)
            for (double& x : w)
                x *= room / total;
        total = std::accumulate(w.begin(), w.end(), 0.0);
    }
    // When the row is narrower than its minimum gaps, the children are 0 wide and the gaps fall
    // below 2 but stay inside the row.
    const double gap = (width - total) / (n + 1);
    std::vector<std::pair<double, double>> out;
    out.reserve(w.size());
    double x = left + gap;
    for (double childWidth : w) {
        out.emplace_back(x, childWidth);
        x += childWidth + gap;
    }
    return out;
}

PlanogramCellGeometry planogramCellGeometry(const QRectF& content, const PlanogramCellMeasures& m)
{
    PlanogramCellGeometry g;
    g.chip = QRectF(content.topLeft(), QSizeF(std::min(m.chip.width(), content.width()), std::min(m.chip.height(), content.height())));
    const double fullLower = m.withItem
        ? kPlanogramTitleH + kPlanogramNumberH + kPlanogramCaptionH + kPlanogramLineH + kPlanogramBottomH
        : kPlanogramEmptyLowerH;
    // The lower part stays below the chip: a short cell shrinks it rather than overlap.
    const double room = std::max(0.0, content.height() - g.chip.height() - kPlanogramPictureGap);
    // With a chip 20 high in a content box 75.25 high, the room is 51.25 and the scale 51.25 /
    // 102.5 = 0.5. A cell with height to spare stays at 1.
    g.scale = std::min(1.0, room / fullLower);
    const double lowerH = fullLower * g.scale;
    g.lower = QRectF(content.left(), content.bottom() - lowerH, content.width(), lowerH);
    g.pictureArea = QRectF(content.left(), content.top(), content.width(), std::max(0.0, g.lower.top() - kPlanogramPictureGap - content.top()));
    if (!m.withItem)
        return g;

    const double s = g.scale;
    double y = g.lower.top();
    g.title = QRectF(g.lower.left(), y, g.lower.width(), kPlanogramTitleH * s);
    y += kPlanogramTitleH * s;
    // The number with its caption, the grey labels (not when narrow) and the values, spread
    // evenly across the row.
    std::vector<double> widths{m.numberWidth};
    if (!m.narrow)
        widths.push_back(m.labelsWidth);
    widths.push_back(m.valuesWidth);
    const auto spread = planogramSpreadEvenly(g.lower.left(), g.lower.width(), widths);
    const double columnH = (kPlanogramNumberH + kPlanogramCaptionH) * s;
    // The number and its caption share one column, so they take the same left edge and width from
    // the first child.
    g.number = QRectF(spread[0].first, y, spread[0].second, kPlanogramNumberH * s);
    g.caption = QRectF(spread[0].first, y + kPlanogramNumberH * s, spread[0].second, kPlanogramCaptionH * s);
    if (!m.narrow)
        g.labels = QRectF(spread[1].first, y, spread[1].second, columnH);
    // The values are the last child whether or not the labels were added, hence back() and not a
    // fixed index.
    g.values = QRectF(spread.back().first, y, spread.back().second, columnH);
    y += columnH;
    // The grey line: 0.5 high, 4 in from the sides, 2 above and below.
    g.line = QRectF(g.lower.left() + 4, y + 2 * s, std::max(0.0, g.lower.width() - 8), 0.5);
    y += kPlanogramLineH * s;
    std::vector<double> bottom;
    if (!m.narrow)
        bottom.push_back(m.adsLabelWidth);
    bottom.push_back(m.adsWidth);
    bottom.push_back(m.priceWidth);
    const auto row = planogramSpreadEvenly(g.lower.left(), g.lower.width(), bottom);
    const double bottomH = kPlanogramBottomH * s;
    // Index of the ADS value in the row: 0 when narrow, 1 when the "ADS" label stands before it.
    // The price always follows it.
    std::size_t i = 0;
    if (!m.narrow) {
        g.adsLabel = QRectF(row[0].first, y, row[0].second, bottomH);
        i = 1;
    }
    g.ads = QRectF(row[i].first, y, row[i].second, bottomH);
    g.price = QRectF(row[i + 1].first, y, row[i + 1].second, bottomH);
    return g;
}

QRectF planogramPictureRect(const QRectF& area, const QRectF& chip, const QSizeF& image)
{
    const QRectF centred = planogramFitted(area, image);
    // An empty fitted rectangle intersects nothing, so a missing image returns here.
    if (!centred.intersects(chip))
        return centred;
    // Beside the chip, or below it: whichever keeps the picture larger.
    const QRectF beside(chip.right() + kPlanogramMinimumGap, area.top(), area.right() - chip.right() - kPlanogramMinimumGap, area.height());
    const QRectF below(area.left(), chip.bottom() + kPlanogramMinimumGap, area.width(), area.bottom() - chip.bottom() - kPlanogramMinimumGap);
    const QRectF a = planogramFitted(beside, image);
    const QRectF b = planogramFitted(below, image);
    // For a 100 x 100 area and image and a 40 x 20 chip in the corner, beside gives 58 x 58 and
    // below 78 x 78, so below wins. A tie goes to beside.
    return planogramArea(a) >= planogramArea(b) ? a : b;
}

} // namespace olp
