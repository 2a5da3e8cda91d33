/*
 * Stands in for the reports server in tests: each generate request is parked as an unresolved
 * promise until the test answers it. FakeReports::backend() returns callbacks that write to and
 * read from the fake itself, so a test can inspect what was asked and change the prepared answers
 * between calls. A test typically hands that backend to the code under test, triggers a request,
 * then calls answer() with a response built by inProgress() or done(). The other builders supply a
 * preset, models and rows that agree on the same column addresses.
 */
#pragma once

// A reports backend whose answers a test gives by hand, with the poll tick the test fires,
// the streams a reports helper reads of its siblings, and the presets and answers the
// report tests share.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "blocs/ReportsBloc.h"
#include "core/rx/Scheduler.h"

namespace olp::test {

// A backend whose answers the test gives by hand, and a tick the test fires.
struct FakeReports {
    // One generate request as it arrived, with the promise behind the future its caller holds; the
    // caller waits until answer() resolves it.
    struct Call {
        std::optional<ReportGenerateData> data;
        std::optional<QString> jobId;
        rx::Promise<report_generator::GenerateResponse> answer;
    };
    // Entries are appended and not removed here, so an index is the order of the request, counting
    // those made with a job id. Growing a deque at its end leaves references to its elements
    // valid, so a request made while an earlier one is being answered does not disturb that one.
    std::deque<Call> calls;
    // Empty before ticking starts and after its handle is dropped; calling it then throws
    // std::bad_function_call.
    std::function<void()> tick;
    int ticksStarted = 0;
    std::vector<reports::FilterPreset> saved;
    // Read when savePreset is called, so a test can change it between saves; nullopt gives the
    // caller no ids, yet the preset is still recorded in saved.
    std::optional<std::vector<int>> saveAnswer = std::vector<int>{41};
    bool deleteAnswer = true;
    int reloads = 0;
    rx::BehaviorSubject<SharedList<reports::FilterPreset>> presets;
    rx::BehaviorSubject<std::optional<SharedList<reports::ReportModel>>> models;

    // The callbacks capture this, so the fake must outlive the returned backend and its copies,
    // and must not be moved meanwhile.
    ReportsBackend backend()
    {
        ReportsBackend b;
        b.presets = [this]() -> rx::Stream<SharedList<reports::FilterPreset>> { return presets; };
        b.reportModels = [this]() -> rx::Stream<std::optional<SharedList<reports::ReportModel>>> { return models; };
        b.generate = [this](const std::optional<ReportGenerateData>& data, const std::optional<QString>& jobId) {
            calls.push_back(Call{data, jobId, {}});
            return calls.back().answer.future();
        };
        b.savePreset = [this](const reports::FilterPreset& p) {
            saved.push_back(p);
            return rx::Future<std::optional<std::vector<int>>>::ready(saveAnswer);
        };
        b.deletePreset = [this](int) { return rx::Future<bool>::ready(deleteAnswer); };
        b.reloadPresets = [this]() { ++reloads; };
        b.loadSnapshots = [](int) {
            return rx::Future<UpsertResponse<std::vector<reports::ReportSnapshot>>>::ready(
                UpsertResponse<std::vector<reports::ReportSnapshot>>::ok(std::vector<reports::ReportSnapshot>{}));
        };
        // Saving a snapshot fails with "down" every time, while loading one above succeeds with an
        // empty list.
        b.saveSnapshot = [](int, const QString&, const std::optional<QString>&) {
            return rx::Future<UpsertResponse<NoData>>::ready(UpsertResponse<NoData>::failed(QStringLiteral("down")));
        };
        b.userId = []() { return 9; };
        // A fixed Wednesday morning, so what is derived from this clock does not depend on the day
        // the tests run.
        b.now = []() { return QDateTime(QDate(2026, 12, 9), QTime(10, 0)); };
        // The interval is ignored: time passes only when the test calls tick. The int merely gives
        // the handle something to own; the deleter runs when the last copy goes and writes to the
        // fake, so handles must not outlive it.
        b.ticks.start = [this](std::chrono::milliseconds, std::function<void()> f) -> ReportTicks::Handle {
            ++ticksStarted;
            tick = f;
            auto* self = this;
            // Dropping the handle takes the tick away.
            return std::shared_ptr<void>(new int(0), [self](int* p) {
                delete p;
                self->tick = nullptr;
            });
        };
        return b;
    }

    // Flushes the scheduler after resolving, so work queued by the answer runs before the test's
    // next line. An index with no request throws std::out_of_range.
    void answer(std::size_t index, report_generator::GenerateResponse response)
    {
        calls.at(index).answer.resolve(response);
        rx::Scheduler::flush();
    }
};

// The streams a reports helper reads of the query, the preset and the result, as its
// siblings would give them; a test adds to them by hand and listeners get the values at once.
struct FakeReportStreams {
    rx::BehaviorSubject<ReportData> data;
    rx::BehaviorSubject<std::vector<UIReportFilter>> filters;
    rx::BehaviorSubject<std::vector<UIReportGroup>> groups;
    rx::BehaviorSubject<std::vector<UIReportView>> view;
    rx::BehaviorSubject<std::vector<UIReportOrder>> order;
    rx::BehaviorSubject<int> limit;
    rx::BehaviorSubject<DateRangeType> dateRangeType;
    rx::BehaviorSubject<std::optional<UIDateRange>> dateRange;
    rx::BehaviorSubject<QString> presetName;
    rx::BehaviorSubject<int> presetId;
    rx::BehaviorSubject<ReportRows> result;
    rx::BehaviorSubject<QString> searchTitle;
    rx::BehaviorSubject<QString> searchTerm;
    rx::BehaviorSubject<QStringList> groupTitles;
};

inline report_generator::GenerateResponse inProgress(const char* job)
{
    report_generator::GenerateResponse r;
    r.set_status(report_generator::IN_PROGRESS);
    r.set_job_id(job);
    return r;
}

// Codes alternate and totals grow by 100: done(3) gives R1 with 0, R2 with 100 and R1 with 200.
// With 0 rows the report is still present, only empty.
inline report_generator::GenerateResponse done(int rows)
{
    report_generator::GenerateResponse r;
    r.set_status(report_generator::DONE);
    auto* report = r.mutable_report();
    for (int i = 0; i < rows; ++i) {
        auto& f = *report->add_values()->mutable_fields();
        f["routes.code"].set_string_value(i % 2 ? "R2" : "R1");
        f["visits.total"].set_number_value(100.0 * i);
    }
    return r;
}

// Rows of one cell per column: "routes.code" R1, R2, … and "visits.total" of type cents.
inline ReportRows salesRows(int n)
{
    auto rows = std::make_shared<std::vector<UIReportStruct>>();
    for (int i = 0; i < n; ++i) {
        UIReportStruct row;
        row.fields.insert(QStringLiteral("routes.code"), Value{QStringLiteral("R") + QString::number(i + 1), QStringLiteral("string"), std::nullopt});
        // The total is the zero-based index while the code counts from one, so salesRows(2) gives
        // R1 with "0.00" and R2 with "1.00".
        row.fields.insert(QStringLiteral("visits.total"), Value{QString::number(i) + QStringLiteral(".00"), QStringLiteral("cents"), std::nullopt});
        rows->push_back(std::move(row));
    }
    return rows;
}

// The views' addresses match the keys filled by done() and salesRows(); change them together, or
// the columns find no cells.
inline ReportPreset salesPreset(int limit = 5)
{
    ReportPreset p;
    p.id = 3;
    p.name = QStringLiteral("Sales");
    p.reportType = QStringLiteral("sales");
    UIReportView code;
    code.fieldName = QStringLiteral("Route Code");
    code.grpcName = QStringLiteral("routes.code");
    code.type = QStringLiteral("string");
    UIReportView total;
    total.fieldName = QStringLiteral("Visit Total");
    total.grpcName = QStringLiteral("visits.total");
    total.type = QStringLiteral("cents");
    total.op = Operator{QStringLiteral("Sum"), 5};
    p.views = {code, total};
    p.dateRangeType = DateRangeType::current_week;
    p.limit = limit;
    return p;
}

// The report models the fake answers with: one "sales" source dated by range.
inline SharedList<reports::ReportModel> salesModels()
{
    // The report type equals that of salesPreset(), and the first field's table and name
    // correspond to its "routes.code"; "visits.total" has no field here.
    reports::ReportModel model;
    model.set_name("Sales by Point of Sale");
    model.set_report_type("sales");
    model.set_date_type("range");
    auto* table = model.add_tables();
    table->set_name("Route");
    table->set_db_table_name("routes");
    auto* f = table->add_fields();
    f->set_name("Code");
    f->set_db_table_name("routes");
    f->set_db_field_name("code");
    f->set_field_type("string");
    auto* g = table->add_fields();
    g->set_name("Entity");
    g->set_db_table_name("routes");
    g->set_db_field_name("entity");
    g->set_field_type("entity");
    return std::make_shared<const std::vector<Shared<reports::ReportModel>>>(
        std::vector<Shared<reports::ReportModel>>{std::make_shared<reports::ReportModel>(model)});
}

} // namespace olp::test
