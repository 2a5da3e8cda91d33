// The route details page's rules without a screen: whether a route has a driver (the figure's
// colour) and today's progress text.
#include <gtest/gtest.h>

#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "pages/routes/RouteDetailsRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

TEST(RouteDetailsRules, ARouteHasADriverUnlessItsNameIsMissingOrNotAssigned)
{
    struct Case {
        std::optional<QString> driver;
        bool has;
    };
    const Case cases[] = {
        {std::nullopt, false},
        {QStringLiteral("Not Assigned"), false},
        {QStringLiteral("not assigned"), true},
        {QString(), true},
        {QStringLiteral("Ann"), true},
    };
    for (const auto& c : cases) {
        UIRoute route;
        route.driverName = c.driver;
        EXPECT_EQ(routeHasDriver(route), c.has) << c.driver.value_or(QStringLiteral("(none)")).toStdString();
    }
}

TEST(RouteDetailsRules, ProgressTextCountsTodaysVisitsOverTodaysPointsOfSale)
{
    UIRoute route;
    EXPECT_EQ(routeProgressText(route), QStringLiteral("0 / 0"));
    route.todayPoses = UIPosList{std::make_shared<UIPos>(), std::make_shared<UIPos>(), std::make_shared<UIPos>()};
    EXPECT_EQ(routeProgressText(route), QStringLiteral("0 / 3"));
    // Every visit of today counts, whatever its state; the other points of sale do not.
    route.todayVisits = UIVisitList{std::make_shared<UIVisit>(), std::make_shared<UIVisit>()};
    route.todayVisits->front()->status = QStringLiteral("completed");
    route.allPoses = UIPosList{std::make_shared<UIPos>()};
    EXPECT_EQ(routeProgressText(route), QStringLiteral("2 / 3"));
}

} // namespace OLP_TEST_FILE
