// Report runs.
#include "Handlers.h"

#include "report_generator.pb.h"

namespace olp::sim {

namespace {

grpc::Status generate(Call& call, const report_generator::GenerateRequest& req, report_generator::GenerateResponse* out)
{
    // The report engine gets this call's store and call.now(), so it works from the same records
    // and clock as the other handlers, and its status is returned unchanged.
    return call.env.reports.generate(call.store(), call.now(), req, out);
}

} // namespace

void registerReportGeneratorHandlers(Registry& r)
{
    const char* rg = "report_generator.ReportGeneratorService";
    r[P(rg, "Generate")] = typed<report_generator::GenerateRequest, report_generator::GenerateResponse>(generate);
}

} // namespace olp::sim
