/*
 * Holds the query as a set of reactive subjects, one for each part, and changes a part by
 * publishing a whole new value for it. The list edits share one path: copy the current list,
 * change the copy, publish it, so subscribers never see a half-made change. An index out of range
 * usually leaves the copy as it was, and the list is still published. Choosing a data source also
 * feeds a listener that can set the date range and its kind. Reads fall back to defaults while a
 * part has no value, and describe() collects the parts into a preset through the same defaults.
 */
#include "blocs/reports/ReportQueryState.h"

#include <algorithm>

#include "models/reports/ReportPreset.h"

namespace olp {

namespace {

// Moves one item so that it ends up at index "to" of the finished list. With A, B, C, D, moving 0
// to 2 first leaves B, C, D and then gives B, C, A, D. An index outside the list, or equal ones,
// changes nothing.
template <class T>
void moveQueryItem(std::vector<T>& list, int from, int to)
{
    const int n = static_cast<int>(list.size());
    if (from < 0 || from >= n || to < 0 || to >= n || from == to)
        return;
    // The item is taken out before the erase, which would destroy it; "to" stays a valid insert
    // position because it is at most the length of the shortened list.
    T item = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(item));
}

// An index outside the list is ignored, so callers pass theirs on unchecked.
template <class T>
void removeQueryItem(std::vector<T>& list, int index)
{
    if (index >= 0 && index < static_cast<int>(list.size()))
        list.erase(list.begin() + index);
}

} // namespace

ReportQueryState::ReportQueryState(ReportQueryBackend backend) : backend_(std::move(backend))
{
    // The listener captures this, which fits a class that can't be copied. The bag is the last
    // member, so it is destroyed before the subjects the listener writes to.
    subscriptions_ += data_.listen([this](const ReportData& d) { handleDefaultData(d); });
}

// Derived from the filter list on each change of it, with the order of the filters kept.
rx::Stream<std::vector<UIReportFilter>> ReportQueryState::parameters() const
{
    return filters_.map([](const std::vector<UIReportFilter>& list) {
        std::vector<UIReportFilter> out;
        std::copy_if(list.begin(), list.end(), std::back_inserter(out), [](const UIReportFilter& f) { return f.asParameter; });
        return out;
    });
}

// These defaults also reach a saved preset through describe(): a query whose limit and date kind
// were never set is written with 5 rows and last_month.
int ReportQueryState::getLimit() const { return limit_.valueOr(5); }
ReportData ReportQueryState::currentData() const { return data_.valueOr(ReportData()); }
std::vector<UIReportView> ReportQueryState::currentView() const { return view_.valueOr({}); }
std::vector<UIReportFilter> ReportQueryState::currentFilters() const { return filters_.valueOr({}); }
DateRangeType ReportQueryState::currentDateRangeType() const { return dateRangeType_.valueOr(DateRangeType::last_month); }
std::optional<UIDateRange> ReportQueryState::currentDateRange() const { return dateRange_.valueOr(std::nullopt); }

// Sets only the query parts; the other fields of the preset keep what the caller put there.
void ReportQueryState::describe(ReportPreset& preset) const
{
    preset.representation = representation_.valueOr(QStringLiteral("Table"));
    preset.reportType = currentData().reportType;
    preset.filters = currentFilters();
    preset.views = currentView();
    preset.groups = groups_.valueOr({});
    preset.order = order_.valueOr({});
    preset.dateRangeType = currentDateRangeType();
    preset.dateRange = currentDateRange();
    preset.limit = getLimit();
}

void ReportQueryState::setReportData(const ReportData& data) { data_.add(data); }

// Does nothing while the models aren't loaded or when none has this type, so the former source
// stays selected. The first model that matches wins.
void ReportQueryState::selectReportModel(const QString& reportType)
{
    const auto raw = backend_.reportModels.valueOr(std::nullopt);
    // Two levels can be missing: the optional itself and the list it points to.
    if (!raw || !*raw)
        return;
    for (const auto& m : **raw) {
        if (QString::fromStdString(m->report_type()) != reportType)
            continue;
        std::vector<reports::TableModel> tables(m->tables().begin(), m->tables().end());
        data_.add(ReportData(reportType, QString::fromStdString(m->name()), QString::fromStdString(m->date_type()), std::move(tables)));
        return;
    }
}

void ReportQueryState::changeLimit(int limit) { limit_.add(limit); }
// Changes the range alone; its kind is a separate value that the caller sets with
// changeDateRangeType(). Without an end the range has only its start.
void ReportQueryState::changeDateRange(const QDateTime& start, const std::optional<QDateTime>& end) { dateRange_.add(UIDateRange{start, end}); }
void ReportQueryState::changeDateRangeType(DateRangeType type) { dateRangeType_.add(type); }

void ReportQueryState::addViewItem(const UIReportView& item)
{
    auto list = currentView();
    list.push_back(item);
    view_.add(list);
}

void ReportQueryState::removeViewItem(int index)
{
    auto list = currentView();
    removeQueryItem(list, index);
    view_.add(list);
}

void ReportQueryState::renameViewItem(int index, const QString& title)
{
    auto list = currentView();
    if (index >= 0 && index < static_cast<int>(list.size()))
        list[static_cast<std::size_t>(index)].fieldName = title;
    view_.add(list);
}

// Like the rename above, it changes one field of the column and leaves its place and the others
// alone.
void ReportQueryState::setViewItemGrandTotal(int index, bool on)
{
    auto list = currentView();
    if (index >= 0 && index < static_cast<int>(list.size()))
        list[static_cast<std::size_t>(index)].grandTotal = on;
    view_.add(list);
}

void ReportQueryState::moveViewItem(int from, int to)
{
    auto list = currentView();
    moveQueryItem(list, from, to);
    view_.add(list);
}

void ReportQueryState::addReportFilter(const UIReportFilter& filter)
{
    auto list = currentFilters();
    list.push_back(filter);
    filters_.add(list);
}

void ReportQueryState::removeReportFilter(int index)
{
    auto list = currentFilters();
    removeQueryItem(list, index);
    filters_.add(list);
}

// A negative index appends as well: with three filters, 1 replaces the second, while 3 or -1 adds
// a fourth.
void ReportQueryState::replaceReportFilter(int index, const UIReportFilter& filter)
{
    auto list = currentFilters();
    if (index >= 0 && index < static_cast<int>(list.size()))
        list[static_cast<std::size_t>(index)] = filter;
    else
        list.push_back(filter);
    filters_.add(list);
}

void ReportQueryState::moveReportFilter(int from, int to)
{
    auto list = currentFilters();
    moveQueryItem(list, from, to);
    filters_.add(list);
}

// A group equal to one already in the list isn't added again, so the first keeps its place.
// Columns, filters and orderings have no such check.
void ReportQueryState::addGroupByItem(const UIReportGroup& group)
{
    auto list = groups_.valueOr({});
    if (std::find(list.begin(), list.end(), group) == list.end())
        list.push_back(group);
    groups_.add(list);
}

void ReportQueryState::removeGroupByItem(int index)
{
    auto list = groups_.valueOr({});
    removeQueryItem(list, index);
    groups_.add(list);
}

void ReportQueryState::moveGroupByItem(int from, int to)
{
    auto list = groups_.valueOr({});
    moveQueryItem(list, from, to);
    groups_.add(list);
}

// Orderings are kept in the order they were added until moveOrder() changes it.
void ReportQueryState::addOrder(const UIReportOrder& order)
{
    auto list = order_.valueOr({});
    list.push_back(order);
    order_.add(list);
}

void ReportQueryState::removeOrder(int index)
{
    auto list = order_.valueOr({});
    removeQueryItem(list, index);
    order_.add(list);
}

void ReportQueryState::moveOrder(int from, int to)
{
    auto list = order_.valueOr({});
    moveQueryItem(list, from, to);
    order_.add(list);
}

// These replace a part outright, without the checks of the single edits: setGroups() keeps
// duplicates that addGroupByItem() would drop.
void ReportQueryState::setView(const std::vector<UIReportView>& views) { view_.add(views); }
void ReportQueryState::setFilters(const std::vector<UIReportFilter>& filters) { filters_.add(filters); }
void ReportQueryState::setGroups(const std::vector<UIReportGroup>& groups) { groups_.add(groups); }
void ReportQueryState::setOrder(const std::vector<UIReportOrder>& order) { order_.add(order); }
void ReportQueryState::setRepresentation(const QString& representation) { representation_.add(representation); }
// Unlike changeDateRange(), this can also clear the range, with nullopt.
void ReportQueryState::setDateRange(const std::optional<UIDateRange>& range) { dateRange_.add(range); }

// Runs for each data source published, by selectReportModel() or setReportData(). Only a
// single-date source that asks for its defaults overwrites the range and its kind; otherwise both
// stay as the user left them.
void ReportQueryState::handleDefaultData(const ReportData& data)
{
    if (data.useDefaultData && data.reportDateType() == ReportDateType::Single) {
        dateRangeType_.add(DateRangeType::fixedDay);
        // The backend's clock is optional; the system's local time stands in when none is given.
        const QDateTime now = backend_.now ? backend_.now() : QDateTime::currentDateTime();
        dateRange_.add(UIDateRange{now, std::nullopt});
    }
}

} // namespace olp
