#pragma once

// The result of the reports bloc: the rows the last run (or a saved table) gave, those the
// table shows grouped under the column search and the group titles, and the edits of the
// result table: its edit mode, the cell being edited, notes columns and cell texts.

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "blocs/reports/ReportValues.h"
#include "core/rx/Stream.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/UIReportSnapshot.h"
#include "models/reports/ReportQuery.h"

namespace olp {

struct ReportResultBackend {
    // The column search and the group titles of the layout (the grouped result follows
    // them).
    rx::ValueStream<QString> searchTitle;
    rx::ValueStream<QString> searchTerm;
    rx::ValueStream<QStringList> groupTitles;
    // The query's columns, and a change of them (a notes column added, a saved table's
    // shape).
    rx::ValueStream<std::vector<UIReportView>> view;
    std::function<void(const std::vector<UIReportView>&)> setView;
    // Takes away the text of the last failed write: the user has acted again.
    std::function<void()> clearWriteError;
};

class ReportResultState {
public:
    explicit ReportResultState(ReportResultBackend backend);
    ReportResultState(const ReportResultState&) = delete;
    ReportResultState& operator=(const ReportResultState&) = delete;

    rx::ValueStream<ReportRows> result() const { return result_; }
    rx::ValueStream<GroupedReport> groupedResult() const { return grouped_; }
    rx::ValueStream<std::optional<TablePosition>> tablePosition() const { return tablePosition_; }
    rx::ValueStream<bool> isEditMode() const { return isEditMode_; }

    // Current values (none and off while never set).
    ReportRows currentResult() const;
    bool currentIsEditMode() const;

    // The rows to show (a run's answer, or none for a new or another report).
    void showResult(const ReportRows& rows);
    void changeIsEditMode(bool on);
    // Off, leaving the write error as it is (a new report).
    void resetEditMode();
    void inTablePosition(const std::optional<TablePosition>& position);
    // A notes column after the others, empty in every row.
    void addColumn();
    // Sets the text of the cell at the table position; false when a number was expected
    // and the text is none (nothing changes then).
    bool changeCellData(const QString& text);
    // The rows of a saved table, with as many columns as its rows have cells.
    void showPrevReportData(const UIReportSnapshot& snapshot);

private:
    static constexpr rx::Delivery kLater = rx::Delivery::Deferred;
    ReportResultBackend backend_;
    rx::BehaviorSubject<ReportRows> result_{kLater};
    rx::BehaviorSubject<GroupedReport> grouped_{kLater};
    rx::BehaviorSubject<std::optional<TablePosition>> tablePosition_{kLater};
    rx::BehaviorSubject<bool> isEditMode_{kLater};
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
