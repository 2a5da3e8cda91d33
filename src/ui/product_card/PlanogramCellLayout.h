#pragma once

#include <utility>
#include <vector>

#include <QRectF>
#include <QSizeF>

// Where the parts of a planogram slot cell go, computed from the card's content box and
// the sizes of what it shows, so that no part covers another in any cell size.

namespace olp {

// The natural sizes of a cell's parts (font metrics of their texts).
struct PlanogramCellMeasures {
    QSizeF chip;               // the position label with its padding
    bool withItem = false;     // a slot with a stock line
    bool narrow = false;       // under 150 wide: no grey labels, no "ADS"
    double numberWidth = 0;    // the large number or its caption, whichever is wider
    double labelsWidth = 0;    // the grey labels' column (0 when narrow)
    double valuesWidth = 0;    // the grey values' column
    double adsLabelWidth = 0;  // "ADS" (0 when narrow)
    double adsWidth = 0;
    double priceWidth = 0;
};

struct PlanogramCellGeometry {
    QRectF chip;
    // The room for the picture (or "Empty"); the picture is fitted into it with
    // planogramPictureRect so that it stays clear of the chip.
    QRectF pictureArea;
    // The lower part: title, number with caption, grey labels and values, line, ADS row;
    // without a stock line only `lower` holds "No inventory item".
    QRectF lower;
    QRectF title;
    QRectF number;
    QRectF caption;
    QRectF labels;
    QRectF values;
    QRectF line;
    QRectF adsLabel;
    QRectF ads;
    QRectF price;
    // The lower part's heights are scaled down (fonts shrink) when the cell is too short.
    double scale = 1;
};

PlanogramCellGeometry planogramCellGeometry(const QRectF& content, const PlanogramCellMeasures& measures);

// The picture of the given size scaled to fit the area without cropping and centred; when
// that would lie under the chip, it is fitted beside or below the chip instead, whichever
// leaves it larger.
QRectF planogramPictureRect(const QRectF& area, const QRectF& chip, const QSizeF& image);

// Children of one row at their widths, the free room shared out evenly before, between
// and after them, at least 2 apart; when they do not fit, the first child is narrowed,
// then all of them. Returns each child's left edge and width.
std::vector<std::pair<double, double>> planogramSpreadEvenly(double left, double width, const std::vector<double>& widths);

} // namespace olp
