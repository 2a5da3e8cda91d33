#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include "blocs/reports/ReportGeneratorHandler.h"
#include "blocs/reports/ReportRules.h"
#include "clients/Caches.h"
#include "clients/UpsertResponse.h"
#include "core/Json.h"
#include "core/rx/Stream.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/ModelTags.h"
#include "models/UIDateRange.h"
#include "models/UIReportSnapshot.h"
#include "models/ZizidTableData.h"
#include "models/reports/ReportPreset.h"
#include "models/reports/ReportQuery.h"

namespace olp {

class DatatableToXlsConverter;

// What the reports bloc needs of the backend client. ridozudo() is the application's own;
// tests give their own functions.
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

using ReportRows = std::shared_ptr<const std::vector<UIReportStruct>>;
using ReportPresetPtr = std::shared_ptr<const ReportPreset>;
using ReportPresetList = std::vector<std::shared_ptr<ReportPreset>>;

// The grouped result the table shows: the rows, those the column search keeps, and their
// groups (leaves hold indexes into rows).
struct GroupedReport {
    ReportRows rows;
    reportrules::GroupedResult groups;
};

// The state of the report designer and of the result page: the presets and report models
// of the backend, the query being edited, the running job, the result and its table
// settings. Pages read the streams and call the actions; the subjects stay inside.
// A subject that was never given a value has none (hasValue); "set to nothing" is an
// empty optional or pointer. Listeners get values after the action that set them.
class ReportsBloc : public QObject {
    Q_OBJECT
public:
    explicit ReportsBloc(ReportsBackend backend = ReportsBackend::ridozudo(), QObject* parent = nullptr);
    ~ReportsBloc() override;

    // --- Streams
    // The presets of the backend, in its order; a preset whose query cannot be read is
    // left out (and logged by name).
    rx::Stream<ReportPresetList> presets() const { return presets_; }
    // The presets again whenever the remembered results change.
    rx::Stream<ReportPresetList> presetsWithResults() const;
    rx::Stream<std::vector<UIReportModel>> uiReportModels() const { return models_; }
    rx::Stream<ReportData> data() const { return data_; }
    rx::Stream<std::vector<UIReportFilter>> filters() const { return filters_; }
    // The filters offered as parameters of the report.
    rx::Stream<std::vector<UIReportFilter>> parameters() const;
    rx::Stream<std::vector<UIReportGroup>> groups() const { return groups_; }
    rx::Stream<std::vector<UIReportView>> view() const { return view_; }
    rx::Stream<std::vector<UIReportOrder>> order() const { return order_; }
    rx::Stream<std::vector<ReportErrors>> errors() const { return errors_; }
    rx::Stream<ReportGenerateState> reportGenerateState() const { return generateState_; }
    rx::Stream<ReportRows> result() const { return result_; }
    rx::Stream<GroupedReport> groupedResult() const { return grouped_; }
    rx::Stream<std::optional<QString>> reportErrorText() const { return errorText_; }
    // The text of the last write that failed (save, delete, snapshot); none after a success
    // and once the user acts again (a run, an edit, notes, another write).
    rx::Stream<std::optional<QString>> writeErrorText() const { return writeError_; }
    rx::Stream<QString> representation() const { return representation_; }
    rx::Stream<QString> presetName() const { return presetName_; }
    rx::Stream<int> presetId() const { return presetId_; }
    rx::Stream<std::optional<UIDateRange>> dateRange() const { return dateRange_; }
    rx::Stream<DateRangeType> dateRangeType() const { return dateRangeType_; }
    rx::Stream<ReportPresetPtr> selectedPreset() const { return selectedPreset_; }
    rx::Stream<QString> columnSearchTitle() const { return searchTitle_; }
    rx::Stream<QString> columnSearchTerm() const { return searchTerm_; }
    rx::Stream<QStringList> columnGroupTitles() const { return groupTitles_; }
    rx::Stream<QString> columnSubtotalTitle() const { return subtotalTitle_; }
    rx::Stream<QString> columnSubaverageTitle() const { return subaverageTitle_; }
    rx::Stream<bool> notesColumn() const { return notesColumn_; }
    rx::Stream<bool> isEditMode() const { return isEditMode_; }
    rx::Stream<bool> isPDFInProgress() const { return isPdfInProgress_; }
    rx::Stream<std::optional<std::vector<UIReportSnapshot>>> outPrevTableData() const { return prevTables_; }
    rx::Stream<std::optional<TablePosition>> tablePosition() const { return tablePosition_; }
    // The account's tag categories by record kind, from the settings.
    rx::ValueStream<modeltags::TagsByModel> modelTags() const { return modelTags_; }

    // Current values (defaults while never set).
    int getLimit() const;
    int currentPresetId() const;
    QString currentPresetName() const;
    bool currentIsGlobal() const;
    ReportData currentData() const;
    std::vector<UIReportView> currentView() const;
    std::vector<UIReportFilter> currentFilters() const;
    ReportRows currentResult() const;
    ReportGenerateState currentGenerateState() const;
    std::optional<QString> currentErrorText() const;
    bool currentIsEditMode() const;
    DateRangeType currentDateRangeType() const;
    std::optional<UIDateRange> currentDateRange() const;
    QStringList currentGroupTitles() const;
    QString currentSubtotalTitle() const;
    QString currentSubaverageTitle() const;
    ReportPresetPtr currentSelectedPreset() const;
    std::optional<std::vector<UIReportSnapshot>> currentPrevTables() const;
    // The running job, if any (tests).
    const std::shared_ptr<ReportGeneratorHandler>& generatorHandler() const { return handler_; }

    // --- Designer actions
    void changeIsEditMode(bool on);
    void setReportData(const ReportData& data);
    // The data source of the loaded report model of that type, with its tables.
    void selectReportModel(const QString& reportType);
    void changeLimit(int limit);
    void changeDateRange(const QDateTime& start, const std::optional<QDateTime>& end);
    void changeDateRangeType(DateRangeType type);
    void changePresetName(const QString& name);
    void changePresetDescription(const QString& description);
    void changeIsGlobal(bool global);
    void addViewItem(const UIReportView& item);
    void removeViewItem(int index);
    void renameViewItem(int index, const QString& title);
    void setViewItemGrandTotal(int index, bool on);
    void moveViewItem(int from, int to);
    void addReportFilter(const UIReportFilter& filter);
    void removeReportFilter(int index);
    // The new filter at the old one's place; appended when the index is past the end.
    void replaceReportFilter(int index, const UIReportFilter& filter);
    void moveReportFilter(int from, int to);
    void addGroupByItem(const UIReportGroup& group);
    void removeGroupByItem(int index);
    void moveGroupByItem(int from, int to);
    void addOrder(const UIReportOrder& order);
    void removeOrder(int index);
    void moveOrder(int from, int to);
    void addColumnGroupTitle(const QString& title);
    void removeColumnGroupTitle(const QString& title);
    void moveColumnGroupTitle(int from, int to);
    void changeColumnSubtotalTitle(const QString& title);
    void changeColumnSubaverageTitle(const QString& title);
    void setNotesColumn(bool on);
    void changeColumnSearchTitle(const QString& title);
    void changeColumnSearchTerm(const QString& term);
    void clearErrors();
    // Takes away the text of the last failed write: the user has acted again since.
    void clearWriteError();
    void inTablePosition(const std::optional<TablePosition>& position);
    // The account's tag categories by record kind (the registry pipes them in).
    void setModelTags(const modeltags::TagsByModel& tags);

    // Applies a preset; a pin passes its own range, range kind and filters.
    void selectReportPreset(const ReportPreset& preset, const std::optional<UIDateRange>& dateRange = std::nullopt,
                            const std::optional<DateRangeType>& dateRangeType = std::nullopt,
                            const std::optional<std::vector<UIReportFilter>>& filters = std::nullopt);
    void createNewPreset();
    // True when the backend saved the preset and gave its id.
    rx::Future<bool> saveReportQuery();
    // The query as a save would send it (name, description and query): two equal values
    // are the same query.
    QByteArray editedQuery() const;
    // True when the backend removed it; the removed current preset leaves the designer on
    // a new report.
    rx::Future<bool> deleteReportQuery(int presetId);

    // --- Generation
    void analyze();
    void cancelGenerateReport();
    void setReportGenerateState();

    // --- Result
    void addColumn();
    // Sets the text of the cell at the table position; false when a number was expected
    // and the text is none (nothing changes then).
    bool changeCellData(const QString& text);
    // A snapshot of the shown table as the edited one.
    void editReport(const ZizidTableData* table);
    rx::Future<bool> saveEditedReport();
    void inPrevTableData();
    void showPrevReportData(const UIReportSnapshot& snapshot);
    void reloadReportTables();

    // --- Exports (file name and title from the preset's name, "report" without one)
    rx::Future<rx::Unit> saveReportToCsv(const ZizidTableData& table, const QString& decimalSeparator);
    std::shared_ptr<DatatableToXlsConverter> saveReportToXls(const ZizidTableData& table, const QString& decimalSeparator);
    void createReportToPDF(const ZizidTableData& table, const QString& orientation, bool onePagePerGroup);

private:
    reports::FilterPreset editedPresetMessage() const;
    void applyPreset(const ReportPreset& preset, const std::optional<std::vector<UIReportFilter>>& filters,
                     const std::optional<DateRangeType>& dateRangeType, const std::optional<UIDateRange>& dateRange);
    void initializeDefaultValues();
    void initializeClearPreset();
    void handleDefaultData(const ReportData& data);
    void updateSelectedPreset();
    void onDone(const std::shared_ptr<ReportGeneratorHandler>& handler, const report_generator::Report& report);
    void onError(const std::shared_ptr<ReportGeneratorHandler>& handler, const QString& text, bool server);
    void saveResults(int presetId, const ReportRows& rows);
    QString exportTitle() const;

    ReportsBackend backend_;
    static constexpr rx::Delivery kLater = rx::Delivery::Deferred;
    rx::BehaviorSubject<SharedList<reports::FilterPreset>> rawPresets_{kLater};
    rx::BehaviorSubject<ReportPresetList> presets_{kLater};
    rx::BehaviorSubject<ReportPresetPtr> selectedPreset_{kLater};
    rx::BehaviorSubject<std::optional<SharedList<reports::ReportModel>>> rawModels_{kLater};
    rx::BehaviorSubject<std::vector<UIReportModel>> models_{kLater};
    rx::BehaviorSubject<ReportData> data_{kLater};
    rx::BehaviorSubject<std::vector<UIReportFilter>> filters_{kLater};
    rx::BehaviorSubject<std::vector<UIReportGroup>> groups_{kLater};
    rx::BehaviorSubject<std::vector<UIReportView>> view_{kLater};
    rx::BehaviorSubject<std::vector<UIReportOrder>> order_{kLater};
    rx::BehaviorSubject<std::vector<ReportErrors>> errors_{kLater};
    rx::BehaviorSubject<ReportGenerateState> generateState_{kLater};
    rx::BehaviorSubject<ReportRows> result_{kLater};
    rx::BehaviorSubject<GroupedReport> grouped_{kLater};
    rx::BehaviorSubject<std::optional<QString>> errorText_{kLater};
    rx::BehaviorSubject<std::optional<QString>> writeError_{kLater};
    rx::BehaviorSubject<QString> representation_{kLater};
    rx::BehaviorSubject<int> presetId_{kLater};
    rx::BehaviorSubject<bool> isGlobal_{kLater};
    rx::BehaviorSubject<int> limit_{kLater};
    rx::BehaviorSubject<QString> presetName_{kLater};
    rx::BehaviorSubject<QString> presetDescription_{kLater};
    rx::BehaviorSubject<std::shared_ptr<const std::map<int, ReportRows>>> savedResults_{kLater};
    rx::BehaviorSubject<std::optional<UIDateRange>> dateRange_{kLater};
    rx::BehaviorSubject<DateRangeType> dateRangeType_{kLater};
    rx::BehaviorSubject<QString> searchTitle_{kLater};
    rx::BehaviorSubject<QString> searchTerm_{kLater};
    rx::BehaviorSubject<QStringList> groupTitles_{kLater};
    rx::BehaviorSubject<QString> subtotalTitle_{kLater};
    rx::BehaviorSubject<QString> subaverageTitle_{kLater};
    rx::BehaviorSubject<bool> notesColumn_{kLater};
    rx::BehaviorSubject<bool> isPdfInProgress_{kLater};
    rx::BehaviorSubject<std::optional<UIReportSnapshot>> editedSnapshot_{kLater};
    rx::BehaviorSubject<std::optional<std::vector<UIReportSnapshot>>> prevTables_{kLater};
    rx::BehaviorSubject<std::optional<TablePosition>> tablePosition_{kLater};
    rx::BehaviorSubject<bool> isEditMode_{kLater};
    rx::BehaviorSubject<modeltags::TagsByModel> modelTags_{kLater};
    std::shared_ptr<ReportGeneratorHandler> handler_;
    rx::SubscriptionBag subscriptions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace olp
