#pragma once

// The preset the reports bloc edits and what the backend keeps under its id: its name,
// description and reach, the preset a pin is made of, the saving and deleting of its
// query, and the tables saved from its result (the edited table and the list of them).
// A write that fails leaves its text until the user acts again.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "blocs/reports/ReportValues.h"
#include "clients/UpsertResponse.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/ReportTypes.h"
#include "models/UIDateRange.h"
#include "models/UIReportSnapshot.h"
#include "models/ZizidTableData.h"
#include "reports.pb.h"

namespace olp {

struct ReportPresetBackend {
    std::function<rx::Future<std::optional<std::vector<int>>>(const reports::FilterPreset&)> savePreset;
    std::function<rx::Future<bool>(int presetId)> deletePreset;
    std::function<void()> reloadPresets;
    std::function<rx::Future<UpsertResponse<NoData>>(int presetId, const QString& data, const std::optional<QString>& description)>
        saveSnapshot;
    std::function<rx::Future<UpsertResponse<std::vector<reports::ReportSnapshot>>>(int presetId)> loadSnapshots;
    // The signed-in user's id (0 when none).
    std::function<int()> userId;
    // The query being edited: its columns (a save needs one) and what the selected preset
    // carries along (the filters, the date range and its kind).
    rx::ValueStream<std::vector<UIReportView>> view;
    rx::ValueStream<std::vector<UIReportFilter>> filters;
    rx::ValueStream<std::optional<UIDateRange>> dateRange;
    rx::ValueStream<DateRangeType> dateRangeType;
    // Writes the query and the table layout into a preset, as a save sends them.
    std::function<void(ReportPreset&)> describeQuery;
    // The result rows: remembered with the saved preset, saved with an edited table.
    rx::ValueStream<ReportRows> result;
    std::function<void(int presetId, const ReportRows&)> saveResults;
    // The problems that keep the query from being saved.
    std::function<void(const std::vector<ReportErrors>&)> showErrors;
};

class ReportPresetState {
public:
    explicit ReportPresetState(ReportPresetBackend backend);
    ReportPresetState(const ReportPresetState&) = delete;
    ReportPresetState& operator=(const ReportPresetState&) = delete;

    rx::ValueStream<QString> presetName() const { return presetName_; }
    rx::ValueStream<int> presetId() const { return presetId_; }
    rx::ValueStream<ReportPresetPtr> selectedPreset() const { return selectedPreset_; }
    // The text of the last write that failed (save, delete, snapshot); none after a success
    // and once the user acts again (a run, an edit, notes, another write).
    rx::ValueStream<std::optional<QString>> writeErrorText() const { return writeError_; }
    rx::ValueStream<std::optional<std::vector<UIReportSnapshot>>> outPrevTableData() const { return prevTables_; }

    // Current values (defaults while never set).
    int currentPresetId() const;
    QString currentPresetName() const;
    bool currentIsGlobal() const;
    ReportPresetPtr currentSelectedPreset() const;
    std::optional<std::vector<UIReportSnapshot>> currentPrevTables() const;
    // The query as a save would send it (name, description and query): two equal values
    // are the same query.
    QByteArray editedQuery() const;

    void changePresetName(const QString& name);
    void changePresetDescription(const QString& description);
    void changeIsGlobal(bool global);
    // The preset's id, reach, name and description at once (a preset applied, a new one).
    void setPreset(int id, bool global, const QString& name, const QString& description);
    void setSelectedPreset(const ReportPresetPtr& preset);
    // True when the backend saved the preset and gave its id.
    rx::Future<bool> saveReportQuery();
    // True when the backend removed it; the removed current preset leaves the designer on
    // a new report.
    rx::Future<bool> deleteReportQuery(int presetId);
    // Takes away the text of the last failed write: the user has acted again since.
    void clearWriteError();

    // A snapshot of the shown table as the edited one.
    void editReport(const ZizidTableData* table);
    rx::Future<bool> saveEditedReport();
    // Forgets the saved tables shown (none until they are loaded again).
    void inPrevTableData();
    // Loads the saved tables of the current preset (none for a new one).
    void reloadReportTables();

private:
    reports::FilterPreset editedPresetMessage() const;
    void updateSelectedPreset();

    static constexpr rx::Delivery kLater = rx::Delivery::Deferred;
    ReportPresetBackend backend_;
    rx::BehaviorSubject<int> presetId_{kLater};
    rx::BehaviorSubject<bool> isGlobal_{kLater};
    rx::BehaviorSubject<QString> presetName_{kLater};
    rx::BehaviorSubject<QString> presetDescription_{kLater};
    rx::BehaviorSubject<ReportPresetPtr> selectedPreset_{kLater};
    rx::BehaviorSubject<std::optional<QString>> writeError_{kLater};
    rx::BehaviorSubject<std::optional<UIReportSnapshot>> editedSnapshot_{kLater};
    rx::BehaviorSubject<std::optional<std::vector<UIReportSnapshot>>> prevTables_{kLater};
    rx::SubscriptionBag subscriptions_;
    LifeGuard guard_;
};

} // namespace olp
