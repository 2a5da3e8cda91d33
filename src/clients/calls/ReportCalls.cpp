#include "clients/calls/ReportCalls.h"

#include "reports.grpc.pb.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

rx::Future<rx::Unit> ReportCalls::loadReportPresets()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(reports::ReportsService, ListPresets), presetsRequest(),
        [&c](auto& r, const Stopwatch& w) {
            c.grpcPresetsCache.add(sharedList<reports::FilterPreset>(*r.mutable_presets()));
            c.sendLog(QStringLiteral("[Network] Loaded report presets in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded report presets (") + e.toString() + QStringLiteral(") in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
        });
}

rx::Future<rx::Unit> ReportCalls::loadReportModels()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(reports::ReportsService, ListReportModels), reports::ListReportModelsRequest(),
        [&c](auto& r, const Stopwatch& w) {
            c.grpcReportModelsCache.add(SharedList<reports::ReportModel>(sharedList<reports::ReportModel>(*r.mutable_reports())));
            c.sendLog(QStringLiteral("[Network] Loaded report models"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            const QString text = QStringLiteral("Error loading report models: ") + e.toString();
            c.grpcReportModelsCache.add(std::nullopt);
            c.pushUploadingError(text);
            c.sendLog(text, std::make_exception_ptr(e));
        });
}

reports::ListPresetsRequest ReportCalls::presetsRequest()
{
    reports::ListPresetsRequest request;
    request.set_include_special(true);
    return request;
}

} // namespace olp
