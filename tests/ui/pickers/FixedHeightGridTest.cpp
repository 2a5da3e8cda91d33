/*
 * Checks the arithmetic that turns an available width into grid columns and tile sizes. A grid
 * description holds a few numbers, and its layout call returns a separate geometry object that
 * then answers where a tile lies, how many rows a count needs and how tall the content is. The
 * tables give inputs with hand-worked results, and the other tests trace single tiles, the
 * relayout test and the height of the box around a picker grid.
 */
#include <gtest/gtest.h>

#include "ui/pickers/FixedHeightGrid.h"

namespace OLP_TEST_FILE {

using namespace olp;

TEST(FixedHeightGrid, ColumnsTileWidthsAndStridesByWidth)
{
    struct Case {
        FixedHeightGrid grid;
        double width;
        int columns;
        double tileWidth;
        double tileHeight;
        double rowStride;
    };
    // The expected columns are the width divided by extent plus spacing, rounded up. For 1000 that
    // is 1000 / 454 = 2.2, so 3 columns, and the tiles share what the two gaps leave: (1000 - 8) /
    // 3 = 330.6667.
    const std::vector<Case> cases = {
        {{450, 4, 4, 180}, 1000, 3, 330.6667, 180, 184},
        {{450, 4, 4, 180}, 908, 2, 452, 180, 184}, // an exact multiple of 454 exceeds 450 by the spacing
        {{450, 4, 4, 180}, 300, 1, 300, 180, 184},
        {{400, 4, 4, 210}, 808, 2, 402, 210, 214},
        {{400, 4, 4, 210}, 809, 3, 267, 210, 214},
        {{200, 4, 4, 50}, 612, 3, 201.3333, 50, 54},
        {{130, 1, 1, 60}, 400, 4, 99.25, 60, 61},
        {{450, 4, 4, 180}, 0, 1, 0, 180, 184},  // no width: one column of no width
        {{450, 4, 4, 180}, -20, 1, 0, 180, 184}, // never negative
        {{450, 4, 4, 180}, 2, 1, 2, 180, 184},
    };
    for (const auto& c : cases) {
        const auto g = c.grid.layout(c.width);
        EXPECT_EQ(g.columnCount, c.columns) << c.width;
        EXPECT_NEAR(g.tileWidth, c.tileWidth, 0.001) << c.width;
        EXPECT_DOUBLE_EQ(g.tileHeight, c.tileHeight) << c.width;
        EXPECT_DOUBLE_EQ(g.rowStride, c.rowStride) << c.width;
        EXPECT_NEAR(g.columnStride, c.tileWidth + c.grid.crossAxisSpacing, 0.001) << c.width;
        EXPECT_FALSE(g.reverseCrossAxis);
    }
}

TEST(FixedHeightGrid, TilesFillRowsFromTheStartEdge)
{
    const FixedHeightGrid grid{450, 4, 4, 180};
    const auto g = grid.layout(1000);
    EXPECT_EQ(g.tileRect(0, 1000), QRectF(0, 0, g.tileWidth, 180));
    EXPECT_NEAR(g.tileRect(2, 1000).x(), 2 * (g.tileWidth + 4), 0.001);
    // With three columns, index 3 opens the second row, one row stride (180 + 4) down.
    EXPECT_EQ(g.tileRect(3, 1000).topLeft(), QPointF(0, 184));
    EXPECT_EQ(g.rowCount(0), 0);
    EXPECT_EQ(g.rowCount(7), 3);
    // Seven tiles need three rows, and the gap after the last row is not counted: 552 - 4 = 548.
    EXPECT_DOUBLE_EQ(g.contentHeight(7), 3 * 184 - 4);
    EXPECT_DOUBLE_EQ(g.contentHeight(0), 0);

    const auto rtl = grid.layout(1000, Qt::RightToLeft);
    EXPECT_TRUE(rtl.reverseCrossAxis);
    EXPECT_NEAR(rtl.tileRect(0, 1000).right(), 1000, 0.001);
    EXPECT_NEAR(rtl.tileRect(2, 1000).x(), 0, 0.001);
}

TEST(FixedHeightGrid, RelayoutOnlyWhenOneOfTheFourNumbersChanges)
{
    const FixedHeightGrid grid{450, 4, 4, 180};
    // The parentheses keep the macro from splitting its argument at the commas inside the braces.
    EXPECT_FALSE((FixedHeightGrid{450, 4, 4, 180}).shouldRelayout(grid));
    EXPECT_TRUE((FixedHeightGrid{450, 4, 4, 181}).shouldRelayout(grid));
    EXPECT_TRUE((FixedHeightGrid{451, 4, 4, 180}).shouldRelayout(grid));
    EXPECT_TRUE((FixedHeightGrid{450, 5, 4, 180}).shouldRelayout(grid));
    EXPECT_TRUE((FixedHeightGrid{450, 4, 5, 180}).shouldRelayout(grid));
}

TEST(StandardGrid, TileHeightFollowsTheRatio)
{
    struct Case {
        StandardGrid grid;
        double width;
        int columns;
        double tileWidth;
        double tileHeight;
    };
    // The height is the tile width divided by the ratio: 247 / 1.6 = 154.375.
    const std::vector<Case> cases = {
        {{300, 4, 4, 1.6}, 1000, 4, 247, 154.375},
        {{300, 4, 4, 1.6}, 300, 1, 300, 187.5},
        {{300, 4, 4, 1.0}, 608, 2, 302, 302},
        {{200, 4, 4, 1.6}, 450, 3, 147.3333, 92.0833},
        {{300, 4, 4, 1.9}, 0, 1, 0, 0},
        {{300, 4, 4, 0}, 500, 2, 248, 0}, // no ratio: no height rather than a division by zero
    };
    for (const auto& c : cases) {
        const auto g = c.grid.layout(c.width);
        EXPECT_EQ(g.columnCount, c.columns) << c.width;
        EXPECT_NEAR(g.tileWidth, c.tileWidth, 0.001) << c.width;
        EXPECT_NEAR(g.tileHeight, c.tileHeight, 0.001) << c.width;
    }
}

TEST(PickerGridBox, WindowHeightLess250NeverBelowZero)
{
    EXPECT_EQ(pickerGridBoxHeight(900), 650);
    EXPECT_EQ(pickerGridBoxHeight(250), 0);
    EXPECT_EQ(pickerGridBoxHeight(120), 0);
}

} // namespace OLP_TEST_FILE
