// Whether a route's schedule names a point of sale (the "Manage Schedule" list's mark).
#include <gtest/gtest.h>

#include "models/UIRoute.h"
#include "pages/routes/AddToRouteRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

TEST(AddToRouteRules, ARouteContainsAPointOfSaleNamedByOneOfItsScheduleItems)
{
    UIRoute route;
    EXPECT_FALSE(routeContainsPos(route, 5)) << "no schedules";
    route.schedules = std::vector<routes::ScheduleItem>{};
    EXPECT_FALSE(routeContainsPos(route, 5));
    for (int id : {3, 5, 8}) {
        routes::ScheduleItem item;
        item.set_point_of_sale_id(id);
        route.schedules->push_back(item);
    }
    EXPECT_TRUE(routeContainsPos(route, 5));
    EXPECT_TRUE(routeContainsPos(route, 8));
    EXPECT_FALSE(routeContainsPos(route, 4));
}

} // namespace OLP_TEST_FILE
