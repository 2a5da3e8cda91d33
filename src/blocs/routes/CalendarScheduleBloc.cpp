/*
 * Turns the routes, overrides, ranges, filters and date window into the calendar's stops. Inputs
 * arrive through subscriptions or the in... methods, and most of them schedule a delayed run that
 * gathers a burst of changes. A run takes a snapshot of the inputs, computes the stops from it,
 * directly or on a worker thread for many points of sale, and publishes them through showStops.
 * Runs are numbered, so an answer overtaken by a newer run is dropped. Nothing is computed until
 * both the points of sale and the routes are known.
 */
#include "blocs/routes/CalendarScheduleBloc.h"

#include <QElapsedTimer>
#include <QTimer>

#include "clients/Ridozudo.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "utils/Logger.h"
#include "utils/OffThread.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace calendarrules {

// For March 2024 the month before has 29 days, so the window runs from 23 February to 7 April.
// Going through addMonths carries the year: January 2024 gives 25 December 2023 to 7 February
// 2024.
std::pair<QDateTime, QDateTime> monthWindow(int year, int month)
{
    const QDate first(year, month, 1);
    const QDate before = first.addMonths(-1);
    const QDate start(before.year(), before.month(), before.daysInMonth() - 6);
    const QDate after = first.addMonths(1);
    return {QDateTime(start, QTime(0, 0), Qt::UTC), QDateTime(QDate(after.year(), after.month(), 7), QTime(0, 0), Qt::UTC)};
}

// Differs from monthWindow in counting with the current month's length. In March 2023 (31 days) it
// starts on 1 February plus 24 days, the 25th, where monthWindow starts on the 22nd.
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

// The upsert calls answer with a response object; each is mapped to its success flag, since the
// helpers work with plain booleans. The today function is left empty here, and the bloc's
// constructor fills it in.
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
    // The window and the date get values before the helpers are made and before anything listens,
    // because a run reads them with value(). The overrides of this first window are not requested
    // here; resetForOpening, the month steps and setWindow do that.
    const auto window = calendarrules::openingWindow(backend_.today());
    monthStart_.add(window.first);
    monthEnd_.add(window.second);
    selectedDate_.add(std::nullopt);
    // Must come before the subscriptions below, which use filters_.
    connectHelpers();
    auto again = [this](const auto&) { scheduleRecalculation(); };
    subscriptions_ += selectedDate_.stream().listen(again);
    subscriptions_ += filters_->filterRoutes().listen(again);
    subscriptions_ += filters_->filterPosTypes().listen(again);
    subscriptions_ += filters_->filterCustomers().listen(again);
    subscriptions_ += filters_->filterLocations().listen(again);
    subscriptions_ += filters_->filterPoses().listen(again);
    // Only the window's start is watched. The methods that move the window set the end first and
    // the start second, so whoever reacts to the start finds the matching end.
    subscriptions_ += monthStart_.stream().listen(again);
    // The sequence orders each new list of stops first (it listens since it was made).
    subscriptions_ += stops_.stream().listen([this](const ScheduleStopList&) { updatePdfData(); });
    auto pdf = [this](const auto&) { updatePdfData(); };
    subscriptions_ += selectedDate_.stream().listen(pdf);
    subscriptions_ += filters_->filterRoutes().listen(pdf);
}

// The helpers, made in the order their state and subscriptions need: the filters, the
// selection (its editing row drawn before any route is known), the sequence (it follows the
// stops), the ranges, then the cached routes, the overrides and the cached ranges as the
// backend gives them.
void CalendarScheduleBloc::connectHelpers()
{
    CalendarFiltersBackend filtering;
    // Given as a function so that the helper reads the current map on each call. A copy taken now
    // would stay empty, since the routes are piped in later. The routes and posesKnown functions
    // below work the same way.
    filtering.uiRoutesById = [this]() { return uiRoutesById_; };
    filters_ = std::make_unique<CalendarFiltersState>(std::move(filtering));

    CalendarSelectionBackend selecting;
    selecting.stops = stops_;
    selecting.selectedDate = selectedDate_;
    selecting.routes = [this]() { return routes_; };
    selection_ = std::make_unique<CalendarSelectionState>(std::move(selecting));

    CalendarSequenceBackend ordering;
    ordering.updateRoute = backend_.updateRoute;
    ordering.stops = stops_;
    ordering.filterRoutes = filters_->filterRoutes();
    ordering.posesKnown = [this]() { return posesById_ != nullptr; };
    sequence_ = std::make_unique<CalendarSequenceState>(std::move(ordering));

    CalendarRangesBackend ranging;
    ranging.upsertScheduleRanges = backend_.upsertScheduleRanges;
    ranging.deleteScheduleRanges = backend_.deleteScheduleRanges;
    ranging.loadScheduleRanges = backend_.loadScheduleRanges;
    ranging.selectedPoses = selection_->selectedPoses();
    ranging.selectedStops = selection_->selectedStops();
    ranges_ = std::make_unique<CalendarRangesState>(std::move(ranging));

    subscriptions_ += backend_.routes.listen([this](const SharedIdMap<routes::Route>& r) {
        routes_ = r;
        scheduleRecalculation();
    });

    CalendarOverridesBackend editing;
    editing.oneDayOverrides = backend_.oneDayOverrides;
    editing.updateRoutes = backend_.updateRoutes;
    editing.setOneDayOverrides = backend_.setOneDayOverrides;
    editing.selectedVisits = selection_->selectedScheduledVisits();
    editing.selectedEmptyDays = selection_->selectedEmptyDays();
    editing.editingValues = [this]() { return selection_->editingValues(); };
    editing.clearSelection = [this]() { selection_->clearSelection(); };
    editing.selectionApplied = [this](bool cancelled) { selection_->selectionApplied(cancelled); };
    editing.reloadWindow = [this]() { loadWindow(); };
    // This may be called while the overrides helper is still being constructed and overrides_ is
    // not yet set. That does no harm because it only starts a timer; the run that reads overrides_
    // comes later from the event loop.
    editing.shownOverridesChanged = [this]() { scheduleRecalculation(); };
    overrides_ = std::make_unique<CalendarOverridesState>(std::move(editing));

    subscriptions_ += backend_.scheduleRanges.listen([this](const SharedList<routes::ScheduleRange>& r) {
        cachedRanges_ = r;
        scheduleRecalculation();
    });
}

CalendarScheduleBloc::~CalendarScheduleBloc() = default;

// The window overlaps both neighbouring months, so its start cannot name the month. From 23
// February to 7 April 2024 is 44 days; 22 days on from the start is 16 March, which gives March.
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
    // A plain field that triggers nothing by itself. The run scheduled by the date and window
    // changes below picks it up.
    includeUnscheduled_ = false;
    selectedDate_.add(std::nullopt);
    monthEnd_.add(window.second);
    monthStart_.add(window.first);
    loadWindow();
}

void CalendarScheduleBloc::nextMonth()
{
    // The next window is worked out from the current start, so it has to be computed before either
    // bound is replaced.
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
    // Goes through selectDate rather than the subject, so the sequence date is cleared as well.
    selectDate(std::nullopt);
    selection_->resetEditRow();
    filters_->selectFilterRoutes(routes);
}

void CalendarScheduleBloc::selectDate(const std::optional<QDateTime>& date)
{
    selectedDate_.add(date);
    sequence_->setSequenceDate(date.value_or(QDateTime()));
}

void CalendarScheduleBloc::updatePdfData()
{
    const auto date = selectedDate_.valueOr(std::nullopt);
    // The stops have no value until the first run has finished, hence the fallback to an empty
    // list. Without a selected date, the time is that of this update, not of a later print.
    dataForPdf_.add(
        SchedulePDFData(date ? *date : Platform::instance().clock().now(), filters_->filterRoutes().valueOr({}), stops_.valueOr({})));
}

void CalendarScheduleBloc::inPosesById(const UIPosesById& poses)
{
    posesById_ = poses;
    scheduleRecalculation();
}

// Only stores the map: it starts no run, and the next one takes it into its request.
void CalendarScheduleBloc::inUiRoutesById(const UIRoutesById& routes)
{
    uiRoutesById_ = routes;
}

void CalendarScheduleBloc::loadWindow()
{
    // An empty or reversed window, with its end not after its start, requests nothing.
    if (backend_.loadOneDayOverrides && monthEnd_.value() > monthStart_.value())
        backend_.loadOneDayOverrides(monthStart_.value(), monthEnd_.value());
}

void CalendarScheduleBloc::scheduleRecalculation()
{
    // A burst of input changes makes one run.
    if (pending_)
        return;
    pending_ = true;
    // The delay counts from the first change and later ones do not extend it: changes at 0, 10 and
    // 25 ms give one run at about 30 ms. With this object as context, Qt drops the call if the
    // bloc is destroyed first.
    QTimer::singleShot(30, this, [this]() { recalculateSoon(); });
}

// Runs the same stop rules as the calendar, but for one point of sale and one route over a window
// of its own. The page's filters, its selected date and the schedule ranges are not passed in, so
// they do not affect the answer.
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
    // Uses the shown overrides, so edits not yet saved count in the planned days.
    in.overrides = calendarrules::overridesOfRunningRoutes(overrides_->shownOneDayOverrides(), *routes_, posId);
    in.routeIds = {routeId};
    in.includeUnscheduledPos = true;
    in.windowStart = from;
    in.windowEnd = from.addDays(days);
    const auto out = calendarrules::monthStops(in);
    // No stop at all gives none, while a stop whose visits are all cancelled gives an empty list.
    // Callers can tell the two apart.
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

// Lets computeStops work without touching the bloc. It is filled by stopsRequest, which leaves the
// poses, schedule items and overrides inside the inputs empty; computeStops derives them from the
// shared values, keeping that work off the caller's thread when a worker is used.
struct CalendarScheduleBloc::StopsRequest {
    // Shared immutable values, read by the worker.
    UIPosesById poses;
    SharedIdMap<routes::Route> routes;
    SharedList<routes::OneDayOverride> overrides;
    // The rest of the inputs, copied.
    CalendarStopInputs in;
};

// Reads members and filter subjects, so it is called before the work is handed to a worker. Null
// filter entries are skipped.
CalendarScheduleBloc::StopsRequest CalendarScheduleBloc::stopsRequest() const
{
    StopsRequest r;
    r.poses = posesById_;
    r.routes = routes_;
    r.overrides = overrides_->shownOneDayOverrides();
    CalendarStopInputs& in = r.in;
    for (const auto& c : filters_->filterCustomers().value())
        if (c)
            in.posFilter.customerIds.push_back(c->id);
    for (const auto& l : filters_->filterLocations().value())
        if (l)
            in.posFilter.locationIds.push_back(l->id);
    for (const auto& p : filters_->filterPoses().value())
        if (p)
            in.posFilter.posIds.push_back(p->id);
    in.posFilter.posTypes = filters_->filterPosTypes().value();
    if (cachedRanges_)
        for (const auto& range : *cachedRanges_)
            in.scheduleRanges.push_back(*range);
    in.uiRoutesById = uiRoutesById_;
    // A route without an id cannot be matched and is left out of the filter.
    for (const auto& route : filters_->filterRoutes().value())
        if (route && route->id)
            in.routeIds.push_back(*route->id);
    in.includeUnscheduledPos = includeUnscheduled_;
    in.selectedDate = selectedDate_.value();
    in.windowStart = monthStart_.value();
    in.windowEnd = monthEnd_.value();
    return r;
}

// Static, so that it can run on a worker without access to the bloc. It dereferences the poses and
// the routes: callers must check both for null first, as recalculate and recalculateSoon do.
CalendarStops CalendarScheduleBloc::computeStops(const StopsRequest& request)
{
    CalendarStopInputs in = request.in;
    in.poses.reserve(request.poses->size());
    for (const auto& [id, pos] : *request.poses)
        in.poses.push_back(pos);
    in.scheduleItemsByPosId = calendarrules::scheduleItemsByPosId(*request.routes);
    in.overrides = calendarrules::overridesOfRunningRoutes(request.overrides, *request.routes);
    return calendarrules::monthStops(in);
}

void CalendarScheduleBloc::recalculate()
{
    // Cleared before the work starts, so an input that changes from here on schedules a run of its
    // own.
    pending_ = false;
    // A computation under way answers for older inputs.
    ++calculations_;
    // The run that set the flag will find its number outdated and leave the flag alone, so it has
    // to be cleared here, even when missing inputs end the method early.
    calculating_ = false;
    if (!posesById_ || !routes_)
        return;
    QElapsedTimer timer;
    timer.start();
    showStops(computeStops(stopsRequest()), timer);
}

void CalendarScheduleBloc::recalculateSoon()
{
    // The null checks come first because size() needs the poses; with either input missing,
    // recalculate just resets the flags and returns. With the default threshold, 999 points of
    // sale are computed at once and 1000 go to a worker.
    if (!posesById_ || !routes_ || posesById_->size() < backend_.computedApartFrom) {
        recalculate();
        return;
    }
    pending_ = false;
    // If run 4 is still computing when run 5 starts, the counter is 5 by the time 4 answers, and
    // its result is dropped.
    const std::uint64_t number = ++calculations_;
    calculating_ = true;
    QElapsedTimer timer;
    timer.start();
    const auto self = guard_.watch(this);
    // The request is built in the capture, on the calling thread; the worker then owns this
    // snapshot and reads no members.
    offThread<std::shared_ptr<CalendarStops>>([request = stopsRequest()]() {
                auto out = std::make_shared<CalendarStops>(computeStops(request));
                out->stops = freedTogetherOffThread(std::move(out->stops));
                return out;
            })
        .then(
            [self, number, timer](const std::shared_ptr<CalendarStops>& out) {
                // The guard is tested before the number, since reading calculations_ needs a live
                // bloc.
                if (!self || number != self->calculations_)
                    return;
                self->calculating_ = false;
                // Moves the stops out of the shared result, which is not read again afterwards.
                self->showStops(std::move(*out), timer);
            },
            [self, number](const rx::Error& e) {
                consolePrint(QStringLiteral("The calendar's stops could not be computed: ") + rx::errorMessage(e));
                // After a failure the stops shown before stay. An outdated run must not clear the
                // flag, because a newer one may still be computing.
                if (self && number == self->calculations_)
                    self->calculating_ = false;
            });
}

void CalendarScheduleBloc::showStops(CalendarStops out, const QElapsedTimer& timer)
{
    // Logged once in the bloc's lifetime, as each later run would otherwise repeat the message for
    // the same items.
    if (!out.skippedItemIds.empty() && !skipLogged_) {
        skipLogged_ = true;
        consolePrint(QStringLiteral("Calendar: %1 schedule item(s) without weeks in rotation skipped").arg(out.skippedItemIds.size()));
    }
    // The counts go out before the stops, so a listener of the stops finds counts of the same run.
    // When a run brings no counts, the previous ones stay.
    if (out.visitsCountByDate)
        visitsCount_.add(*out.visitsCountByDate);
    stops_.add(std::move(out.stops));
    consolePrint(QStringLiteral("Calendar stops took %1s").arg(double(timer.elapsed()) / 1000.0));
}

} // namespace olp
