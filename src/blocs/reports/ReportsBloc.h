#pragma once

// The reports bloc: the state of the report designer and of the result page, held by the
// helpers it owns and wires, each in blocs/reports/: what the account offers to report on
// (ReportCatalogState), the query being edited (ReportQueryState), the layout of the result
// table (ReportLayoutState), the result and its edits (ReportResultState), a run of the
// query (ReportRunState), the preset and the tables saved under it (ReportPresetState), and
// the exports (ReportExportState).
//
// Pages read the helpers' streams and call their actions; the subjects stay inside. A
// subject that was never given a value has none (hasValue); "set to nothing" is an empty
// optional or pointer. Listeners get values after the action that set them. Selecting a
// preset or starting a new report sets every helper, so those two stay on the bloc.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QObject>
#include <QString>

#include "blocs/reports/ReportCatalogState.h"
#include "blocs/reports/ReportExportState.h"
#include "blocs/reports/ReportGeneratorHandler.h"
#include "blocs/reports/ReportLayoutState.h"
#include "blocs/reports/ReportPresetState.h"
#include "blocs/reports/ReportQueryState.h"
#include "blocs/reports/ReportResultState.h"
#include "blocs/reports/ReportRules.h"
#include "blocs/reports/ReportRunState.h"
#include "blocs/reports/ReportValues.h"
#include "clients/Caches.h"
#include "clients/UpsertResponse.h"
#include "models/ModelTags.h"
#include "models/UIDateRange.h"
#include "models/UIReportSnapshot.h"
#include "models/ZizidTableData.h"
#include "models/reports/ReportPreset.h"
#include "models/reports/ReportQuery.h"

namespace olp {

// What the reports bloc needs of the backend client. ridozudo() is the application's own;
// tests give their own functions. The bloc hands each helper its part.
struct ReportsBackend {
    std::function<rx::Stream<SharedList<reports::FilterPreset>>()> presets;
    std::function<rx::Stream<std::optional<SharedList<reports::ReportModel>>>()> reportModels;
    ReportGeneratorHandler::Call generate;
    std::function<rx::Future<std::optional<std::vector<int>>>(const reports::FilterPreset&)> savePreset;
    std::function<rx::Future<bool>(int presetId)> deletePreset;
    std::function<void()> reloadPresets;
    std::function<rx::Future<UpsertResponse<NoData>>(int presetId, const QString& data, const std::optional<QString>& description)>
        saveSnapshot;
    std::function<rx::Future<UpsertResponse<std::vector<reports::ReportSnapshot>>>(int presetId)> loadSnapshots;
    // The signed-in user's id (0 when none).
    std::function<int()> userId;
    // The local now.
    std::function<QDateTime()> now;
    ReportTicks ticks;

    static ReportsBackend ridozudo();
};

class ReportsBloc : public QObject {
    Q_OBJECT
public:
    explicit ReportsBloc(ReportsBackend backend = ReportsBackend::ridozudo(), QObject* parent = nullptr);
    ~ReportsBloc() override;

    ReportCatalogState& catalog() { return *catalog_; }
    const ReportCatalogState& catalog() const { return *catalog_; }
    ReportQueryState& query() { return *query_; }
    const ReportQueryState& query() const { return *query_; }
    ReportLayoutState& layout() { return *layout_; }
    const ReportLayoutState& layout() const { return *layout_; }
    ReportResultState& results() { return *results_; }
    const ReportResultState& results() const { return *results_; }
    ReportPresetState& preset() { return *preset_; }
    const ReportPresetState& preset() const { return *preset_; }
    ReportRunState& run() { return *run_; }
    const ReportRunState& run() const { return *run_; }
    ReportExportState& exports() { return *exports_; }
    const ReportExportState& exports() const { return *exports_; }

    // Applies a preset; a pin passes its own range, range kind and filters.
    void selectReportPreset(const ReportPreset& preset, const std::optional<UIDateRange>& dateRange = std::nullopt,
                            const std::optional<DateRangeType>& dateRangeType = std::nullopt,
                            const std::optional<std::vector<UIReportFilter>>& filters = std::nullopt);
    // A new report: of the data source shown when the backend knows it, else of the default
    // one.
    void createNewPreset();

private:
    void connectHelpers();
    void applyPreset(const ReportPreset& preset, const std::optional<std::vector<UIReportFilter>>& filters,
                     const std::optional<DateRangeType>& dateRangeType, const std::optional<UIDateRange>& dateRange);
    void initializeDefaultValues();
    void initializeClearPreset();

    ReportsBackend backend_;
    // Made in this order: each takes the streams of those before it.
    std::unique_ptr<ReportCatalogState> catalog_;
    std::unique_ptr<ReportQueryState> query_;
    std::unique_ptr<ReportLayoutState> layout_;
    std::unique_ptr<ReportResultState> results_;
    std::unique_ptr<ReportPresetState> preset_;
    std::unique_ptr<ReportRunState> run_;
    std::unique_ptr<ReportExportState> exports_;
};

} // namespace olp
