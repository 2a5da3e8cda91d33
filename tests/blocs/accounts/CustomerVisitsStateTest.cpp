// The customers bloc's visits by id for other pages: without lines, discarded, skipped and
// voided ones left out, none after a failure; the full visits with their lines, looked up
// in the caches as they are when the answer comes.

#include <gtest/gtest.h>

#include <stdexcept>

#include "blocs/accounts/CustomerVisitsState.h"
#include "locations.pb.h"
#include "models/UIVisit.h"
#include "support/TestPlatform.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Each visit carries one line, for sku 3. The tests use it to see whether lines are dropped or
// kept, and as the key for the product look-up.
std::shared_ptr<const visits::Visit> visitWithStatus(int id, const char* status)
{
    auto v = std::make_shared<visits::Visit>();
    v->set_id(id);
    v->set_status(status);
    v->add_items()->set_sku_id(3);
    return v;
}

// The caches the view models are looked up in.
struct FakeVisitCachesOfCustomers {
    // None of the three has a value until a test adds one.
    rx::BehaviorSubject<SharedIdMap<products::Product>> products;
    rx::BehaviorSubject<SharedIdMap<locations::Location>> locations;
    rx::BehaviorSubject<SharedIdMap<customers::Customer>> customers;

    // Sets only the caches. The load functions stay unset, so a test must assign the ones its
    // calls reach before it builds the state.
    CustomerVisitsBackend backend() const
    {
        CustomerVisitsBackend b;
        b.productsBySkuId = products;
        b.locationsBySkuLocationId = locations;
        b.customers = customers;
        return b;
    }
};

TEST(CustomersVisitsByIds, LeavesOutDiscardedSkippedAndVoidedVisitsWhateverTheirCase)
{
    setConsoleEnabled(false);
    TestPlatformScope scope;
    FakeVisitCachesOfCustomers caches;
    CustomerVisitsBackend b = caches.backend();
    std::vector<std::vector<int>> asked;
    b.loadVisitsByIds = [&asked](const std::vector<int>& ids) {
        // Recorded to show that all five ids go out in one request and that the sorting out
        // happens on the answer.
        asked.push_back(ids);
        auto list = std::make_shared<std::vector<std::shared_ptr<const visits::Visit>>>();
        // The statuses mix upper and lower case on purpose. Only 1 and 5 have a status that is
        // kept, so 5 also shows that a visit need not be completed.
        for (const auto& [id, status] : std::vector<std::pair<int, const char*>>{
                 {1, "completed"}, {2, "Voided"}, {3, "SKIPPED"}, {4, "discarded"}, {5, "Scheduled"}})
            list->push_back(visitWithStatus(id, status));
        return rx::Future<SharedList<visits::Visit>>::ready(list);
    };
    CustomerVisitsState state(b);
    const auto visits = state.getVisitsByIds({1, 2, 3, 4, 5}).value();
    ASSERT_TRUE(visits.has_value());
    std::vector<int> ids;
    for (const auto& v : *visits) {
        ids.push_back(v->id);
        // The loaded visits do have a line each, so an empty list means the lines were left out on
        // the way.
        EXPECT_TRUE(v->items.empty());
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 5}));
    EXPECT_EQ(asked, (std::vector<std::vector<int>>{{1, 2, 3, 4, 5}}));
    setConsoleEnabled(true);
}

// The exception of the load does not reach the caller: the future still completes, with an empty
// optional. An empty optional thus means failure, while a load without visits could give an empty
// list.
TEST(CustomersVisitsByIds, AFailedLoadGivesNone)
{
    setConsoleEnabled(false);
    TestPlatformScope scope;
    FakeVisitCachesOfCustomers caches;
    CustomerVisitsBackend b = caches.backend();
    b.loadVisitsByIds = [](const std::vector<int>&) {
        return rx::Future<SharedList<visits::Visit>>::failed(std::make_exception_ptr(std::runtime_error("down")));
    };
    CustomerVisitsState state(b);
    EXPECT_FALSE(state.getVisitsByIds({1}).value().has_value());
    setConsoleEnabled(true);
}

TEST(CustomersVisitsByIds, FullVisitsKeepTheirLinesAndReadTheCachesWhenTheAnswerComes)
{
    setConsoleEnabled(false);
    TestPlatformScope scope;
    FakeVisitCachesOfCustomers caches;
    CustomerVisitsBackend b = caches.backend();
    // Keeps the answer open, so the test can fill the product cache between the call and the
    // answer.
    rx::Promise<std::optional<SharedList<visits::Visit>>> pending;
    b.loadFullVisitsById = [&pending](const std::vector<int>&) { return pending.future(); };
    b.loadFullVisitById = [](int id) {
        if (id != 1)
            return rx::Future<std::optional<visits::Visit>>::ready(std::nullopt);
        return rx::Future<std::optional<visits::Visit>>::ready(*visitWithStatus(1, "completed"));
    };
    CustomerVisitsState state(b);
    // The outer optional tells whether the callback has run, the inner one whether the load gave
    // visits.
    std::optional<std::optional<CustomerVisitsState::UIVisitList>> got;
    state.getFullVisitsByIds({1, 2}).then([&got](const std::optional<CustomerVisitsState::UIVisitList>& v) { got = v; });
    auto product = std::make_shared<products::Product>();
    product->set_id(30);
    product->set_title("Cola");
    product->add_skus()->set_id(3);
    auto products = std::make_shared<IdMap<products::Product>>();
    // The key is the sku id 3 that the visit lines carry, not the product id 30. The locations and
    // customers caches never get a value in this test, so building the visits must not wait for
    // them.
    products->insert(3, product);
    caches.products.add(products);
    auto list = std::make_shared<std::vector<std::shared_ptr<const visits::Visit>>>();
    list->push_back(visitWithStatus(1, "completed"));
    list->push_back(visitWithStatus(2, "voided"));
    // The callback has run by the time this returns, since `got` is read on the next line.
    pending.resolve(SharedList<visits::Visit>(list));
    ASSERT_TRUE(got && *got);
    // Visit 2 is voided and would be missing from getVisitsByIds; here the status plays no part.
    ASSERT_EQ((*got)->size(), 2u) << "the full visits leave none out";
    ASSERT_EQ((**got)[0]->items.size(), 1u);
    ASSERT_TRUE((**got)[0]->items[0].product);
    EXPECT_EQ((**got)[0]->items[0].product->title(), "Cola") << "the products given after the call count";

    std::shared_ptr<UIVisit> one;
    state.uiVisitById(1).then([&one](const std::shared_ptr<UIVisit>& v) { one = v; });
    ASSERT_TRUE(one);
    EXPECT_EQ(one->id, 1);
    bool answered = false;
    // `one` still holds visit 1 at this point, so the null checked below can only come from this
    // second answer.
    state.uiVisitById(2).then([&one, &answered](const std::shared_ptr<UIVisit>& v) {
        one = v;
        answered = true;
    });
    EXPECT_TRUE(answered);
    EXPECT_EQ(one, nullptr) << "a missing visit is none";
    setConsoleEnabled(true);
}

} // namespace OLP_TEST_FILE
