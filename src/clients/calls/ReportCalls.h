#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "clients/calls/CallFamily.h"
#include "report_generator.pb.h"

namespace olp {

// The parameters of one report generation, as the reports bloc makes them.
struct ReportGenerateData {
    QString type;
    std::vector<report_generator::Select> views;
    std::vector<report_generator::Filter> filters;
    std::vector<report_generator::GroupBy> groupBys;
    std::optional<report_generator::Order> order;
    int limit = 5;
    std::optional<QString> name;
    std::optional<int> id;
};

// Report models, presets, snapshots and report generation. None of these calls touches
// the upload flag.
class ReportCalls {
public:
    rx::Future<rx::Unit> loadReportPresets();
    // The report models; after a failure the cache gets the absent value and the error
    // goes to the error stream.
    rx::Future<rx::Unit> loadReportModels();
    // Saves the one preset; the saved presets' ids, none after a failure. The preset cache
    // is left to the caller's reload.
    rx::Future<std::optional<std::vector<int>>> saveReportPreset(const reports::FilterPreset& preset);
    // Removes the one preset; false after a failure.
    rx::Future<bool> deleteReportPreset(int presetId);
    // Saves an edited result table (CSV text in data) of the preset. Every failure shows
    // only in the result, as the text of whatever failed.
    rx::Future<UpsertResponse<NoData>> upsertReportTable(int presetId, const QString& data,
                                                         const std::optional<QString>& description);
    // The saved tables of the preset; every failure shows only in the result.
    rx::Future<UpsertResponse<std::vector<reports::ReportSnapshot>>> getReportSnapshot(int presetId);
    // Starts a report job (with the data) or asks for the state of one (with its job id;
    // the data wins when both are given). Nothing is logged or caught: every failure reaches
    // the caller.
    rx::Future<report_generator::GenerateResponse> generateReportAsync(const std::optional<ReportGenerateData>& reportGenerateData,
                                                                       const std::optional<QString>& uuid = std::nullopt);

    static reports::ListPresetsRequest presetsRequest();
    // The request of generateReportAsync.
    static report_generator::GenerateRequest generateRequest(const std::optional<ReportGenerateData>& reportGenerateData,
                                                             const std::optional<QString>& uuid);
};

} // namespace olp
