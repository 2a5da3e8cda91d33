// The recalculation bloc against the stand-in backend: the range's list, a recalculation
// asked for one point of sale and shown at once as queued, then fetched again on each
// update until the stand-in reports it completed; a refused request keeps the form.
#include "blocs/commissions/RecalculateBloc.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UICommissionSubsidy.h"
#include "models/UIPos.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
// Moves the stand-in's clock for the test and back after it, also when it fails.
struct MovedClock {
    sim::SimServer& server;
    std::int64_t seconds;
    MovedClock(sim::SimServer& s, std::int64_t by) : server(s), seconds(by) { server.advanceClock(by); }
    ~MovedClock() { server.advanceClock(-seconds); }
};

const std::string kGetTasks = "/visits.VisitsService/GetRecalculateSalesTasks";
const std::string kRecalculate = "/visits.VisitsService/RecalculateSales";
} // namespace

class RecalculationRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        await(Ridozudo::instance().loadData());
        poses = std::make_unique<PointOfSalesBloc>(PointOfSalesBackend::ridozudo());
        poses->inCommissionsSubsidies({});
        ASSERT_TRUE(waitUntil([this] { return poses->uiPoses().hasValue() && !poses->uiPoses().value().empty(); }));
        bloc = std::make_unique<RecalculateBloc>(RecalculateBackend::ridozudo());
        shownSubscription = bloc->recalculationTaskItems().listen(
            [this](const std::optional<std::vector<RecalculationTaskItem>>& tasks) { shown = tasks; });
        bloc->setDefaultRecalculationRange(now().date());
        bloc->inPoses(poses->uiPoses().value());
        bloc->inCustomers({});
        ASSERT_TRUE(waitUntil([this] { return shown.has_value(); })) << "the range's list";
    }

    std::optional<RecalculationTaskItem> shownTask(int id) const
    {
        if (shown)
            for (const auto& t : *shown)
                if (t.id == id)
                    return t;
        return std::nullopt;
    }

    std::unique_ptr<PointOfSalesBloc> poses;
    std::unique_ptr<RecalculateBloc> bloc;
    std::optional<std::vector<RecalculationTaskItem>> shown;
    rx::Subscription shownSubscription;
};

TEST_F(RecalculationRoadsTest, ARequestedRecalculationIsPolledUntilItCompletes)
{
    const auto pos = poses->uiPoses().value().front();
    bloc->selectPoses(UIPosList{pos});
    bloc->selectStartDate(now().date().addDays(-7));
    ASSERT_TRUE(bloc->validate());
    ASSERT_TRUE(await(bloc->upsertRecalculationTaskItem()));
    ASSERT_TRUE(shown);
    const int id = *shown->front().id;
    auto task = shownTask(id);
    ASSERT_TRUE(task) << "the new task shows at once";
    EXPECT_EQ(task->status, RecalculationTaskStatus::queued);
    ASSERT_EQ(task->pos.size(), 1u);
    EXPECT_EQ(task->pos.front()->id, pos->id);

    // Unfinished: an update fetches it by id, and it is not done yet.
    const auto before = callsOf(kGetTasks).size();
    bloc->updateRecalculateTaskItems();
    ASSERT_TRUE(waitUntil([&] { return callsOf(kGetTasks).size() > before; }));
    settle();
    EXPECT_NE(shownTask(id)->status, RecalculationTaskStatus::completed);

    // The stand-in finishes a task within seconds; the next update shows it completed.
    MovedClock later(server(), 5);
    bloc->updateRecalculateTaskItems();
    ASSERT_TRUE(waitUntil([&] { return shownTask(id) && shownTask(id)->status == RecalculationTaskStatus::completed; }));

    // Nothing unfinished is left: an update asks for nothing.
    const auto after = callsOf(kGetTasks).size();
    bloc->updateRecalculateTaskItems();
    settle();
    EXPECT_EQ(callsOf(kGetTasks).size(), after);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(RecalculationRoadsTest, ARefusedRequestCompletesFalseAndKeepsTheForm)
{
    const auto pos = poses->uiPoses().value().front();
    bloc->selectPoses(UIPosList{pos});
    bloc->selectStartDate(now().date().addDays(-3));
    ASSERT_TRUE(bloc->validate());
    const auto count = shown->size();
    server().failMethod(kRecalculate, grpc::StatusCode::UNAVAILABLE, "down");
    EXPECT_FALSE(await(bloc->upsertRecalculationTaskItem()));
    EXPECT_EQ(shown->size(), count);
    ASSERT_TRUE(bloc->selectedPoses().valueOr(std::nullopt));
    EXPECT_EQ(bloc->selectedPoses().valueOr(std::nullopt)->size(), 1u) << "the form keeps its choice for another try";
    EXPECT_TRUE(bloc->startDate().valueOr(std::nullopt).has_value());
}

} // namespace OLP_TEST_FILE
