/*
 * Checks that the visit caches state holds the latest value or error of each cache it is given,
 * and derives customer locations and raw lookup pointers from them. A test builds the state from
 * fake caches and then adds to those caches, before or after construction, to see the state
 * follow. Values that another part hands in through the in methods are kept in the same way.
 */
#include <gtest/gtest.h>

#include "blocs/visits/VisitCachesState.h"
#include "models/UIPos.h"
#include "support/VisitsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Takes the caches from the fake visits backend, except the customers, which the fixture holds
// itself. The copied handles stay connected to their source: what a test adds later still reaches
// the state.
VisitCachesBackend cachesOf(const test::FakeVisitCaches& fake, const MapCache<customers::Customer>& customers)
{
    const VisitsBackend b = fake.backend();
    VisitCachesBackend c;
    c.users = b.users;
    c.locationsBySkuLocationId = b.locationsBySkuLocationId;
    c.productsBySkuId = b.productsBySkuId;
    c.productImages = b.productImages;
    c.routes = b.routes;
    c.customers = customers;
    c.oneDayOverrides = b.oneDayOverrides;
    c.defaultVisits = b.defaultVisits;
    return c;
}

std::shared_ptr<IdMap<customers::Customer>> customerWithLocations(int customerId, std::vector<int> locationIds)
{
    auto c = std::make_shared<customers::Customer>();
    c->set_id(customerId);
    for (const int id : locationIds) {
        auto* l = c->add_locations();
        l->set_id(id);
    }
    auto map = std::make_shared<IdMap<customers::Customer>>();
    map->insert(customerId, c);
    return map;
}

class VisitCachesStateTest : public ::testing::Test {
protected:
    test::FakeVisitCaches fake;
    MapCache<customers::Customer> customers;
};

} // namespace

// The routes are filled before the state exists and the users after it, so both a value already
// there and a later one have to arrive.
TEST_F(VisitCachesStateTest, TheCachesAreHeldWithTheirLatestValuesAndErrors)
{
    auto routes = std::make_shared<IdMap<routes::Route>>();
    fake.routes.add(routes);
    VisitCachesState state(cachesOf(fake, customers));
    EXPECT_EQ(state.routes().valueOr(nullptr), routes) << "a cache that already had a value";
    EXPECT_FALSE(state.users().hasValue());

    auto users = std::make_shared<IdMap<users::User>>();
    fake.users.add(users);
    EXPECT_EQ(state.users().valueOr(nullptr), users);

    fake.locations.addError(rx::makeError(std::runtime_error("UNAVAILABLE")));
    EXPECT_TRUE(state.locationsBySkuLocationId().hasError()) << "an error reaches the bloc's listeners";
}

TEST_F(VisitCachesStateTest, CustomerLocationsFollowTheCustomersAndNoneGivesAnEmptyMap)
{
    VisitCachesState state(cachesOf(fake, customers));
    EXPECT_FALSE(state.uiLocationsById().hasValue());

    std::vector<std::size_t> seen;
    // 99 stands for a null map. The expected 2 and 0 therefore prove that null customers give an
    // empty map, not a missing one, so listeners need no null check.
    auto sub = state.uiLocationsById().listen([&seen](const SharedUILocationsById& map) { seen.push_back(map ? map->size() : 99); });
    customers.add(customerWithLocations(1, {10, 11}));
    ASSERT_EQ(state.locations().size(), 2u);
    EXPECT_EQ(state.locations()[0]->id, 10);
    customers.add(nullptr);
    EXPECT_EQ(seen, (std::vector<std::size_t>{2, 0}));
    EXPECT_TRUE(state.locations().empty());
}

// The products and their images are filled before the state is built, so their null pointers in
// the first lookups come from not asking, while the null locations come from a cache that has no
// value.
TEST_F(VisitCachesStateTest, LookupsGiveTheProductsOnlyWhenAsked)
{
    fake.routes.add(std::make_shared<IdMap<routes::Route>>());
    fake.giveEmptyCatalogue();
    customers.add(customerWithLocations(1, {10}));
    VisitCachesState state(cachesOf(fake, customers));

    const VisitLookups lists = state.lookups();
    // The lookups are raw pointers to the very objects the state holds, not copies, so they own
    // nothing and must not be kept beyond those values.
    EXPECT_EQ(lists.routes, state.routes().value().get());
    EXPECT_EQ(lists.customers, state.customers().value().get());
    EXPECT_EQ(lists.customerLocations, state.uiLocationsById().value().get());
    EXPECT_EQ(lists.locations, nullptr) << "a cache without a value gives nothing to look up";
    EXPECT_EQ(lists.productsBySkuId, nullptr);
    EXPECT_EQ(lists.productImages, nullptr);

    const VisitLookups single = state.lookups(true);
    EXPECT_EQ(single.productsBySkuId, state.productsBySkuId().value().get());
    EXPECT_EQ(single.productImages, state.productImages().value().get());
}

TEST_F(VisitCachesStateTest, WhatTheRegistryPipesInIsKept)
{
    VisitCachesState state(cachesOf(fake, customers));
    auto pos = std::make_shared<UIPos>();
    pos->skuLocationId = 901;
    const auto poses = std::make_shared<const std::vector<std::shared_ptr<UIPos>>>(std::vector<std::shared_ptr<UIPos>>{pos});
    // The same pointer is expected back, so the list is passed on without being copied.
    state.inPoses(poses);
    EXPECT_EQ(state.poses().valueOr(nullptr), poses);

    auto products = std::make_shared<const OrderedMap<int, std::shared_ptr<UIProduct>>>();
    state.inUiProductsBySkuId(products);
    EXPECT_EQ(state.uiProductsBySkuId().valueOr(nullptr), products);
}

} // namespace OLP_TEST_FILE
