// Report presets and saved report snapshots.
#include "Handlers.h"

#include "reports.pb.h"

namespace olp::sim {

namespace {

grpc::Status saveReportSnapshot(Call& call, const reports::SaveReportSnapshotRequest& req, reports::Empty*)
{
    // Checked before anything is built, so a snapshot for an unknown preset leaves the table
    // untouched.
    if (!call.store().table("report_presets").findId(req.preset_id()))
        return notFound("No report preset " + std::to_string(req.preset_id()));
    auto s = std::make_unique<reports::ReportSnapshot>();
    s->set_preset_id(req.preset_id());
    s->set_description(req.description());
    s->set_data(req.data());
    // The owner is the calling user, not a value from the request.
    s->set_owner_id(call.userId);
    // The null arguments mean no earlier record to replace and no stored record to hand back,
    // since the reply is Empty.
    return storeRecord(call, call.store().table("report_snapshots"), std::move(s), nullptr, nullptr);
}

} // namespace

void registerReportsHandlers(Registry& r)
{
    const char* rp = "reports.ReportsService";
    // Special presets are held back unless the request sets include_special.
    r[P(rp, "ListPresets")] = listOp("report_presets", {"", [](Call&, const Message& q, const Message& row) {
        return static_cast<const reports::ListPresetsRequest&>(q).include_special()
            || !static_cast<const reports::FilterPreset&>(row).special();
    }});
    // The match is exact, so an unset filter_preset_id compares as 0 and does not list everything.
    r[P(rp, "ListReportSnapshots")] = listOp("report_snapshots", {"", [](Call&, const Message& q, const Message& row) {
        return static_cast<const reports::ReportSnapshot&>(row).preset_id()
            == static_cast<const reports::ListReportSnapshotsRequest&>(q).filter_preset_id();
    }});
    r[P(rp, "SaveReportSnapshot")] = typed<reports::SaveReportSnapshotRequest, reports::Empty>(saveReportSnapshot);
}

} // namespace olp::sim
