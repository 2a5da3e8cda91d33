// The customers bloc's visits by id for other pages: without lines, discarded, skipped and
// voided ones left out, none after a failure.

#include <gtest/gtest.h>

#include <stdexcept>

#include "blocs/customers/CustomersBloc.h"
#include "models/UIVisit.h"
#include "support/AccountsFixtures.h"
#include "support/TestPlatform.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Each visit gets one line item, so an empty items list in the result shows that the lines were
// dropped and not that there were none.
std::shared_ptr<const visits::Visit> visitWithStatus(int id, const char* status)
{
    auto v = std::make_shared<visits::Visit>();
    v->set_id(id);
    v->set_status(status);
    v->add_items()->set_sku_id(3);
    return v;
}

TEST(CustomersVisitsByIds, LeavesOutDiscardedSkippedAndVoidedVisitsWhateverTheirCase)
{
    setConsoleEnabled(false);
    TestPlatformScope scope;
    FakeCustomersBackend fake;
    CustomersBackend b = fake.backend();
    std::vector<std::vector<int>> asked;
    // Answers with the same five visits whatever ids are asked for, and records each request. The
    // statuses mix upper and lower case to exercise the comparison.
    b.loadVisitsByIds = [&asked](const std::vector<int>& ids) {
        asked.push_back(ids);
        auto list = std::make_shared<std::vector<std::shared_ptr<const visits::Visit>>>();
        for (const auto& [id, status] : std::vector<std::pair<int, const char*>>{
                 {1, "completed"}, {2, "Voided"}, {3, "SKIPPED"}, {4, "discarded"}, {5, "Scheduled"}})
            list->push_back(visitWithStatus(id, status));
        return rx::Future<SharedList<visits::Visit>>::ready(list);
    };
    CustomersBloc bloc(b);
    const auto visits = bloc.getVisitsByIds({1, 2, 3, 4, 5}).value();
    ASSERT_TRUE(visits.has_value());
    std::vector<int> ids;
    for (const auto& v : *visits) {
        ids.push_back(v->id);
        EXPECT_TRUE(v->items.empty());
    }
    // Visits 1 and 5 remain, in the order they were loaded. The single recorded request holds all
    // five ids, so the status filter works on the loaded visits.
    EXPECT_EQ(ids, (std::vector<int>{1, 5}));
    EXPECT_EQ(asked, (std::vector<std::vector<int>>{{1, 2, 3, 4, 5}}));
    setConsoleEnabled(true);
}

TEST(CustomersVisitsByIds, AFailedLoadGivesNone)
{
    setConsoleEnabled(false);
    TestPlatformScope scope;
    FakeCustomersBackend fake;
    CustomersBackend b = fake.backend();
    b.loadVisitsByIds = [](const std::vector<int>&) {
        // The load fails with an exception, but the bloc's future still completes and holds no
        // value. That keeps a failed load apart from a successful one that found no visits, which
        // would be an empty list.
        return rx::Future<SharedList<visits::Visit>>::failed(std::make_exception_ptr(std::runtime_error("down")));
    };
    CustomersBloc bloc(b);
    EXPECT_FALSE(bloc.getVisitsByIds({1}).value().has_value());
    setConsoleEnabled(true);
}

} // namespace OLP_TEST_FILE
