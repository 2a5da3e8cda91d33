#pragma once

// The grid layouts of the pickers and of the pages that show tiles:
//
//     FixedHeightGrid grid{450, 4, 4, 180};       // tiles at most 450 wide, 180 high
//     const GridLayout at = grid.layout(width);  // columns, tile size, strides
//     QRectF third = at.tileRect(2, width);
//
//     StandardGrid tiles{300, 4, 4, 1.6};         // height = width / 1.6
//
// Both give at least one column and never a negative size, also for a width of 0.

#include <Qt>
#include <QRectF>

namespace olp {

// Where the tiles of a grid go at one available width.
struct GridLayout {
    int columnCount = 1;
    double tileWidth = 0;
    double tileHeight = 0;
    // Tile height plus the spacing between rows; tile width plus the spacing between columns.
    double rowStride = 0;
    double columnStride = 0;
    // Columns run from the right edge (a right-to-left cross axis).
    bool reverseCrossAxis = false;

    // Tiles fill each row from the start edge, row after row.
    QRectF tileRect(int index, double availableWidth) const;
    int rowCount(int itemCount) const;
    // The height of that many tiles: every row with its spacing but the last.
    double contentHeight(int itemCount) const;
};

// The number of columns at a width: the width divided by the tile width plus the column
// spacing, rounded up, and at least one.
int gridColumnCount(double availableWidth, double maxCrossAxisExtent, double crossAxisSpacing);

// A grid with a maximum tile width and a fixed tile height.
struct FixedHeightGrid {
    double maxCrossAxisExtent = 0;
    double mainAxisSpacing = 0;  // between rows
    double crossAxisSpacing = 0; // between columns
    double mainAxisExtent = 0;   // the tile height

    GridLayout layout(double availableWidth, Qt::LayoutDirection direction = Qt::LeftToRight) const;
    // True when the grid that replaces `old` lays its tiles out differently.
    bool shouldRelayout(const FixedHeightGrid& old) const { return !(*this == old); }
    bool operator==(const FixedHeightGrid& other) const = default;
};

// A grid with a maximum tile width whose tiles keep a width-to-height ratio.
struct StandardGrid {
    double maxCrossAxisExtent = 0;
    double mainAxisSpacing = 0;
    double crossAxisSpacing = 0;
    double childAspectRatio = 1;

    GridLayout layout(double availableWidth, Qt::LayoutDirection direction = Qt::LeftToRight) const;
    bool shouldRelayout(const StandardGrid& old) const { return !(*this == old); }
    bool operator==(const StandardGrid& other) const = default;
};

// The height of the pickers' grid boxes that take the window height less 250: never below 0.
int pickerGridBoxHeight(int windowHeight);

} // namespace olp
