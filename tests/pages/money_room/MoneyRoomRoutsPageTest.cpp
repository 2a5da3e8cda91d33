/*
 * Checks the routes page alone: its opening figures, the change of day, the way from a route card
 * to the bags page, and that closing it leaves no label behind. The shared fixture supplies the
 * bloc, the navigator and openRoutes, which each test calls before it reads the page. Changes go
 * in through the bloc, and processEvents lets them reach the widgets.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>

#include "pages/money_room/BluetoothStatusWidget.h"
#include "pages/money_room/MoneyRoomBagsPage.h"
#include "pages/money_room/MoneyRoomRoutsPage.h"
#include "pages/money_room/RouteCardWidget.h"
#include "pages/money_room/RouteTotalsWidget.h"
#include "pages/money_room/UnassignedBagsTileWidget.h"
#include "support/MoneyRoomFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/LazyGridView.h"
#include "ui/dates/DateFields.h"

namespace OLP_TEST_FILE {

using namespace olp;

class MoneyRoomRoutsPageTest : public test::MoneyRoomPagesFixture {};

// The parentless "No Data" labels alive now (made and never placed, they outlive any page).
int strayNoDataLabels()
{
    // Runs pending deleteLater deletions first, so that labels about to vanish are not taken for
    // leaked ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* label = qobject_cast<QLabel*>(w); label && label->text() == QLatin1String("No Data"))
            ++n;
    return n;
}

TEST_F(MoneyRoomRoutsPageTest, TheRoutesPageShowsTodaysRoutesTotalsAndTheUnassignedLine)
{
    auto* page = openRoutes();
    EXPECT_EQ(page->tile()->text(), QStringLiteral("You have 3 unassigned bags with $37.02 unaccounted"));
    EXPECT_EQ(page->totals()->figure(QStringLiteral("Unassigned")), QStringLiteral("3"));
    EXPECT_EQ(page->totals()->figure(QStringLiteral("Routes")), QStringLiteral("1"));
    EXPECT_EQ(page->totals()->figure(QStringLiteral("Collected")), QStringLiteral("2"));
    EXPECT_EQ(page->totals()->figure(QStringLiteral("Counted amount")), QStringLiteral("$130.50"));
    EXPECT_EQ(page->bluetooth()->text(), QStringLiteral("Link Key")) << "no link on the desktop";
    EXPECT_EQ(page->dateField()->pill()->label(), QStringLiteral("Today"));
    ASSERT_EQ(page->grid()->itemCount(), 1);
    auto* card = qobject_cast<RouteCardWidget*>(page->grid()->widgetAt(0));
    ASSERT_TRUE(card);
    test::saveWidgetPng(&nav, QStringLiteral("money_room_routes"));

    // The left arrow steps a day back; the right one brings today again.
    bloc->collectVisits().selectDates({QDateTime(QDate(2024, 3, 3), QTime(0, 0), Qt::UTC)});
    QApplication::processEvents();
    EXPECT_EQ(page->dateField()->pill()->label(), QStringLiteral("Mar 03, 2024"));
    // Going back to March 4 must restore both the "Today" label and the single route card that is
    // tapped next.
    bloc->collectVisits().selectDates({QDateTime(QDate(2024, 3, 4), QTime(0, 0), Qt::UTC)});
    QApplication::processEvents();
    ASSERT_EQ(page->grid()->itemCount(), 1);
    // Fetched afresh because the grid has shown another day since the first lookup.
    card = qobject_cast<RouteCardWidget*>(page->grid()->widgetAt(0));
    card->tap();
    QApplication::processEvents();
    auto* bags = qobject_cast<MoneyRoomBagsPage*>(nav.top());
    ASSERT_TRUE(bags);
    EXPECT_EQ(bags->title(), QStringLiteral("Route: R7 - Date: Today"));
    // The tap has two effects to keep together: the bags page opens, and the bloc remembers which
    // route it is for.
    EXPECT_EQ(bloc->bags().selectedRouteId().value(), 7);
}

TEST_F(MoneyRoomRoutsPageTest, TheRoutesPageLeavesNoNoDataLabelBehind)
{
    // Taken before the page exists, so the final comparison covers its construction as well as its
    // removal.
    const int before = strayNoDataLabels();
    {
        QPointer<MoneyRoomRoutsPage> page = openRoutes();
        ASSERT_EQ(page->grid()->itemCount(), 1) << "a list with a route never shows \"No Data\"";
        EXPECT_EQ(page->grid()->placeholder(), nullptr);
        // Detached first, so the fixture's navigator no longer holds the page when it is deleted.
        nav.removeWidget(page);
        delete page;
    }
    EXPECT_EQ(strayNoDataLabels(), before);
}

} // namespace OLP_TEST_FILE
