// The report calls against the stand-in backend.
#include "integration/support/AdminCallsSupport.h"
#include "proto/ProtoText.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;
namespace rg = report_generator;

namespace {
// Checks what the report calls send, return, log and push to the user. The first test builds
// generate requests directly, with no backend involved; the others go through the shared Ridozudo
// instance and then look at the last request the server received, the log, and the errors and
// flags gathered by the fixture. The method paths below serve two purposes, reading a request back
// and making that call fail. Failure tests first load good data where they need to show what
// becomes of it.
const std::string kModels = "/reports.ReportsService/ListReportModels";
const std::string kPresets = "/reports.ReportsService/ListPresets";
const std::string kUpsertPresets = "/reports.ReportsService/UpsertPresets";
const std::string kRemovePresets = "/reports.ReportsService/RemovePresets";
const std::string kSaveSnapshot = "/reports.ReportsService/SaveReportSnapshot";
const std::string kSnapshots = "/reports.ReportsService/ListReportSnapshots";
const std::string kGenerate = "/report_generator.ReportGeneratorService/Generate";

// A small report with two views, one grouping and a limit. Filters, order, name and id are left
// unset, so a test can add them or check that their absence is kept. The order of the views
// matters: the summed one is expected at index 1.
ReportGenerateData salesByRoute()
{
    ReportGenerateData d;
    d.type = QStringLiteral("sales");
    rg::Select route;
    route.set_field("routes.code");
    rg::Select sales;
    sales.set_field("visits.total_actual_sales");
    // The underscore comes from protobuf, which appends it to field names that are C++ keywords.
    sales.set_operator_(rg::SUM);
    d.views = {route, sales};
    rg::GroupBy group;
    group.set_field("routes.code");
    d.groupBys = {group};
    d.limit = 20;
    return d;
}
} // namespace

TEST(GenerateRequest, TheDataWinsAndOptionalPartsAreSentOnlyWhenPresent)
{
    auto full = salesByRoute();
    rg::Filter filter;
    filter.set_field("routes.code");
    filter.set_operator_(rg::EQ);
    filter.set_value("R1");
    full.filters = {filter};
    rg::Order order;
    order.set_field("routes.code ASC");
    full.order = order;
    full.name = QStringLiteral("Weekly sales by route");
    // Zero is also what an unset number reads as, so this value tells an id that is present apart
    // from one that is missing.
    full.id = 0;

    const auto start = ReportCalls::generateRequest(full, QStringLiteral("job-1"));
    ASSERT_TRUE(start.has_parameters());
    EXPECT_FALSE(start.has_job_id()) << "the job id is not sent with the data";
    EXPECT_FALSE(start.has_add_wait_seconds());
    const auto& p = start.parameters();
    EXPECT_EQ(p.report_type(), "sales");
    EXPECT_EQ(p.limit(), 20);
    ASSERT_EQ(p.view_size(), 2);
    EXPECT_EQ(p.view(1).operator_(), rg::SUM);
    ASSERT_EQ(p.filter_by_size(), 1);
    EXPECT_EQ(p.filter_by(0).value(), "R1");
    ASSERT_EQ(p.group_by_size(), 1);
    EXPECT_EQ(p.order_by().field(), "routes.code ASC");
    EXPECT_EQ(p.report_name(), "Weekly sales by route");
    // The value check alone would prove nothing, because an unset message field also reads as 0;
    // only the has check shows that the id was sent.
    EXPECT_TRUE(p.has_filter_preset_id()) << "a preset id of 0 is sent too";
    EXPECT_EQ(p.filter_preset_id().value(), 0);

    const auto bare = ReportCalls::generateRequest(salesByRoute(), std::nullopt);
    EXPECT_FALSE(bare.parameters().has_order_by() || bare.parameters().has_report_name() ||
                 bare.parameters().has_filter_preset_id());

    // Without data the request becomes a poll, which carries the job id and no parameters.
    const auto poll = ReportCalls::generateRequest(std::nullopt, QStringLiteral("job-1"));
    EXPECT_FALSE(poll.has_parameters());
    EXPECT_EQ(poll.job_id(), "job-1");
}

class ReportCallsTest : public AdminCallsFixture {};

TEST_F(ReportCallsTest, PresetsAreListedWithTheSpecialOnes)
{
    auto& r = Ridozudo::instance();
    await(r.loadReportPresets());
    const auto request = lastRequest<reports::ListPresetsRequest>(kPresets);
    EXPECT_TRUE(request.include_special());
    EXPECT_FALSE(request.has_name() || request.has_order_by() || request.has_page_size() || request.has_page_token() ||
                 request.has_since());
    bool special = false;
    // One special preset is enough: once true, the flag stays true for the rest of the list.
    for (const auto& p : *r.grpcPresets().value())
        special = special || p->special();
    EXPECT_TRUE(special);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded report presets in ")));
}

TEST_F(ReportCallsTest, AFailedModelLoadPublishesTheAbsentValueAndTellsTheUser)
{
    auto& r = Ridozudo::instance();
    // A successful load comes first, so that there is an old list for the failed load to replace.
    await(r.loadReportModels());
    // The published value is itself optional: absent means that no list is available, which
    // differs from a list that is present but empty.
    ASSERT_TRUE(r.grpcReportModels().value().has_value());
    EXPECT_FALSE((*r.grpcReportModels().value())->empty());
    EXPECT_TRUE(logHasLine(QStringLiteral("[Network] Loaded report models")));

    // Declared before the bag so that it is destroyed after it; the subscription ends while the
    // vector it writes to still exists.
    std::vector<bool> present;
    rx::SubscriptionBag bag;
    bag += r.grpcReportModels().listen([&](const std::optional<SharedList<reports::ReportModel>>& v) { present.push_back(v.has_value()); });
    checkFailures({
        {kModels, [&] { await(r.loadReportModels()); return std::optional<QString>(); }, QStringLiteral("Error loading report models: "),
         [](const QString&, const QString& w) { return w; }, false, {}, false},
    });
    // The first entry comes from subscribing, when the loaded list is already there, and the
    // second from the failed load. Exactly two entries also show that the failure is published
    // once.
    EXPECT_EQ(present, (std::vector<bool>{true, false})) << "the listener is left with the absent value, not the old list";
}

TEST_F(ReportCallsTest, APresetIsSavedThenRemovedByItsId)
{
    auto& r = Ridozudo::instance();
    // No id is set on the preset, so the one returned by the save was given by the backend.
    reports::FilterPreset preset;
    preset.set_name("Drivers' weekly sales");
    preset.set_description("Sales per driver");
    preset.set_query(R"({"report_type":"sales"})");
    preset.set_global(false);
    const auto ids = await(r.saveReportPreset(preset));
    ASSERT_TRUE(ids.has_value());
    ASSERT_EQ(ids->size(), 1u);
    EXPECT_GT(ids->front(), 2);
    EXPECT_EQ(lastRequest<reports::UpsertPresetsRequest>(kUpsertPresets).presets_size(), 1);
    // The log line contains the status as debug text. Building the expected text with the same
    // function avoids fixing protobuf's formatting in the test.
    reports::Status ok;
    ok.set_code(200);
    ok.set_msg("OK");
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded updating save report upsert (") + proto::debugText(ok) +
                            QStringLiteral(") in ")));

    EXPECT_TRUE(await(r.deleteReportPreset(ids->front())));
    const auto removed = lastRequest<reports::RemovePresetsRequest>(kRemovePresets);
    // Comparing the whole list shows that this id was sent and no other.
    EXPECT_EQ(std::vector<int>(removed.ids().begin(), removed.ids().end()), std::vector<int>{ids->front()});
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded updating deleting report preset in ")));
    // This test does not load the presets itself, so a value here would mean that the save or the
    // delete had filled the cache.
    EXPECT_FALSE(r.grpcPresets().hasValue()) << "the preset cache is left to the caller's reload";
    EXPECT_TRUE(flags.empty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ReportCallsTest, ReportTablesAreSavedAndReadBackByPreset)
{
    auto& r = Ridozudo::instance();
    const QString csv = QStringLiteral("Route,Sales\nR1,120.50\n");
    const auto saved = await(r.upsertReportTable(1, csv, std::nullopt));
    ASSERT_TRUE(saved.success) << saved.error.value_or(QString()).toStdString();
    const auto request = lastRequest<reports::SaveReportSnapshotRequest>(kSaveSnapshot);
    EXPECT_EQ(request.preset_id(), 1);
    EXPECT_EQ(request.data(), csv.toStdString());
    EXPECT_TRUE(request.has_description()) << "no description is sent as an empty text";
    EXPECT_EQ(request.description(), "");

    const auto snapshots = await(r.getReportSnapshot(1));
    ASSERT_TRUE(snapshots.success);
    ASSERT_TRUE(snapshots.data.has_value());
    ASSERT_FALSE(snapshots.data->empty());
    // Preset 1 may have older snapshots; the one just saved is expected last.
    EXPECT_EQ(snapshots.data->back().data(), csv.toStdString());
    EXPECT_EQ(lastRequest<reports::ListReportSnapshotsRequest>(kSnapshots).filter_preset_id(), 1);
    EXPECT_TRUE(logger().getLog().isEmpty()) << "neither call logs";
    EXPECT_TRUE(flags.empty());
}

TEST_F(ReportCallsTest, AReportJobIsStartedThenPolledByItsJobId)
{
    auto& r = Ridozudo::instance();
    auto answer = await(r.generateReportAsync(salesByRoute(), std::nullopt));
    ASSERT_EQ(answer.status(), rg::IN_PROGRESS);
    ASSERT_FALSE(answer.job_id().empty());
    // Copied out now because the polls below overwrite the answer.
    const QString jobId = QString::fromStdString(answer.job_id());
    EXPECT_TRUE(lastRequest<rg::GenerateRequest>(kGenerate).has_parameters());

    // The limit of five polls keeps a job that stays in progress from looping forever; the status
    // check after the loop then fails instead.
    for (int polls = 0; answer.status() == rg::IN_PROGRESS && polls < 5; ++polls) {
        answer = await(r.generateReportAsync(std::nullopt, jobId));
        const auto poll = lastRequest<rg::GenerateRequest>(kGenerate);
        EXPECT_EQ(poll.job_id(), jobId.toStdString());
        EXPECT_FALSE(poll.has_parameters());
    }
    ASSERT_EQ(answer.status(), rg::DONE) << answer.error();
    EXPECT_GT(answer.report().values_size(), 0);
    EXPECT_TRUE(logger().getLog().isEmpty()) << "nothing is logged";

    // A failure reaches the caller as the gRPC error, with nothing logged or pushed.
    server().failMethod(kGenerate, grpc::StatusCode::UNAVAILABLE, "generator down");
    // The future is kept instead of awaited, because its error is what the test examines.
    const auto failed = r.generateReportAsync(std::nullopt, jobId);
    ASSERT_TRUE(waitUntil([&] { return failed.isReady(); }));
    ASSERT_TRUE(failed.hasError());
    const auto error = GrpcError::from(failed.error());
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message(), QStringLiteral("generator down"));
    // Lets pending work finish first; otherwise a late log line or push would slip past the checks
    // for emptiness.
    settle();
    EXPECT_TRUE(logger().getLog().isEmpty());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(flags.empty());
}

TEST_F(ReportCallsTest, FailuresLogAndPushExactlyWhereTheCallsSay)
{
    auto& r = Ridozudo::instance();
    // Fills the cache, so that the final comparison can show that a failed preset load keeps the
    // old list. A failed model load, by contrast, publishes an absent value.
    await(r.loadReportPresets());
    const auto presets = r.grpcPresets().value();
    reports::FilterPreset preset;
    preset.set_name("Never saved");
    // Builds the function that gives the expected log text: head, then the error text, then the
    // closing part before the duration. The inner lambda copies head because it runs after the
    // outer call has returned.
    auto pushed = [](const QString& head) { return [head](const QString&, const QString& w) { return head + w + QStringLiteral(") in "); }; };
    // The preset load has no user message, only a log text, while saving and deleting have both.
    checkFailures({
        {kPresets, [&] { await(r.loadReportPresets()); return std::optional<QString>(); }, std::nullopt,
         [](const QString& e, const QString&) { return QStringLiteral("[Network] Loaded report presets (") + e + QStringLiteral(") in "); },
         true, {}, false},
        {kUpsertPresets, [&] { return gaveNone(await(r.saveReportPreset(preset))); }, QStringLiteral("Error saving report preset: "),
         pushed(QStringLiteral("[Network] Loaded updating save report upsert (")), true, {}, false},
        {kRemovePresets, [&] { EXPECT_FALSE(await(r.deleteReportPreset(1))); return std::optional<QString>(); },
         QStringLiteral("Error deleting report preset: "), pushed(QStringLiteral("[Network] Loaded updating deleting report preset (")),
         true, {}, false},
    });
    EXPECT_EQ(r.grpcPresets().value(), presets);

    // The table calls report a failure only in their result: no log line, no push.
    errors.clear();
    // Both methods are set to fail before either is called, so the two results below can be
    // checked one after the other.
    for (const auto& method : {kSaveSnapshot, kSnapshots}) {
        SCOPED_TRACE(method);
        logger().resetForTests();
        server().failMethod(method, grpc::StatusCode::INTERNAL, "broken");
    }
    const QString e = errorText(grpc::StatusCode::INTERNAL, QStringLiteral("broken"));
    const auto saved = await(r.upsertReportTable(1, QStringLiteral("a,b"), QStringLiteral("notes")));
    EXPECT_FALSE(saved.success);
    EXPECT_EQ(saved.error, e);
    const auto read = await(r.getReportSnapshot(1));
    EXPECT_EQ(failedWith(read), e);
    settle();
    EXPECT_TRUE(logger().getLog().isEmpty());
    EXPECT_TRUE(errors.isEmpty());
    server().clearControls();
}

} // namespace OLP_TEST_FILE
