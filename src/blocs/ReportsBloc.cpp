/*
 * Keeps the state of the report designer in subjects, which the actions read, change as a copy and
 * publish again. Backend presets and models enter through raw subjects and are converted for the
 * pages, while rows, column search and group titles are combined into the grouped result. Choosing
 * a preset spreads its fields over the subjects, and saving gathers them into one message, so a
 * new preset field has to be handled in both directions. Saves and deletes answer through futures,
 * and their callbacks check alive_ before they touch the bloc.
 */
#include "blocs/ReportsBloc.h"

#include <algorithm>

#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

// The fallback is used only when the subject never got a value. A stored zero, empty string or
// null pointer comes back as it is: a limit never set reads as 5 in getLimit, but one set to 0
// reads as 0.
template <class T>
T valueOr(const rx::BehaviorSubject<T>& subject, T fallback)
{
    return subject.hasValue() ? subject.value() : std::move(fallback);
}

// The target is the item's index in the finished list. Moving 0 to 2 in [A, B, C, D] first leaves
// [B, C, D], and the insert at 2 then gives [B, C, A, D].
template <class T>
void moveItem(std::vector<T>& list, int from, int to)
{
    const int n = static_cast<int>(list.size());
    // The check on the target also covers the insert after the erase: the highest allowed value, n
    // - 1, is then exactly the end of the shortened list.
    if (from < 0 || from >= n || to < 0 || to >= n || from == to)
        return;
    T item = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(item));
}

template <class T>
void removeAt(std::vector<T>& list, int index)
{
    if (index >= 0 && index < static_cast<int>(list.size()))
        list.erase(list.begin() + index);
}

// A null list gives an empty one, so readers of presets_ cannot tell "nothing loaded" from "no
// presets".
ReportPresetList presetsOf(const SharedList<reports::FilterPreset>& raw)
{
    ReportPresetList out;
    if (!raw)
        return out;
    out.reserve(raw->size());
    for (const auto& message : *raw) {
        QString why;
        auto preset = ReportPreset::fromGrpc(*message, &why);
        if (!preset) {
            Logger::instance().addToLog(QStringLiteral("Report preset \"%1\" left out: %2").arg(QString::fromStdString(message->name()), why));
            continue;
        }
        out.push_back(std::make_shared<ReportPreset>(std::move(*preset)));
    }
    return out;
}

} // namespace

// The functions look up their client when they are called, not when the struct is made.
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
    // The backend's caches.
    if (backend_.presets) {
        // The listener holds a handle to the subject and not the bloc itself. An error from the
        // backend's stream is ignored, which leaves the last list in place.
        auto raw = rawPresets_;
        subscriptions_ += backend_.presets().listen([raw](const SharedList<reports::FilterPreset>& list) { raw.add(list); },
                                                    [](const rx::Error&) {});
    }
    if (backend_.reportModels) {
        auto raw = rawModels_;
        subscriptions_ += backend_.reportModels().listen([raw](const std::optional<SharedList<reports::ReportModel>>& list) { raw.add(list); },
                                                         [](const rx::Error&) {});
    }
    subscriptions_ += rawPresets_.listen([this](const SharedList<reports::FilterPreset>& raw) { presets_.add(presetsOf(raw)); });
    // An absent list and a null one both end as an empty models_. The messages themselves stay in
    // rawModels_, where the select actions look up a model and its tables.
    subscriptions_ += rawModels_.listen([this](const std::optional<SharedList<reports::ReportModel>>& raw) {
        std::vector<UIReportModel> models;
        if (raw && *raw)
            for (const auto& m : **raw)
                models.push_back(UIReportModel::fromGrpc(*m));
        models_.add(models);
    });

    // The grouped result follows the rows, the column search and the group titles (a search
    // typed further thins the groups it had).
    auto grouper = std::make_shared<reportrules::RowGrouper>();
    // The constructor gives no value to result_, searchTitle_ or searchTerm_, so grouped_ has none
    // until they are set, for instance by applying a preset or starting a new one.
    subscriptions_ += rx::combineLatest(result_, searchTitle_, searchTerm_, groupTitles_,
                                        [grouper](const ReportRows& rows, const QString& title, const QString& term, const QStringList& titles) {
                                            GroupedReport g;
                                            // Null rows are replaced before the next line
                                            // dereferences them, and listeners can count on g.rows
                                            // not being null.
                                            g.rows = rows ? rows : std::make_shared<const std::vector<UIReportStruct>>();
                                            g.groups = grouper->group(g.rows, reportrules::searchRows(*g.rows, title, term), titles);
                                            return g;
                                        })
                          .listen([this](const GroupedReport& g) { grouped_.add(g); });
    subscriptions_ += data_.listen([this](const ReportData& d) { handleDefaultData(d); });
    // The selected preset carries the current filters and date range (a pin made from it
    // stores them).
    subscriptions_ += rx::combineLatest(filters_, dateRange_, dateRangeType_,
                                        [](const std::vector<UIReportFilter>&, const std::optional<UIDateRange>&, DateRangeType) {
                                            // The values are dropped because updateSelectedPreset
                                            // reads the subjects itself. selectedPreset_ must not
                                            // become a source here: that method publishes it and
                                            // would set itself off again.
                                            return rx::Unit{};
                                        })
                          .listen([this](const rx::Unit&) { updateSelectedPreset(); });

    initializeDefaultValues();
    const QDateTime now = backend_.now ? backend_.now() : QDateTime::currentDateTime();
    // Has to follow initializeDefaultValues, which sets the range to none. The start lies 2592000
    // seconds back, which is 30 times 86400, so the range covers thirty days up to now.
    dateRange_.add(UIDateRange{now.addSecs(-2592000), now});
    // presetsWithResults combines this map with the presets and would stay silent until the first
    // saved result without a start value.
    savedResults_.add(std::make_shared<const std::map<int, ReportRows>>());
}

// Members are destroyed in reverse order of declaration, so alive_ goes first, then the
// subscriptions, and the subjects they feed after them. The save and delete callbacks hold alive_
// weakly and see it expire. Keep that order when adding members.
ReportsBloc::~ReportsBloc()
{
    *alive_ = false;
    if (handler_)
        handler_->stop();
}

// --- Streams and current values

rx::Stream<ReportPresetList> ReportsBloc::presetsWithResults() const
{
    // The map only serves as a trigger: when it changes, the same list is sent again.
    return rx::combineLatest(presets_, savedResults_,
                             [](const ReportPresetList& list, const std::shared_ptr<const std::map<int, ReportRows>>&) { return list; });
}

// Positions in this list are not positions in filters_. If only the second filter is a parameter,
// it is at 0 here but at 1 for replaceReportFilter and the other filter actions.
rx::Stream<std::vector<UIReportFilter>> ReportsBloc::parameters() const
{
    return filters_.map([](const std::vector<UIReportFilter>& list) {
        std::vector<UIReportFilter> out;
        std::copy_if(list.begin(), list.end(), std::back_inserter(out), [](const UIReportFilter& f) { return f.asParameter; });
        return out;
    });
}

// The fallback equals the limit set by initializeClearPreset; the constructor itself gives limit_
// no value.
int ReportsBloc::getLimit() const { return valueOr(limit_, 5); }
int ReportsBloc::currentPresetId() const { return valueOr(presetId_, 0); }
QString ReportsBloc::currentPresetName() const { return valueOr(presetName_, QString()); }
bool ReportsBloc::currentIsGlobal() const { return valueOr(isGlobal_, false); }
ReportData ReportsBloc::currentData() const { return valueOr(data_, ReportData()); }
std::vector<UIReportView> ReportsBloc::currentView() const { return valueOr(view_, {}); }
std::vector<UIReportFilter> ReportsBloc::currentFilters() const { return valueOr(filters_, {}); }
ReportRows ReportsBloc::currentResult() const { return valueOr(result_, ReportRows()); }
ReportGenerateState ReportsBloc::currentGenerateState() const { return valueOr(generateState_, ReportGenerateState::idle); }
std::optional<QString> ReportsBloc::currentErrorText() const { return valueOr(errorText_, std::optional<QString>()); }
bool ReportsBloc::currentIsEditMode() const { return valueOr(isEditMode_, false); }
DateRangeType ReportsBloc::currentDateRangeType() const { return valueOr(dateRangeType_, DateRangeType::last_month); }
std::optional<UIDateRange> ReportsBloc::currentDateRange() const { return valueOr(dateRange_, std::optional<UIDateRange>()); }
QStringList ReportsBloc::currentGroupTitles() const { return valueOr(groupTitles_, QStringList()); }
QString ReportsBloc::currentSubtotalTitle() const { return valueOr(subtotalTitle_, QString()); }
QString ReportsBloc::currentSubaverageTitle() const { return valueOr(subaverageTitle_, QString()); }
ReportPresetPtr ReportsBloc::currentSelectedPreset() const { return valueOr(selectedPreset_, ReportPresetPtr()); }
std::optional<std::vector<UIReportSnapshot>> ReportsBloc::currentPrevTables() const
{
    return valueOr(prevTables_, std::optional<std::vector<UIReportSnapshot>>());
}

// --- Designer actions

void ReportsBloc::changeIsEditMode(bool on)
{
    clearWriteError();
    isEditMode_.add(on);
}
void ReportsBloc::setReportData(const ReportData& data) { data_.add(data); }
// The type must match exactly, including case, unlike the lookup in selectReportPreset. Without a
// match, or before the models are loaded, the data source stays as it was.
void ReportsBloc::selectReportModel(const QString& reportType)
{
    const auto raw = valueOr(rawModels_, std::optional<SharedList<reports::ReportModel>>());
    if (!raw || !*raw)
        return;
    for (const auto& m : **raw) {
        if (QString::fromStdString(m->report_type()) != reportType)
            continue;
        // The tables are copied out of the message, so the report data does not depend on how long
        // the loaded list lives.
        std::vector<reports::TableModel> tables(m->tables().begin(), m->tables().end());
        data_.add(ReportData(reportType, QString::fromStdString(m->name()), QString::fromStdString(m->date_type()), std::move(tables)));
        return;
    }
}

void ReportsBloc::changeLimit(int limit) { limit_.add(limit); }
void ReportsBloc::changeDateRange(const QDateTime& start, const std::optional<QDateTime>& end) { dateRange_.add(UIDateRange{start, end}); }
void ReportsBloc::changeDateRangeType(DateRangeType type) { dateRangeType_.add(type); }
void ReportsBloc::changePresetName(const QString& name) { presetName_.add(name); }
void ReportsBloc::changePresetDescription(const QString& description) { presetDescription_.add(description); }
void ReportsBloc::changeIsGlobal(bool global) { isGlobal_.add(global); }

void ReportsBloc::addViewItem(const UIReportView& item)
{
    auto list = currentView();
    list.push_back(item);
    view_.add(list);
}

// An index outside the list removes nothing, but the unchanged list is still published. The other
// index-based actions behave alike.
void ReportsBloc::removeViewItem(int index)
{
    auto list = currentView();
    removeAt(list, index);
    view_.add(list);
}

void ReportsBloc::renameViewItem(int index, const QString& title)
{
    auto list = currentView();
    if (index >= 0 && index < static_cast<int>(list.size()))
        list[static_cast<std::size_t>(index)].fieldName = title;
    view_.add(list);
}

void ReportsBloc::setViewItemGrandTotal(int index, bool on)
{
    auto list = currentView();
    if (index >= 0 && index < static_cast<int>(list.size()))
        list[static_cast<std::size_t>(index)].grandTotal = on;
    view_.add(list);
}

void ReportsBloc::setModelTags(const modeltags::TagsByModel& tags)
{
    modelTags_.add(tags);
}

void ReportsBloc::moveViewItem(int from, int to)
{
    auto list = currentView();
    moveItem(list, from, to);
    view_.add(list);
}

void ReportsBloc::addReportFilter(const UIReportFilter& filter)
{
    auto list = currentFilters();
    list.push_back(filter);
    filters_.add(list);
}

void ReportsBloc::removeReportFilter(int index)
{
    auto list = currentFilters();
    removeAt(list, index);
    filters_.add(list);
}

// A negative index, such as -1, also ends in the append branch.
void ReportsBloc::replaceReportFilter(int index, const UIReportFilter& filter)
{
    auto list = currentFilters();
    if (index >= 0 && index < static_cast<int>(list.size()))
        list[static_cast<std::size_t>(index)] = filter;
    else
        list.push_back(filter);
    filters_.add(list);
}

void ReportsBloc::moveReportFilter(int from, int to)
{
    auto list = currentFilters();
    moveItem(list, from, to);
    filters_.add(list);
}

// A group equal to one already chosen is not added twice. Views, filters and orders have no such
// check and may repeat.
void ReportsBloc::addGroupByItem(const UIReportGroup& group)
{
    auto list = valueOr(groups_, {});
    if (std::find(list.begin(), list.end(), group) == list.end())
        list.push_back(group);
    groups_.add(list);
}

void ReportsBloc::removeGroupByItem(int index)
{
    auto list = valueOr(groups_, {});
    removeAt(list, index);
    groups_.add(list);
}

void ReportsBloc::moveGroupByItem(int from, int to)
{
    auto list = valueOr(groups_, {});
    moveItem(list, from, to);
    groups_.add(list);
}

void ReportsBloc::addOrder(const UIReportOrder& order)
{
    auto list = valueOr(order_, {});
    list.push_back(order);
    order_.add(list);
}

void ReportsBloc::removeOrder(int index)
{
    auto list = valueOr(order_, {});
    removeAt(list, index);
    order_.add(list);
}

void ReportsBloc::moveOrder(int from, int to)
{
    auto list = valueOr(order_, {});
    moveItem(list, from, to);
    order_.add(list);
}

void ReportsBloc::addColumnGroupTitle(const QString& title)
{
    auto list = currentGroupTitles();
    list << title;
    groupTitles_.add(list);
}

// Only the first match goes: taking A from [A, B, A] leaves [B, A].
void ReportsBloc::removeColumnGroupTitle(const QString& title)
{
    auto list = currentGroupTitles();
    list.removeOne(title);
    groupTitles_.add(list);
}

void ReportsBloc::moveColumnGroupTitle(int from, int to)
{
    auto list = currentGroupTitles();
    // QList::move needs both indexes inside the list. As in moveItem, the target is the final
    // position.
    if (from >= 0 && from < list.size() && to >= 0 && to < list.size())
        list.move(from, to);
    groupTitles_.add(list);
}

// Subtotal and subaverage exclude each other here: setting either title empties the other, even
// when the new title is itself empty.
void ReportsBloc::changeColumnSubtotalTitle(const QString& title)
{
    subtotalTitle_.add(title);
    subaverageTitle_.add(QString());
}

void ReportsBloc::changeColumnSubaverageTitle(const QString& title)
{
    subaverageTitle_.add(title);
    subtotalTitle_.add(QString());
}

void ReportsBloc::setNotesColumn(bool on) { notesColumn_.add(on); }
void ReportsBloc::changeColumnSearchTitle(const QString& title) { searchTitle_.add(title); }
void ReportsBloc::changeColumnSearchTerm(const QString& term) { searchTerm_.add(term); }

// Covers the error of a run and the designer's checks; the text of a failed write is left to
// clearWriteError.
void ReportsBloc::clearErrors()
{
    errorText_.add(std::nullopt);
    errors_.add({});
}

void ReportsBloc::clearWriteError()
{
    // Publishes only when there is a text to take away, so that ordinary actions do not send
    // listeners one "none" after another.
    if (valueOr(writeError_, std::optional<QString>()))
        writeError_.add(std::nullopt);
}

void ReportsBloc::inTablePosition(const std::optional<TablePosition>& position) { tablePosition_.add(position); }

// Resets the data source, the date range and the query lists. The preset's id, name, result,
// search and limit are not touched; initializeClearPreset does those.
void ReportsBloc::initializeDefaultValues()
{
    data_.add(ReportData(QStringLiteral("Transactions"), QStringLiteral("Transactions"), QStringLiteral("range")));
    filters_.add({});
    groups_.add({});
    view_.add({});
    order_.add({});
    errors_.add({});
    groupTitles_.add({});
    isEditMode_.add(false);
    representation_.add(QStringLiteral("Table"));
    dateRange_.add(std::nullopt);
    dateRangeType_.add(DateRangeType::last_month);
}

// Leaves the data source, date range and edit mode alone, so a new report starts from the source
// in use. The id 0 marks a report not yet saved, and the result becomes an empty list, not null.
void ReportsBloc::initializeClearPreset()
{
    presetId_.add(0);
    isGlobal_.add(false);
    presetName_.add(QString());
    presetDescription_.add(QString());
    result_.add(std::make_shared<const std::vector<UIReportStruct>>());
    representation_.add(QStringLiteral("Table"));
    filters_.add({});
    view_.add({});
    groups_.add({});
    order_.add({});
    groupTitles_.add({});
    subtotalTitle_.add(QString());
    subaverageTitle_.add(QString());
    searchTitle_.add(QString());
    searchTerm_.add(QString());
    notesColumn_.add(false);
    limit_.add(5);
}

// A source dated by a single day starts on today, with no end. Since listeners run after the
// action that set the data, this also replaces the range applyPreset has just set, unless
// useDefaultData is false.
void ReportsBloc::handleDefaultData(const ReportData& data)
{
    if (data.useDefaultData && data.reportDateType() == ReportDateType::Single) {
        dateRangeType_.add(DateRangeType::fixedDay);
        const QDateTime now = backend_.now ? backend_.now() : QDateTime::currentDateTime();
        dateRange_.add(UIDateRange{now, std::nullopt});
    }
}

void ReportsBloc::updateSelectedPreset()
{
    const auto selected = currentSelectedPreset();
    const auto range = currentDateRange();
    // With no range set, the selected preset keeps what it last carried.
    if (!selected || !range || !filters_.hasValue() || !dateRangeType_.hasValue())
        return;
    // Published presets are const and shared with listeners, so the changes go into a copy.
    auto clone = std::make_shared<ReportPreset>(selected->clone());
    clone->global = selected->global;
    clone->special = selected->special;
    clone->description = selected->description;
    clone->filters = filters_.value();
    clone->dateRange = range;
    clone->dateRangeType = dateRangeType_.value();
    // The parameters are derived from the preset's JSON, so this has to come after the filters and
    // the range are in place.
    const Json json = clone->toJson();
    clone->setParameters(json.toObject());
    selectedPreset_.add(clone);
}

void ReportsBloc::selectReportPreset(const ReportPreset& preset, const std::optional<UIDateRange>& dateRange,
                                     const std::optional<DateRangeType>& dateRangeType,
                                     const std::optional<std::vector<UIReportFilter>>& filters)
{
    const auto raw = valueOr(rawModels_, std::optional<SharedList<reports::ReportModel>>());
    const reports::ReportModel* model = nullptr;
    // The comparison ignores case, and the first match wins. The pointer kept in model is valid
    // only while the local raw holds the list.
    if (raw && *raw)
        for (const auto& m : **raw)
            if (QString::fromStdString(m->report_type()).toLower() == preset.reportType.toLower()) {
                model = m.get();
                break;
            }
    // A caller that passes a range kind, as a pin does, wants its own dates kept. The flag then
    // stops handleDefaultData from putting today in their place.
    const bool useDefault = !dateRangeType.has_value();
    if (model) {
        std::vector<reports::TableModel> tables(model->tables().begin(), model->tables().end());
        data_.add(ReportData(QString::fromStdString(model->report_type()), QString::fromStdString(model->name()),
                             QString::fromStdString(model->date_type()), std::move(tables), useDefault));
    } else {
        // Without a loaded model the preset still opens, with the source it names itself but no
        // tables.
        data_.add(ReportData(preset.reportType, preset.name, preset.dateType, std::vector<reports::TableModel>{}, useDefault));
    }
    applyPreset(preset, filters, dateRangeType, dateRange);
    reloadReportTables();
}

// The optional arguments come in the reverse order of those in selectReportPreset. Each one falls
// back to the preset separately, so a caller can replace the filters and keep the preset's dates.
void ReportsBloc::applyPreset(const ReportPreset& preset, const std::optional<std::vector<UIReportFilter>>& filters,
                              const std::optional<DateRangeType>& dateRangeType, const std::optional<UIDateRange>& dateRange)
{
    presetId_.add(preset.id);
    isGlobal_.add(preset.global);
    presetName_.add(preset.name);
    presetDescription_.add(preset.description);
    representation_.add(preset.representation);
    result_.add(std::make_shared<const std::vector<UIReportStruct>>());
    view_.add(preset.views);
    searchTitle_.add(QString());
    searchTerm_.add(QString());
    groupTitles_.add(preset.subgroupFieldName);
    filters_.add(filters ? *filters : preset.filters);
    groups_.add(preset.groups);
    order_.add(preset.order.value_or(std::vector<UIReportOrder>{}));
    dateRangeType_.add(dateRangeType ? *dateRangeType : preset.dateRangeType.value_or(DateRangeType::fixedRange));
    // May still be none, when neither the caller nor the preset has a range.
    dateRange_.add(dateRange ? dateRange : preset.dateRange);
    subtotalTitle_.add(preset.subtotalFieldName);
    subaverageTitle_.add(preset.subaverageFieldName);
    notesColumn_.add(preset.notesColumn);
    limit_.add(preset.limit);
    prevTables_.add(std::nullopt);
    // This copy has the preset's own filters and dates. The changes published above then lead to
    // updateSelectedPreset, which puts in the values actually in use.
    selectedPreset_.add(std::make_shared<const ReportPreset>(preset));
}

void ReportsBloc::createNewPreset()
{
    // Cleared first, so that the emptied filters below are not written into the preset that was
    // open.
    selectedPreset_.add(nullptr);
    const auto raw = valueOr(rawModels_, std::optional<SharedList<reports::ReportModel>>());
    const QString type = currentData().reportType;
    bool known = false;
    if (raw && *raw)
        for (const auto& m : **raw)
            known = known || QString::fromStdString(m->report_type()) == type;
    // Models that are not loaded yet count as unknown too, so the source then falls back to the
    // default one. The defaults go first and the preset fields are cleared in either case.
    if (!known) {
        consolePrint(QStringLiteral("ReportsBloc: Reset to default preset"));
        initializeDefaultValues();
    }
    initializeClearPreset();
    prevTables_.add(std::nullopt);
}

// Gathers the subjects into the message for a save. The description and the global flag are handed
// to toGrpc as arguments and are not set on the preset. applyPreset is the way back, so the two
// should cover the same fields.
reports::FilterPreset ReportsBloc::editedPresetMessage() const
{
    ReportPreset preset;
    preset.id = currentPresetId();
    preset.name = currentPresetName();
    preset.representation = valueOr(representation_, QStringLiteral("Table"));
    preset.reportType = currentData().reportType;
    preset.filters = currentFilters();
    preset.views = currentView();
    preset.groups = valueOr(groups_, {});
    preset.order = valueOr(order_, {});
    preset.dateRangeType = currentDateRangeType();
    preset.dateRange = currentDateRange();
    preset.createdById = backend_.userId ? backend_.userId() : 0;
    preset.subgroupFieldName = currentGroupTitles();
    preset.subtotalFieldName = currentSubtotalTitle();
    preset.subaverageFieldName = currentSubaverageTitle();
    preset.notesColumn = valueOr(notesColumn_, false);
    preset.limit = getLimit();
    return preset.toGrpc(valueOr(presetDescription_, QString()), currentIsGlobal());
}

QByteArray ReportsBloc::editedQuery() const
{
    // Uses the same message as saveReportQuery, so a field added to the query counts in the
    // comparison as well.
    const auto message = editedPresetMessage();
    return QByteArray::fromStdString(message.name() + '\n' + message.description() + '\n' + message.query());
}

rx::Future<bool> ReportsBloc::saveReportQuery()
{
    clearWriteError();
    errors_.add({});
    const QString name = currentPresetName();
    const auto views = currentView();
    // Both checks run before returning, so a report with neither name nor view shows two errors at
    // once. The backend is not called then.
    if (name.isEmpty() || views.empty()) {
        std::vector<ReportErrors> errs;
        if (name.isEmpty())
            errs.push_back(ReportErrors::no_name);
        if (views.empty())
            errs.push_back(ReportErrors::no_view);
        errors_.add(errs);
        return rx::Future<bool>::ready(false);
    }
    const auto message = editedPresetMessage();

    rx::Promise<bool> done;
    // The callbacks capture this, which may be gone when the answer comes. They must check alive
    // before touching a member. Every path must also resolve done, or the caller would wait
    // without end.
    std::weak_ptr<bool> alive = alive_;
    backend_.savePreset(message).then(
        [this, alive, done](const std::optional<std::vector<int>>& ids) {
            if (alive.expired()) {
                done.resolve(false);
                return;
            }
            if (!ids) {
                writeError_.add(QStringLiteral("The report could not be saved. Please try again."));
                done.resolve(false);
                return;
            }
            // A save answered without an id leaves nothing to find the preset by.
            if (ids->empty()) {
                writeError_.add(QStringLiteral("The backend saved the report but gave no id for it."));
                done.resolve(false);
                return;
            }
            // The next save then carries this id in place of 0. Only the first id counts, as one
            // preset was sent.
            presetId_.add(ids->front());
            // The rows shown are remembered under the id just given, which a new report did not
            // have before. They are null while no result was ever set.
            if (const auto rows = currentResult())
                saveResults(ids->front(), rows);
            writeError_.add(std::nullopt);
            if (backend_.reloadPresets)
                backend_.reloadPresets();
            // Resolved last, so a caller that goes on from here finds the new id in place.
            done.resolve(true);
        },
        [this, alive, done](const rx::Error& e) {
            consolePrint(QStringLiteral("SaveReportQuery Error ") + rx::errorMessage(e));
            if (!alive.expired())
                writeError_.add(QStringLiteral("The report could not be saved: ") + rx::errorMessage(e));
            done.resolve(false);
        });
    return done.future();
}

rx::Future<bool> ReportsBloc::deleteReportQuery(int presetId)
{
    clearWriteError();
    rx::Promise<bool> done;
    std::weak_ptr<bool> alive = alive_;
    backend_.deletePreset(presetId).then(
        [this, alive, done, presetId](bool removed) {
            // The backend's answer still holds when the bloc is gone, so it is passed on;
            // saveReportQuery gives false in that case.
            if (alive.expired()) {
                done.resolve(removed);
                return;
            }
            if (removed) {
                // Another preset may be open by the time the answer comes, so the designer is
                // reset only if the removed one is still current.
                writeError_.add(std::nullopt);
                // The removed report is gone from the backend: saving again makes a new one.
                if (currentPresetId() == presetId) {
                    presetId_.add(0);
                    selectedPreset_.add(nullptr);
                    prevTables_.add(std::nullopt);
                }
                if (backend_.reloadPresets)
                    backend_.reloadPresets();
            } else {
                writeError_.add(QStringLiteral("The report could not be deleted. Please try again."));
            }
            done.resolve(removed);
        },
        [this, alive, done](const rx::Error& e) {
            if (!alive.expired())
                writeError_.add(QStringLiteral("The report could not be deleted: ") + rx::errorMessage(e));
            done.resolve(false);
        });
    return done.future();
}

// Listeners may hold the published map, so the row list goes into a copy. Adding preset 7 to a map
// holding 3 publishes a new map with both, while the old one keeps only 3. An existing entry for
// the id is replaced.
void ReportsBloc::saveResults(int presetId, const ReportRows& rows)
{
    auto map = std::make_shared<std::map<int, ReportRows>>(*valueOr(savedResults_, std::shared_ptr<const std::map<int, ReportRows>>(
                                                                                     std::make_shared<const std::map<int, ReportRows>>())));
    (*map)[presetId] = rows;
    savedResults_.add(map);
}

} // namespace olp
