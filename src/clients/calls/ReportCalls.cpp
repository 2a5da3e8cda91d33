/*
 * Sends the report RPCs and turns each answer into a cache entry, a plain value or a result
 * object. The two loads write their lists to clientCaches(), so their futures carry only
 * completion. Preset writes return their outcome and leave the preset cache as it was, so a load
 * has to follow for a change to show. Snapshot calls fold failures into the result object. Report
 * generation uses one RPC for two stages: a call with parameters starts a job, and later calls
 * with a job id ask about it.
 */
#include "clients/calls/ReportCalls.h"

#include "clients/calls/ClientCaches.h"
#include "clients/calls/FailureSteps.h"
#include "proto/ProtoText.h"
#include "report_generator.grpc.pb.h"
#include "reports.grpc.pb.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

// The failure of a preset write: the failure text (prefix and the gRPC error text) is
// printed and pushed to the error stream, then logged between head and ") in " with the
// seconds. The upload flag is not touched.
void failPresetWrite(const QString& prefix, const QString& head, const GrpcError& e, const Stopwatch& w)
{
    const QString failure = prefix + e.toString();
    consolePrint(failure);
    ridozudoCore().pushUploadingError(failure);
    // The prefix lands inside the brackets too: a failed delete logs "[Network] Loaded updating
    // deleting report preset (Error deleting report preset: ...) in " and then the time.
    frame::failureLog(frame::timed(head + failure + u") in "_s, w), e);
}

} // namespace

rx::Future<rx::Unit> ReportCalls::loadReportPresets()
{
    // Capturing c by reference binds the callbacks to the core object, not to this local name, so
    // they may run after the function has returned as long as the core lives.
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(reports::ReportsService, ListPresets), presetsRequest(),
        [&c](auto& r, const Stopwatch& w) {
            clientCaches().grpcPresetsCache.add(sharedList<reports::FilterPreset>(*r.mutable_presets()));
            c.sendLog(QStringLiteral("[Network] Loaded report presets in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            // A failed load writes nothing to the preset cache and pushes nothing to the error
            // stream; it is only printed and logged.
            consolePrint(u"error while loading report presets: "_s + e.toString());
            c.sendLog(QStringLiteral("[Network] Loaded report presets (") + e.toString() + QStringLiteral(") in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
        });
}

rx::Future<rx::Unit> ReportCalls::loadReportModels()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(reports::ReportsService, ListReportModels), reports::ListReportModelsRequest(),
        [&c](auto& r, const Stopwatch& w) {
            clientCaches().grpcReportModelsCache.add(SharedList<reports::ReportModel>(sharedList<reports::ReportModel>(*r.mutable_reports())));
            c.sendLog(QStringLiteral("[Network] Loaded report models"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            const QString text = QStringLiteral("Error loading report models: ") + e.toString();
            consolePrint(text);
            // Unlike the preset load, a failure here also writes to the cache: nullopt lets
            // readers tell a failed load from a list with no models.
            clientCaches().grpcReportModelsCache.add(std::nullopt);
            c.pushUploadingError(text);
            c.sendLog(text, std::make_exception_ptr(e));
        });
}

rx::Future<std::optional<std::vector<int>>> ReportCalls::saveReportPreset(const reports::FilterPreset& preset)
{
    using Result = std::optional<std::vector<int>>;
    static const QString head = u"[Network] Loaded updating save report upsert ("_s;
    reports::UpsertPresetsRequest request;
    *request.add_presets() = preset;
    return frame::run<Result>(
        OLP_RPC(reports::ReportsService, UpsertPresets), std::move(request),
        [](reports::UpsertPresetsResponse& r, const Stopwatch& w) -> Result {
            // The status is only logged; the ids are returned whatever it says. An answer without
            // ids gives an empty vector, which callers must tell apart from nullopt, the sign of a
            // gRPC failure.
            frame::log(frame::timed(head + proto::debugText(r.status()) + u") in "_s, w));
            return std::vector<int>(r.ids().begin(), r.ids().end());
        },
        [](const GrpcError& e, const Stopwatch& w) -> Result {
            failPresetWrite(u"Error saving report preset: "_s, head, e, w);
            return std::nullopt;
        });
}

rx::Future<bool> ReportCalls::deleteReportPreset(int presetId)
{
    reports::RemovePresetsRequest request;
    request.add_ids(presetId);
    return frame::run<bool>(
        OLP_RPC(reports::ReportsService, RemovePresets), std::move(request),
        [](reports::RemovePresetsResponse&, const Stopwatch& w) {
            // The response is not read: true means the call was answered without a gRPC error, not
            // that a preset with this id existed.
            frame::log(frame::timed(u"[Network] Loaded updating deleting report preset in "_s, w));
            return true;
        },
        [](const GrpcError& e, const Stopwatch& w) {
            failPresetWrite(u"Error deleting report preset: "_s, u"[Network] Loaded updating deleting report preset ("_s, e, w);
            return false;
        });
}

rx::Future<UpsertResponse<NoData>> ReportCalls::upsertReportTable(int presetId, const QString& data,
                                                                  const std::optional<QString>& description)
{
    using Result = UpsertResponse<NoData>;
    consolePrint(u"upserted report table"_s);
    reports::SaveReportSnapshotRequest request;
    request.set_preset_id(presetId);
    request.set_data(data.toStdString());
    // The request looks the same for an absent description and an empty one.
    request.set_description(description.value_or(QString()).toStdString());
    return frame::runCatchingAll<Result>(
        OLP_RPC(reports::ReportsService, SaveReportSnapshot), std::move(request),
        [](reports::Empty&, const Stopwatch&) {
            consolePrint(u"SUCCESS upserted report table"_s);
            return Result::ok();
        },
        [](const QString& text, const rx::Error&, const Stopwatch&) {
            consolePrint(u"fail upserted report table"_s);
            return Result::failed(text);
        });
}

rx::Future<UpsertResponse<std::vector<reports::ReportSnapshot>>> ReportCalls::getReportSnapshot(int presetId)
{
    using Result = UpsertResponse<std::vector<reports::ReportSnapshot>>;
    reports::ListReportSnapshotsRequest request;
    request.set_filter_preset_id(presetId);
    return frame::runCatchingAll<Result>(
        OLP_RPC(reports::ReportsService, ListReportSnapshots), std::move(request),
        [](reports::ListReportSnapshotsResponse& r, const Stopwatch&) {
            consolePrint(u"SUCCESS get report table"_s);
            // Any answer counts as ok, including one with no snapshots.
            return Result::ok(frame::takeAll(*r.mutable_snapshots()));
        },
        [](const QString& text, const rx::Error&, const Stopwatch&) {
            consolePrint(u"fail get report table"_s);
            return Result::failed(text);
        });
}

report_generator::GenerateRequest ReportCalls::generateRequest(const std::optional<ReportGenerateData>& data,
                                                               const std::optional<QString>& uuid)
{
    report_generator::GenerateRequest request;
    // Parameters and job id are never sent together: with data and uuid "a1" both given, job_id
    // stays unset. With neither, the request goes out empty.
    if (data) {
        auto* p = request.mutable_parameters();
        for (const auto& g : data->groupBys)
            *p->add_group_by() = g;
        for (const auto& v : data->views)
            *p->add_view() = v;
        for (const auto& f : data->filters)
            *p->add_filter_by() = f;
        p->set_report_type(data->type.toStdString());
        // The limit goes along whenever parameters do, as 5 if the caller left the default. The
        // optional fields below are set only when they hold a value.
        p->set_limit(data->limit);
        if (data->name)
            p->set_report_name(data->name->toStdString());
        // The id sits in a wrapper message that exists only once it is touched, so a preset id of
        // 0 still differs from no id.
        if (data->id)
            p->mutable_filter_preset_id()->set_value(*data->id);
        if (data->order)
            *p->mutable_order_by() = *data->order;
    } else if (uuid) {
        request.set_job_id(uuid->toStdString());
    }
    return request;
}

rx::Future<report_generator::GenerateResponse> ReportCalls::generateReportAsync(const std::optional<ReportGenerateData>& reportGenerateData,
                                                                                const std::optional<QString>& uuid)
{
    // The request is complete before call() gets it, so neither argument has to outlive this
    // function. The response arrives behind a shared pointer and is copied out, so callers own a
    // plain value.
    return ridozudoCore()
        .call(OLP_RPC(report_generator::ReportGeneratorService, Generate), generateRequest(reportGenerateData, uuid))
        .map([](const std::shared_ptr<report_generator::GenerateResponse>& r) { return *r; });
}

reports::ListPresetsRequest ReportCalls::presetsRequest()
{
    reports::ListPresetsRequest request;
    request.set_include_special(true);
    return request;
}

} // namespace olp
