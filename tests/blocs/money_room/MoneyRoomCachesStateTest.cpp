/*
 * Wires a MoneyRoomCachesState to the caches of a fake backend and checks that a read through the
 * state gives what the cache holds at that moment: a value put in before construction, values put
 * in after it, and one that replaces an earlier value.
 */
#include <gtest/gtest.h>

#include "blocs/money_room/MoneyRoomCachesState.h"
#include "support/MoneyRoomFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;

TEST(MoneyRoomCachesStateTest, EachCacheIsHeldWithItsLatestValue)
{
    test::FakeMoneyRoomBackend fake;
    auto routes = std::make_shared<IdMap<routes::Route>>();
    routes->insert(7, test::routeMessage(7, QStringLiteral("R7")));
    fake.routes.add(routes);
    const MoneyRoomBackend b = fake.backend();
    MoneyRoomCachesBackend slice;
    slice.users = b.users;
    slice.locationsBySkuLocationId = b.locationsBySkuLocationId;
    slice.routes = b.routes;
    slice.customers = b.customers;
    slice.productsBySkuId = b.productsBySkuId;
    slice.productImages = b.productImages;
    slice.oneDayOverrides = b.oneDayOverrides;
    MoneyRoomCachesState state(std::move(slice));

    EXPECT_EQ(state.routes().valueOr(nullptr), routes) << "a cache that had a value";
    EXPECT_FALSE(state.users().hasValue());
    fake.fillEmpty();
    EXPECT_EQ(state.users().valueOr(nullptr), fake.users.value());
    EXPECT_EQ(state.locations().valueOr(nullptr), fake.locations.value());
    EXPECT_EQ(state.customers().valueOr(nullptr), fake.customers.value());
    EXPECT_EQ(state.products().valueOr(nullptr), fake.products.value());
    EXPECT_EQ(state.images().valueOr(nullptr), fake.images.value());
    EXPECT_EQ(state.overrides().valueOr(nullptr), fake.overrides.value());
    // Shared pointers compare by address, so the check below passes only if the state hands out
    // this very map and not the one added first.
    auto later = std::make_shared<IdMap<routes::Route>>();
    fake.routes.add(later);
    EXPECT_EQ(state.routes().valueOr(nullptr), later);
}

} // namespace OLP_TEST_FILE
