/*
 * Checks how a thumbnail's address is joined and how the grid splits a width into columns.
 */
#include <gtest/gtest.h>

#include "pages/visits/VisitsMediaRules.h"

namespace OLP_TEST_FILE {

using namespace olp::visitsmedia;

TEST(VisitsMediaRulesTest, ThumbnailAddressAndGridColumns)
{
    EXPECT_EQ(thumbnailAddress(QStringLiteral("https://img.example.test/"), QStringLiteral("u-1")),
              QStringLiteral("https://img.example.test/static/small-u-1.jpeg"));
    // The slash between base and path appears once, whether or not the base ends in one.
    EXPECT_EQ(thumbnailAddress(QStringLiteral("https://img.example.test"), QStringLiteral("u-1")),
              QStringLiteral("https://img.example.test/static/small-u-1.jpeg"));

    struct Case {
        int width;
        int columns;
    };
    // Columns of at most 180 with 8 between them inside 16 of padding on each side.
    const Case cases[] = {{100, 1}, {212, 1}, {213, 2}, {400, 2}, {600, 4}, {1200, 7}};
    for (const Case& c : cases) {
        const MediaGridGeometry g = mediaGridGeometry(c.width);
        EXPECT_EQ(g.columns, c.columns) << c.width;
        EXPECT_LE(g.cellWidth, 180) << c.width;
        // At 213 one column would be 213 - 32 = 181 wide, over the limit; two of at most 86 take
        // 32 + 172 + 8 = 212.
        EXPECT_LE(32 + g.columns * g.cellWidth + (g.columns - 1) * 8, c.width) << c.width;
        EXPECT_EQ(g.cellHeight, g.cellWidth * 3 / 4) << c.width;
    }
}

} // namespace OLP_TEST_FILE
