// The sales recalculation rules: the mode, the validation in its order, the request, the
// default range, the tasks fetched again, the status texts and the expanded target.
#include <gtest/gtest.h>

#include "blocs/commissions/RecalculateBloc.h"
#include "blocs/commissions/RecalculateRules.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

std::shared_ptr<UIPos> pos(int id, const char* title, const char* code)
{
    auto p = std::make_shared<UIPos>();
    p->id = id;
    p->title = QString::fromUtf8(title);
    p->code = QString::fromUtf8(code);
    return p;
}

// Sets only the id and the status, so any other field keeps its default and the tasks of a test
// differ in nothing else.
RecalculationTaskItem task(int id, RecalculationTaskStatus status)
{
    RecalculationTaskItem t;
    t.id = id;
    t.status = status;
    return t;
}

} // namespace

// A mode needs exactly one chosen target. An empty list of points of sale counts as no choice, and
// a customer together with points of sale gives none instead of letting one of them win.
TEST(RecalculateRules, ModeAndValidationFollowTheChosenTarget)
{
    using M = ReacalculationMode;
    using E = RecalculateErrors;
    auto customer = std::make_shared<UICustomer>();
    customer->id = 9;
    const UIPosList two{pos(1, "A", "1"), pos(2, "B", "2")};
    EXPECT_EQ(recalcrules::modeOf(customer, std::nullopt), M::customer);
    EXPECT_EQ(recalcrules::modeOf(nullptr, two), M::pos);
    EXPECT_EQ(recalcrules::modeOf(nullptr, UIPosList{}), M::none);
    EXPECT_EQ(recalcrules::modeOf(customer, two), M::none);

    // Mode none reports both the customer and the point of sale as missing, since either could
    // fill the gap. The order is part of the check: the date comes before the targets.
    EXPECT_EQ(recalcrules::validate({}, std::nullopt, nullptr, std::nullopt, M::none), (RecalculateErrorList{E::noDate, E::noCustomer, E::noPos}));
    EXPECT_EQ(recalcrules::validate({}, QDate(2026, 1, 2), nullptr, UIPosList{}, M::none), (RecalculateErrorList{E::noCustomer, E::noPos}));
    EXPECT_TRUE(recalcrules::validate({}, QDate(2026, 1, 2), customer, std::nullopt, M::customer).empty());

    // The date travels as year-month-day text. In customer mode the list of points of sale stays
    // empty, and in point of sale mode the customer id is absent rather than 0, so the two targets
    // never appear together in these requests.
    const auto byCustomer = recalcrules::request(QDate(2026, 3, 4), M::customer, customer, std::nullopt);
    EXPECT_EQ(byCustomer.starting_from(), "2026-03-04");
    EXPECT_EQ(byCustomer.customer_id().value(), 9);
    EXPECT_EQ(byCustomer.point_of_sale_ids_size(), 0);
    const auto byPoses = recalcrules::request(QDate(2026, 3, 4), M::pos, nullptr, two);
    EXPECT_FALSE(byPoses.has_customer_id());
    EXPECT_EQ(byPoses.point_of_sale_ids_size(), 2);
    EXPECT_FALSE(byPoses.has_override_key());
}

TEST(RecalculateRules, TheRangeCountsCalendarDaysAndUnknownTasksAreFetchedAgain)
{
    // The range goes back 91 days, not three months. From 15 April that is 15 days in April, 31 in
    // March, 28 in February and 17 in January, which lands on 14 January; three months would give
    // the 15th. From 1 December the 91 days happen to end on 1 September, the same day of the
    // month.
    EXPECT_EQ(recalcrules::defaultRange(QDate(2026, 4, 15)), std::make_pair(QDate(2026, 1, 14), QDate(2026, 4, 15)));
    EXPECT_EQ(recalcrules::defaultRange(QDate(2026, 12, 1)).first, QDate(2026, 9, 1));

    RecalculationTasksById tasks;
    using S = RecalculationTaskStatus;
    for (const auto& t : {task(1, S::completed), task(2, S::failed), task(3, S::queued), task(4, S::inProgress), task(5, S::unknown)})
        tasks[*t.id] = t;
    // Completed and failed are final. An unknown status counts as unfinished, so a task whose
    // status text was not recognised is asked for again instead of staying stuck.
    EXPECT_EQ(recalcrules::unfinishedIds(tasks), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(*recalcrules::sortedTasks(tasks).front().id, 5);
    // Status texts are matched without regard to case, and a text that is not recognised becomes
    // unknown instead of failing.
    EXPECT_EQ(RecalculationTaskItem::statusFromString(QStringLiteral("INPROGRESS")), S::inProgress);
    EXPECT_EQ(RecalculationTaskItem::statusFromString(QStringLiteral("paused")), S::unknown);
    EXPECT_EQ(recalcrules::statusText(S::unknown), "Unknown");
    EXPECT_EQ(recalcrules::statusColor(S::unknown), 0xFFE0E0E0u);
    EXPECT_EQ(recalcrules::statusText(S::inProgress), "In Progress");

    RecalculationTaskItem several;
    // The third code is a single space. A blank code drops the " - " along with it, so the entry
    // reads "C" and not "C - ".
    several.pos = {pos(1, "A", "1"), pos(2, "B", "2"), pos(3, "C", " ")};
    EXPECT_EQ(recalcrules::expandedTarget(several), "A - 1, B - 2, C");
    // The search ignores case: "b" finds the title "B" of the second point of sale.
    EXPECT_TRUE(recalcrules::matches(several, QStringLiteral("b")));
    EXPECT_FALSE(recalcrules::matches(several, QStringLiteral("zz")));
}

TEST(RecalculateBlocTest, TheListsArePairedTheNewestLoadWinsAndOnlyUnfinishedTasksAreFetched)
{
    // Each load appends its own unresolved promise, so the test decides when and in which order
    // the loads are answered. The containers are declared before the bloc because the backend's
    // lambdas hold references to them.
    std::vector<rx::Promise<std::optional<std::vector<visits::RecalculateSalesTask>>>> lists;
    std::vector<std::vector<int>> fetched;
    RecalculateBackend backend;
    backend.listTasks = [&lists](const QStringList&) {
        lists.emplace_back();
        return lists.back().future();
    };
    // Answers at once with task 2 completed, whatever ids were asked for. The ids are recorded so
    // the test can check what the bloc chose to fetch.
    backend.getTasks = [&fetched](const std::vector<int>& ids) {
        fetched.push_back(ids);
        visits::RecalculateSalesTask done;
        done.set_id(2);
        done.set_status("completed");
        return rx::Future<std::optional<std::vector<visits::RecalculateSalesTask>>>::ready(std::vector<visits::RecalculateSalesTask>{done});
    };
    RecalculateBloc bloc(backend);
    std::optional<std::vector<RecalculationTaskItem>> shown;
    auto sub = bloc.recalculationTaskItems().listen([&shown](const auto& v) { shown = v; });
    bloc.setDefaultRecalculationRange(QDate(2026, 4, 15));
    bloc.inPoses({});
    EXPECT_TRUE(lists.empty()) << "the points of sale wait for their customers";
    // An empty list still counts as arrived. With the range, the points of sale and now the
    // customers present, the first load starts.
    bloc.inCustomers({});
    ASSERT_EQ(lists.size(), 1u);
    // A new range starts a second load while the first is still unanswered, which sets up the race
    // below.
    bloc.selectRecalculationDateRange({QDate(2026, 4, 1), QDate(2026, 4, 15)});
    ASSERT_EQ(lists.size(), 2u);

    auto answer = [](std::vector<std::pair<int, const char*>> tasks) {
        std::vector<visits::RecalculateSalesTask> out;
        for (const auto& t : tasks) {
            visits::RecalculateSalesTask m;
            m.set_id(t.first);
            m.set_status(t.second);
            out.push_back(m);
        }
        return std::optional<std::vector<visits::RecalculateSalesTask>>(out);
    };
    // The answers arrive in reverse: the second load gives tasks 1 and 2, then the first gives
    // task 9. Two shown tasks mean the late answer did not replace the newer one.
    lists[1].resolve(answer({{1, "completed"}, {2, "queued"}}));
    lists[0].resolve(answer({{9, "queued"}}));
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->size(), 2u) << "the older load came last and was dropped";

    // Task 1 is already completed, so only id 2 is requested. The reply turns task 2 into
    // completed as well, which leaves the second update with no ids to send.
    bloc.updateRecalculateTaskItems();
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_EQ(fetched[0], std::vector<int>{2});
    EXPECT_EQ(shown->front().status, RecalculationTaskStatus::completed);
    bloc.updateRecalculateTaskItems();
    EXPECT_EQ(fetched.size(), 1u) << "nothing unfinished: no call";
}

} // namespace OLP_TEST_FILE
