#pragma once

// A run of the report the designer holds, in the reports bloc: the request made of the
// query, the job that is started and polled until it is done (ReportGeneratorHandler), its
// state and error text, and the problems that keep a query from running or being saved.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "blocs/reports/ReportGeneratorHandler.h"
#include "blocs/reports/ReportValues.h"
#include "core/LifeGuard.h"
#include "core/rx/Subject.h"
#include "models/ReportTypes.h"
#include "models/UIDateRange.h"
#include "models/reports/ReportQuery.h"

namespace olp {

struct ReportRunBackend {
    ReportGeneratorHandler::Call generate;
    ReportTicks ticks;
    // The local now.
    std::function<QDateTime()> now;
    // The query it runs.
    rx::ValueStream<ReportData> data;
    rx::ValueStream<std::vector<UIReportFilter>> filters;
    rx::ValueStream<std::vector<UIReportGroup>> groups;
    rx::ValueStream<std::vector<UIReportView>> view;
    rx::ValueStream<std::vector<UIReportOrder>> order;
    rx::ValueStream<int> limit;
    rx::ValueStream<DateRangeType> dateRangeType;
    rx::ValueStream<std::optional<UIDateRange>> dateRange;
    // The preset it runs as (its name and id go with the request when set).
    rx::ValueStream<QString> presetName;
    rx::ValueStream<int> presetId;
    // What a run tells the others: the user has acted again (the last write error goes),
    // the columns without the notes columns, the span the run covers, the saved tables to
    // load again, the rows of a saved preset to remember, and the rows to show.
    std::function<void()> clearWriteError;
    std::function<void(const std::vector<UIReportView>&)> setView;
    std::function<void(const UIDateRange&)> setDateRange;
    std::function<void()> reloadReportTables;
    std::function<void(int presetId, const ReportRows&)> saveResults;
    std::function<void(const ReportRows&)> showResult;
};

class ReportRunState {
public:
    explicit ReportRunState(ReportRunBackend backend);
    ~ReportRunState();
    ReportRunState(const ReportRunState&) = delete;
    ReportRunState& operator=(const ReportRunState&) = delete;

    rx::ValueStream<ReportGenerateState> reportGenerateState() const { return generateState_; }
    rx::ValueStream<std::optional<QString>> reportErrorText() const { return errorText_; }
    rx::ValueStream<std::vector<ReportErrors>> errors() const { return errors_; }

    // Current values (idle and none while never set).
    ReportGenerateState currentGenerateState() const;
    std::optional<QString> currentErrorText() const;
    // The running job, if any (tests).
    const std::shared_ptr<ReportGeneratorHandler>& generatorHandler() const { return handler_; }

    // Starts a run of the query; a run still polling is dropped. A query without a column
    // runs nothing: its state is an error and its problem "no view".
    void analyze();
    void cancelGenerateReport();
    void setReportGenerateState();
    void clearErrors();
    // The problems of a query (a save that cannot be sent shows its own).
    void showErrors(const std::vector<ReportErrors>& errors);

private:
    void onDone(const report_generator::Report& report);
    void onError(const QString& text, bool server);

    static constexpr rx::Delivery kLater = rx::Delivery::Deferred;
    ReportRunBackend backend_;
    rx::BehaviorSubject<ReportGenerateState> generateState_{kLater};
    rx::BehaviorSubject<std::optional<QString>> errorText_{kLater};
    rx::BehaviorSubject<std::vector<ReportErrors>> errors_{kLater};
    std::shared_ptr<ReportGeneratorHandler> handler_;
    LifeGuard guard_;
};

} // namespace olp
