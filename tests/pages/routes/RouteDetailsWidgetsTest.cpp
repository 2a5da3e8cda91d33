// The route details' title and progress bar: the subtitle, the progress text and the count of
// points of sale.
#include <gtest/gtest.h>

#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UITruck.h"
#include "models/UIVisit.h"
#include "pages/routes/RouteDetailsRules.h"
#include "pages/routes/RouteProgressBar.h"
#include "pages/routes/RouteTitle.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Builds routes in memory and checks the texts that the title and the progress bar derive from
// them, without showing a widget. The progress text puts today's visits over today's points of
// sale, while the title counts distinct ids over today's list and the full list together.
TEST(RouteDetailsWidgets, TitleAndProgress)
{
    UIRoute route;
    route.code = QStringLiteral("R7");
    // This exact driver name reads the same as having no driver; the truck is simply unset.
    route.driverName = QStringLiteral("Not Assigned");
    EXPECT_EQ(routeSubtitle(route), QStringLiteral("No driver assigned, No truck assigned"));
    route.driverName = QStringLiteral("Ann");
    route.truck = std::make_shared<UITruck>();
    route.truck->code = QStringLiteral("T4");
    route.truck->licensePlate = QStringLiteral("IL 123");
    EXPECT_EQ(routeSubtitle(route), QStringLiteral("Ann, T4, IL 123"));

    EXPECT_EQ(RouteProgressBar(route).text(), QStringLiteral("No planned visits"));
    route.todayPoses = UIPosList{std::make_shared<UIPos>(), std::make_shared<UIPos>(), std::make_shared<UIPos>()};
    UIVisitList visits;
    // Both spellings of the status count towards the 2 in "2/3"; the single entry in allPoses adds
    // nothing to the 3.
    for (const char* status : {"completed", "Completed"}) {
        auto v = std::make_shared<UIVisit>();
        v->status = QString::fromLatin1(status);
        visits.push_back(v);
    }
    route.todayVisits = visits;
    route.allPoses = UIPosList{std::make_shared<UIPos>()};
    EXPECT_EQ(RouteProgressBar(route).text(), QStringLiteral("2/3"));
    // All four points of sale still have the default id, so counting by id gives 1 and not 4.
    EXPECT_EQ(RouteTitle(route).count(), QStringLiteral("1"));
}

// The details route lists today's points of sale apart from the rest: the title counts both,
// each point of sale once.
TEST(RouteDetailsWidgets, TheTitleCountsTodaysAndTheOtherPointsOfSaleOnce)
{
    auto pos = [](int id) {
        auto p = std::make_shared<UIPos>();
        p->id = id;
        return p;
    };
    UIRoute route;
    EXPECT_EQ(routePosCount(route), 0);
    // Id 2 stands in the list twice and counts once.
    route.todayPoses = UIPosList{pos(1), pos(2), pos(2)};
    route.allPoses = UIPosList{};
    EXPECT_EQ(routePosCount(route), 2) << "every point of sale due today";
    // The null entry is skipped: today's ids 1 and 2 plus the other id 3 make 3.
    route.allPoses = UIPosList{pos(3), nullptr};
    EXPECT_EQ(routePosCount(route), 3) << "today's and the others";
    route.todayPoses = UIPosList{pos(1)};
    route.allPoses = UIPosList{pos(1), pos(2), pos(3)};
    EXPECT_EQ(routePosCount(route), 3) << "a list route holds today's among all";
    EXPECT_EQ(RouteTitle(route).count(), QStringLiteral("3"));
}

} // namespace OLP_TEST_FILE
