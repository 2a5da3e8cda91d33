// The accounts page's filters of the customers bloc: they start empty (the balance at "All"),
// wait for the combined list, and each choice filters the list again.
#include <gtest/gtest.h>

#include "blocs/accounts/CustomerFiltersState.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// The route is stored on the point of sale and not on the customer, so a route filter has to look
// through the location groups to find it.
std::shared_ptr<UIPos> posOnRoute(int id, int routeId)
{
    auto pos = std::make_shared<UIPos>();
    pos->id = id;
    pos->scheduleRouteId = routeId;
    return pos;
}

// A customer with one location holding the points of sale.
std::shared_ptr<UICustomer> customerWith(int id, double balance, std::vector<std::shared_ptr<UIPos>> poses)
{
    auto c = std::make_shared<UICustomer>();
    c->id = id;
    c->title = QStringLiteral("Customer %1").arg(id);
    c->balance = balance;
    customers::Location location;
    location.set_id(id * 10);
    location.set_title("Main");
    c->locationGroups.push_back(std::make_shared<LocationGroup>(location, std::move(poses)));
    return c;
}

std::shared_ptr<UIRoute> routeWithId(int id)
{
    auto r = std::make_shared<UIRoute>();
    r->id = id;
    return r;
}

std::vector<int> idsOf(const UICustomerList& list)
{
    std::vector<int> ids;
    for (const auto& c : list)
        ids.push_back(c->id);
    return ids;
}

class CustomerFiltersStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Customer 1 has balance 5 on route 7, customer 2 has -3 on route 8, and customer 3 has 0
        // on route 7. The zero tests the border between owing and credit, and the shared route
        // lets one choice keep two customers.
        list.add({customerWith(1, 5.0, {posOnRoute(100, 7)}), customerWith(2, -3.0, {posOnRoute(200, 8)}),
                  customerWith(3, 0.0, {posOnRoute(300, 7)})});
    }

    rx::BehaviorSubject<UICustomerList> list;
};

} // namespace

TEST(CustomerFiltersStateStart, EveryFilterStartsEmptyAndTheListWaitsForTheCombinedList)
{
    // This subject holds no value yet, unlike the one of the fixture, so the state before the
    // first list can be seen.
    rx::BehaviorSubject<UICustomerList> list;
    CustomerFiltersState filters(CustomerFiltersBackend{list});
    EXPECT_TRUE(filters.selectedFilterCustomers().value().empty());
    EXPECT_TRUE(filters.selectedFilterRoutes().value().empty());
    EXPECT_TRUE(filters.selectedFilterPoses().value().empty());
    EXPECT_TRUE(filters.selectedFilterPosTypes().value().empty());
    EXPECT_EQ(filters.selectedBalanceType().value(), BalanceType::all);
    // No value differs from an empty list: a page can tell that it is still waiting from the case
    // where no customer matches.
    EXPECT_FALSE(filters.filteredCustomerList().hasValue());
    // The customer has no points of sale and is still kept, because an empty route or point of
    // sale filter asks for nothing.
    list.add({customerWith(4, 1.0, {})});
    ASSERT_TRUE(filters.filteredCustomerList().hasValue());
    EXPECT_EQ(idsOf(filters.filteredCustomerList().value()), std::vector<int>{4});
}

TEST_F(CustomerFiltersStateTest, EachChoiceFiltersTheListAgain)
{
    CustomerFiltersState filters(CustomerFiltersBackend{list});
    EXPECT_EQ(idsOf(filters.filteredCustomerList().value()), (std::vector<int>{1, 2, 3}));

    struct Case {
        const char* name;
        std::function<void(CustomerFiltersState&)> choose;
        std::vector<int> kept;
    };
    // The route and the point of sale are new objects that share only their ids with the listed
    // ones, so a filter that compared pointers would keep nobody. By balance, owes keeps -3 alone,
    // and credit keeps 5 and 0.
    const std::vector<Case> cases = {
        {"owes", [](CustomerFiltersState& f) { f.selectBalanceType(BalanceType::owes); }, {2}},
        {"credit keeps a zero balance", [](CustomerFiltersState& f) { f.selectBalanceType(BalanceType::credit); }, {1, 3}},
        {"customers", [this](CustomerFiltersState& f) { f.selectFilterCustomers({list.value()[0], list.value()[2]}); }, {1, 3}},
        {"a route", [](CustomerFiltersState& f) { f.selectFilterRoutes({routeWithId(8)}); }, {2}},
        {"a point of sale", [](CustomerFiltersState& f) { f.selectFilterPoses({posOnRoute(300, 7)}); }, {3}},
    };
    for (const auto& c : cases) {
        // Each case gets its own filters, since choices add up and one left from the case before
        // would narrow the result. The list is already held by the subject, so no wait is needed.
        CustomerFiltersState fresh(CustomerFiltersBackend{list});
        c.choose(fresh);
        EXPECT_EQ(idsOf(fresh.filteredCustomerList().value()), c.kept) << c.name;
    }

    // The choices add up, and a new combined list is filtered under them.
    filters.selectFilterRoutes({routeWithId(7)});
    filters.selectBalanceType(BalanceType::credit);
    EXPECT_EQ(idsOf(filters.filteredCustomerList().value()), (std::vector<int>{1, 3}));
    // Both new customers are on route 7, but only customer 6 has a balance of zero or more. The
    // choices made before the list arrived still apply to it.
    list.add({customerWith(5, -1.0, {posOnRoute(500, 7)}), customerWith(6, 2.0, {posOnRoute(600, 7)})});
    EXPECT_EQ(idsOf(filters.filteredCustomerList().value()), std::vector<int>{6});
    filters.selectBalanceType(BalanceType::all);
    // Only the balance choice is lifted. The route filter is still set, and customer 5 returns
    // because it is on route 7 as well.
    EXPECT_EQ(idsOf(filters.filteredCustomerList().value()), (std::vector<int>{5, 6}));
}

} // namespace OLP_TEST_FILE
