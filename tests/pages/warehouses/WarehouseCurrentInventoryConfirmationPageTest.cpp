// The count's review offscreen, wide and phone size: the counted products with the short one
// framed in red, and the not-present view.
#include <gtest/gtest.h>

#include <QWidget>

#include "pages/warehouses/WarehouseCurrentInventoryConfirmationPage.h"
#include "support/WarehousesFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/table/AppTable.h"

namespace OLP_TEST_FILE {

using namespace olp;
using olp::test::warehousecounts::WarehouseCountPagesTest;

TEST_P(WarehouseCountPagesTest, TheReviewShowsCountedAndNotPresentProducts)
{
    auto* review = show(new WarehouseCurrentInventoryConfirmationPage(bloc()));
    EXPECT_EQ(review->table()->rows().size(), 2u);
    // Product 1 is 10 short of 20: framed in red, on the cells' own white and grey.
    int framed = 0;
    for (auto* frame : review->table()->findChildren<QWidget*>(QStringLiteral("appTableRowFrame")))
        if (frame->isVisible()) {
            ++framed;
            EXPECT_EQ(frame->property("frameColour").toUInt(), 0xFFDB2800u);
            EXPECT_EQ(frame->geometry(), frame->parentWidget()->rect().adjusted(0, 0, 0, -2)) << "around the whole row";
        }
    EXPECT_EQ(framed, 1);
    for (auto* w : review->table()->findChildren<QWidget*>())
        EXPECT_FALSE(w->styleSheet().contains(QStringLiteral("#ffecb3"), Qt::CaseInsensitive)) << "no amber shading in the review";
    test::saveWidgetPng(&nav, QStringLiteral("count-review-%1").arg(GetParam().width()));
    review->setView(1);
    EXPECT_TRUE(review->table()->rows().empty()) << "nothing marked not present: No Data";
}

} // namespace OLP_TEST_FILE
