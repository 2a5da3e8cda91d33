// The reports bloc against the stand-in backend: runs polled to their end, failures of the
// job and of its start, cancelling and replacing a run, presets and snapshots.
#include "Handlers.h"
#include "blocs/reports/ReportRules.h"
#include "blocs/reports/ReportsBloc.h"
#include "core/rx/Scheduler.h"
#include "integration/support/AdminCallsSupport.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Takes a reports bloc through runs, preset edits and snapshots, with the poll timer replaced by a
// callback that the test fires itself. A run test selects a preset, starts the run and waits for
// its job id, then polls once for each step it wants to see. Results are read from the parts of
// the bloc, while the server supplies the failures and the last request received. The helpers let
// pending work settle, so a test can read the state directly after them.
const std::string kGenerate = "/report_generator.ReportGeneratorService/Generate";
const std::string kUpsertPresets = "/reports.ReportsService/UpsertPresets";
const std::string kSaveSnapshot = "/reports.ReportsService/SaveReportSnapshot";

class ReportsBlocIntegrationTest : public AdminCallsFixture {
protected:
    // Holds the poll callback while the bloc has polling switched on and is null otherwise, so
    // tests also read it to see whether polls are still due.
    std::function<void()> tick;
    std::unique_ptr<ReportsBloc> bloc;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AdminCallsFixture::SetUp());
        auto& r = Ridozudo::instance();
        // Both lists are awaited before the bloc is built, so it starts with them already in the
        // cache.
        await(r.loadReportPresets());
        await(r.loadReportModels());
        auto backend = ReportsBackend::ridozudo();
        // The polls come when the test ticks.
        backend.ticks.start = [this](std::chrono::milliseconds, std::function<void()> f) -> ReportTicks::Handle {
            // The requested interval is ignored; a poll happens only when a test calls this.
            tick = f;
            auto* self = this;
            // Dropping the handle is what stops the polls: its deleter clears tick. The int
            // carries no data. A handle must be released before the next start, or its deleter
            // would clear the callback of the newer run.
            return std::shared_ptr<void>(new int(0), [self](int* p) {
                delete p;
                self->tick = nullptr;
            });
        };
        bloc = std::make_unique<ReportsBloc>(backend);
        settle();
    }

    void TearDown() override
    {
        // The bloc goes first, while the fixture and its tick member are still there, because
        // releasing a poll handle writes to tick.
        bloc.reset();
        AdminCallsFixture::TearDown();
    }

    // Listens until the catalog delivers a non-empty list, then searches it by name. An unknown
    // name records a failure and gives an empty preset instead of null, so that select can still
    // dereference the result. The list is declared before the bag and so outlives the subscription
    // that writes to it.
    std::shared_ptr<ReportPreset> presetNamed(const QString& name)
    {
        ReportPresetList list;
        rx::SubscriptionBag bag;
        bag += bloc->catalog().presets().listen([&](const ReportPresetList& l) { list = l; });
        waitUntil([&] { return !list.empty(); });
        for (const auto& p : list)
            if (p->name == name)
                return p;
        ADD_FAILURE() << "no preset " << name.toStdString();
        return std::make_shared<ReportPreset>();
    }

    void select(const QString& name)
    {
        bloc->selectReportPreset(*presetNamed(name));
        settle();
    }

    // Starts a run and waits until the backend gave it a job id.
    void startAndWaitForJob()
    {
        bloc->run().analyze();
        // The handler can exist before the backend has answered, so both it and its job id are
        // awaited. A failed ASSERT leaves only this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(waitUntil([&] { return bloc->run().generatorHandler() && bloc->run().generatorHandler()->jobId().has_value(); }));
    }

    void pollOnce()
    {
        // Calling an empty std::function throws, so a run without polling is reported here as a
        // plain test failure.
        ASSERT_TRUE(tick);
        tick();
        // There are two ways for a poll to end: a finished run has no handler any more, while a
        // job still in progress keeps its handler with no poll in flight.
        waitUntil([&] { return !bloc->run().generatorHandler() || !bloc->run().generatorHandler()->isPollInFlight(); });
        settle();
    }
};

} // namespace

TEST_F(ReportsBlocIntegrationTest, ARunIsPolledToDone)
{
    select(QStringLiteral("Weekly sales by route"));
    ASSERT_NO_FATAL_FAILURE(startAndWaitForJob());
    const auto start = lastRequest<report_generator::GenerateRequest>(kGenerate);
    ASSERT_TRUE(start.has_parameters());
    EXPECT_EQ(start.parameters().report_type(), "sales");
    EXPECT_EQ(start.parameters().order_by().field(), "visits.total_actual_sales DESC");
    // Last week's two day filters.
    ASSERT_EQ(start.parameters().filter_by_size(), 2);
    EXPECT_EQ(start.parameters().filter_by(0).field(), "report.date");
    ASSERT_NO_FATAL_FAILURE(pollOnce());
    EXPECT_EQ(bloc->run().currentGenerateState(), ReportGenerateState::done);
    ASSERT_TRUE(bloc->results().currentResult());
    ASSERT_FALSE(bloc->results().currentResult()->empty());
    const auto& row = bloc->results().currentResult()->front();
    EXPECT_TRUE(row.fields.contains(QStringLiteral("routes.code")));
    EXPECT_TRUE(row.fields.find(QStringLiteral("visits.total_actual_sales"))->text().contains(QLatin1Char('.')));
}

TEST_F(ReportsBlocIntegrationTest, ACustomRangeAndADayFindTheirVisits)
{
    // Both reports run on the same bloc, so the second also shows that a run can follow a finished
    // one.
    for (const char* name : {"Route visits in detail", "Visits on a day"}) {
        SCOPED_TRACE(name);
        select(QString::fromUtf8(name));
        ASSERT_NO_FATAL_FAILURE(startAndWaitForJob());
        ASSERT_NO_FATAL_FAILURE(pollOnce());
        EXPECT_EQ(bloc->run().currentGenerateState(), ReportGenerateState::done);
        ASSERT_TRUE(bloc->results().currentResult());
        EXPECT_FALSE(bloc->results().currentResult()->empty());
    }
}

TEST_F(ReportsBlocIntegrationTest, AJobThatEndsWithAnError)
{
    select(QStringLiteral("Weekly sales by route"));
    {
        // The block releases the lock before the run starts, leaving the store free for the
        // backend while it handles the calls.
        std::lock_guard lock(server().env().store.mutex());
        server().env().reports.failNextJob("The report server ran out of time");
    }
    // The job itself starts normally; its error arrives only with the poll that follows.
    ASSERT_NO_FATAL_FAILURE(startAndWaitForJob());
    ASSERT_NO_FATAL_FAILURE(pollOnce());
    EXPECT_EQ(bloc->run().currentGenerateState(), ReportGenerateState::reportError);
    EXPECT_EQ(bloc->run().currentErrorText(), QStringLiteral("The report server ran out of time"));
}

TEST_F(ReportsBlocIntegrationTest, StartFailuresWithAndWithout502)
{
    select(QStringLiteral("Weekly sales by route"));
    // Both failures have the same status code, so the text alone decides the state: one containing
    // 502 ends as grpcError, the other as reportError.
    struct Case {
        const char* text;
        ReportGenerateState state;
    } cases[] = {{"502 Bad Gateway", ReportGenerateState::grpcError}, {"broken", ReportGenerateState::reportError}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Removes the failure set for the previous case before the next one is set.
        server().clearControls();
        server().failMethod(kGenerate, grpc::StatusCode::UNAVAILABLE, c.text);
        bloc->run().analyze();
        ASSERT_TRUE(waitUntil([&] { return !bloc->run().generatorHandler(); }));
        settle();
        EXPECT_EQ(bloc->run().currentGenerateState(), c.state);
        ASSERT_TRUE(bloc->run().currentErrorText().has_value());
        EXPECT_TRUE(bloc->run().currentErrorText()->contains(QString::fromUtf8(c.text)));
        EXPECT_FALSE(tick) << "no polls after a failed start";
    }
}

TEST_F(ReportsBlocIntegrationTest, CancelWhilePollingAndASecondRun)
{
    // With three polls needed, the job is still running after the single poll below, so the second
    // run replaces one that is unfinished.
    server().env().reports.setPollsBeforeDone(3);
    select(QStringLiteral("Weekly sales by route"));
    ASSERT_NO_FATAL_FAILURE(startAndWaitForJob());
    // Copied, because the second run brings a handler with another job id.
    const auto first = *bloc->run().generatorHandler()->jobId();
    ASSERT_NO_FATAL_FAILURE(pollOnce());
    // A second run replaces the first: its job is never polled again.
    ASSERT_NO_FATAL_FAILURE(startAndWaitForJob());
    const auto second = *bloc->run().generatorHandler()->jobId();
    EXPECT_NE(first, second);
    ASSERT_NO_FATAL_FAILURE(pollOnce());
    const auto poll = lastRequest<report_generator::GenerateRequest>(kGenerate);
    EXPECT_EQ(QString::fromStdString(poll.job_id()), second);
    bloc->run().cancelGenerateReport();
    // An empty tick shows that the bloc has let go of its poll handle. The state stays at
    // inProgress after a cancel, with an empty result beside it.
    EXPECT_FALSE(tick);
    EXPECT_EQ(bloc->run().currentGenerateState(), ReportGenerateState::inProgress);
    EXPECT_TRUE(bloc->results().currentResult()->empty());
    // Goes back to jobs that are done at their first poll.
    server().env().reports.setPollsBeforeDone(1);
}

TEST_F(ReportsBlocIntegrationTest, APresetIsSavedAndDeletedAndAFailedSaveKeepsTheEdit)
{
    select(QStringLiteral("Weekly sales by route"));
    // The name and the limit belong to different parts of the bloc; the failed save has to leave
    // both as edited, with the preset still under its old id.
    bloc->preset().changePresetName(QStringLiteral("Weekly sales, my copy"));
    bloc->query().changeLimit(7);
    settle();
    server().failMethod(kUpsertPresets, grpc::StatusCode::UNAVAILABLE, "down");
    EXPECT_FALSE(await(bloc->preset().saveReportQuery()));
    settle();
    EXPECT_EQ(bloc->preset().currentPresetName(), QStringLiteral("Weekly sales, my copy"));
    EXPECT_EQ(bloc->query().getLimit(), 7);
    EXPECT_EQ(bloc->preset().currentPresetId(), 1);
    server().clearControls();

    // Saved as a new report.
    bloc->createNewPreset();
    settle();
    bloc->query().selectReportModel(QStringLiteral("sales"));
    UIReportView code;
    code.fieldName = QStringLiteral("Route Code");
    code.grpcName = QStringLiteral("routes.code");
    code.type = QStringLiteral("string");
    bloc->query().addViewItem(code);
    bloc->preset().changePresetName(QStringLiteral("Routes only"));
    settle();
    EXPECT_TRUE(await(bloc->preset().saveReportQuery()));
    const int id = bloc->preset().currentPresetId();
    EXPECT_GT(id, 4);
    const auto sent = lastRequest<reports::UpsertPresetsRequest>(kUpsertPresets);
    ASSERT_EQ(sent.presets_size(), 1);
    // The request went out with id 0, the mark of a new preset, and the bloc then took over the id
    // that the backend gave.
    EXPECT_EQ(sent.presets(0).id(), 0);
    // The cache is refreshed apart from the result of the save, so the new preset may appear there
    // a little later.
    EXPECT_TRUE(waitUntil([&] {
        for (const auto& p : *Ridozudo::instance().grpcPresets().value())
            if (p->id() == id)
                return true;
        return false;
    }));

    // A failed delete keeps the report as it is.
    server().failMethod("/reports.ReportsService/RemovePresets", grpc::StatusCode::UNAVAILABLE, "down");
    // The delete fails for the preset just saved, so both its id and its name must still be the
    // current ones.
    EXPECT_FALSE(await(bloc->preset().deleteReportQuery(id)));
    settle();
    EXPECT_EQ(bloc->preset().currentPresetId(), id);
    EXPECT_EQ(bloc->preset().currentPresetName(), QStringLiteral("Routes only"));
    server().clearControls();

    EXPECT_TRUE(await(bloc->preset().deleteReportQuery(id)));
    settle();
    EXPECT_EQ(bloc->preset().currentPresetId(), 0) << "after a delete the report is new";
}

TEST_F(ReportsBlocIntegrationTest, ASnapshotIsSavedAndShownAgain)
{
    select(QStringLiteral("Route visits in detail"));
    ASSERT_NO_FATAL_FAILURE(startAndWaitForJob());
    ASSERT_NO_FATAL_FAILURE(pollOnce());
    ASSERT_FALSE(bloc->results().currentResult()->empty());
    ZizidTableData table;
    table.columns = {ZizidDataColumn::plain(QStringLiteral("Route Code"))};
    auto rows = std::make_shared<std::vector<ZizidDataRow>>();
    ZizidDataRow row;
    // The comma is deliberate: the text has to come through whole in the saved data, where a
    // separator could split it.
    row.cells = {ZizidDataCell::plain(QStringLiteral("R-101, north"))};
    rows->push_back(row);
    table.source = std::make_shared<ZizidDataTableSource>(rows);
    // The table is passed by pointer and lives until the end of the test, beyond both saves below.
    bloc->preset().editReport(&table);
    settle();

    server().failMethod(kSaveSnapshot, grpc::StatusCode::UNAVAILABLE, "down");
    EXPECT_FALSE(await(bloc->preset().saveEditedReport()));
    server().clearControls();
    // Nothing is edited again in between, so this success shows that the failed save kept the
    // edited report.
    EXPECT_TRUE(await(bloc->preset().saveEditedReport()));
    const auto saved = lastRequest<reports::SaveReportSnapshotRequest>(kSaveSnapshot);
    EXPECT_EQ(saved.preset_id(), 3);
    EXPECT_NE(saved.data().find("R-101, north"), std::string::npos);
    std::optional<std::vector<UIReportSnapshot>> list;
    ASSERT_TRUE(waitUntil([&] {
        // The list may be absent until it has loaded. Two entries are needed, because the first
        // and the last are shown separately below.
        list = bloc->preset().currentPrevTables();
        return list && list->size() >= 2;
    }));
    // Keeps the present result so that its cells can be compared after another table has been
    // shown.
    const auto before = bloc->results().currentResult();
    const std::size_t rowCount = before->size();
    bloc->results().showPrevReportData(list->back());
    settle();
    ASSERT_EQ(bloc->results().currentResult()->size(), rowCount);
    // Every cell shows again with the text it had, numbers and dates too.
    for (std::size_t i = 0; i < rowCount; ++i) {
        const auto& was = (*before)[i].fields;
        const auto& now = (*bloc->results().currentResult())[i].fields;
        // The loop below checks only the first iterator against its end; with unequal sizes the
        // second could run past its own.
        ASSERT_EQ(now.size(), was.size()) << i;
        for (auto a = was.begin(), b = now.begin(); a != was.end(); ++a, ++b) {
            EXPECT_EQ(b->first, a->first);
            EXPECT_EQ(b->second.text(), a->second.text()) << a->first.toStdString() << " of row " << i;
            EXPECT_EQ(reportrules::shownCellText(b->second), reportrules::shownCellText(a->second))
                << a->first.toStdString() << " of row " << i << ": dates keep their year";
        }
    }
    bloc->results().showPrevReportData(list->front());
    settle();
    EXPECT_EQ(bloc->results().currentResult()->size(), 1u) << "the demo's saved table has one row";
}

} // namespace OLP_TEST_FILE
