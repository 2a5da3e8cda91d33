/*
 * Works out where the tiles of a picker grid go, by arithmetic alone and without touching a
 * widget. Both grids' layout calls go through one helper, which gets the column count first and
 * derives tile size and strides from it. The GridLayout methods then read only those results, so
 * tileRect needs the same width that layout was given: a right-to-left grid mirrors x against it.
 */
#include "ui/pickers/FixedHeightGrid.h"

#include <algorithm>
#include <cmath>

namespace olp {

namespace {

GridLayout gridLayoutOf(double width, double maxExtent, double rowSpacing, double columnSpacing, bool fixedHeight,
                        double heightOrRatio, Qt::LayoutDirection direction)
{
    GridLayout g;
    const double available = std::max(0.0, width);
    g.columnCount = gridColumnCount(available, maxExtent, columnSpacing);
    // The columns share what the gaps leave: width 1000, extent 300 and spacing 4 give ceil(1000 /
    // 304) = 4 columns of (1000 - 12) / 4 = 247.
    g.tileWidth = std::max(0.0, (available - columnSpacing * (g.columnCount - 1)) / g.columnCount);
    if (fixedHeight)
        g.tileHeight = std::max(0.0, heightOrRatio);
    else
        g.tileHeight = heightOrRatio > 0 ? g.tileWidth / heightOrRatio : 0;
    g.rowStride = g.tileHeight + rowSpacing;
    g.columnStride = g.tileWidth + columnSpacing;
    g.reverseCrossAxis = direction == Qt::RightToLeft;
    return g;
}

} // namespace

int gridColumnCount(double availableWidth, double maxCrossAxisExtent, double crossAxisSpacing)
{
    const double stride = maxCrossAxisExtent + crossAxisSpacing;
    // The negated tests also catch NaN, which then gives one column.
    if (!(availableWidth > 0) || !(stride > 0))
        return 1;
    return std::max(1, static_cast<int>(std::ceil(availableWidth / stride)));
}

QRectF GridLayout::tileRect(int index, double availableWidth) const
{
    const int columns = std::max(1, columnCount);
    const int row = index / columns;
    const int column = index % columns;
    double x = column * columnStride;
    if (reverseCrossAxis)
        x = std::max(0.0, availableWidth) - x - tileWidth;
    return QRectF(x, row * rowStride, tileWidth, tileHeight);
}

int GridLayout::rowCount(int itemCount) const
{
    const int columns = std::max(1, columnCount);
    return itemCount <= 0 ? 0 : (itemCount + columns - 1) / columns;
}

double GridLayout::contentHeight(int itemCount) const
{
    const int rows = rowCount(itemCount);
    // The last row has no gap below it: 5 tiles in 2 columns, 180 high with spacing 4, take 3 *
    // 184 - 4 = 548.
    return rows == 0 ? 0 : rows * rowStride - (rowStride - tileHeight);
}

GridLayout FixedHeightGrid::layout(double availableWidth, Qt::LayoutDirection direction) const
{
    return gridLayoutOf(availableWidth, maxCrossAxisExtent, mainAxisSpacing, crossAxisSpacing, true, mainAxisExtent, direction);
}

GridLayout StandardGrid::layout(double availableWidth, Qt::LayoutDirection direction) const
{
    return gridLayoutOf(availableWidth, maxCrossAxisExtent, mainAxisSpacing, crossAxisSpacing, false, childAspectRatio, direction);
}

int pickerGridBoxHeight(int windowHeight)
{
    return std::max(0, windowHeight - 250);
}

} // namespace olp
