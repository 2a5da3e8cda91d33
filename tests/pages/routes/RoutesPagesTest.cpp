// The routes family's registration: the settings pane's route rows open the route's details, the
// route calendar opener opens the calendar on one route or on all.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "pages/routes/NewCalendarSchedulePage.h"
#include "pages/routes/RouteCard.h"
#include "pages/routes/RouteDetailsPage.h"
#include "pages/routes/RoutesPage.h"
#include "support/RoutesFixtures.h"
#include "support/EventWaits.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Reaches the route pages through their registration points instead of building the target pages
// directly. The first test finds the settings pane titled "Routes", pushes what its factory makes
// and clicks a card; the second calls the route calendar opener twice, once with a route id and
// once without. Both then look at the navigator's current page to learn what was opened.
TEST_F(RoutesPagesTest, ARouteRowOfTheSettingsPaneOpensThatRoutesDetails)
{
    const SettingsPane* routes = nullptr;
    for (const auto& pane : settingsPanes())
        if (pane.title == QStringLiteral("Routes"))
            routes = &pane;
    ASSERT_TRUE(routes && routes->makePane);
    push(routes->makePane());
    RouteCard* nine = nullptr;
    // Hidden cards and cards that hold no route are passed over, so the click lands on a row that
    // is on screen.
    for (auto* card : nav.top()->findChildren<RouteCard*>())
        if (card->isVisible() && card->route() && card->route()->code == QStringLiteral("9"))
            nine = card;
    ASSERT_TRUE(nine);
    QTest::mouseClick(nine, Qt::LeftButton, {}, nine->rect().center());
    QApplication::processEvents();
    // The cast gives null for a page of another type, so a second list on top would fail here.
    EXPECT_TRUE(qobject_cast<RouteDetailsPage*>(nav.top())) << "the route itself, not the list again";
}

TEST_F(RoutesPagesTest, TheRouteCalendarOpensOnTheOneRouteWithACloseButton)
{
    auto* from = push(new RoutesPage(routePageBlocs()));
    ASSERT_TRUE(pageOpeners().openRouteCalendar);
    pageOpeners().openRouteCalendar(from, 1);
    QApplication::processEvents();
    auto* calendar = qobject_cast<NewCalendarSchedulePage*>(nav.currentWidget());
    ASSERT_TRUE(calendar);
    // The calendar becomes ready some time after it is pushed, so its chip is read after a wait of
    // up to five seconds.
    ASSERT_TRUE(olp::test::waitUntil([calendar] { return calendar->isReady(); }, 5000));
    // The opener was given id 1 and the chip shows that route's code, 9.
    EXPECT_EQ(calendar->routesChip()->text(), QStringLiteral("Routes: 9"));
    EXPECT_TRUE(calendar->findChild<QPushButton*>(QStringLiteral("calendarClose")));
    pageOpeners().openRouteCalendar(from, std::nullopt);
    QApplication::processEvents();
    auto* second = qobject_cast<NewCalendarSchedulePage*>(nav.currentWidget());
    ASSERT_TRUE(second);
    ASSERT_TRUE(olp::test::waitUntil([second] { return second->isReady(); }, 5000));
    EXPECT_EQ(second->routesChip()->text(), QStringLiteral("Routes")) << "no route: no route filter";
    EXPECT_FALSE(second->findChild<QPushButton*>(QStringLiteral("calendarClose"))) << "and the sidebar's button";
}

} // namespace OLP_TEST_FILE
