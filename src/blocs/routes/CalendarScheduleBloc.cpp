#include "blocs/routes/CalendarScheduleBloc.h"

#include <algorithm>

#include <QElapsedTimer>
#include <QTimer>

#include "clients/Ridozudo.h"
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
    updateEditRow();
    subscriptions_ += backend_.routes.listen([this](const SharedIdMap<routes::Route>& r) {
        routes_ = r;
        scheduleRecalculation();
    });
    subscriptions_ += backend_.oneDayOverrides.listen([this](const SharedList<routes::OneDayOverride>& o) {
        overrides_ = o;
        scheduleRecalculation();
    });
    subscriptions_ += backend_.scheduleRanges.listen([this](const SharedList<routes::ScheduleRange>& r) {
        ranges_ = r;
        scheduleRecalculation();
    });
    auto again = [this](const auto&) { scheduleRecalculation(); };
    subscriptions_ += selectedDate_.stream().listen(again);
    subscriptions_ += filterRoutes_.stream().listen(again);
    subscriptions_ += filterPosTypes_.stream().listen(again);
    subscriptions_ += monthStart_.stream().listen(again);
    subscriptions_ += stops_.stream().listen([this](const ScheduleStopList&) { updateSequence(); });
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
    const QDate next = shownMonth().addMonths(1);
    const auto window = calendarrules::monthWindow(next.year(), next.month());
    monthEnd_.add(window.second);
    monthStart_.add(window.first);
    loadWindow();
}

void CalendarScheduleBloc::prevMonth()
{
    const QDate prev = shownMonth().addMonths(-1);
    const auto window = calendarrules::monthWindow(prev.year(), prev.month());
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

void CalendarScheduleBloc::selectRouteById(std::optional<int> routeId) const
{
    UIRouteList list;
    if (routeId && uiRoutesById_)
        if (const auto* route = uiRoutesById_->find(*routeId))
            list.push_back(*route);
    filterRoutes_.add(list);
}

void CalendarScheduleBloc::selectDate(const std::optional<QDateTime>& date)
{
    selectedDate_.add(date);
    sequenceDate_ = date;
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
    const auto date = selectedDate_.value();
    std::vector<UIScheduledVisit> visits;
    if (date)
        for (const auto& stop : stops_.valueOr({}))
            for (const auto& row : stop->poses())
                for (const auto& v : row->scheduledVisits)
                    if (v.date == *date)
                        visits.push_back(v);
    selectedVisits_.add(visits);
    updateEditRow();
}

void CalendarScheduleBloc::clearSelection()
{
    selectedStops_.add({});
    selectedPoses_.add({});
    selectedVisits_.add({});
    selectedEmptyDays_.add({});
    updateEditRow();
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
    sequenceRoute_ = route;
    updateSequence();
}

void CalendarScheduleBloc::updateSequence()
{
    // Every new input replaces the list, an unsaved order too.
    if (!sequenceRoute_ || !posesById_ || !sequenceDate_) {
        sequenceStops_.add({});
        return;
    }
    const auto saved = selectionrules::savedSequence(sequenceRoute_->locationSequences, sequenceDate_);
    sequenceStops_.add(selectionrules::orderedStops(stops_.valueOr({}), saved));
}

rx::Future<bool> CalendarScheduleBloc::saveSequence()
{
    if (!sequenceRoute_ || !sequenceDate_ || !backend_.updateRoute)
        return rx::Future<bool>::ready(false);
    std::vector<int> ids;
    for (const auto& stop : sequenceStops_.valueOr({}))
        if (stop)
            ids.push_back(stop->customerLocationId);
    sequenceRoute_->locationSequences =
        selectionrules::withSequence(sequenceRoute_->locationSequences, selectionrules::weekdayOf(*sequenceDate_), ids);
    return backend_.updateRoute(sequenceRoute_->toGrpc());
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
    in.posTypes = filterPosTypes_.value();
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
