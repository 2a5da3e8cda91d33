// The counts on the maintenance page's tiles: every call under "All", the calls not closed
// under "Active", and the tagged calls under the others.
#include <gtest/gtest.h>

#include "pages/maintenance/MaintenanceInfoBarRules.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::maintenancerules;

namespace {

using C = ServiceCallFilterCategory;

std::shared_ptr<UIServiceCall> tagged(std::vector<C> categories)
{
    auto c = std::make_shared<UIServiceCall>();
    c->filterCategories = std::move(categories);
    return c;
}

} // namespace

TEST(MaintenanceInfoBarRulesTest, EachTileCountsItsCalls)
{
    struct Case {
        const char* name;
        std::vector<std::vector<C>> calls;
        std::vector<int> expected; // All, Active, High, Unassigned, Assigned, Closed
    };
    const Case cases[] = {
        {"no calls", {}, {0, 0, 0, 0, 0, 0}},
        {"one new call", {{C::ALL, C::NEW}}, {1, 1, 0, 1, 0, 0}},
        {"a closed call is not active", {{C::CLOSED}}, {1, 0, 0, 0, 0, 1}},
        {"a high assigned call and a closed high one",
         {{C::HIGH, C::ASSIGNED, C::MY}, {C::HIGH, C::CLOSED}},
         {2, 1, 2, 0, 1, 1}},
        {"untagged calls count only as all and active", {{}, {}}, {2, 2, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<UIServiceCall>> calls;
        for (const auto& categories : c.calls)
            calls.push_back(tagged(categories));
        EXPECT_EQ(tileCounts(calls), c.expected) << c.name;
    }
}

} // namespace OLP_TEST_FILE
