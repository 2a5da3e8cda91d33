// A run of the reports bloc's query on a stand-in backend: the request made of the query,
// the rows within the limit, the failures, and the jobs that are dropped.
#include <gtest/gtest.h>

#include <memory>

#include "blocs/reports/ReportRunState.h"
#include "support/ReportsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Stands for a column added to the table by hand. The tests put it in the view to see that a run
// leaves it out of its request.
UIReportView notesColumn()
{
    UIReportView v;
    v.fieldName = QStringLiteral("Notes 3");
    v.grpcName = QStringLiteral("notes.3");
    v.type = QStringLiteral("temp");
    return v;
}

// What the run hands to its backend is recorded here, so a test can check both the values and the
// number of calls. `run` is declared last and therefore destroyed first, while the members its
// callbacks write to still exist.
struct ReportRunStateTest : ::testing::Test {
    FakeReports fake;
    FakeReportStreams query;
    std::vector<std::vector<UIReportView>> viewsSet;
    std::vector<UIDateRange> rangesSet;
    int writeErrorsCleared = 0;
    int tablesReloaded = 0;
    std::vector<std::pair<int, std::size_t>> kept;
    std::vector<ReportRows> shown;
    std::unique_ptr<ReportRunState> run;

    // A query that can be sent as it stands. The preset's name and id are left without a value on
    // purpose, which is what a new preset looks like to the run.
    void SetUp() override
    {
        const ReportPreset preset = salesPreset();
        query.data.add(ReportData(QStringLiteral("sales"), QStringLiteral("Sales by Point of Sale"), QStringLiteral("range")));
        query.filters.add({});
        query.groups.add({});
        query.view.add(preset.views);
        query.order.add({});
        query.limit.add(5);
        query.dateRangeType.add(DateRangeType::current_week);
        query.dateRange.add(std::nullopt);
        run = std::make_unique<ReportRunState>(backend());
    }

    ReportRunBackend backend()
    {
        const ReportsBackend all = fake.backend();
        ReportRunBackend b;
        b.generate = all.generate;
        b.ticks = all.ticks;
        b.now = all.now;
        b.data = query.data;
        b.filters = query.filters;
        b.groups = query.groups;
        b.view = query.view;
        b.order = query.order;
        b.limit = query.limit;
        b.dateRangeType = query.dateRangeType;
        b.dateRange = query.dateRange;
        b.presetName = query.presetName;
        b.presetId = query.presetId;
        b.clearWriteError = [this]() { ++writeErrorsCleared; };
        // The view is recorded and also fed back into the query, so the run goes on with the
        // columns it has just set.
        b.setView = [this](const std::vector<UIReportView>& views) {
            viewsSet.push_back(views);
            query.view.add(views);
        };
        // The range is only recorded; the query's own date range stays unset for the next run.
        b.setDateRange = [this](const UIDateRange& range) { rangesSet.push_back(range); };
        b.reloadReportTables = [this]() { ++tablesReloaded; };
        // All that is kept is the preset's id and how many rows were saved, enough to tell the
        // full result from the cut one.
        b.saveResults = [this](int id, const ReportRows& rows) { kept.emplace_back(id, rows->size()); };
        b.showResult = [this](const ReportRows& rows) { shown.push_back(rows); };
        return b;
    }
};

} // namespace

TEST_F(ReportRunStateTest, TheRequestIsMadeOfTheQueryWithoutItsNotesColumns)
{
    auto views = query.view.value();
    // Inserted between the two real columns, so the test also shows that the others close up in
    // their order.
    views.insert(views.begin() + 1, notesColumn());
    query.view.add(views);
    UIReportGroup group;
    group.grpcName = QStringLiteral("routes.code");
    query.groups.add({group});
    UIReportFilter filter;
    filter.op = Operator{QStringLiteral("Equals"), 0};
    filter.grpcName = QStringLiteral("routes.code");
    filter.value = QStringLiteral("R1");
    query.filters.add({filter});
    UIReportOrder order;
    order.grpcName = QStringLiteral("visits.total");
    order.order = 0;
    query.order.add({order});
    query.limit.add(7);
    query.presetName.add(QStringLiteral("Sales"));
    query.presetId.add(3);

    run->analyze();
    EXPECT_EQ(writeErrorsCleared, 1);
    // The job counts as running as soon as it is sent, since no answer has been given yet.
    EXPECT_EQ(run->currentGenerateState(), ReportGenerateState::inProgress);
    ASSERT_EQ(fake.calls.size(), 1u);
    ASSERT_TRUE(fake.calls[0].data.has_value());
    const ReportGenerateData& sent = *fake.calls[0].data;
    EXPECT_EQ(sent.type, QStringLiteral("sales"));
    ASSERT_EQ(sent.groupBys.size(), 1u);
    // The query's filter, then the week's two date filters.
    ASSERT_EQ(sent.filters.size(), 3u);
    EXPECT_EQ(sent.filters[0].value(), "R1");
    EXPECT_EQ(sent.filters[1].value(), "Mon, 7 Dec 2026 00:00:00");
    ASSERT_EQ(sent.views.size(), 2u);
    // The sum belongs to the preset's second column, so finding it at index 1 shows that the notes
    // column between them is gone.
    EXPECT_EQ(sent.views[1].operator_(), report_generator::SUM);
    ASSERT_TRUE(sent.order.has_value());
    EXPECT_EQ(sent.order->field(), "visits.total DESC");
    EXPECT_EQ(sent.limit, 7);
    EXPECT_EQ(sent.name, QStringLiteral("Sales"));
    EXPECT_EQ(sent.id, 3);
    // The query keeps its columns without the notes one, and takes the span it ran over.
    ASSERT_EQ(viewsSet.size(), 1u);
    EXPECT_EQ(viewsSet[0], salesPreset().views);
    ASSERT_EQ(rangesSet.size(), 1u);
    // The range set is the week's, starting on the Monday that the first date filter also names.
    EXPECT_EQ(rangesSet[0].start.date(), QDate(2026, 12, 7));
}

// Name and id must be absent, not an empty text and a zero, which the request could not tell from
// real values.
TEST_F(ReportRunStateTest, ANewPresetSendsNoNameNorId)
{
    run->analyze();
    ASSERT_EQ(fake.calls.size(), 1u);
    EXPECT_FALSE(fake.calls[0].data->name.has_value());
    EXPECT_FALSE(fake.calls[0].data->id.has_value());
}

TEST_F(ReportRunStateTest, AQueryOfNotesColumnsOnlyIsNotSent)
{
    // With the notes column taken out nothing is left to ask for, so the run ends before any
    // request is made.
    query.view.add({notesColumn()});
    std::vector<std::vector<ReportErrors>> errors;
    auto sub = run->errors().listen([&](const std::vector<ReportErrors>& e) { errors.push_back(e); });
    run->analyze();
    rx::Scheduler::flush();
    EXPECT_TRUE(fake.calls.empty());
    // The state is the same as after a failed request, so only the no_view error tells the reason.
    EXPECT_EQ(run->currentGenerateState(), ReportGenerateState::grpcError);
    ASSERT_EQ(viewsSet.size(), 1u);
    // The emptied view is set even though the run goes no further.
    EXPECT_TRUE(viewsSet[0].empty());
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), (std::vector<ReportErrors>{ReportErrors::no_view}));
    EXPECT_FALSE(run->generatorHandler());
}

TEST_F(ReportRunStateTest, ADoneJobShowsTheRowsWithinTheLimitAndKeepsThemAllForItsPreset)
{
    // Six rows arrive each time. A limit of 2 shows two of them but saves all six, 10 shows the
    // six there are, and 0 shows none yet is still a finished run. Preset id 0 has nothing to save
    // to.
    struct Case {
        int limit;
        int presetId;
        std::size_t shownRows;
        bool kept;
    } cases[] = {
        {2, 3, 2, true},
        {10, 3, 6, true},
        {0, 3, 0, true},
        {2, 0, 2, false},
    };
    for (const Case& c : cases) {
        query.limit.add(c.limit);
        query.presetId.add(c.presetId);
        kept.clear();
        shown.clear();
        // Calls pile up over the loop, so the answer must go to the one this run is about to make.
        const std::size_t at = fake.calls.size();
        run->analyze();
        fake.answer(at, done(6));
        EXPECT_EQ(run->currentGenerateState(), ReportGenerateState::done) << c.limit;
        EXPECT_FALSE(run->currentErrorText().has_value());
        ASSERT_EQ(shown.size(), 1u) << c.limit;
        EXPECT_EQ(shown[0]->size(), c.shownRows) << c.limit;
        if (c.kept)
            EXPECT_EQ(kept, (std::vector<std::pair<int, std::size_t>>{{c.presetId, 6u}})) << c.limit;
        else
            EXPECT_TRUE(kept.empty());
        EXPECT_FALSE(run->generatorHandler());
    }
    // The saved tables are loaded again after each run.
    EXPECT_EQ(tablesReloaded, 4);
}

TEST_F(ReportRunStateTest, RowsWithACellOfNoColumnAreAnError)
{
    // The preset has no stops.count column, so one stray cell in the first of two rows spoils the
    // result. Nothing is shown, not even the second row, which is well formed.
    run->analyze();
    auto answer = done(2);
    (*answer.mutable_report()->mutable_values(0)->mutable_fields())["stops.count"].set_number_value(1);
    fake.answer(0, answer);
    EXPECT_EQ(run->currentGenerateState(), ReportGenerateState::grpcError);
    ASSERT_TRUE(run->currentErrorText().has_value());
    EXPECT_TRUE(run->currentErrorText()->contains(QStringLiteral("stops.count")));
    EXPECT_TRUE(shown.empty());
}

TEST_F(ReportRunStateTest, ThePollOfADestroyedRunStops)
{
    run->analyze();
    // A job still in progress makes the run ask for ticks, which the next check confirms before
    // the run is destroyed.
    fake.answer(0, inProgress("job-1"));
    ASSERT_TRUE(fake.tick);
    run.reset();
    // Destroying the run has to let go of its tick, otherwise the next one would call into an
    // object that is gone.
    EXPECT_FALSE(fake.tick);
    // A late answer reaches nothing.
    EXPECT_EQ(fake.calls.size(), 1u);
}

TEST_F(ReportRunStateTest, ClearingTakesTheErrorsAndTheTextAway)
{
    run->analyze();
    report_generator::GenerateResponse failed;
    // The backend answered, but with an error status, and its own words become the error text.
    failed.set_status(report_generator::ERROR);
    failed.set_error("Unknown column");
    fake.answer(0, failed);
    ASSERT_EQ(run->currentErrorText(), QStringLiteral("Unknown column"));
    // The list of errors is kept apart from the backend's text, so both are filled before the
    // clearing is tried.
    run->showErrors({ReportErrors::no_name});
    rx::Scheduler::flush();
    EXPECT_EQ(run->errors().value(), (std::vector<ReportErrors>{ReportErrors::no_name}));
    run->clearErrors();
    // Called without arguments, it puts the state back to idle. Only after both calls are the list
    // and the text checked to be gone.
    run->setReportGenerateState();
    rx::Scheduler::flush();
    EXPECT_FALSE(run->currentErrorText().has_value());
    EXPECT_TRUE(run->errors().value().empty());
    EXPECT_EQ(run->currentGenerateState(), ReportGenerateState::idle);
}

} // namespace OLP_TEST_FILE
