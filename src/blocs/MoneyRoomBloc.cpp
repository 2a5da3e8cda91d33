/*
 * Wires the money room as a graph of subjects, nearly all of it in the constructor. Backend caches
 * are mirrored into subjects, downloadTrigger_ fetches the counted visits, the uncounted visits
 * and the abandoned operations, and refreshSignal_ makes the derived lists again from what is
 * held. The selected route's reports take a path of their own: each refresh loads that route's
 * visits, and the result is merged with the counter's reports and the pending uploads. Actions
 * mostly push a value into a subject and let the graph react. Work that can finish late holds a
 * QPointer and checks it before touching the bloc.
 */
#include "blocs/MoneyRoomBloc.h"

#include <QElapsedTimer>
#include <QPointer>

#include "blocs/VisitsBloc.h"
#include "clients/Ridozudo.h"
#include "models/UIRoute.h"
#include "models/Uuids.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

using namespace moneyroom;

namespace {

// A null cache reads as an empty map, so callers need no check. The result refers into the
// caller's shared map, which must stay alive while the reference is used.
template <class M>
const IdMap<M>& mapOf(const SharedIdMap<M>& m)
{
    static const IdMap<M> empty;
    return m ? *m : empty;
}

template <class M>
const std::vector<Shared<M>>& listOf(const SharedList<M>& l)
{
    static const std::vector<Shared<M>> empty;
    return l ? *l : empty;
}

// Milliseconds become fractional seconds: 1234 gives "1.234".
QString secondsText(const QElapsedTimer& t)
{
    return QString::number(static_cast<double>(t.elapsed()) / 1000.0);
}

// The caches one combination of the report streams works with.
struct Lookups {
    // Shared pointers keep the caches as they were when the load began, so its continuation works
    // on that same set even if a newer cache arrives meanwhile.
    SharedIdMap<locations::Location> locations;
    SharedIdMap<routes::Route> routes;
    SharedIdMap<customers::Customer> customers;
    std::optional<int> routeId;
};

} // namespace

MoneyRoomBackend MoneyRoomBackend::ridozudo()
{
    Ridozudo& r = Ridozudo::instance();
    // The cache streams are those the visits backend exposes; just the three calls below are added
    // here.
    const VisitsBackend v = VisitsBackend::ridozudo();
    MoneyRoomBackend b;
    b.users = v.users;
    b.locationsBySkuLocationId = v.locationsBySkuLocationId;
    b.routes = v.routes;
    b.customers = v.customers;
    b.productsBySkuId = v.productsBySkuId;
    b.productImages = v.productImages;
    b.oneDayOverrides = v.oneDayOverrides;
    (void)r;
    b.loadVisits = [](const visits::ListVisitsRequest& request) { return Ridozudo::instance().loadVisits(request); };
    b.loadAbandonedCountOperations = []() { return Ridozudo::instance().loadAbandonedCountOperations(); };
    b.deleteBag = [](const visits::DeleteAbandonedCountOperationsRequest& request) { return Ridozudo::instance().deleteBag(request); };
    return b;
}

MoneyRoomClock MoneyRoomClock::standard()
{
    MoneyRoomClock c;
    c.now = []() { return Platform::instance().clock().now(); };
    c.newUuid = []() { return olp::newUuid(); };
    return c;
}

MoneyRoomBloc::MoneyRoomBloc(MoneyRoomBackend backend, MoneyRoomClock clock, QObject* parent)
    : QObject(parent), backend_(std::move(backend)), clock_(std::move(clock))
{
    // A caller may supply part of the clock, for example a fixed now() with real timers. The gaps
    // are filled before anything else because the rest of the constructor already calls now() and
    // makeTimer().
    if (!clock_.now)
        clock_.now = MoneyRoomClock::standard().now;
    if (!clock_.newUuid)
        clock_.newUuid = MoneyRoomClock::standard().newUuid;
    if (!clock_.timers.makeTimer)
        clock_.timers = BlocTimeSources::standard();
    QPointer<MoneyRoomBloc> self(this);

    // The backend client's caches.
    auto mirror = [this](const auto& source, const auto& target) {
        subscriptions_ += source.listen([target](const auto& v) { target.add(v); });
    };
    mirror(backend_.users, users_);
    mirror(backend_.locationsBySkuLocationId, locations_);
    mirror(backend_.routes, routes_);
    mirror(backend_.customers, customers_);
    mirror(backend_.productsBySkuId, products_);
    mirror(backend_.productImages, images_);
    mirror(backend_.oneDayOverrides, overrides_);

    // The downloads, one per trigger; of overlapping downloads of one kind the newest wins.
    auto visitsOf = [self](visits::WorkCompleted completed, const char* line) {
        return [self, completed, line](bool) {
            if (!self)
                return rx::Future<SharedList<visits::Visit>>::ready(nullptr);
            auto timer = std::make_shared<QElapsedTimer>();
            timer->start();
            return self->downloadVisits(completed).map([timer, line](const SharedList<visits::Visit>& list) {
                consolePrint(QString::fromLatin1(line).arg(listOf(list).size()).arg(secondsText(*timer)));
                return list;
            });
        };
    };
    subscriptions_ += downloadTrigger_.stream()
                          .switchMap(visitsOf(visits::NotCompleted, "[Visits Transformer] notCountedVisits Downloaded %1 visits (%2s)"))
                          .listen([this](const SharedList<visits::Visit>& list) {
                              isLoading_.add(false);
                              notCountedVisitCache_.add(list);
                          });
    subscriptions_ += downloadTrigger_.stream()
                          .switchMap(visitsOf(visits::Completed, "[Visits Transformer] Downloaded countedVisits %1 visits (%2s)"))
                          .listen([this](const SharedList<visits::Visit>& list) {
                              isLoading_.add(false);
                              countedVisitCache_.add(list);
                          });
    subscriptions_ += downloadTrigger_.stream()
                          .switchMap([self](bool) {
                              // Without a loader the result is an empty list, which still goes
                              // through the listener below and so still raises the refresh signal.
                              if (!self || !self->backend_.loadAbandonedCountOperations)
                                  return rx::Future<std::vector<visits::CountOperation>>::ready({});
                              return self->backend_.loadAbandonedCountOperations();
                          })
                          .listen([this](const std::vector<visits::CountOperation>& list) {
                              // Stored before the signal is raised, because the reports read the
                              // latest value of abandoned_ instead of listening to it.
                              abandoned_.add(std::make_shared<const std::vector<visits::CountOperation>>(list));
                              // The route's reports hold its unassigned bags as they were when
                              // its visits arrived: bags that arrive later make them again.
                              refreshSignal_.add(true);
                          });

    unassignedRange_.add(defaultUnassignedRange(now()));
    // Seeded before the listener below subscribes. The subject replays this day to it, which
    // starts the first download with no action from a page.
    selectedDates_.add({todayUtcMidnight(now())});
    subscriptions_ += selectedDates_.stream().listen(
        [this](const DateList&) {
            // A change of dates is what raises the loading flag; the periodic tick and
            // resyncData() download without raising it.
            isLoading_.add(true);
            downloadTrigger_.add(true);
        },
        [](const rx::Error&) {});

    tick_ = clock_.timers.makeTimer();
    // The first tick comes after a full 65 seconds, as the start-up download is already under way.
    // Both signals are needed: the trigger renews the three downloaded lists, while the refresh
    // signal makes the selected route's reports load again.
    tick_->start(refreshIntervalMs, true, [self]() {
        if (self) {
            self->downloadTrigger_.add(true);
            self->refreshSignal_.add(true);
        }
    });

    // The money-room visits.
    auto uiVisitsOf = [this](const rx::BehaviorSubject<SharedList<visits::Visit>>& cache) {
        // combineLatest stays silent until each source has a value, so the visits wait for users,
        // products and images too, although the function ignores them. Later changes of those
        // caches also make the list again.
        return rx::combineLatest(refreshSignal_.stream(), users_.stream(), locations_.stream(), routes_.stream(),
                                 customers_.stream(), cache.stream(), products_.stream(), images_.stream(),
                                 [](bool, const SharedIdMap<users::User>&, const SharedIdMap<locations::Location>& locations,
                                    const SharedIdMap<routes::Route>& routes, const SharedIdMap<customers::Customer>& customers,
                                    const SharedList<visits::Visit>& visits, const SharedIdMap<products::Product>&,
                                    const SharedIdMap<products::ProductImage>&) {
                                     return createUIVisits(mapOf(locations), mapOf(routes), listOf(visits), mapOf(customers));
                                 });
    };
    subscriptions_ += uiVisitsOf(notCountedVisitCache_).listen([this](const UIVisitList& l) { notCountedUIVisits_.add(l); });
    subscriptions_ += uiVisitsOf(countedVisitCache_).listen([this](const UIVisitList& l) { countedUIVisits_.add(l); });

    // The reports of the selected route (newest selection wins).
    subscriptions_ +=
        rx::combineLatest(refreshSignal_.stream(), users_.stream(), locations_.stream(), routes_.stream(), customers_.stream(),
                          selectedRouteId_.stream(),
                          [](bool, const SharedIdMap<users::User>&, const SharedIdMap<locations::Location>& l,
                             const SharedIdMap<routes::Route>& r, const SharedIdMap<customers::Customer>& c,
                             const std::optional<int>& routeId) { return Lookups{l, r, c, routeId}; })
            .switchMap([self](const Lookups& k) {
                if (!self)
                    return rx::Future<ReportList>::ready({});
                // The route subject has no seed, so this is first reached after a selection; an
                // empty optional counts as one and means all routes. The dates are read here and
                // are not a source of the combination. A new date gets here through the refresh
                // signal that follows the abandoned operations' download.
                const DateList dates = self->selectedDates_.valueOr({});
                return self->loadVisits(dates, k.routeId).map([self, k](const SharedList<visits::Visit>& list) {
                    std::vector<Shared<visits::Visit>> kept;
                    // loadVisits() asks for visits in any state, so the completed ones with a bag
                    // are picked out here. A failed load arrives as null and leaves nothing to
                    // keep.
                    for (const auto& v : listOf(list))
                        if (v && isCompletedVisitWithBag(*v))
                            kept.push_back(v);
                    // Read when the visits arrive, not when the request starts, so bags that came
                    // in between are included. Until the first list is stored there are none.
                    CountOperationList ops;
                    if (self)
                        if (auto a = self->abandoned_.valueOr(nullptr))
                            ops = operationsOfRoute(*a, k.routeId);
                    return createUIReports(createUIVisits(mapOf(k.locations), mapOf(k.routes), kept, mapOf(k.customers)), ops);
                });
            })
            .listen([this](const ReportList& reports) { routeReports_.add(reports); });

    // Both are seeded empty so that the merge below does not wait for a count or an upload. It
    // still waits for the first reports of a route.
    counterReports_.add({});
    pendingUploads_.add({});
    subscriptions_ += rx::combineLatest(counterReports_.stream(), routeReports_.stream(), pendingUploads_.stream(),
                                        [self](const ReportList& counter, const ReportList& route,
                                               const std::vector<UIDiruvurReport>& pending) {
                                            if (!self)
                                                return ReportList{};
                                            // The merge receives 0 when no route is selected,
                                            // while the pending uploads receive the optional
                                            // itself. Route 7 is passed as 7 to both; no selection
                                            // is passed as 0 and as an empty optional.
                                            const auto id = self->selectedRouteId_.valueOr(std::nullopt);
                                            return withPendingUploads(mergeReports(route, counter, self->selectedDates_.valueOr({}),
                                                                                   id.value_or(0), self->now()),
                                                                      pending, id);
                                        })
                          .listen([this](const ReportList& merged) { routeReportCache_.add(merged); });

    delayTimer_ = clock_.timers.makeTimer();
    // Each request restarts the one-shot timer, so a burst ends in a single refresh: requests at 0
    // and 2 seconds give one at 5 seconds. It raises the refresh signal alone, which reloads the
    // selected route's visits but not the three lists behind downloadTrigger_.
    subscriptions_ += delayed_.stream().listen([self](bool) {
        if (self)
            self->delayTimer_->start(delayedRefreshMs, false, [self]() {
                if (self)
                    self->refreshSignal_.add(true);
            });
    });

    // The counter's reports.
    subscriptions_ += bleReport_.stream().listen([self](const DiruvurReport& counter) {
        if (!self)
            return;
        // Each counter report is handled with a fresh uuid and a UTC time. The route is the one
        // selected when the report arrives, with 0 for none.
        const QString uuid = self->clock_.newUuid();
        const int routeId = self->selectedRouteId_.valueOr(std::nullopt).value_or(0);
        const auto outcome = handleCounterReport(self->routeReports_.valueOr({}), self->counterReports_.valueOr({}), counter, routeId,
                                                 uuid, self->now().toUTC());
        // The steps run in this order: announce the handled report, hand it to the upload, store
        // the session's new list, then ask the backend again. The upload dereferences
        // outcome.report, so handleCounterReport() has to return one.
        self->lastCounterReport_.add(outcome.report);
        self->uploadCashBag(*outcome.report);
        // This feeds the merge directly, so the count can show before the downloads started by
        // resyncData() come back.
        self->counterReports_.add(outcome.counterReports);
        self->resyncData();
    });
}

// Members are destroyed in reverse order of declaration. subscriptions_ is declared last and so
// goes before the timers and subjects its listeners use; keep it last when adding members.
MoneyRoomBloc::~MoneyRoomBloc() = default;

// Fetches one state of work, counted or not, for all routes over the selected days. Unlike
// loadVisits(), it passes the backend's future on as it is.
rx::Future<SharedList<visits::Visit>> MoneyRoomBloc::downloadVisits(visits::WorkCompleted completed) const
{
    const DateList dates = selectedDates_.valueOr({});
    const UIDateRange range = rangeOfDates(dates, now());
    visits::ListVisitsRequest request;
    request.set_work_completed(completed);
    request.set_type_of_work("collect");
    request.set_page_size(5000);
    // The request takes whole seconds, so milliseconds are cut off: 5999 ms becomes 5. The end is
    // dereferenced on the next line, which relies on rangeOfDates() setting one.
    request.set_since(static_cast<qint32>(range.start.toMSecsSinceEpoch() / 1000));
    request.set_till(static_cast<qint32>(range.end->toMSecsSinceEpoch() / 1000));
    if (!backend_.loadVisits)
        return rx::Future<SharedList<visits::Visit>>::ready(nullptr);
    return backend_.loadVisits(request);
}

// Serves both the selected route's reports and the picker. The request asks for any state of work,
// so callers filter the result themselves.
rx::Future<SharedList<visits::Visit>> MoneyRoomBloc::loadVisits(const std::optional<DateList>& dates, std::optional<int> routeId) const
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    visits::ListVisitsRequest request;
    request.set_work_completed(visits::Any);
    request.set_type_of_work("collect");
    request.set_page_size(5000);
    if (routeId)
        request.set_route_id(*routeId);
    // Absent dates and an empty list differ: absent dates set a start 15 days back and no end,
    // while an empty list still goes through rangeOfDates() and gets both.
    if (!dates) {
        request.set_since(static_cast<qint32>(getLast15DaysDate()));
    } else {
        const UIDateRange range = rangeOfDates(*dates, now());
        request.set_since(static_cast<qint32>(range.start.toMSecsSinceEpoch() / 1000));
        request.set_till(static_cast<qint32>(range.end->toMSecsSinceEpoch() / 1000));
    }
    if (!backend_.loadVisits)
        return rx::Future<SharedList<visits::Visit>>::ready(nullptr);
    // A separate promise turns an error into a null list. The caller's map step therefore runs
    // after a failure too, and listOf() reads the null as empty.
    rx::Promise<SharedList<visits::Visit>> done;
    // A read: the upload flag stays as the writes set it.
    backend_.loadVisits(request).then(
        [done, timer](const SharedList<visits::Visit>& list) {
            consolePrint(QStringLiteral("[Money Room] Downloaded %1 visits").arg(listOf(list).size()));
            consolePrint(QStringLiteral("[Money Room] Visits download took %1s").arg(secondsText(*timer)));
            done.resolve(list);
        },
        [done](const rx::Error& e) {
            consolePrint(QStringLiteral("[Money Room] Visits download error: ") + rx::errorMessage(e));
            done.resolve(nullptr);
        });
    return done.future();
}

// Counts back from local midnight, not from the current moment, so the result stays the same all
// day. In UTC+2 on the 20th at 14:30, midnight is the 19th at 22:00 UTC, and 1,296,000 seconds
// earlier is the 4th at 22:00 UTC, which is the 5th at 00:00 local. The days are a fixed 24 hours,
// so a clock change in between shifts the local hour.
std::int64_t MoneyRoomBloc::getLast15DaysDate() const
{
    const QDateTime midnight(now().toLocalTime().date(), QTime(0, 0), Qt::LocalTime);
    return midnight.toUTC().toSecsSinceEpoch() - 15LL * 24 * 60 * 60;
}

// The refresh signal acts at once on the lists already held and reloads the route's visits. When
// the abandoned operations arrive the signal is raised again, and switchMap then drops a route
// load still running.
void MoneyRoomBloc::resyncData() const
{
    downloadTrigger_.add(true);
    refreshSignal_.add(true);
}

void MoneyRoomBloc::selectRouteId(std::optional<int> routeId) const
{
    // The selection is stored before the signal, so the refresh already sees the new route.
    // Selecting the same route again still downloads and refreshes.
    selectedRouteId_.add(routeId);
    downloadTrigger_.add(true);
    refreshSignal_.add(true);
}

void MoneyRoomBloc::openRouteBags(std::optional<int> routeId) const
{
    selectRouteId(routeId);
    // Clears the bag chosen earlier, so the editor does not open on a bag of another route.
    selectedReport_.add(nullptr);
}

void MoneyRoomBloc::setUnassignedRange(const UIDateRange& range) const
{
    downloadTrigger_.add(true);
    // The range is no part of the download: abandoned operations are fetched without one and
    // filtered in abandonedCountOperationsByDate(). Adding it here therefore filters the held list
    // again straight away, and the picker reads it on its next load.
    unassignedRange_.add(range);
}

void MoneyRoomBloc::resetUnassignedRange() const
{
    setUnassignedRange(defaultUnassignedRange(now()));
}

void MoneyRoomBloc::delayedRefresh()
{
    delayed_.add(true);
}

void MoneyRoomBloc::uploadCashBag(const UIDiruvurReport& report) const
{
    // Nothing is queued until setUploadSink() has been called, so the sink has to be in place
    // before the first count.
    if (uploadSink_)
        uploadSink_(reportForUpload(report));
}

// Joins the bag selected in the editor to a visit and uploads the result. It does nothing when
// either is missing, and selectedReport_ keeps its value.
void MoneyRoomBloc::assignCurrentUIReportToUIVisitAndUpload(const std::shared_ptr<UIVisit>& visit) const
{
    const ReportPtr selected = selectedReport_.valueOr(nullptr);
    if (!selected || !visit)
        return;
    uploadCashBag(*assignedReport(*selected, visit, now().toUTC()));
    // Zero stands for no route elsewhere in this class, so it is not taken as a selection. The
    // subject is set directly because resyncData() below already triggers the download and the
    // refresh.
    if (selected->routeId && *selected->routeId > 0)
        selectedRouteId_.add(*selected->routeId);
    resyncData();
}

rx::Future<bool> MoneyRoomBloc::deleteCurrentUIReportToUIVisitAndUpload(const ReportPtr& report) const
{
    // The uuid is the key of the deletion. Without one no request is sent and the caller gets
    // false at once.
    if (!report || report->uuid.isEmpty() || !backend_.deleteBag)
        return rx::Future<bool>::ready(false);
    visits::DeleteAbandonedCountOperationsRequest request;
    request.add_uuid(report->uuid.toStdString());
    QPointer<const MoneyRoomBloc> self(this);
    const std::optional<int> routeId = report->routeId;
    rx::Promise<bool> done;
    // Runs after success and failure alike, so the pages go back to what the backend holds. The
    // promise is resolved even when the bloc is gone, so the caller still gets its answer; by then
    // the reload has started but need not have finished.
    auto after = [self, routeId, done](bool ok) {
        if (self) {
            self->selectRouteId(routeId);
            self->resyncData();
        }
        done.resolve(ok);
    };
    backend_.deleteBag(request).then(after, [after](const rx::Error& e) {
        consolePrint(QStringLiteral("[Money Room] delete bag error: ") + rx::errorMessage(e));
        after(false);
    });
    return done.future();
}

rx::Stream<RouteSummaryList> MoneyRoomBloc::allUIRoutesWithUIVisitsOnDateRange() const
{
    // The clock function is copied so that the stream does not reach back into the bloc for the
    // time. The first summary waits for each source, including the routes given through
    // inUiRoutes().
    auto clock = clock_.now;
    return rx::combineLatest(refreshSignal_.stream(), uiRoutes_.stream(), notCountedUIVisits_.stream(), abandoned_.stream(),
                             countedUIVisits_.stream(), selectedDates_.stream(),
                             [clock](bool, const UIRouteList& routes, const UIVisitList& notCounted, const SharedCountOperations& ops,
                                     const UIVisitList& counted, const DateList& dates) {
                                 return routeSummaries(routes, notCounted, ops ? *ops : CountOperationList{}, counted, dates, clock());
                             });
}

rx::Stream<int> MoneyRoomBloc::outbagsToCollect() const
{
    auto clock = clock_.now;
    // Makes its own summary stream, so each call repeats that combination. A missing overrides
    // list counts as empty, but the overrides subject must have emitted once before a number
    // appears.
    return rx::combineLatest(selectedDates_.stream(), allUIRoutesWithUIVisitsOnDateRange(), overrides_.stream(),
                             [clock](const DateList& dates, const RouteSummaryList& summaries,
                                     const SharedList<routes::OneDayOverride>& overrides) {
                                 return bagsToCollect(summaries, listOf(overrides), dates, clock());
                             });
}

rx::Stream<CountMoneyOperationList> MoneyRoomBloc::abandonedCountOperationsByDate() const
{
    // Not tied to the refresh signal: a new list of operations, a new range or a new routes cache
    // makes the result again.
    return rx::combineLatest(abandoned_.stream(), unassignedRange_.stream(), routes_.stream(),
                             [](const SharedCountOperations& ops, const UIDateRange& range, const SharedIdMap<routes::Route>& routes) {
                                 return abandonedByDate(ops ? *ops : CountOperationList{}, range, mapOf(routes));
                             });
}

rx::Stream<UIDiruvurReportList> MoneyRoomBloc::uiReportsForPicker() const
{
    QPointer<const MoneyRoomBloc> self(this);
    // pickerTrigger_ has no seed, so nothing loads before openPicker(). After that, a change in
    // one of the four caches also starts a load, and the newest one wins.
    return rx::combineLatest(pickerTrigger_.stream(), users_.stream(), locations_.stream(), routes_.stream(), customers_.stream(),
                             [](int, const SharedIdMap<users::User>&, const SharedIdMap<locations::Location>& l,
                                const SharedIdMap<routes::Route>& r, const SharedIdMap<customers::Customer>& c) {
                                 return Lookups{l, r, c, std::nullopt};
                             })
        .switchMap([self](const Lookups& k) {
            if (!self)
                return rx::Future<UIDiruvurReportList>::ready({});
            const UIDateRange window = rangeOfDates(self->selectedDates_.valueOr({}), self->now());
            // The picker looks at the unassigned range and the selected days together, so a bag
            // can be matched to visits outside the days shown.
            const UIDateRange range = self->unassignedRange_.valueOr(window).expandOn(window);
            // loadVisits() takes days, so the range is passed by its ends: the 3rd to the 9th
            // becomes a list of those two days. With no end, the start stands alone.
            DateList dates{range.start};
            if (range.end)
                dates.push_back(*range.end);
            return self->loadVisits(dates, std::nullopt).map([k](const SharedList<visits::Visit>& list) {
                std::vector<Shared<visits::Visit>> kept;
                for (const auto& v : listOf(list))
                    if (v && isCompletedVisitWithBag(*v))
                        kept.push_back(v);
                // The empty second argument leaves out unassigned bags, so the picker's reports
                // come from visits alone.
                return createUIReports(createUIVisits(mapOf(k.locations), mapOf(k.routes), kept, mapOf(k.customers)), {});
            });
        });
}

} // namespace olp
