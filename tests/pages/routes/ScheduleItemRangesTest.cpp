// A point of sale's ranges on a route offscreen: "Clear Schedules" asks first and clears the
// route shown.
#include <gtest/gtest.h>

#include <QPushButton>

#include "blocs/routes/SchedulesBloc.h"
#include "pages/routes/ScheduleItemRanges.h"
#include "support/RoutesFixtures.h"
#include "ui/Alerts.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Puts a route with two schedule items into the client's cache, points the schedules bloc at that
// route and at one point of sale, and opens the ranges page over them. It then clicks "Clear
// Schedules", finds the alert and confirms it. The routes bloc's editing route is read before and
// after the answer, which shows both that the question holds the change back and which route it
// changes.
TEST_F(RoutesPagesTest, ClearSchedulesAsksFirstAndClearsTheRouteShown)
{
    auto& client = Ridozudo::instance();
    // Starts from a copy of the cached map, so the other routes are still there when the changed
    // map is added as a whole.
    auto map = std::make_shared<IdMap<routes::Route>>(*client.routes.value());
    routes::Route withItems = routeRecord(2, "10");
    // The two items get ids 100 and 110 for points of sale 10 and 11; the second one is there to
    // survive the clear.
    for (int posId : {10, 11}) {
        auto* item = withItems.add_schedule();
        item->set_id(posId * 10);
        item->set_point_of_sale_id(posId);
        item->set_weeks_in_rotation(1);
        item->set_type_of_work("collect");
        item->mutable_range_start()->set_year(2024);
        item->mutable_range_start()->set_month(3);
        item->mutable_range_start()->set_day(1);
        // An end in 2100 stands for an open range, which is why the page is expected to say
        // "Infinite".
        item->mutable_range_end()->set_year(2100);
        item->mutable_range_end()->set_month(1);
        item->mutable_range_end()->set_day(1);
    }
    map->insert(2, std::make_shared<routes::Route>(withItems));
    client.cachesForTests().routes.add(map);
    auto pos = std::make_shared<UIPos>();
    pos->id = 10;
    auto schedules = blocProvider().schedules();
    schedules->inPoses({pos});
    schedules->setRouteId(2);
    schedules->setPosId(10);
    // Another route in the editor: the clear acts on the route shown all the same.
    blocProvider().routes()->editRoute(*blocProvider().routes()->uiRoutesById().value()->value(1));
    auto* ranges = push(new ScheduleItemRanges(routePageBlocs(), QStringLiteral("Lobby, V10"), pos, QStringLiteral("10")));
    EXPECT_EQ(ranges->rangeTexts(), (QStringList{"Mar 01 2024 - Infinite"}));
    ASSERT_TRUE(ranges->clearSchedules()->isVisibleTo(ranges));
    ranges->clearSchedules()->click();
    QApplication::processEvents();
    CupertinoAlert* alert = nullptr;
    // The alert is a window of its own, so it is looked for among the application's top-level
    // widgets and not among the page's children.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<CupertinoAlert*>(w); a && a->isVisible())
            alert = a;
    ASSERT_TRUE(alert) << "it asks first";
    EXPECT_EQ(blocProvider().routes()->editingRoute().value()->id, 1) << "nothing changed before the answer";
    QPushButton* clear = nullptr;
    for (auto* b : alert->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Clear"))
            clear = b;
    ASSERT_TRUE(clear);
    clear->click();
    QApplication::processEvents();
    const auto edited = blocProvider().routes()->editingRoute().value();
    EXPECT_EQ(edited->id, 2);
    // Stops the test on a wrong size, since front() on an empty list is undefined.
    ASSERT_EQ(edited->schedules->size(), 1u);
    EXPECT_EQ(edited->schedules->front().point_of_sale_id(), 11) << "only the other point of sale's item stays";
}

} // namespace OLP_TEST_FILE
