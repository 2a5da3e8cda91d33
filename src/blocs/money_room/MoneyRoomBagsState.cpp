/*
 * Keeps the bag lists of the money room up to date and carries out what is done to a bag. The
 * constructor wires two stages: a download for the selected route fills routeReports_, and that
 * list is merged with counterReports_ and pendingUploads_ into routeReportCache_. Counting,
 * assigning and deleting a bag or choosing a route doesn't edit the merged list directly; each
 * changes a subject or sends a request and then asks the backend for a resync, whose refresh
 * signal runs the first stage again. The picker has its own download, started by openPicker().
 */
#include "blocs/money_room/MoneyRoomBagsState.h"

#include <QElapsedTimer>

#include "models/UIRoute.h"
#include "utils/Logger.h"

namespace olp {

using namespace moneyroom;

namespace {

// A cache that is still null reads as empty. The result refers either to the static map or into
// the caller's map, so the caller's pointer must outlive its use.
template <class M>
const IdMap<M>& bagsMapOf(const SharedIdMap<M>& m)
{
    static const IdMap<M> empty;
    return m ? *m : empty;
}

template <class M>
const std::vector<Shared<M>>& bagsListOf(const SharedList<M>& l)
{
    static const std::vector<Shared<M>> empty;
    return l ? *l : empty;
}

// The caches one combination of the report streams works with.
struct BagLookups {
    SharedIdMap<locations::Location> locations;
    SharedIdMap<routes::Route> routes;
    SharedIdMap<customers::Customer> customers;
    std::optional<int> routeId;
};

using LoadCollectVisits = std::function<rx::Future<SharedList<visits::Visit>>(const visits::ListVisitsRequest&)>;

std::int64_t last15DaysOf(const QDateTime& now)
{
    // Counts back from local midnight, not from the current time: at 14:30 on the 20th the result
    // is 00:00 on the 5th, if no clock change lies between.
    const QDateTime midnight(now.toLocalTime().date(), QTime(0, 0), Qt::LocalTime);
    return midnight.toUTC().toSecsSinceEpoch() - 15LL * 24 * 60 * 60;
}

// The collect visits of the dates (none: the last 15 days) of one route (none: all); none
// after a failure, which is printed.
rx::Future<SharedList<visits::Visit>> loadCollectVisits(const LoadCollectVisits& load, const std::function<QDateTime()>& now,
                                                        const std::optional<DateList>& dates, std::optional<int> routeId)
{
    // Shared with the callback, which may run after this function has returned.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    visits::ListVisitsRequest request;
    request.set_work_completed(visits::Any);
    request.set_type_of_work("collect");
    request.set_page_size(5000);
    if (routeId)
        request.set_route_id(*routeId);
    // Without dates only the lower bound is set, so the request stays open towards the present.
    if (!dates) {
        request.set_since(static_cast<qint32>(last15DaysOf(now())));
    } else {
        const UIDateRange range = rangeOfDates(*dates, now());
        request.set_since(static_cast<qint32>(range.start.toMSecsSinceEpoch() / 1000));
        request.set_till(static_cast<qint32>(range.end->toMSecsSinceEpoch() / 1000));
    }
    // Without a loader the answer is a null list, which bagsListOf reads as empty.
    if (!load)
        return rx::Future<SharedList<visits::Visit>>::ready(nullptr);
    rx::Promise<SharedList<visits::Visit>> done;
    // A read: the upload flag stays as the writes set it.
    load(request).then(
        [done, timer](const SharedList<visits::Visit>& list) {
            consolePrint(QStringLiteral("[Money Room] Downloaded %1 visits").arg(bagsListOf(list).size()));
            consolePrint(QStringLiteral("[Money Room] Visits download took %1s")
                             .arg(QString::number(static_cast<double>(timer->elapsed()) / 1000.0)));
            done.resolve(list);
        },
        [done](const rx::Error& e) {
            consolePrint(QStringLiteral("[Money Room] Visits download error: ") + rx::errorMessage(e));
            // The failure becomes a null list and not an error, so callers need one path only:
            // completedWithBag turns it into no visits.
            done.resolve(nullptr);
        });
    return done.future();
}

std::vector<Shared<visits::Visit>> completedWithBag(const SharedList<visits::Visit>& list)
{
    std::vector<Shared<visits::Visit>> kept;
    // Null entries are dropped here, so the report building gets set pointers only; the order of
    // the download is kept.
    for (const auto& v : bagsListOf(list))
        if (v && isCompletedVisitWithBag(*v))
            kept.push_back(v);
    return kept;
}

} // namespace

MoneyRoomBagsState::MoneyRoomBagsState(MoneyRoomBagsBackend backend) : backend_(std::move(backend))
{
    // Downloads can end after this object is gone, so their callbacks test this handle before they
    // touch a member.
    const auto self = guard_.watch(this);

    // The reports of the selected route (newest selection wins).
    subscriptions_ +=
        rx::combineLatest(backend_.refreshSignal, backend_.users, backend_.locations, backend_.routes, backend_.customers,
                          selectedRouteId_.stream(),
                          [](bool, const SharedIdMap<users::User>&, const SharedIdMap<locations::Location>& l,
                             const SharedIdMap<routes::Route>& r, const SharedIdMap<customers::Customer>& c,
                             const std::optional<int>& routeId) { return BagLookups{l, r, c, routeId}; })
            .switchMap([self](const BagLookups& k) {
                // Runs once all the inputs have given a value, so nothing is loaded before a route
                // choice, even "all routes", has been made. The refresh flag and the users aren't
                // passed on, but a new value of either still starts a new download.
                if (!self)
                    return rx::Future<ReportList>::ready({});
                // The days are read here and aren't an input of the combination: a new choice of
                // days takes effect with the next refresh signal or other input. Even an empty
                // list arrives in loadVisits as a set optional, so the last-15-days branch isn't
                // taken from here.
                const DateList dates = self->backend_.selectedDates.valueOr({});
                return self->loadVisits(dates, k.routeId).map([self, k](const SharedList<visits::Visit>& list) {
                    CountOperationList ops;
                    // Read after the download has finished, so the unassigned bags are the newest
                    // known at that moment, filtered by the route the download was made for.
                    if (self)
                        if (auto a = self->backend_.abandoned.valueOr(nullptr))
                            ops = operationsOfRoute(*a, k.routeId);
                    return createUIReports(
                        createUIVisits(bagsMapOf(k.locations), bagsMapOf(k.routes), completedWithBag(list), bagsMapOf(k.customers)), ops);
                });
            })
            .listen([this](const ReportList& reports) { routeReports_.add(reports); });

    // The merge below waits for a first value of each input; without these two empty lists the
    // route's reports would stay hidden until the counter and the upload queue had both spoken.
    counterReports_.add({});
    pendingUploads_.add({});
    subscriptions_ += rx::combineLatest(counterReports_.stream(), routeReports_.stream(), pendingUploads_.stream(),
                                        [self](const ReportList& counter, const ReportList& route,
                                               const std::vector<UIDiruvurReport>& pending) {
                                            if (!self)
                                                return ReportList{};
                                            // The merge takes 0 for "no route selected", while the
                                            // pending uploads get the optional itself.
                                            const auto id = self->selectedRouteId_.valueOr(std::nullopt);
                                            return withPendingUploads(mergeReports(route, counter, self->backend_.selectedDates.valueOr({}),
                                                                                   id.value_or(0), self->backend_.now()),
                                                                      pending, id);
                                        })
                          .listen([this](const ReportList& merged) { routeReportCache_.add(merged); });

    // The counter's reports.
    subscriptions_ += bleReport_.stream().listen([self](const DiruvurReport& counter) {
        if (self)
            self->takeCounterReport(counter);
    });
}

MoneyRoomBagsState::~MoneyRoomBagsState()
{
    // Ends the listeners while the subjects they write to still exist; those are declared after
    // subscriptions_ and would otherwise be destroyed before it.
    subscriptions_.clear();
}

void MoneyRoomBagsState::takeCounterReport(const DiruvurReport& counter)
{
    const QString uuid = backend_.newUuid();
    const int routeId = selectedRouteId_.valueOr(std::nullopt).value_or(0);
    // Works out the handled report and the new session list from the current lists without
    // changing them. The report is then announced and queued for upload before the new list is
    // published, and the resync comes last.
    const auto outcome =
        handleCounterReport(routeReports_.valueOr({}), counterReports_.valueOr({}), counter, routeId, uuid, backend_.now().toUTC());
    lastCounterReport_.add(outcome.report);
    uploadCashBag(*outcome.report);
    counterReports_.add(outcome.counterReports);
    if (backend_.resync)
        backend_.resync();
}

rx::Future<SharedList<visits::Visit>> MoneyRoomBagsState::loadVisits(const std::optional<DateList>& dates, std::optional<int> routeId)
{
    return loadCollectVisits(backend_.loadVisits, backend_.now, dates, routeId);
}

std::int64_t MoneyRoomBagsState::getLast15DaysDate() const
{
    return last15DaysOf(backend_.now());
}

void MoneyRoomBagsState::selectRouteId(std::optional<int> routeId)
{
    selectedRouteId_.add(routeId);
    // The new id alone already starts a download of the route's visits; the resync also renews the
    // data shared with the rest of the bloc.
    if (backend_.resync)
        backend_.resync();
}

void MoneyRoomBagsState::openRouteBags(std::optional<int> routeId)
{
    selectRouteId(routeId);
    // Drops a bag that was picked while another route was open.
    selectedReport_.add(nullptr);
}

void MoneyRoomBagsState::uploadCashBag(const UIDiruvurReport& report)
{
    // setUploadSink must have been called first: without a sink the report isn't queued, and the
    // caller isn't told.
    if (uploadSink_)
        uploadSink_(reportForUpload(report));
}

void MoneyRoomBagsState::assignCurrentUIReportToUIVisitAndUpload(const std::shared_ptr<UIVisit>& visit)
{
    const ReportPtr selected = selectedReport_.valueOr(nullptr);
    // Needs both a selected bag and a visit; otherwise nothing is uploaded and no resync is asked
    // for.
    if (!selected || !visit)
        return;
    uploadCashBag(*assignedReport(*selected, visit, backend_.now().toUTC()));
    // Follows the bag to its own route. An id of 0 means no route, as in takeCounterReport, and
    // leaves the selection alone. The subject is set directly because selectRouteId would ask for
    // a resync of its own before the one below.
    if (selected->routeId && *selected->routeId > 0)
        selectedRouteId_.add(*selected->routeId);
    if (backend_.resync)
        backend_.resync();
}

rx::Future<bool> MoneyRoomBagsState::deleteCurrentUIReportToUIVisitAndUpload(const ReportPtr& report)
{
    // A bag without a uuid can't be named in the request, so the answer is false at once and
    // nothing is reloaded.
    if (!report || report->uuid.isEmpty() || !backend_.deleteBag)
        return rx::Future<bool>::ready(false);
    visits::DeleteAbandonedCountOperationsRequest request;
    request.add_uuid(report->uuid.toStdString());
    const auto self = guard_.watch(this);
    const std::optional<int> routeId = report->routeId;
    rx::Promise<bool> done;
    // Serves success and failure alike: the lists are renewed in both cases, and the promise is
    // resolved even when this object is gone, so a waiting caller still gets its answer.
    auto after = [self, routeId, done](bool ok) {
        if (self) {
            self->selectRouteId(routeId);
            if (self->backend_.resync)
                self->backend_.resync();
        }
        done.resolve(ok);
    };
    backend_.deleteBag(request).then(after, [after](const rx::Error& e) {
        consolePrint(QStringLiteral("[Money Room] delete bag error: ") + rx::errorMessage(e));
        // The caller sees a failed request as false, not as an error.
        after(false);
    });
    return done.future();
}

rx::Stream<UIDiruvurReportList> MoneyRoomBagsState::uiReportsForPicker() const
{
    const auto self = guard_.watch(this);
    // The trigger has no value before openPicker(), so listening alone downloads nothing; its
    // number is ignored.
    return rx::combineLatest(pickerTrigger_.stream(), backend_.users, backend_.locations, backend_.routes, backend_.customers,
                             [](int, const SharedIdMap<users::User>&, const SharedIdMap<locations::Location>& l,
                                const SharedIdMap<routes::Route>& r, const SharedIdMap<customers::Customer>& c) {
                                 return BagLookups{l, r, c, std::nullopt};
                             })
        .switchMap([self](const BagLookups& k) {
            if (!self)
                return rx::Future<UIDiruvurReportList>::ready({});
            // The picker covers the chosen days widened by the range of the unassigned bags. While
            // that range is unknown the window stands in for it, which leaves the chosen days.
            const UIDateRange window = rangeOfDates(self->backend_.selectedDates.valueOr({}), self->backend_.now());
            const UIDateRange range = self->backend_.unassignedRange.valueOr(window).expandOn(window);
            // Only the two ends are passed on; loadCollectVisits makes a range of them again.
            DateList dates{range.start};
            if (range.end)
                dates.push_back(*range.end);
            return loadCollectVisits(self->backend_.loadVisits, self->backend_.now, dates, std::nullopt)
                .map([k](const SharedList<visits::Visit>& list) {
                    // No count operations are given, so the picker lists reports of completed
                    // visits only, over all routes.
                    return createUIReports(
                        createUIVisits(bagsMapOf(k.locations), bagsMapOf(k.routes), completedWithBag(list), bagsMapOf(k.customers)), {});
                });
        });
}

} // namespace olp
