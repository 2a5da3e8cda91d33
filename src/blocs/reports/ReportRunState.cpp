/*
 * Runs the current report query and publishes its progress as a state, an error text and a list of
 * query problems. analyze() builds the request from the streams in backend_ and starts a
 * ReportGeneratorHandler; its callbacks later lead to onDone() or onError(), which let go of the
 * job and publish the outcome. handler_ marks the one job whose answers count, so replacing or
 * clearing it silences the older one.
 */
#include "blocs/reports/ReportRunState.h"

#include <algorithm>

#include "blocs/reports/ReportRules.h"
#include "utils/Logger.h"

namespace olp {

ReportRunState::ReportRunState(ReportRunBackend backend) : backend_(std::move(backend)) {}

ReportRunState::~ReportRunState()
{
    if (handler_)
        handler_->stop();
}

ReportGenerateState ReportRunState::currentGenerateState() const { return generateState_.valueOr(ReportGenerateState::idle); }
std::optional<QString> ReportRunState::currentErrorText() const { return errorText_.valueOr(std::nullopt); }

void ReportRunState::analyze()
{
    if (backend_.clearWriteError)
        backend_.clearWriteError();
    errors_.add({});
    generateState_.add(ReportGenerateState::inProgress);
    // A new run replaces the one still polling: its answers are dropped.
    if (handler_) {
        handler_->stop();
        handler_.reset();
    }

    const ReportData data = backend_.data.valueOr(ReportData());
    ReportGenerateData request;
    request.type = data.reportType;
    for (const auto& g : backend_.groups.valueOr({}))
        request.groupBys.push_back(g.toGrpc());
    for (const auto& f : backend_.filters.valueOr({}))
        request.filters.push_back(f.toGrpc());

    std::vector<UIReportView> views;
    for (const auto& v : backend_.view.valueOr({}))
        if (!v.isNotes())
            views.push_back(v);
    // Comes before the empty check, so a query with notes columns alone hands on an empty list and
    // then ends with no_view.
    if (backend_.setView)
        backend_.setView(views);

    // At 23:30 UTC on 14 May, an office two hours ahead gets 15 May as its day below.
    const QDateTime now = backend_.now ? backend_.now() : QDateTime::currentDateTime();
    // Today is the office's calendar day, whatever zone the clock gives its time in.
    const auto span = reportrules::dateSpan(now.toLocalTime().date(), backend_.dateRangeType.valueOr(DateRangeType::last_month),
                                            backend_.dateRange.valueOr(std::nullopt));
    // These follow the user's own filters. A source whose date type is None gets no date filter,
    // yet the span is still passed to setDateRange.
    for (auto& f : reportrules::dateFilters(data.reportDateType(), span))
        request.filters.push_back(std::move(f));
    if (span && backend_.setDateRange)
        backend_.setDateRange(UIDateRange{span->start, span->end});

    if (views.empty()) {
        generateState_.add(ReportGenerateState::grpcError);
        errors_.add({ReportErrors::no_view});
        return;
    }
    for (const auto& v : views)
        request.views.push_back(v.toGrpc());
    request.order = reportrules::orderOf(backend_.order.valueOr({}));
    // onDone() has to use the same default, or the rows asked for and the rows shown would differ
    // when no limit is set.
    request.limit = backend_.limit.valueOr(5);
    if (backend_.presetName.hasValue())
        request.name = backend_.presetName.value();
    if (backend_.presetId.hasValue())
        request.id = backend_.presetId.value();

    // The callbacks reach the state only for the job it still follows.
    auto job = std::make_shared<std::weak_ptr<ReportGeneratorHandler>>();
    // job is filled only once the handler exists, because the handler takes the callbacks at
    // construction. It is weak so that the handler does not keep itself alive through them.
    const auto self = guard_.watch(this);
    ReportGeneratorHandler::Callbacks callbacks;
    // h keeps the handler alive until the callback returns, although onDone() resets handler_
    // midway. The comparison drops answers of a replaced or cancelled run.
    callbacks.onDone = [self, job](const report_generator::Report& report) {
        if (auto h = job->lock(); h && self && h == self->handler_)
            self->onDone(report);
    };
    callbacks.onError = [self, job](const QString& text) {
        if (auto h = job->lock(); h && self && h == self->handler_)
            self->onError(text, false);
    };
    callbacks.onServerError = [self, job](const QString& text) {
        if (auto h = job->lock(); h && self && h == self->handler_)
            self->onError(text, true);
    };
    auto handler = std::make_shared<ReportGeneratorHandler>(std::move(request), backend_.generate, backend_.ticks, std::move(callbacks));
    *job = handler;
    // Set before generate(), since a callback arriving during that call would be dropped if
    // handler_ did not yet hold this job.
    handler_ = handler;
    handler->generate();
}

// Leaves the published state as it is; setReportGenerateState() takes it back to idle.
void ReportRunState::cancelGenerateReport()
{
    if (handler_) {
        handler_->stop();
        handler_.reset();
    }
}

// Goes back to idle without stopping a running job, whose answer still sets the state later.
void ReportRunState::setReportGenerateState()
{
    generateState_.add(ReportGenerateState::idle);
}

void ReportRunState::clearErrors()
{
    errorText_.add(std::nullopt);
    errors_.add({});
}

void ReportRunState::showErrors(const std::vector<ReportErrors>& errors)
{
    errors_.add(errors);
}

void ReportRunState::onDone(const report_generator::Report& report)
{
    generateState_.add(ReportGenerateState::done);
    handler_.reset();
    // Runs even when the rows turn out unreadable below, in which case grpcError replaces the done
    // just published.
    if (backend_.reloadReportTables)
        backend_.reloadReportTables();
    QString why;
    const auto data = backend_.data.valueOr(ReportData());
    const auto rows = reportrules::resultRows(report, backend_.view.valueOr({}), reportrules::fieldModels(data.items), &why);
    if (!rows) {
        generateState_.add(ReportGenerateState::grpcError);
        errorText_.add(why);
        return;
    }
    auto all = std::make_shared<const std::vector<UIReportStruct>>(std::move(*rows));
    // An id of 0 counts as no preset. The rows are saved in full, before the limit cuts them.
    const int id = backend_.presetId.valueOr(0);
    if (id != 0 && backend_.saveResults)
        backend_.saveResults(id, all);
    errorText_.add(std::nullopt);
    if (!backend_.showResult)
        return;
    // The rows within the limit; all of them are shared, not copied, when the limit keeps them all.
    const int limit = backend_.limit.valueOr(5);
    // With a limit of 5, 3 rows are passed on whole and of 8 rows the first 5 are copied. std::max
    // keeps a negative limit from placing the end before the beginning.
    if (limit >= 1 && all->size() <= static_cast<std::size_t>(limit))
        backend_.showResult(all);
    else // the first rows of the limit (a limit below 1 keeps none)
        backend_.showResult(std::make_shared<const std::vector<UIReportStruct>>(all->begin(), all->begin() + std::max(limit, 0)));
}

// With server set the state is grpcError and the text is logged; otherwise it is reportError and
// nothing is logged.
void ReportRunState::onError(const QString& text, bool server)
{
    handler_.reset();
    generateState_.add(server ? ReportGenerateState::grpcError : ReportGenerateState::reportError);
    errorText_.add(text);
    if (server)
        Logger::instance().addToLog(QStringLiteral("Reports error: ") + text);
}

} // namespace olp
