/*
 * Holds the preset being edited, its earlier saved tables and the last write error, and runs the
 * save, delete and snapshot calls. Filter and date changes flow into the selected preset, while a
 * save builds its message afresh from the described query and the edited name. Preset id 0 means a
 * report not saved yet: a save stores the id it gets back, deleting the current preset returns it
 * to 0, and snapshots need a non-zero id. Answers touch members only after a life guard shows that
 * the object still exists.
 */
#include "blocs/reports/ReportPresetState.h"

#include <cmath>

#include "core/Json.h"
#include "core/rx/Stream.h"
#include "utils/Logger.h"

namespace olp {

namespace {

Argb snapshotCellColor(const std::optional<Argb>& color)
{
    // A missing colour becomes opaque white, so each snapshot cell has a definite one.
    return color.value_or(0xFFFFFFFFu);
}

} // namespace

ReportPresetState::ReportPresetState(ReportPresetBackend backend) : backend_(std::move(backend))
{
    // The selected preset carries the current filters and date range (a pin made from it
    // stores them).
    subscriptions_ += rx::combineLatest(backend_.filters, backend_.dateRange, backend_.dateRangeType,
                                        [](const std::vector<UIReportFilter>&, const std::optional<UIDateRange>&, DateRangeType) {
                                            // The values are dropped because updateSelectedPreset
                                            // reads the streams itself; combineLatest first fires
                                            // once all three have one.
                                            return rx::Unit{};
                                        })
                          .listen([this](const rx::Unit&) { updateSelectedPreset(); });
}

int ReportPresetState::currentPresetId() const { return presetId_.valueOr(0); }
QString ReportPresetState::currentPresetName() const { return presetName_.valueOr(QString()); }
bool ReportPresetState::currentIsGlobal() const { return isGlobal_.valueOr(false); }
ReportPresetPtr ReportPresetState::currentSelectedPreset() const { return selectedPreset_.valueOr(ReportPresetPtr()); }
std::optional<std::vector<UIReportSnapshot>> ReportPresetState::currentPrevTables() const { return prevTables_.valueOr(std::nullopt); }

void ReportPresetState::changePresetName(const QString& name) { presetName_.add(name); }
void ReportPresetState::changePresetDescription(const QString& description) { presetDescription_.add(description); }
void ReportPresetState::changeIsGlobal(bool global) { isGlobal_.add(global); }

void ReportPresetState::setPreset(int id, bool global, const QString& name, const QString& description)
{
    presetId_.add(id);
    isGlobal_.add(global);
    presetName_.add(name);
    presetDescription_.add(description);
}

void ReportPresetState::setSelectedPreset(const ReportPresetPtr& preset) { selectedPreset_.add(preset); }

void ReportPresetState::clearWriteError()
{
    // Published only when an error is showing, so listeners get no needless empty value.
    if (writeError_.valueOr(std::nullopt))
        writeError_.add(std::nullopt);
}

void ReportPresetState::updateSelectedPreset()
{
    const auto selected = currentSelectedPreset();
    const auto range = backend_.dateRange.valueOr(std::nullopt);
    // Without a selected preset, a range, or a first value of the filters and range type, the
    // selection stays as it was.
    if (!selected || !range || !backend_.filters.hasValue() || !backend_.dateRangeType.hasValue())
        return;
    // The published preset is shared with whoever received it, so the changes go into a clone. The
    // three fields after it are set explicitly from the selected preset.
    auto clone = std::make_shared<ReportPreset>(selected->clone());
    clone->global = selected->global;
    clone->special = selected->special;
    clone->description = selected->description;
    clone->filters = backend_.filters.value();
    clone->dateRange = range;
    clone->dateRangeType = backend_.dateRangeType.value();
    // Must follow the assignments above: the parameters are made from the clone's JSON and would
    // otherwise carry the old filters and dates.
    const Json json = clone->toJson();
    clone->setParameters(json.toObject());
    selectedPreset_.add(clone);
}

reports::FilterPreset ReportPresetState::editedPresetMessage() const
{
    // describeQuery fills the preset first; the id, name and creator set afterwards win over
    // whatever it wrote there.
    ReportPreset preset;
    if (backend_.describeQuery)
        backend_.describeQuery(preset);
    preset.id = currentPresetId();
    preset.name = currentPresetName();
    preset.createdById = backend_.userId ? backend_.userId() : 0;
    return preset.toGrpc(presetDescription_.valueOr(QString()), currentIsGlobal());
}

QByteArray ReportPresetState::editedQuery() const
{
    const auto message = editedPresetMessage();
    // The line breaks keep the parts apart: name "ab" with description "c" differs from name "a"
    // with "bc".
    return QByteArray::fromStdString(message.name() + '\n' + message.description() + '\n' + message.query());
}

rx::Future<bool> ReportPresetState::saveReportQuery()
{
    clearWriteError();
    if (backend_.showErrors)
        backend_.showErrors({});
    const QString name = currentPresetName();
    const auto views = backend_.view.valueOr({});
    if (name.isEmpty() || views.empty()) {
        // Both checks run, so a report lacking name and view shows the two errors together. The
        // backend is not called.
        std::vector<ReportErrors> errs;
        if (name.isEmpty())
            errs.push_back(ReportErrors::no_name);
        if (views.empty())
            errs.push_back(ReportErrors::no_view);
        if (backend_.showErrors)
            backend_.showErrors(errs);
        return rx::Future<bool>::ready(false);
    }
    // Built before the call, so edits made while the save is under way are not part of it.
    const auto message = editedPresetMessage();

    rx::Promise<bool> done;
    const auto self = guard_.watch(this);
    backend_.savePreset(message).then(
        [self, done](const std::optional<std::vector<int>>& ids) {
            if (!self) {
                done.resolve(false);
                return;
            }
            // No list at all means the save failed, whereas an empty list is a save without an id;
            // each has its own message.
            if (!ids) {
                self->writeError_.add(QStringLiteral("The report could not be saved. Please try again."));
                done.resolve(false);
                return;
            }
            // A save answered without an id leaves nothing to find the preset by.
            if (ids->empty()) {
                self->writeError_.add(QStringLiteral("The backend saved the report but gave no id for it."));
                done.resolve(false);
                return;
            }
            // The first id becomes the current one, so the next save names this preset instead of
            // 0. With ids {42}, the shown rows, if there are any, are also remembered under 42.
            self->presetId_.add(ids->front());
            if (const auto rows = self->backend_.result.valueOr(ReportRows()); rows && self->backend_.saveResults)
                self->backend_.saveResults(ids->front(), rows);
            self->writeError_.add(std::nullopt);
            if (self->backend_.reloadPresets)
                self->backend_.reloadPresets();
            done.resolve(true);
        },
        [self, done](const rx::Error& e) {
            consolePrint(QStringLiteral("SaveReportQuery Error ") + rx::errorMessage(e));
            if (self)
                self->writeError_.add(QStringLiteral("The report could not be saved: ") + rx::errorMessage(e));
            done.resolve(false);
        });
    return done.future();
}

rx::Future<bool> ReportPresetState::deleteReportQuery(int presetId)
{
    clearWriteError();
    rx::Promise<bool> done;
    const auto self = guard_.watch(this);
    backend_.deletePreset(presetId).then(
        [self, done, presetId](bool removed) {
            // The future still reports the backend's answer when this object is gone; only the
            // state changes are skipped.
            if (!self) {
                done.resolve(removed);
                return;
            }
            if (removed) {
                self->writeError_.add(std::nullopt);
                // The removed report is gone from the backend: saving again makes a new one.
                if (self->currentPresetId() == presetId) {
                    // Only deleting the current preset resets the state: removing 7 while 9 is
                    // current leaves the id, selection and tables of 9 in place.
                    self->presetId_.add(0);
                    self->selectedPreset_.add(nullptr);
                    self->prevTables_.add(std::nullopt);
                }
                if (self->backend_.reloadPresets)
                    self->backend_.reloadPresets();
            } else {
                self->writeError_.add(QStringLiteral("The report could not be deleted. Please try again."));
            }
            done.resolve(removed);
        },
        [self, done](const rx::Error& e) {
            if (self)
                self->writeError_.add(QStringLiteral("The report could not be deleted: ") + rx::errorMessage(e));
            done.resolve(false);
        });
    return done.future();
}

void ReportPresetState::editReport(const ZizidTableData* table)
{
    UIReportSnapshot snapshot;
    std::vector<UISnapshotData> header;
    if (table) {
        for (const auto& c : table->getColumns())
            header.push_back(UISnapshotData{c.text, 16, snapshotCellColor(c.color)});
    }
    // Added even without a table, so row 0 of a snapshot is always the header, possibly an empty
    // one, and table rows start at 1.
    snapshot.data.push_back(std::move(header));
    if (table) {
        for (const auto& row : table->getRows()) {
            std::vector<UISnapshotData> cells;
            for (const auto& c : row.cells) {
                const auto style = c.getStyle();
                // The fraction is cut, not rounded: 12.75 becomes 12. A cell without a font size
                // gets 14.
                const int size = style && style->fontSize ? static_cast<int>(std::trunc(*style->fontSize)) : 14;
                // Body cells take the colour of their row, unlike header cells, which take that of
                // their column.
                cells.push_back(UISnapshotData{c.text, size, snapshotCellColor(row.color)});
            }
            snapshot.data.push_back(std::move(cells));
        }
    }
    // The earlier tables arrive later through prevTables_; the edited snapshot does not wait for
    // them.
    reloadReportTables();
    editedSnapshot_.add(snapshot);
}

rx::Future<bool> ReportPresetState::saveEditedReport()
{
    clearWriteError();
    const auto snapshot = editedSnapshot_.valueOr(std::nullopt);
    const int id = currentPresetId();
    // Snapshots are stored under a preset id, so an unsaved report returns false here, with no
    // write error set.
    if (!snapshot || id == 0)
        return rx::Future<bool>::ready(false);
    QString description;
    // The result rows travel as a JSON array in the description, next to the CSV of the edited
    // cells; without rows the description stays empty.
    if (const auto rows = backend_.result.valueOr(ReportRows()); rows && !rows->empty()) {
        Json::Array a;
        for (const auto& r : *rows)
            a.push_back(r.toJson());
        description = Json(std::move(a)).dump();
    }
    const QString csv = UIReportSnapshot::uiSnapshotDataToCsv(snapshot->data);
    rx::Promise<bool> done;
    const auto self = guard_.watch(this);
    backend_.saveSnapshot(id, csv, description)
        .then(
            [self, done](const UpsertResponse<NoData>& answer) {
                if (!self) {
                    done.resolve(answer.success);
                    return;
                }
                if (answer.success) {
                    self->writeError_.add(std::nullopt);
                    // Fetches the list again so that it can include the snapshot just saved.
                    self->reloadReportTables();
                } else {
                    self->writeError_.add(QStringLiteral("The edited report could not be saved: ") + answer.error.value_or(QString()));
                }
                done.resolve(answer.success);
            },
            [self, done](const rx::Error& e) {
                if (self)
                    self->writeError_.add(QStringLiteral("The edited report could not be saved: ") + rx::errorMessage(e));
                done.resolve(false);
            });
    return done.future();
}

void ReportPresetState::inPrevTableData()
{
    // An empty optional is not the same as an empty list, which a successful load without
    // snapshots publishes.
    prevTables_.add(std::nullopt);
}

void ReportPresetState::reloadReportTables()
{
    // The id is remembered for the answer: if 4 was asked for and 9 is current when it arrives,
    // the tables of 4 do not replace those of 9.
    const int id = currentPresetId();
    if (id == 0 || !backend_.loadSnapshots)
        return;
    const auto self = guard_.watch(this);
    backend_.loadSnapshots(id).then(
        [self, id](const UpsertResponse<std::vector<reports::ReportSnapshot>>& answer) {
            // An answer for a preset no longer shown is dropped.
            if (!self || !answer.success || self->currentPresetId() != id)
                return;
            // Reached only on success, so a failed load leaves the earlier tables standing. An
            // answer without data counts as no snapshots.
            std::vector<UIReportSnapshot> list;
            for (const auto& s : answer.data.value_or(std::vector<reports::ReportSnapshot>{}))
                list.push_back(UIReportSnapshot::fromGrpc(s));
            self->prevTables_.add(list);
        },
        [](const rx::Error&) {});
}

} // namespace olp
