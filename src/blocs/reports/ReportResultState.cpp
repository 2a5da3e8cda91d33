/*
 * Keeps the result rows as a shared, read-only list and derives the grouped table from them. An
 * edit copies the rows, changes the copy and publishes it, and the grouping then follows by
 * itself. Notes columns and saved tables also change the query's columns through the backend, so
 * that columns and cells keep matching. The edits a user makes here first clear the text of the
 * last failed write.
 */
#include "blocs/reports/ReportResultState.h"

#include "core/Json.h"

namespace olp {

namespace {

// The column for notes cell number n: 4 gives the title "Notes 4" and the key "notes.4".
// addColumn() builds the same key for the cells, and the two must stay alike for the column to
// find them.
UIReportView notesColumnView(int n)
{
    UIReportView v;
    v.fieldName = QStringLiteral("Notes ") + QString::number(n);
    v.grpcName = QStringLiteral("notes.") + QString::number(n);
    v.type = QStringLiteral("temp");
    v.op = Operator{QStringLiteral("None"), 0};
    return v;
}

} // namespace

ReportResultState::ReportResultState(ReportResultBackend backend) : backend_(std::move(backend))
{
    // The grouped result follows the rows, the column search and the group titles (a search
    // typed further thins the groups it had).
    auto grouper = std::make_shared<reportrules::RowGrouper>();
    subscriptions_ += rx::combineLatest(result_, backend_.searchTitle, backend_.searchTerm, backend_.groupTitles,
                                        [grouper](const ReportRows& rows, const QString& title, const QString& term, const QStringList& titles) {
                                            GroupedReport g;
                                            // Null rows become an empty list here, because the
                                            // search below dereferences the pointer.
                                            g.rows = rows ? rows : std::make_shared<const std::vector<UIReportStruct>>();
                                            g.groups = grouper->group(g.rows, reportrules::searchRows(*g.rows, title, term), titles);
                                            return g;
                                        })
                          .listen([this](const GroupedReport& g) { grouped_.add(g); });
}

ReportRows ReportResultState::currentResult() const { return result_.valueOr(ReportRows()); }
bool ReportResultState::currentIsEditMode() const { return isEditMode_.valueOr(false); }

void ReportResultState::showResult(const ReportRows& rows) { result_.add(rows); }

// The error text is cleared on leaving the mode as well as on entering it.
void ReportResultState::changeIsEditMode(bool on)
{
    if (backend_.clearWriteError)
        backend_.clearWriteError();
    isEditMode_.add(on);
}

void ReportResultState::resetEditMode() { isEditMode_.add(false); }

void ReportResultState::inTablePosition(const std::optional<TablePosition>& position) { tablePosition_.add(position); }

// Without rows no column is added, though the write error is cleared by then.
void ReportResultState::addColumn()
{
    if (backend_.clearWriteError)
        backend_.clearWriteError();
    const auto rows = currentResult();
    if (!rows || rows->empty())
        return;
    // The number comes from the cells of the first row: three cells give "notes.4" in each row and
    // in the column list.
    const int n = static_cast<int>(rows->front().fields.size()) + 1;
    // Others may hold the published rows, so the new cells go into a copy.
    auto changed = std::make_shared<std::vector<UIReportStruct>>(*rows);
    for (auto& row : *changed)
        row.fields.insert(QStringLiteral("notes.") + QString::number(n), Value{QString(), QStringLiteral("value"), std::nullopt});
    auto views = backend_.view.valueOr({});
    views.push_back(notesColumnView(n));
    if (backend_.setView)
        backend_.setView(views);
    result_.add(changed);
}

// With no position or no result there is nothing to edit, which counts as success. A row outside
// the result, or a column the row lacks, gives false, as does text that isn't a number in a
// numeric cell.
bool ReportResultState::changeCellData(const QString& text)
{
    const auto position = tablePosition_.valueOr(std::nullopt);
    const auto rows = currentResult();
    if (!position || !rows)
        return true;
    // The position counts rows of the full result, not of the grouped or searched view.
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
    // Looked up again, since the first pointer leads into the old rows; the copy has the same
    // keys, so the cell is there.
    Value* target = (*changed)[static_cast<std::size_t>(position->resultRow)].fields.find(position->column);
    target->value = text;
    // The other forms held beside the text belong to the old value and would contradict the new
    // one.
    target->seconds.reset();
    target->raw.reset();
    target->digits.reset();
    result_.add(changed);
    return true;
}

// The snapshot's description holds the rows as a JSON array of objects. Anything else, even a
// single entry that isn't an object, leaves both the result and the columns untouched.
void ReportResultState::showPrevReportData(const UIReportSnapshot& snapshot)
{
    if (backend_.clearWriteError)
        backend_.clearWriteError();
    if (!backend_.view.hasValue())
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
    // The first row decides the column count. With five columns, rows of three cells keep the
    // first three, and rows of seven add "Notes 6" and "Notes 7". An empty table leaves the
    // columns alone and shows no rows.
    const int k = rows.empty() ? 0 : static_cast<int>(rows.front().fields.size());
    auto views = backend_.view.valueOr({});
    if (k > 0 && k < static_cast<int>(views.size())) {
        views.resize(static_cast<std::size_t>(k));
        if (backend_.setView)
            backend_.setView(views);
    } else if (k > static_cast<int>(views.size())) {
        while (static_cast<int>(views.size()) < k)
            views.push_back(notesColumnView(static_cast<int>(views.size()) + 1));
        if (backend_.setView)
            backend_.setView(views);
    }
    result_.add(std::make_shared<const std::vector<UIReportStruct>>(std::move(rows)));
}

} // namespace olp
