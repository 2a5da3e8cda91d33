#include "blocs/routes/CalendarScheduleBloc.h"

#include <algorithm>

#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include "clients/Ridozudo.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace calendarrules {

std::pair<QDateTime, QDateTime> monthWindow(int year, int month)
{
    const QDate first(year, month, 1);
    const QDate before = first.addMonths(-1);
    const QDate start(before.year(), before.month(), before.daysInMonth() - 6);
    const QDate after = first.addMonths(1);
    return {QDateTime(start, QTime(0, 0), Qt::UTC), QDateTime(QDate(after.year(), after.month(), 7), QTime(0, 0), Qt::UTC)};
}

std::pair<QDateTime, QDateTime> openingWindow(const QDate& today)
{
    const QDate first(today.year(), today.month(), 1);
    const QDate before = first.addMonths(-1);
    // Day L − 6 of the month before, L the current month's length (it may roll over).
    const QDate start = QDate(before.year(), before.month(), 1).addDays(today.daysInMonth() - 7);
    const QDate after = first.addMonths(1);
    return {QDateTime(start, QTime(0, 0), Qt::UTC), QDateTime(QDate(after.year(), after.month(), 7), QTime(0, 0), Qt::UTC)};
}

} // namespace calendarrules

namespace {

// A backend answer as a success flag: a failure or a missing call counts as false.
rx::Future<bool> succeeded(const std::function<rx::Future<bool>()>& call)
{
    rx::Promise<bool> promise;
    try {
        call().then([promise](bool ok) { promise.resolve(ok); }, [promise](const rx::Error&) { promise.resolve(false); });
    } catch (...) {
        promise.resolve(false);
    }
    return promise.future();
}

SharedList<routes::OneDayOverride> sharedOverrides(const editrules::Overrides& overrides)
{
    auto shown = std::make_shared<std::vector<std::shared_ptr<const routes::OneDayOverride>>>();
    shown->reserve(overrides.size());
    for (const auto& o : overrides)
        shown->push_back(std::make_shared<const routes::OneDayOverride>(o));
    return shown;
}

} // namespace

CalendarScheduleBackend CalendarScheduleBackend::ridozudo()
{
    CalendarScheduleBackend b;
    auto& client = Ridozudo::instance();
    b.routes = client.routes.stream();
    b.oneDayOverrides = client.oneDayOverrides();
    b.scheduleRanges = client.scheduleRanges.stream();
    b.loadOneDayOverrides = [](const QDateTime& from, const QDateTime& to) { Ridozudo::instance().loadOneDayOverrides(from, to); };
    b.updateRoute = [](const routes::Route& route) {
        return Ridozudo::instance().updateRoute(route).map([](const UpsertResponse<routes::Route>& r) { return r.success; });
    };
    b.updateRoutes = [](const std::vector<routes::Route>& routes, const std::map<int, std::vector<int>>& posIds) {
        return Ridozudo::instance().updateRoutes(routes, posIds);
    };
    b.setOneDayOverrides = [](const std::vector<routes::OneDayOverride>& overrides) {
        return Ridozudo::instance().setOneDayOverrides(overrides).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.upsertScheduleRanges = [](const std::vector<routes::ScheduleRange>& ranges) {
        return Ridozudo::instance().upsertScheduleRanges(ranges).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.deleteScheduleRanges = [](const std::vector<int>& ids) {
        return Ridozudo::instance().deleteScheduleRanges(ids).map([](const UpsertResponse<NoData>& r) { return r.success; });
    };
    b.loadScheduleRanges = []() { Ridozudo::instance().loadScheduleRanges(); };
    return b;
}

CalendarScheduleBloc::CalendarScheduleBloc(CalendarScheduleBackend backend, QObject* parent)
    : QObject(parent), backend_(std::move(backend))
{
    if (!backend_.today)
        backend_.today = []() { return Platform::instance().clock().now().date(); };
    const auto window = calendarrules::openingWindow(backend_.today());
    monthStart_.add(window.first);
    monthEnd_.add(window.second);
    selectedDate_.add(std::nullopt);
    filterRoutes_.add({});
    filterPosTypes_.add({});
    selectedStops_.add({});
    selectedPoses_.add({});
    selectedVisits_.add({});
    selectedEmptyDays_.add({});
    scheduleChanged_.add(false);
    sequenceStops_.add({});
    sequenceRoute_.add(nullptr);
    changedOverrides_.add({});
    changedRoutes_.add({});
    hasChangesToApply_.add(false);
    editingRange_.add(routes::ScheduleRange());
    filterCustomers_.add({});
    filterLocations_.add({});
    filterPoses_.add({});
    updateEditRow();
    subscriptions_ += backend_.routes.listen([this](const SharedIdMap<routes::Route>& r) {
        routes_ = r;
        scheduleRecalculation();
    });
    subscriptions_ += backend_.oneDayOverrides.listen([this](const SharedList<routes::OneDayOverride>& o) {
        storedOverrides_ = o;
        // Changes not yet saved (a save that failed, say) stay in view over the loaded list,
        // so the calendar shows what the next save sends.
        const auto changed = changedOverrides_.valueOr({});
        if (changed.empty()) {
            editingOverrides_.reset();
            showOverrides(o);
            return;
        }
        editingOverrides_ = editrules::withUnsavedChanges(o ? *o : std::vector<std::shared_ptr<const routes::OneDayOverride>>{}, changed);
        showOverrides(sharedOverrides(*editingOverrides_));
    });
    subscriptions_ += backend_.scheduleRanges.listen([this](const SharedList<routes::ScheduleRange>& r) {
        ranges_ = r;
        scheduleRecalculation();
    });
    auto again = [this](const auto&) { scheduleRecalculation(); };
    subscriptions_ += selectedDate_.stream().listen(again);
    subscriptions_ += filterRoutes_.stream().listen(again);
    subscriptions_ += filterPosTypes_.stream().listen(again);
    subscriptions_ += filterCustomers_.stream().listen(again);
    subscriptions_ += filterLocations_.stream().listen(again);
    subscriptions_ += filterPoses_.stream().listen(again);
    subscriptions_ += monthStart_.stream().listen(again);
    subscriptions_ += stops_.stream().listen([this](const ScheduleStopList&) {
        updateSequence();
        updatePdfData();
    });
    auto changes = [this](const auto&) { updateChangesToApply(); };
    subscriptions_ += selectedVisits_.stream().listen(changes);
    subscriptions_ += selectedEmptyDays_.stream().listen(changes);
    subscriptions_ += scheduleChanged_.stream().listen(changes);
    auto pdf = [this](const auto&) { updatePdfData(); };
    subscriptions_ += selectedDate_.stream().listen(pdf);
    subscriptions_ += filterRoutes_.stream().listen(pdf);
}

CalendarScheduleBloc::~CalendarScheduleBloc() = default;

QDate CalendarScheduleBloc::shownMonth() const
{
    const QDate start = monthStart_.value().date();
    const QDate end = monthEnd_.value().date();
    const QDate middle = start.addDays(start.daysTo(end) / 2);
    return QDate(middle.year(), middle.month(), 1);
}

void CalendarScheduleBloc::resetForOpening()
{
    const QDate today = backend_.today();
    const auto window = calendarrules::monthWindow(today.year(), today.month());
    includeUnscheduled_ = false;
    selectedDate_.add(std::nullopt);
    monthEnd_.add(window.second);
    monthStart_.add(window.first);
    loadWindow();
}

void CalendarScheduleBloc::nextMonth()
{
    const auto window = editrules::nextMonthWindow(monthStart_.value());
    monthEnd_.add(window.second);
    monthStart_.add(window.first);
    loadWindow();
}

void CalendarScheduleBloc::prevMonth()
{
    const auto window = editrules::prevMonthWindow(monthStart_.value());
    monthEnd_.add(window.second);
    monthStart_.add(window.first);
    loadWindow();
}

void CalendarScheduleBloc::setWindow(const QDateTime& start, const QDateTime& end, bool includeUnscheduledPos)
{
    includeUnscheduled_ = includeUnscheduledPos;
    monthEnd_.add(end);
    monthStart_.add(start);
    loadWindow();
}

void CalendarScheduleBloc::startPage(const UIRouteList& routes)
{
    includeUnscheduled_ = false;
    selectDate(std::nullopt);
    scheduleChanged_.add(true);
    selectedTypeOfWork_.add(std::nullopt);
    selectedNumberOfVisits_.add(1);
    filterRoutes_.add(routes);
}

UIRouteList CalendarScheduleBloc::routesWithId(std::optional<int> routeId) const
{
    UIRouteList list;
    if (routeId && uiRoutesById_)
        if (const auto* route = uiRoutesById_->find(*routeId))
            list.push_back(*route);
    return list;
}

void CalendarScheduleBloc::selectRouteById(std::optional<int> routeId) const
{
    filterRoutes_.add(routesWithId(routeId));
}

void CalendarScheduleBloc::selectDate(const std::optional<QDateTime>& date)
{
    selectedDate_.add(date);
    sequenceDate_.add(date.value_or(QDateTime()));
    updateSequence();
}

void CalendarScheduleBloc::selectStop(const std::shared_ptr<UIScheduleItemStop>& stop, bool selected)
{
    auto stops = selectedStops_.value();
    if (selected)
        stops.push_back(stop);
    else
        stops.erase(std::remove(stops.begin(), stops.end(), stop), stops.end());
    selectedPoses_.add({});
    selectedStops_.add(stops);
}

void CalendarScheduleBloc::selectPos(const std::shared_ptr<SchedulePos1>& row, bool selected)
{
    auto rows = selectedPoses_.value();
    if (selected)
        rows.push_back(row);
    else if (row) {
        // Rows of the same point of sale and route (a row without route matches rows without).
        const int posId = row->pos ? row->pos->id : 0;
        const std::optional<int> routeId = row->route ? row->route->id : std::nullopt;
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [posId, routeId](const std::shared_ptr<SchedulePos1>& r) {
                                      return r && (r->pos ? r->pos->id : 0) == posId && (r->route ? r->route->id : std::nullopt) == routeId;
                                  }),
                   rows.end());
    }
    selectedPoses_.add(rows);
    selectedStops_.add({});
}

void CalendarScheduleBloc::selectEmptyDay(const EmptyDay& day, bool selected)
{
    scheduleChanged_.add(false);
    auto days = selectedEmptyDays_.value();
    if (selected) {
        selectedInventory_.add(false);
        selectedNumberOfVisits_.add(1);
        selectedSkipPickOrder_.add(false);
        days.push_back(day);
    } else {
        days.erase(std::remove_if(days.begin(), days.end(),
                                  [&day](const EmptyDay& d) {
                                      return d.pointOfSaleId == day.pointOfSaleId && d.date == day.date && d.routeId == day.routeId;
                                  }),
                   days.end());
    }
    selectedEmptyDays_.add(days);
    updateEditRow();
}

void CalendarScheduleBloc::selectScheduleItem(const UIScheduledVisit& visit, bool selected)
{
    scheduleChanged_.add(false);
    auto visits = selectedVisits_.value();
    if (selected)
        visits.push_back(visit);
    else {
        const QString id = visit.id();
        visits.erase(std::remove_if(visits.begin(), visits.end(),
                                    [&id, &visit](const UIScheduledVisit& v) { return v.id() == id && v.routeId == visit.routeId; }),
                     visits.end());
    }
    selectedVisits_.add(visits);
    updateEditRow();
}

void CalendarScheduleBloc::selectAllOnDate()
{
    selectAllOnDate(stops_.valueOr({}));
}

void CalendarScheduleBloc::selectAllOnDate(const ScheduleStopList& among)
{
    const auto date = selectedDate_.value();
    std::vector<UIScheduledVisit> visits;
    if (date)
        for (const auto& stop : among)
            for (const auto& row : stop->poses())
                for (const auto& v : row->scheduledVisits)
                    if (v.date == *date)
                        visits.push_back(v);
    selectedVisits_.add(visits);
    updateEditRow();
}

void CalendarScheduleBloc::clearSelection()
{
    scheduleChanged_.add(false);
    selectedStops_.add({});
    selectedPoses_.add({});
    selectedVisits_.add({});
    selectedEmptyDays_.add({});
    updateEditRow();
    selectedNumberOfVisits_.add(1);
    selectedTypeOfWork_.add(std::nullopt);
}

void CalendarScheduleBloc::editTypeOfWork(UITypeOfWork type)
{
    scheduleChanged_.add(true);
    selectedTypeOfWork_.add(type);
}

void CalendarScheduleBloc::editInventory(bool on)
{
    scheduleChanged_.add(true);
    selectedInventory_.add(on);
}

void CalendarScheduleBloc::editSkipPickOrder(bool on)
{
    scheduleChanged_.add(true);
    selectedSkipPickOrder_.add(on);
}

void CalendarScheduleBloc::editNumberOfVisits(int visits)
{
    scheduleChanged_.add(true);
    selectedNumberOfVisits_.add(std::max(1, visits));
}

void CalendarScheduleBloc::changeNumberOfVisits(bool up)
{
    scheduleChanged_.add(true);
    selectedNumberOfVisits_.add(editrules::steppedNumberOfVisits(selectedNumberOfVisits_.valueOrNull(), up));
}

void CalendarScheduleBloc::updateChangesToApply()
{
    const bool selected = !selectedVisits_.valueOr({}).empty() || !selectedEmptyDays_.valueOr({}).empty();
    const bool value = selected && scheduleChanged_.valueOr(false);
    if (!hasChangesToApply_.hasValue() || hasChangesToApply_.value() != value)
        hasChangesToApply_.add(value);
}

void CalendarScheduleBloc::showOverrides(const SharedList<routes::OneDayOverride>& overrides)
{
    overrides_ = overrides;
    scheduleRecalculation();
}

void CalendarScheduleBloc::updateSchedule()
{
    editrules::OverrideLists lists;
    if (editingOverrides_)
        lists.working = *editingOverrides_;
    else if (storedOverrides_)
        for (const auto& o : *storedOverrides_)
            lists.working.push_back(*o);
    lists.changed = changedOverrides_.valueOr({});
    editrules::EditingValues values;
    values.typeOfWork = selectedTypeOfWork_.valueOr(std::nullopt);
    values.numberOfVisits = selectedNumberOfVisits_.valueOr(1);
    values.inventory = selectedInventory_.valueOr(false);
    values.skipPickOrder = selectedSkipPickOrder_.valueOr(false);
    const bool cancelling = !values.typeOfWork || *values.typeOfWork == UITypeOfWork::none;
    lists = editrules::appliedOverrides(std::move(lists), selectedVisits_.valueOr({}), selectedEmptyDays_.valueOr({}), values);
    editingOverrides_ = lists.working;
    showOverrides(sharedOverrides(lists.working));
    changedOverrides_.add(lists.changed);
    clearSelection();
    if (cancelling) {
        selectedInventory_.add(false);
        selectedSkipPickOrder_.add(false);
    }
}

rx::Future<bool> CalendarScheduleBloc::saveEditingSchedule()
{
    const auto routes = changedRoutes_.valueOr({});
    const auto overrides = changedOverrides_.valueOr({});
    const auto posIds = editrules::schedulePosIdsByRoute(selectedEmptyDays_.valueOr({}), selectedVisits_.valueOr({}));
    rx::Promise<bool> promise;
    QPointer<CalendarScheduleBloc> self(this);
    succeeded([this, routes, posIds]() { return backend_.updateRoutes(routes, posIds); }).then([=, this](bool routesSaved) {
        if (!self)
            return promise.resolve(false);
        succeeded([this, overrides]() { return backend_.setOneDayOverrides(overrides); }).then([=, this](bool overridesSaved) {
            if (!self)
                return promise.resolve(false);
            loadWindow();
            const bool ok = routesSaved && overridesSaved;
            if (ok) {
                clearSelection();
                changedOverrides_.add({});
                changedRoutes_.add({});
            }
            promise.resolve(ok);
        });
    });
    return promise.future();
}

void CalendarScheduleBloc::discardEdits()
{
    clearSelection();
    editingOverrides_.reset();
    changedOverrides_.add({});
    changedRoutes_.add({});
    showOverrides(storedOverrides_);
}

void CalendarScheduleBloc::editScheduleRange(const routes::ScheduleRange& range)
{
    routes::ScheduleRange copy;
    copy.set_id(range.id());
    copy.set_location_id(range.location_id());
    copy.set_point_of_sale_id(range.point_of_sale_id());
    copy.set_customer_id(range.customer_id());
    copy.set_kind(range.kind());
    if (range.has_start_at())
        *copy.mutable_start_at() = range.start_at();
    if (range.has_end_at())
        *copy.mutable_end_at() = range.end_at();
    if (range.has_pick_order_adjustment())
        *copy.mutable_pick_order_adjustment() = range.pick_order_adjustment();
    if (range.has_holiday())
        *copy.mutable_holiday() = range.holiday();
    editingRange_.add(copy);
}

namespace {

routes::ScheduleRange rangeFromTemplate(const routes::ScheduleRange& t)
{
    routes::ScheduleRange r;
    if (t.has_start_at())
        *r.mutable_start_at() = t.start_at();
    if (t.has_end_at())
        *r.mutable_end_at() = t.end_at();
    r.set_kind(t.kind());
    if (t.has_pick_order_adjustment())
        *r.mutable_pick_order_adjustment() = t.pick_order_adjustment();
    if (t.kind() == routes::ScheduleRangeKind::Holiday && t.has_holiday())
        *r.mutable_holiday() = t.holiday();
    return r;
}

} // namespace

rx::Future<bool> CalendarScheduleBloc::addPosesRanges()
{
    std::vector<routes::ScheduleRange> ranges;
    for (const auto& row : selectedPoses_.valueOr({}))
        if (row && row->pos) {
            auto r = rangeFromTemplate(editingRange_.value());
            r.set_point_of_sale_id(row->pos->id);
            ranges.push_back(std::move(r));
        }
    return addRanges(std::move(ranges));
}

rx::Future<bool> CalendarScheduleBloc::addStopsRanges()
{
    std::vector<routes::ScheduleRange> ranges;
    for (const auto& stop : selectedStops_.valueOr({}))
        if (stop) {
            auto r = rangeFromTemplate(editingRange_.value());
            r.set_location_id(stop->customerLocationId);
            ranges.push_back(std::move(r));
        }
    return addRanges(std::move(ranges));
}

rx::Future<bool> CalendarScheduleBloc::addRanges(std::vector<routes::ScheduleRange> ranges)
{
    rx::Promise<bool> promise;
    QPointer<CalendarScheduleBloc> self(this);
    succeeded([this, ranges]() { return backend_.upsertScheduleRanges(ranges); }).then([self, promise](bool ok) {
        if (self && self->backend_.loadScheduleRanges)
            self->backend_.loadScheduleRanges();
        promise.resolve(ok);
    });
    return promise.future();
}

rx::Future<bool> CalendarScheduleBloc::saveScheduleRanges(const std::vector<int>& removedIds,
                                                          const std::vector<routes::ScheduleRange>& ranges)
{
    rx::Promise<bool> promise;
    QPointer<CalendarScheduleBloc> self(this);
    auto upsert = [self, ranges, promise]() {
        if (!self)
            return promise.resolve(false);
        succeeded([self, ranges]() { return self->backend_.upsertScheduleRanges(ranges); }).then([self, promise](bool ok) {
            if (ok && self && self->backend_.loadScheduleRanges)
                self->backend_.loadScheduleRanges();
            promise.resolve(ok);
        });
    };
    if (removedIds.empty()) {
        upsert();
        return promise.future();
    }
    succeeded([this, removedIds]() { return backend_.deleteScheduleRanges(removedIds); }).then([upsert, promise](bool ok) {
        if (!ok)
            return promise.resolve(false);
        upsert();
    });
    return promise.future();
}

void CalendarScheduleBloc::preselectSequenceRoute()
{
    const auto& routes = filterRoutes_.value();
    if (!routes.empty())
        setSequenceRoute(routes.front());
}

void CalendarScheduleBloc::setSequenceDate(const QDateTime& date)
{
    sequenceDate_.add(date);
    updateSequence();
}

std::optional<QDateTime> CalendarScheduleBloc::currentSequenceDate() const
{
    const auto date = sequenceDate_.valueOrNull();
    if (!date || !date->isValid())
        return std::nullopt;
    return date;
}

void CalendarScheduleBloc::updateSequence(int oldIndex, int newIndex)
{
    auto stops = sequenceStops_.valueOr({});
    if (oldIndex < 0 || oldIndex >= int(stops.size()))
        return;
    auto moved = stops[std::size_t(oldIndex)];
    stops.erase(stops.begin() + oldIndex);
    newIndex = std::clamp(newIndex, 0, int(stops.size()));
    stops.insert(stops.begin() + newIndex, std::move(moved));
    sequenceStops_.add(stops);
}

void CalendarScheduleBloc::updatePdfData()
{
    const auto date = selectedDate_.valueOr(std::nullopt);
    dataForPdf_.add(SchedulePDFData(date ? *date : Platform::instance().clock().now(), filterRoutes_.valueOr({}), stops_.valueOr({})));
}

void CalendarScheduleBloc::updateEditRow()
{
    const auto& visits = selectedVisits_.value();
    const auto& days = selectedEmptyDays_.value();
    selectedTypeOfWork_.add(selectionrules::combinedTypeOfWork(visits, days));
    std::shared_ptr<const routes::Route> route;
    if (const auto id = selectionrules::combinedRouteId(visits, days); id && routes_)
        if (const auto* r = routes_->find(*id))
            route = *r;
    selectedRoute_.add(route);
    selectedNumberOfVisits_.add(selectionrules::combinedNumberOfVisits(visits, days));
    selectedSkipPickOrder_.add(selectionrules::combinedSkipPickOrder(visits, days));
    selectedInventory_.add(selectionrules::combinedInventory(visits, days));
}

void CalendarScheduleBloc::setSequenceRoute(const std::shared_ptr<UIRoute>& route)
{
    sequenceRoute_.add(route);
    updateSequence();
}

void CalendarScheduleBloc::updateSequence()
{
    // Every new input replaces the list, an unsaved order too.
    const auto& route = sequenceRoute_.value();
    const auto date = currentSequenceDate();
    if (!route || !posesById_ || !date) {
        sequenceStops_.add({});
        return;
    }
    const auto saved = selectionrules::savedSequence(route->locationSequences, date);
    sequenceStops_.add(selectionrules::orderedStops(stops_.valueOr({}), saved));
}

rx::Future<bool> CalendarScheduleBloc::saveSequence()
{
    const auto route = sequenceRoute_.value();
    const auto date = currentSequenceDate();
    if (!route || !date || !backend_.updateRoute)
        return rx::Future<bool>::ready(false);
    std::vector<int> ids;
    for (const auto& stop : sequenceStops_.valueOr({}))
        if (stop)
            ids.push_back(stop->customerLocationId);
    route->locationSequences = selectionrules::withSequence(route->locationSequences, selectionrules::weekdayOf(*date), ids);
    return backend_.updateRoute(route->toGrpc());
}

void CalendarScheduleBloc::inPosesById(const UIPosesById& poses)
{
    posesById_ = poses;
    scheduleRecalculation();
}

void CalendarScheduleBloc::inUiRoutesById(const UIRoutesById& routes)
{
    uiRoutesById_ = routes;
}

void CalendarScheduleBloc::loadWindow()
{
    if (backend_.loadOneDayOverrides && monthEnd_.value() > monthStart_.value())
        backend_.loadOneDayOverrides(monthStart_.value(), monthEnd_.value());
}

void CalendarScheduleBloc::scheduleRecalculation()
{
    // A burst of input changes makes one run.
    if (pending_)
        return;
    pending_ = true;
    QTimer::singleShot(30, this, [this]() { recalculate(); });
}

std::optional<std::vector<QDateTime>> CalendarScheduleBloc::plannedDays(int routeId, int posId, const QDateTime& from, int days) const
{
    if (!posesById_ || !routes_)
        return std::nullopt;
    const auto* pos = posesById_->find(posId);
    if (!pos || !*pos)
        return std::nullopt;
    CalendarStopInputs in;
    in.poses = {*pos};
    in.scheduleItemsByPosId = calendarrules::scheduleItemsByPosId(*routes_);
    if (overrides_)
        for (const auto& o : *overrides_)
            if (o->point_of_sale_id() == posId)
                in.overrides.push_back(*o);
    in.routeIds = {routeId};
    in.includeUnscheduledPos = true;
    in.windowStart = from;
    in.windowEnd = from.addDays(days);
    const auto out = calendarrules::monthStops(in);
    if (out.stops.empty())
        return std::nullopt;
    std::vector<QDateTime> dates;
    for (const auto& stop : out.stops)
        for (const auto& row : stop->poses())
            for (const auto& v : row->scheduledVisits)
                if (!(v.oneDayOverride && v.oneDayOverride->canceled()))
                    dates.push_back(v.date);
    return dates;
}

void CalendarScheduleBloc::recalculate()
{
    pending_ = false;
    if (!posesById_ || !routes_)
        return;
    QElapsedTimer timer;
    timer.start();
    CalendarStopInputs in;
    in.poses.reserve(posesById_->size());
    for (const auto& [id, pos] : *posesById_)
        in.poses.push_back(pos);
    for (const auto& c : filterCustomers_.value())
        if (c)
            in.posFilter.customerIds.push_back(c->id);
    for (const auto& l : filterLocations_.value())
        if (l)
            in.posFilter.locationIds.push_back(l->id);
    for (const auto& p : filterPoses_.value())
        if (p)
            in.posFilter.posIds.push_back(p->id);
    in.posFilter.posTypes = filterPosTypes_.value();
    in.scheduleItemsByPosId = calendarrules::scheduleItemsByPosId(*routes_);
    if (overrides_)
        for (const auto& o : *overrides_)
            in.overrides.push_back(*o);
    if (ranges_)
        for (const auto& r : *ranges_)
            in.scheduleRanges.push_back(*r);
    in.uiRoutesById = uiRoutesById_;
    for (const auto& route : filterRoutes_.value())
        if (route && route->id)
            in.routeIds.push_back(*route->id);
    in.includeUnscheduledPos = includeUnscheduled_;
    in.selectedDate = selectedDate_.value();
    in.windowStart = monthStart_.value();
    in.windowEnd = monthEnd_.value();
    auto out = calendarrules::monthStops(in);
    if (!out.skippedItemIds.empty() && !skipLogged_) {
        skipLogged_ = true;
        consolePrint(QStringLiteral("Calendar: %1 schedule item(s) without weeks in rotation skipped").arg(out.skippedItemIds.size()));
    }
    if (out.visitsCountByDate)
        visitsCount_.add(*out.visitsCountByDate);
    stops_.add(out.stops);
    consolePrint(QStringLiteral("Calendar stops took %1s").arg(double(timer.elapsed()) / 1000.0));
}

} // namespace olp
