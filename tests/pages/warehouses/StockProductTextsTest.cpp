// The product cell of a stock balance row: title and code shrink to fit the cell's height
// instead of running over each other.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "pages/warehouses/StockProductTexts.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// What a 62-pixel row leaves a cell inside its padding.
constexpr int kCellHeight = 46;

TEST(StockProductTexts, TitleAndCodeFitTheCellShrinkingAsTheColumnNarrows)
{
    struct Case {
        QString title;
        int width;
        int titleLines;
        bool shrunk; // the title or the code below its largest size
        bool cut;
    };
    const QString shortTitle = QStringLiteral("Brookfield Root Beer");
    const QString wrapping = QStringLiteral("Brookfield Sea Salt Chips");
    const QString veryLong = QStringLiteral("Brookfield Extra Large Family Pack of Sea Salt and Cracked Pepper Kettle Chips");
    for (const Case& c : {Case{shortTitle, 400, 1, false, false}, Case{wrapping, 120, 2, true, false},
                          Case{veryLong, 120, 2, true, true}}) {
        const auto f = StockProductTexts::fit(c.title, QStringLiteral("10001"), c.width, kCellHeight);
        EXPECT_LE(f.height(), kCellHeight) << c.title.toStdString();
        ASSERT_EQ(f.titleLines.size(), c.titleLines) << c.title.toStdString();
        EXPECT_EQ(f.titleSize < 14 || f.codeSize < 14, c.shrunk) << c.title.toStdString();
        EXPECT_GE(f.titleSize, 10);
        EXPECT_GE(f.codeSize, 12);
        EXPECT_EQ(f.titleLines.last().endsWith(QChar(0x2026)), c.cut) << f.titleLines.join('|').toStdString();
        if (!c.cut) {
            EXPECT_EQ(f.titleLines.join(' '), c.title);
        }
    }
}

TEST(StockProductTexts, WithoutRoomEnoughTheSmallestSizesAreUsed)
{
    const auto f = StockProductTexts::fit(QStringLiteral("Brookfield Sea Salt Chips"), QStringLiteral("10001"), 90, 20);
    EXPECT_EQ(f.titleSize, 10);
    EXPECT_EQ(f.codeSize, 12);
}

} // namespace
} // namespace OLP_TEST_FILE
