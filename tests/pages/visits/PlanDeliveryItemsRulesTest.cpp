#include <gtest/gtest.h>

#include "pages/visits/PlanDeliveryItemsRules.h"

namespace OLP_TEST_FILE {

using namespace olp::plandelivery;

// A 400-wide row: "+" spans x 356-387, the count 312-355, "–" 280-311 and the delete
// button 236-267, all 32 high around the row's middle.
TEST(PlanDeliveryItemsRulesTest, APressFindsThePartOfTheLineCellUnderIt)
{
    struct Case {
        QRect cell;
        QPoint point;
        bool hovered;
        LineCellPart part;
    };
    const QRect first(0, 0, 400, 90);
    const QRect second(0, 90, 400, 90);
    const Case cases[] = {
        {first, {370, 44}, false, LineCellPart::plus},
        {first, {356, 28}, false, LineCellPart::plus},
        {first, {290, 44}, false, LineCellPart::minus},
        {first, {311, 59}, false, LineCellPart::minus},
        // The count between the buttons and the texts are the line's body.
        {first, {330, 44}, false, LineCellPart::body},
        {first, {100, 44}, true, LineCellPart::body},
        // Delete only on a hovered line.
        {first, {250, 44}, true, LineCellPart::remove},
        {first, {250, 44}, false, LineCellPart::body},
        {first, {268, 44}, true, LineCellPart::body},
        // Above the buttons.
        {first, {370, 10}, false, LineCellPart::body},
        // A lower row's buttons sit around its own middle.
        {second, {370, 134}, false, LineCellPart::plus},
        {second, {250, 134}, true, LineCellPart::remove},
        {second, {370, 44}, false, LineCellPart::body},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lineCellPartAt(c.cell, c.point, c.hovered), c.part) << c.cell.top() << " " << c.point.x() << "," << c.point.y();
}

TEST(PlanDeliveryItemsRulesTest, TheLineCellKeepsItsTextsBetweenThePictureAndTheDeleteButton)
{
    const LineCellRects r = lineCellRectsOf(QRect(0, 0, 400, 90));
    EXPECT_EQ(r.image, QRect(12, 14, 60, 60));
    EXPECT_EQ(r.remove, QRect(236, 28, 32, 32));
    EXPECT_EQ(r.texts, QRect(84, 8, 144, 74));
}

} // namespace OLP_TEST_FILE
