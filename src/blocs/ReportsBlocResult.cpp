// The reports bloc's runs and results: starting and following a job, the result rows,
// notes columns, cell edits, snapshots and the exports.

#include <algorithm>
#include <cmath>

#include "blocs/ReportsBloc.h"
#include "documents/ReportPdf.h"
#include "documents/TableExports.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// A subject that has never been given a value can't be read, so hasValue() is asked first; the
// fallback is taken by value and moved out only when it is needed.
template <class T>
T currentOr(const rx::BehaviorSubject<T>& subject, T fallback)
{
    return subject.hasValue() ? subject.value() : std::move(fallback);
}

// n counts from 1 and goes into both names: 3 gives the heading "Notes 3" and the field name
// "notes.3". The field name must equal the key addColumn() puts into the rows, or the column would
// find no cells.
UIReportView notesView(int n)
{
    UIReportView v;
    v.fieldName = QStringLiteral("Notes ") + QString::number(n);
    v.grpcName = QStringLiteral("notes.") + QString::number(n);
    v.type = QStringLiteral("temp");
    v.op = Operator{QStringLiteral("None"), 0};
    return v;
}

// A missing colour becomes white at full opacity, so the snapshot cells built here carry a
// definite colour.
Argb cellColor(const std::optional<Argb>& color)
{
    return color.value_or(0xFFFFFFFFu);
}

} // namespace

// Stops the followed job, builds the request from the current subjects and starts a new handler,
// whose callbacks end in onDone() or onError(). When no column is left to ask for, it ends in the
// grpcError state without starting a job.
void ReportsBloc::analyze()
{
    clearWriteError();
    errors_.add({});
    generateState_.add(ReportGenerateState::inProgress);
    // A new run replaces the one still polling: its answers are dropped.
    if (handler_) {
        handler_->stop();
        handler_.reset();
    }

    const ReportData data = currentData();
    ReportGenerateData request;
    request.type = data.reportType;
    for (const auto& g : currentOr(groups_, {}))
        request.groupBys.push_back(g.toGrpc());
    for (const auto& f : currentFilters())
        request.filters.push_back(f.toGrpc());

    // Notes columns are made on this side and are not requested. The shortened list is published
    // as well, because onDone() reads currentView() to turn the report into rows and has to see
    // the columns that were asked for: A, B and "Notes 3" become A and B.
    std::vector<UIReportView> views;
    for (const auto& v : currentView())
        if (!v.isNotes())
            views.push_back(v);
    view_.add(views);

    // The clock can be supplied by the backend; when it isn't, the system time is used.
    const QDateTime now = backend_.now ? backend_.now() : QDateTime::currentDateTime();
    // Today is the office's calendar day, whatever zone the clock gives its time in.
    const auto span = reportrules::dateSpan(now.toLocalTime().date(), currentDateRangeType(), currentDateRange());
    for (auto& f : reportrules::dateFilters(data.reportDateType(), span))
        request.filters.push_back(std::move(f));
    // Publishes the dates the range type resolved to, so later readers of the range, such as the
    // PDF request, get the days of this run. Without a span the earlier range stays.
    if (span)
        dateRange_.add(UIDateRange{span->start, span->end});

    // The previous job is already stopped and handler_ is empty by now, so returning here leaves
    // nothing running.
    if (views.empty()) {
        generateState_.add(ReportGenerateState::grpcError);
        errors_.add({ReportErrors::no_view});
        return;
    }
    for (const auto& v : views)
        request.views.push_back(v.toGrpc());
    request.order = reportrules::orderOf(currentOr(order_, {}));
    // The limit goes out with the request and is applied once more to the rows in onDone().
    request.limit = getLimit();
    if (presetName_.hasValue())
        request.name = presetName_.value();
    if (presetId_.hasValue())
        request.id = presetId_.value();

    // The callbacks reach the bloc only for the job it still follows.
    auto self = std::make_shared<std::weak_ptr<ReportGeneratorHandler>>();
    // The callbacks must exist before the handler that takes them, so they share a box that is
    // filled once the handler is built. It holds the handler weakly: a strong pointer would let
    // the handler own callbacks that own the handler, and it would never be freed.
    std::weak_ptr<bool> alive = alive_;
    ReportGeneratorHandler::Callbacks callbacks;
    // The locked pointer h keeps the handler alive through the call, although onDone() lets go of
    // handler_. The comparison with handler_ drops answers from a job that was cancelled or
    // replaced, and alive is tested before any member is read.
    callbacks.onDone = [this, alive, self](const report_generator::Report& report) {
        if (auto h = self->lock(); h && !alive.expired() && h == handler_)
            onDone(h, report);
    };
    callbacks.onError = [this, alive, self](const QString& text) {
        if (auto h = self->lock(); h && !alive.expired() && h == handler_)
            onError(h, text, false);
    };
    callbacks.onServerError = [this, alive, self](const QString& text) {
        if (auto h = self->lock(); h && !alive.expired() && h == handler_)
            onError(h, text, true);
    };
    auto handler = std::make_shared<ReportGeneratorHandler>(std::move(request), backend_.generate, backend_.ticks, std::move(callbacks));
    *self = handler;
    // Both the box and handler_ have to be set before generate(), since a callback that came
    // during that call would otherwise be taken for one of an old job and dropped.
    handler_ = handler;
    handler->generate();
}

// Ends the job and forgets it, so late callbacks no longer match handler_. The published state
// isn't touched; setReportGenerateState() is what puts it back to idle.
void ReportsBloc::cancelGenerateReport()
{
    if (handler_) {
        handler_->stop();
        handler_.reset();
    }
}

void ReportsBloc::setReportGenerateState()
{
    generateState_.add(ReportGenerateState::idle);
}

// Releases the job, then turns the report into rows, saves them for the preset and publishes those
// within the limit. If the rows can't be built, the state goes from done to grpcError and the
// earlier result stays in place.
void ReportsBloc::onDone(const std::shared_ptr<ReportGeneratorHandler>& handler, const report_generator::Report& report)
{
    (void)handler;
    generateState_.add(ReportGenerateState::done);
    handler_.reset();
    reloadReportTables();
    QString why;
    const auto rows = reportrules::resultRows(report, currentView(), reportrules::fieldModels(currentData().items), &why);
    if (!rows) {
        generateState_.add(ReportGenerateState::grpcError);
        errorText_.add(why);
        return;
    }
    auto all = std::make_shared<const std::vector<UIReportStruct>>(std::move(*rows));
    // An id of 0 means there is no preset to save under. The complete rows are saved, before the
    // limit shortens what is shown.
    const int id = currentPresetId();
    if (id != 0)
        saveResults(id, all);
    errorText_.add(std::nullopt);
    // The rows within the limit; all of them are shared, not copied, when the limit keeps them all.
    const int limit = getLimit();
    // With a limit of 5, 3 rows are passed on as they are, while of 8 rows the first 5 are copied.
    // A limit of 0 or -1 ends the range at begin() and gives an empty list.
    if (limit >= 1 && all->size() <= static_cast<std::size_t>(limit))
        result_.add(all);
    else // the first rows of the limit (a limit below 1 keeps none)
        result_.add(std::make_shared<const std::vector<UIReportStruct>>(all->begin(), all->begin() + std::max(limit, 0)));
}

// A server failure becomes grpcError and is logged; any other becomes reportError and is not. The
// last result is left as it was.
void ReportsBloc::onError(const std::shared_ptr<ReportGeneratorHandler>& handler, const QString& text, bool server)
{
    (void)handler;
    handler_.reset();
    generateState_.add(server ? ReportGenerateState::grpcError : ReportGenerateState::reportError);
    errorText_.add(text);
    if (server)
        Logger::instance().addToLog(QStringLiteral("Reports error: ") + text);
}

// Adds an empty notes cell to each row and a matching column to the view. Without rows there is
// nothing to number the column by, so nothing happens.
void ReportsBloc::addColumn()
{
    clearWriteError();
    const auto rows = currentResult();
    if (!rows || rows->empty())
        return;
    // The number comes from the first row: with 4 fields the new key is "notes.5". This relies on
    // the rows having the same fields.
    const int n = static_cast<int>(rows->front().fields.size()) + 1;
    // The published rows are shared with whoever received them, so the change is made on a copy
    // and published as a new list.
    auto changed = std::make_shared<std::vector<UIReportStruct>>(*rows);
    for (auto& row : *changed)
        row.fields.insert(QStringLiteral("notes.") + QString::number(n), Value{QString(), QStringLiteral("value"), std::nullopt});
    auto views = currentView();
    views.push_back(notesView(n));
    // The column is published before the rows, so whoever reacts to the new rows already finds the
    // view that names the added field.
    view_.add(views);
    result_.add(changed);
}

// Returns false when the edit is refused: the row is out of range, the column is unknown, or the
// text is no number in a numeric column. With no cell selected or no result there is nothing to
// refuse, and it returns true.
bool ReportsBloc::changeCellData(const QString& text)
{
    const auto position = currentOr(tablePosition_, std::optional<TablePosition>());
    const auto rows = currentResult();
    if (!position || !rows)
        return true;
    if (position->resultRow < 0 || position->resultRow >= static_cast<int>(rows->size()))
        return false;
    const Value* cell = (*rows)[static_cast<std::size_t>(position->resultRow)].fields.find(position->column);
    if (!cell)
        return false;
    if (reportrules::isNumericType(cell->type) && !reportrules::isNumberText(text))
        return false;
    // Only that cell changes; every row of the result stays (also those the search or the
    // grouping hides).
    auto changed = std::make_shared<std::vector<UIReportStruct>>(*rows);
    // Looked up again because cell points into the old rows. The copy has the same fields, so the
    // lookup that succeeded there succeeds here too.
    Value* target = (*changed)[static_cast<std::size_t>(position->resultRow)].fields.find(position->column);
    target->value = text;
    // These extra forms were set for the old value and would contradict the new text if they
    // stayed.
    target->seconds.reset();
    target->raw.reset();
    target->digits.reset();
    result_.add(changed);
    return true;
}

// Builds a snapshot whose first row is the header, followed by the table's rows. A null table
// still gives one empty header row.
void ReportsBloc::editReport(const ZizidTableData* table)
{
    UIReportSnapshot snapshot;
    std::vector<UISnapshotData> header;
    if (table) {
        for (const auto& c : table->getColumns())
            header.push_back(UISnapshotData{c.text, 16, cellColor(c.color)});
    }
    snapshot.data.push_back(std::move(header));
    if (table) {
        for (const auto& row : table->getRows()) {
            std::vector<UISnapshotData> cells;
            for (const auto& c : row.cells) {
                const auto style = c.getStyle();
                // The size is cut, not rounded: 12.9 becomes 12. A cell without a font size gets
                // 14.
                const int size = style && style->fontSize ? static_cast<int>(std::trunc(*style->fontSize)) : 14;
                cells.push_back(UISnapshotData{c.text, size, cellColor(row.color)});
            }
            snapshot.data.push_back(std::move(cells));
        }
    }
    reloadReportTables();
    editedSnapshot_.add(snapshot);
}

// Stores the snapshot as CSV together with the current rows as JSON, which showPrevReportData()
// reads back from the description. Resolves to false at once when there is no snapshot or no
// preset id.
rx::Future<bool> ReportsBloc::saveEditedReport()
{
    clearWriteError();
    const auto snapshot = currentOr(editedSnapshot_, std::optional<UIReportSnapshot>());
    const int id = currentPresetId();
    if (!snapshot || id == 0)
        return rx::Future<bool>::ready(false);
    QString description;
    if (const auto rows = currentResult(); rows && !rows->empty()) {
        Json::Array a;
        for (const auto& r : *rows)
            a.push_back(r.toJson());
        description = Json(std::move(a)).dump();
    }
    const QString csv = UIReportSnapshot::uiSnapshotDataToCsv(snapshot->data);
    rx::Promise<bool> done;
    std::weak_ptr<bool> alive = alive_;
    backend_.saveSnapshot(id, csv, description)
        .then(
            [this, alive, done](const UpsertResponse<NoData>& answer) {
                // The caller's future is resolved even when the bloc is gone; only the members are
                // left alone then.
                if (alive.expired()) {
                    done.resolve(answer.success);
                    return;
                }
                if (answer.success) {
                    writeError_.add(std::nullopt);
                    reloadReportTables();
                } else {
                    writeError_.add(QStringLiteral("The edited report could not be saved: ") + answer.error.value_or(QString()));
                }
                done.resolve(answer.success);
            },
            [this, alive, done](const rx::Error& e) {
                if (!alive.expired())
                    writeError_.add(QStringLiteral("The edited report could not be saved: ") + rx::errorMessage(e));
                done.resolve(false);
            });
    return done.future();
}

// Publishes "no list", which differs from the empty list reloadReportTables() publishes for a
// preset without snapshots.
void ReportsBloc::inPrevTableData()
{
    prevTables_.add(std::nullopt);
}

// Does nothing without a preset id or a loader. After a failed load the list published last stays.
void ReportsBloc::reloadReportTables()
{
    const int id = currentPresetId();
    if (id == 0 || !backend_.loadSnapshots)
        return;
    std::weak_ptr<bool> alive = alive_;
    backend_.loadSnapshots(id).then(
        [this, alive, id](const UpsertResponse<std::vector<reports::ReportSnapshot>>& answer) {
            // An answer for a preset no longer shown is dropped.
            if (alive.expired() || !answer.success || currentPresetId() != id)
                return;
            std::vector<UIReportSnapshot> list;
            for (const auto& s : answer.data.value_or(std::vector<reports::ReportSnapshot>{}))
                list.push_back(UIReportSnapshot::fromGrpc(s));
            prevTables_.add(list);
        },
        [](const rx::Error&) {});
}

// Reads all rows before publishing anything, so a description that isn't a JSON array of objects
// leaves both the view and the result unchanged.
void ReportsBloc::showPrevReportData(const UIReportSnapshot& snapshot)
{
    clearWriteError();
    if (!view_.hasValue())
        return;
    auto json = Json::parse(snapshot.description);
    if (!json || !json->isArray())
        return;
    std::vector<UIReportStruct> rows;
    for (const auto& r : json->toArray()) {
        if (!r.isObject())
            return;
        rows.push_back(UIReportStruct::fromJson(r));
    }
    // The view is fitted to the field count of the first row. With 6 columns and 4 fields the last
    // two columns go; with 4 columns and 6 fields "Notes 5" and "Notes 6" are added, numbered as
    // addColumn() would have done. No rows leave the view as it is.
    const int k = rows.empty() ? 0 : static_cast<int>(rows.front().fields.size());
    auto views = currentView();
    if (k > 0 && k < static_cast<int>(views.size())) {
        views.resize(static_cast<std::size_t>(k));
        view_.add(views);
    } else if (k > static_cast<int>(views.size())) {
        while (static_cast<int>(views.size()) < k)
            views.push_back(notesView(static_cast<int>(views.size()) + 1));
        view_.add(views);
    }
    result_.add(std::make_shared<const std::vector<UIReportStruct>>(std::move(rows)));
}

QString ReportsBloc::exportTitle() const
{
    const QString name = currentPresetName();
    return name.isEmpty() ? QStringLiteral("report") : name;
}

rx::Future<rx::Unit> ReportsBloc::saveReportToCsv(const ZizidTableData& table, const QString& decimalSeparator)
{
    return DatatableToCsvConverter().convertDatatableToCsv(table, exportTitle(), decimalSeparator);
}

std::shared_ptr<DatatableToXlsConverter> ReportsBloc::saveReportToXls(const ZizidTableData& table, const QString& decimalSeparator)
{
    // The heading is the preset name in capitals, without the "report" fallback that exportTitle()
    // applies to the title. The caller gets the converter itself, not what the conversion returns.
    auto converter = std::make_shared<DatatableToXlsConverter>();
    (void)converter->convertDatatableToXls(table, currentPresetName().toUpper(), exportTitle(), decimalSeparator);
    return converter;
}

// The progress flag goes up before either export starts and comes down when the export calls
// finished, unless the bloc is gone by then.
void ReportsBloc::createReportToPDF(const ZizidTableData& table, const QString& orientation, bool onePagePerGroup)
{
    isPdfInProgress_.add(true);
    ReportPdfRequest request;
    request.dateType = currentData().reportDateType();
    request.rangeTypeText = ReportPreset::dateRangeTypeToString(currentDateRangeType());
    request.range = currentDateRange();
    request.orientation = orientation;
    std::weak_ptr<bool> alive = alive_;
    auto finished = [this, alive]() {
        if (!alive.expired())
            isPdfInProgress_.add(false);
    };
    if (onePagePerGroup)
        (void)createReportsPdfOnMultiplePages(table, exportTitle(), request, finished);
    else
        (void)createReportsPdf(table, exportTitle(), request, finished);
}

} // namespace olp
