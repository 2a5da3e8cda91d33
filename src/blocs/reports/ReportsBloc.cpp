/*
 * Builds the helpers behind the report designer, joins them, and spreads a preset or a fresh
 * report over them. Construction connects the helpers, fills in the defaults and then sets a range
 * of the last 30 days. What one helper needs of another is handed over here as a stream to read or
 * a callback to call. Applying a preset first settles the data source from the loaded report
 * models, then pushes the preset's values into the query, layout, result and preset helpers. A new
 * report keeps the current source if the models include it, and otherwise returns to the defaults
 * before it is cleared.
 */
#include "blocs/reports/ReportsBloc.h"

#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

// Each lambda looks up its client when it is called, not when the backend is built. Only the tick
// source is created at once.
ReportsBackend ReportsBackend::ridozudo()
{
    ReportsBackend b;
    b.presets = []() -> rx::Stream<SharedList<reports::FilterPreset>> { return Ridozudo::instance().grpcPresets(); };
    b.reportModels = []() -> rx::Stream<std::optional<SharedList<reports::ReportModel>>> { return Ridozudo::instance().grpcReportModels(); };
    b.generate = [](const std::optional<ReportGenerateData>& data, const std::optional<QString>& jobId) {
        return Ridozudo::instance().generateReportAsync(data, jobId);
    };
    b.savePreset = [](const reports::FilterPreset& p) { return Ridozudo::instance().saveReportPreset(p); };
    b.deletePreset = [](int id) { return Ridozudo::instance().deleteReportPreset(id); };
    // The returned result is dropped, so the caller learns neither when the reload ends nor
    // whether it failed.
    b.reloadPresets = []() { (void)Ridozudo::instance().loadReportPresets(); };
    b.saveSnapshot = [](int id, const QString& data, const std::optional<QString>& description) {
        return Ridozudo::instance().upsertReportTable(id, data, description);
    };
    b.loadSnapshots = [](int id) { return Ridozudo::instance().getReportSnapshot(id); };
    b.userId = []() { return VevazizArar::instance().user().userId.value_or(0); };
    b.now = []() { return Platform::instance().clock().now(); };
    b.ticks = ReportTicks::timer();
    return b;
}

ReportsBloc::ReportsBloc(ReportsBackend backend, QObject* parent) : QObject(parent), backend_(std::move(backend))
{
    // The helpers must exist before the defaults are set, because those write to the query, run,
    // layout and result helpers.
    connectHelpers();
    initializeDefaultValues();
    const QDateTime now = backend_.now ? backend_.now() : QDateTime::currentDateTime();
    // Comes after the defaults, which set the range to nothing. 2592000 seconds are 30 days of
    // 86400 seconds, so a start on 31 March reaches back to 1 March.
    query_->setDateRange(UIDateRange{now.addSecs(-2592000), now});
}

// Members go in reverse order of declaration, so each helper is destroyed before those whose
// streams it was given.
ReportsBloc::~ReportsBloc() = default;

// The order of the blocks matters: a stream is taken from a helper right here, so that helper must
// already be made. Callbacks read the member pointer only when they run and may therefore name a
// helper made further down.
void ReportsBloc::connectHelpers()
{
    catalog_ = std::make_unique<ReportCatalogState>(ReportCatalogBackend{backend_.presets, backend_.reportModels});
    query_ = std::make_unique<ReportQueryState>(ReportQueryBackend{backend_.now, catalog_->reportModels()});
    layout_ = std::make_unique<ReportLayoutState>();

    ReportResultBackend result;
    result.searchTitle = layout_->columnSearchTitle();
    result.searchTerm = layout_->columnSearchTerm();
    result.groupTitles = layout_->columnGroupTitles();
    result.view = query_->view();
    result.setView = [this](const std::vector<UIReportView>& views) { query_->setView(views); };
    // preset_ is still null at this point, so the result helper must not call this from its
    // constructor.
    result.clearWriteError = [this]() { preset_->clearWriteError(); };
    results_ = std::make_unique<ReportResultState>(std::move(result));

    ReportPresetBackend preset;
    preset.savePreset = backend_.savePreset;
    preset.deletePreset = backend_.deletePreset;
    preset.reloadPresets = backend_.reloadPresets;
    preset.saveSnapshot = backend_.saveSnapshot;
    preset.loadSnapshots = backend_.loadSnapshots;
    preset.userId = backend_.userId;
    preset.view = query_->view();
    preset.filters = query_->filters();
    preset.dateRange = query_->dateRange();
    preset.dateRangeType = query_->dateRangeType();
    // Both helpers write their part into the same preset object, which the caller passes by
    // reference.
    preset.describeQuery = [this](ReportPreset& p) {
        query_->describe(p);
        layout_->describe(p);
    };
    preset.result = results_->result();
    preset.saveResults = [this](int id, const ReportRows& rows) { catalog_->saveResults(id, rows); };
    // The run helper is made after this one because it reads the preset's name and id streams. The
    // way back to it therefore has to be a callback.
    preset.showErrors = [this](const std::vector<ReportErrors>& errors) { run_->showErrors(errors); };
    preset_ = std::make_unique<ReportPresetState>(std::move(preset));

    // The run reads the query through streams and changes other helpers through callbacks, so a
    // new side effect of a run is wired here and not inside the helper.
    ReportRunBackend run;
    run.generate = backend_.generate;
    run.ticks = backend_.ticks;
    run.now = backend_.now;
    run.data = query_->data();
    run.filters = query_->filters();
    run.groups = query_->groups();
    run.view = query_->view();
    run.order = query_->order();
    run.limit = query_->limit();
    run.dateRangeType = query_->dateRangeType();
    run.dateRange = query_->dateRange();
    run.presetName = preset_->presetName();
    run.presetId = preset_->presetId();
    run.clearWriteError = [this]() { preset_->clearWriteError(); };
    run.setView = [this](const std::vector<UIReportView>& views) { query_->setView(views); };
    run.setDateRange = [this](const UIDateRange& range) { query_->setDateRange(range); };
    run.reloadReportTables = [this]() { preset_->reloadReportTables(); };
    run.saveResults = [this](int id, const ReportRows& rows) { catalog_->saveResults(id, rows); };
    run.showResult = [this](const ReportRows& rows) { results_->showResult(rows); };
    run_ = std::make_unique<ReportRunState>(std::move(run));

    exports_ = std::make_unique<ReportExportState>(
        ReportExportBackend{preset_->presetName(), query_->data(), query_->dateRangeType(), query_->dateRange()});
}

// The defaults of the designer: the transactions source with an empty query.
void ReportsBloc::initializeDefaultValues()
{
    // The arguments are the report type, the name and the date type, as in selectReportPreset.
    // createNewPreset later reads the type back to look it up among the models.
    query_->setReportData(ReportData(QStringLiteral("Transactions"), QStringLiteral("Transactions"), QStringLiteral("range")));
    query_->setFilters({});
    query_->setGroups({});
    query_->setView({});
    query_->setOrder({});
    run_->showErrors({});
    layout_->setColumnGroupTitles({});
    results_->resetEditMode();
    query_->setRepresentation(QStringLiteral("Table"));
    // The constructor puts its 30-day range in place after this; createNewPreset adds no range of
    // its own.
    query_->setDateRange(std::nullopt);
    query_->changeDateRangeType(DateRangeType::last_month);
}

// A new, unsaved preset of the source shown.
void ReportsBloc::initializeClearPreset()
{
    // Id 0 with empty texts stands for a preset not yet saved. The data source and the date range
    // are left as they are.
    preset_->setPreset(0, false, QString(), QString());
    results_->showResult(std::make_shared<const std::vector<UIReportStruct>>());
    query_->setRepresentation(QStringLiteral("Table"));
    query_->setFilters({});
    query_->setView({});
    query_->setGroups({});
    query_->setOrder({});
    layout_->clear();
    query_->changeLimit(5);
}

void ReportsBloc::selectReportPreset(const ReportPreset& preset, const std::optional<UIDateRange>& dateRange,
                                     const std::optional<DateRangeType>& dateRangeType,
                                     const std::optional<std::vector<UIReportFilter>>& filters)
{
    // A stream without a value yet reads as nullopt, the same as a list that is not there. The
    // local copy keeps the list alive while model points into it.
    const auto raw = catalog_->reportModels().valueOr(std::nullopt);
    const reports::ReportModel* model = nullptr;
    if (raw && *raw)
        for (const auto& m : **raw)
            if (QString::fromStdString(m->report_type()).toLower() == preset.reportType.toLower()) {
                // The first match wins and case is ignored, so a preset of type "SALES" finds a
                // model of type "sales".
                model = m.get();
                break;
            }
    // True when the caller gave no range kind of its own, as a pin does.
    const bool useDefault = !dateRangeType.has_value();
    if (model) {
        std::vector<reports::TableModel> tables(model->tables().begin(), model->tables().end());
        query_->setReportData(ReportData(QString::fromStdString(model->report_type()), QString::fromStdString(model->name()),
                                         QString::fromStdString(model->date_type()), std::move(tables), useDefault));
    } else {
        // Without a matching model the source is described by the preset's own fields and has no
        // tables.
        query_->setReportData(ReportData(preset.reportType, preset.name, preset.dateType, std::vector<reports::TableModel>{}, useDefault));
    }
    applyPreset(preset, filters, dateRangeType, dateRange);
    // Runs after applyPreset, which has by then put the new preset's id in place.
    preset_->reloadReportTables();
}

// Each optional argument overrides the preset's own value, and an absent one leaves the preset in
// charge. The data source is not touched here, so selectReportPreset sets it first.
void ReportsBloc::applyPreset(const ReportPreset& preset, const std::optional<std::vector<UIReportFilter>>& filters,
                              const std::optional<DateRangeType>& dateRangeType, const std::optional<UIDateRange>& dateRange)
{
    preset_->setPreset(preset.id, preset.global, preset.name, preset.description);
    query_->setRepresentation(preset.representation);
    // An empty list rather than a null pointer, so the rows of the previous preset vanish and
    // readers still get a list.
    results_->showResult(std::make_shared<const std::vector<UIReportStruct>>());
    query_->setView(preset.views);
    layout_->changeColumnSearchTitle(QString());
    layout_->changeColumnSearchTerm(QString());
    layout_->setColumnGroupTitles(preset.subgroupFieldName);
    // A given but empty list counts as given: it removes the preset's filters instead of falling
    // back to them.
    query_->setFilters(filters ? *filters : preset.filters);
    query_->setGroups(preset.groups);
    query_->setOrder(preset.order.value_or(std::vector<UIReportOrder>{}));
    // A preset that names no range kind counts as a fixed range. The range follows the kind, so
    // the explicit range is the last one written; it may be nothing if neither the caller nor the
    // preset has one.
    query_->changeDateRangeType(dateRangeType ? *dateRangeType : preset.dateRangeType.value_or(DateRangeType::fixedRange));
    query_->setDateRange(dateRange ? dateRange : preset.dateRange);
    layout_->setColumnTotals(preset.subtotalFieldName, preset.subaverageFieldName);
    layout_->setNotesColumn(preset.notesColumn);
    query_->changeLimit(preset.limit);
    preset_->inPrevTableData();
    // Published last, when the helpers already hold the preset's values. It is a copy, so later
    // changes to the caller's object do not reach it.
    preset_->setSelectedPreset(std::make_shared<const ReportPreset>(preset));
}

// Drops the selected preset, makes sure the source is one the models know, then clears the query,
// layout and result.
void ReportsBloc::createNewPreset()
{
    preset_->setSelectedPreset(nullptr);
    const auto raw = catalog_->reportModels().valueOr(std::nullopt);
    const QString type = query_->currentData().reportType;
    // Stays false while the models are not loaded, so a new report then starts from the default
    // source.
    bool known = false;
    if (raw && *raw)
        for (const auto& m : **raw)
            known = known || QString::fromStdString(m->report_type()) == type;
    if (!known) {
        consolePrint(QStringLiteral("ReportsBloc: Reset to default preset"));
        initializeDefaultValues();
    }
    // Runs in both cases, since the defaults alone set neither the preset's id and name nor the
    // row limit.
    initializeClearPreset();
    preset_->inPrevTableData();
}

} // namespace olp
