// The calendar's filters: a route picked by id from the routes the registry pipes in, and
// every filter emptied at once.
#include <gtest/gtest.h>

#include "blocs/routes/CalendarFiltersState.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "support/RoutesFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The backend's lambda captures this, so a Fixture has to stay at the address where it was built:
// a copied or moved one would still read the first one's routes. The filters are declared after
// the map and so are destroyed before it.
struct Fixture {
    UIRoutesById routes;
    std::unique_ptr<CalendarFiltersState> filters;
    Fixture()
    {
        auto map = std::make_shared<OrderedMap<int, std::shared_ptr<UIRoute>>>();
        map->insert(5, test::calendarRoute(5));
        map->insert(6, test::calendarRoute(6));
        routes = map;
        CalendarFiltersBackend b;
        // Reads the member at call time, which is why a test can set routes to null after the
        // state is built and have the next lookup see it.
        b.uiRoutesById = [this]() { return routes; };
        filters = std::make_unique<CalendarFiltersState>(b);
    }
};

} // namespace

TEST(CalendarFiltersState, EveryFilterStartsEmpty)
{
    Fixture f;
    EXPECT_TRUE(f.filters->filterRoutes().value().empty());
    EXPECT_TRUE(f.filters->filterPosTypes().value().empty());
    EXPECT_TRUE(f.filters->filterCustomers().value().empty());
    EXPECT_TRUE(f.filters->filterLocations().value().empty());
    EXPECT_TRUE(f.filters->filterPoses().value().empty());
}

TEST(CalendarFiltersState, ARouteByIdComesFromTheRoutesInHand)
{
    struct Case {
        std::optional<int> id;
        bool routesKnown;
        std::vector<int> expected;
    };
    // The fixture holds routes 5 and 6. Id 6 is found, 99 is not among them, no id gives nothing,
    // and 6 with no map at all gives nothing too.
    const Case cases[] = {
        {6, true, {6}},
        {99, true, {}},
        {std::nullopt, true, {}},
        {6, false, {}},
    };
    for (const auto& c : cases) {
        Fixture f;
        // A null map, not an empty one, is the case of routes that are not known yet.
        if (!c.routesKnown)
            f.routes = nullptr;
        std::vector<int> ids;
        for (const auto& r : f.filters->routesWithId(c.id))
            ids.push_back(*r->id);
        EXPECT_EQ(ids, c.expected) << c.id.value_or(-1) << c.routesKnown;

        // A filter on route 1 is put in place first, so that an empty result shows a replacement:
        // with id 99 the filter goes from {1} to {}, not back to {1}.
        f.filters->selectFilterRoutes({test::calendarRoute(1)});
        f.filters->selectRouteById(c.id);
        ids.clear();
        for (const auto& r : f.filters->filterRoutes().value())
            ids.push_back(*r->id);
        EXPECT_EQ(ids, c.expected) << "an unknown id leaves no route filter at all";
    }
}

TEST(CalendarFiltersState, ClearingEmptiesEveryFilterAndTellsEachListener)
{
    Fixture f;
    f.filters->selectFilterRoutes({test::calendarRoute(5)});
    f.filters->selectFilterPosTypes({PosType::vending});
    f.filters->selectFilterCustomers({std::make_shared<UICustomer>()});
    f.filters->selectFilterLocations({std::make_shared<UILocation>()});
    f.filters->selectFilterPoses({std::make_shared<UIPos>()});
    int told = 0;
    // Generic because the five filters carry different value types; they all add to one counter.
    auto count = [&told](const auto&) { ++told; };
    rx::SubscriptionBag bag;
    bag += f.filters->filterRoutes().listen(count);
    bag += f.filters->filterPosTypes().listen(count);
    bag += f.filters->filterCustomers().listen(count);
    bag += f.filters->filterLocations().listen(count);
    bag += f.filters->filterPoses().listen(count);
    // Drops whatever was told while the listeners were attached, so the count below belongs to the
    // clear alone.
    told = 0;
    f.filters->clearAllFilters();
    // The sum over the five listeners, one notice for each filter that held an item.
    EXPECT_EQ(told, 5);
    EXPECT_TRUE(f.filters->filterRoutes().value().empty());
    EXPECT_TRUE(f.filters->filterPosTypes().value().empty());
    EXPECT_TRUE(f.filters->filterCustomers().value().empty());
    EXPECT_TRUE(f.filters->filterLocations().value().empty());
    EXPECT_TRUE(f.filters->filterPoses().value().empty());
}

} // namespace OLP_TEST_FILE
