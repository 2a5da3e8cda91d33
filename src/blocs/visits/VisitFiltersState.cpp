/*
 * Keeps the chosen routes and POS types and republishes the filtered visits, their exceptions and
 * the check-in data whenever the visits or a choice change. Short lists are worked out at once,
 * long ones on a worker whose answer counts only if no later run has started. Both ways end in
 * publishing the filtered list, and a listener on that list publishes the exceptions. The visits
 * are shared with workers, so figures are read there and changed here under one lock. Asynchronous
 * callbacks that use the state hold it through a guard and check it first.
 */
#include "blocs/visits/VisitFiltersState.h"

#include <mutex>
#include <shared_mutex>

#include "blocs/visits/VisitFilterRules.h"
#include "blocs/visits/VisitUpdateRules.h"
#include "clients/StorageClient.h"
#include "core/Json.h"
#include "models/UIRoute.h"
#include "utils/Logger.h"
#include "utils/OffThread.h"

namespace olp {

VisitFiltersState::VisitFiltersState(VisitFiltersBackend backend) : backend_(std::move(backend))
{
    selectedRoutes_.add({});
    selectedPosTypes_.add({});
    // The rules in isVisitException() and exceptionLabels() hold the same 10 and 1000 as numbers
    // of their own and do not read this stream.
    exceptionFilter_.add(UIVisitExceptionFilter{10, 1000});

    // The filtered list and the check-in data follow the visits of the selected days and
    // the chosen routes and POS types.
    subscriptions_ += backend_.shownVisits.listen([this](const SharedUIVisits&) { recompute(); });
    // A new listener is first handed the current value; skipping it avoids a recompute for each
    // empty starting choice.
    subscriptions_ += selectedRoutes_.skip(1).listen([this](const UIRouteList&) { recompute(); });
    subscriptions_ += selectedPosTypes_.skip(1).listen([this](const std::vector<PosType>&) { recompute(); });

    // The stored divisions of the routes filter, and the visits search reads them.
    const auto self = guard_.watch(this);
    // When nothing readable is stored the current divisions stay; a stored empty list does replace
    // them.
    loadRoutesTags().then([self](const std::optional<QStringList>& tags) {
        if (self && tags)
            self->routesTags_ = *tags;
    });
    UIVisit::setRoutesTagsSource([self]() { return self ? self->routesTags_ : QStringList(); });

    // The exceptions of the filtered list.
    subscriptions_ += visitsFilteredByCriteria_.listen([this](const SharedUIVisits& list) {
        // The list is the very one publishFiltered() is publishing, so its exceptions are already
        // found and labelled. The mark is cleared before publishing because it holds for one
        // publication: the same list published again after an update must be searched anew.
        if (exceptionsFoundFor_ && list == exceptionsFoundFor_) {
            exceptionsFoundFor_.reset();
            visitsWithExceptions_.add(std::move(exceptionsFound_));
            return;
        }
        // A null list publishes an empty list of exceptions, not null.
        visitsWithExceptions_.add(std::make_shared<UIVisitList>(visitsWithExceptionsOf(list ? *list : UIVisitList())));
    });
}

VisitFiltersState::~VisitFiltersState()
{
    // Members are destroyed in reverse order, the subjects before the bag, so the listeners are
    // ended here while everything they use still exists.
    subscriptions_.clear();
    // The tags source holds this state weakly and reads nothing once it is gone; the
    // destructor leaves it alone, since at exit it may already be destroyed.
}

void VisitFiltersState::recompute()
{
    // Raised on the direct path too, so that a worker still busy with an older list cannot
    // overwrite the newer result.
    const std::uint64_t run = ++filterRuns_;
    const SharedUIVisits shown = backend_.shownVisits.valueOr(nullptr);
    // With a limit of 5000, 4999 visits are filtered right here and 5000 go to a worker.
    if (!shown || shown->size() < filteredApartFrom_) {
        // A worker that has been overtaken never reaches publishFiltered(), so the flag it left on
        // is cleared here.
        if (filtering_.value())
            filtering_.add(false);
        recomputeFilters();
        recomputeCheckIn();
        return;
    }
    if (!filtering_.value())
        filtering_.add(true);
    // The inputs are copied before the worker starts, which then touches no member of this state.
    const UIRouteList routes = selectedRoutes_.valueOr({});
    const std::vector<PosType> types = selectedPosTypes_.valueOr({});
    const std::vector<QDateTime> days = backend_.selectedDays.valueOr({});
    const auto self = guard_.watch(this);
    offThread<std::shared_ptr<Filtered>>([shown, routes, types, days]() {
        // The figures a save writes are read under the lock's shared side.
        const std::shared_lock reading(visitFiguresLock());
        auto out = std::make_shared<Filtered>();
        auto filtered = std::make_shared<const UIVisitList>(filterVisitsByCriteria(*shown, routes, types));
        // Only the reading half runs here; the labels are written into the shared visits later, in
        // publishFiltered().
        out->exceptions = findVisitExceptions(*filtered);
        out->visits = std::move(filtered);
        out->checkIn = driverCheckInMap(shown.get(), routes, days, types);
        return out;
    })
        .then(
            [self, run](const std::shared_ptr<Filtered>& filtered) {
                // Dropped when the state is gone or a later run has begun; that run publishes its
                // own result.
                if (self && run == self->filterRuns_)
                    self->publishFiltered(std::move(*filtered));
            },
            [self, run](const rx::Error& e) {
                consolePrint(QStringLiteral("The visits of the days could not be filtered apart: ") + rx::errorMessage(e));
                if (!self || run != self->filterRuns_)
                    return;
                // After a failure the same work is done directly, so the lists still come to match
                // the current choice.
                self->filtering_.add(false);
                self->recomputeFilters();
                self->recomputeCheckIn();
            });
}

void VisitFiltersState::publishFiltered(Filtered filtered)
{
    // The labels are written here, on the thread that reads them.
    exceptionsFound_ = std::make_shared<const UIVisitList>(labelExceptions(std::move(filtered.exceptions)));
    // Both members must be set before the filtered list is added, since the listener looks at them
    // during that add. They are reset afterwards so that neither can be taken for a later
    // publication.
    exceptionsFoundFor_ = filtered.visits;
    visitsFilteredByCriteria_.add(filtered.visits);
    exceptionsFoundFor_.reset();
    exceptionsFound_.reset();
    visitsForDriverCheckIn_.add(std::move(filtered.checkIn));
    // Comes last, so whoever sees filtering end finds all three results in place.
    filtering_.add(false);
}

void VisitFiltersState::recomputeFilters()
{
    // While the visits load this is null, and an empty filtered list is published.
    const SharedUIVisits shown = backend_.shownVisits.valueOr(nullptr);
    const UIRouteList noRoutes;
    const std::vector<PosType> noTypes;
    visitsFilteredByCriteria_.add(std::make_shared<UIVisitList>(
        filterVisitsByCriteria(shown ? *shown : UIVisitList(), selectedRoutes_.hasValue() ? selectedRoutes_.value() : noRoutes,
                               selectedPosTypes_.hasValue() ? selectedPosTypes_.value() : noTypes)));
}

void VisitFiltersState::recomputeCheckIn()
{
    // May be null; driverCheckInMap() answers that with an empty map.
    const SharedUIVisits shown = backend_.shownVisits.valueOr(nullptr);
    visitsForDriverCheckIn_.add(driverCheckInMap(shown.get(), selectedRoutes_.valueOr({}), backend_.selectedDays.valueOr({}),
                                                 selectedPosTypes_.valueOr({})));
}

// None when there is no shown list or when adding up throws; the error is printed and does not
// reach the caller.
std::optional<VisitsTotal> VisitFiltersState::getVisitsTotals(const SharedUIVisits& shown, const SharedUIVisits& exceptions)
{
    try {
        return visitsTotalsOf(shown.get(), exceptions.get());
    } catch (const std::exception& e) {
        consolePrint(QStringLiteral("TOTALS EXCEPTION ") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

// The visit must not be null. Filtered entries are matched by uuid, because the list may hold
// another object for the same visit.
void VisitFiltersState::shownVisitUpdated(const std::shared_ptr<UIVisit>& shown)
{
    if (const auto list = visitsFilteredByCriteria_.valueOr(nullptr)) {
        {
            // Held exclusively against workers reading the figures, and released with this block
            // so that the listeners of the list do not run under it.
            const std::unique_lock writing(visitFiguresLock());
            for (const auto& listed : *list)
                if (listed && listed.get() != shown.get() && listed->uuid == shown->uuid)
                    takeOverUpdatedFigures(*listed, *shown);
        }
        // The same pointer is added again on purpose: it makes the listener search the exceptions
        // with the new figures.
        visitsFilteredByCriteria_.add(list);
    }
    // A worker may have read the figures before they changed: it starts again.
    if (filtering_.value())
        recompute();
}

// An empty map means there is nothing to report, none means the full visits could not be had. Each
// branch resolves the promise, so the caller is not left waiting.
rx::Future<std::optional<DriverDayMap>> VisitFiltersState::prepareVisitsForBringBacksReport()
{
    rx::Promise<std::optional<DriverDayMap>> promise;
    const DriverDayMap checkIn = visitsForDriverCheckIn_.valueOr({});
    if (checkIn.empty() || !backend_.loadFullVisitsByUuid) {
        // An empty check-in wins over a missing loader, so it gives an empty map in either case.
        promise.resolve(checkIn.empty() ? std::optional<DriverDayMap>(DriverDayMap()) : std::nullopt);
        return promise.future();
    }
    QStringList uuids;
    for (const auto& [route, visits] : checkIn.front().second)
        for (const auto& v : visits)
            uuids << v->uuid;
    const auto self = guard_.watch(this);
    // The check-in map is captured as it was when asked for, so the report fits the requested
    // uuids even if the choice changes meanwhile.
    backend_.loadFullVisitsByUuid(uuids).then(
        [self, promise, checkIn](const std::optional<SharedList<visits::Visit>>& full) {
            if (!self || !full || !*full) {
                promise.resolve(std::nullopt);
                return;
            }
            try {
                // Read when the answer arrives; without a catalogue the lines simply carry no
                // product.
                const auto products = self->backend_.productsBySkuId.valueOr(nullptr);
                promise.resolve(bringBacksOf(checkIn, **full, products.get()));
            } catch (const std::exception& e) {
                logger().addToLog(QString::fromUtf8(e.what()));
                promise.resolve(std::nullopt);
            }
        },
        [promise](const rx::Error& e) {
            logger().addToLog(rx::errorMessage(e));
            promise.resolve(std::nullopt);
        });
    return promise.future();
}

// Loading and saving must build the same key: code "A1" gives "A1_routes_tags", no code gives
// "null_routes_tags".
QString VisitFiltersState::routesTagsKey(const std::optional<QString>& accountCode)
{
    return accountCode.value_or(QStringLiteral("null")) + QStringLiteral("_routes_tags");
}

// Reads the account code first, since the key depends on it. Nothing stored and a stored JSON null
// give none quietly; a failed read or a wrong format gives none with a log line.
rx::Future<std::optional<QStringList>> VisitFiltersState::loadRoutesTags()
{
    rx::Promise<std::optional<QStringList>> promise;
    if (!backend_.storage) {
        promise.resolve(std::nullopt);
        return promise.future();
    }
    // The callbacks hold the storage client and the promise but not this state, so loading can
    // finish after the state is gone.
    auto storage = backend_.storage;
    auto fail = [promise](const QString& error) {
        logger().addToLog(QStringLiteral("loadRoutesTags ") + error);
        promise.resolve(std::nullopt);
    };
    storage->getKey(StorageClient::accountCodeKey())
        .then(
            [storage, promise, fail](const std::optional<QString>& accountCode) {
                storage->getKey(routesTagsKey(accountCode))
                    .then(
                        [promise, fail](const std::optional<QString>& stored) {
                            if (!stored) {
                                promise.resolve(std::nullopt);
                                return;
                            }
                            QString error;
                            const auto json = Json::parse(*stored, &error);
                            if (!json) {
                                fail(error.isEmpty() ? QStringLiteral("unreadable JSON") : error);
                                return;
                            }
                            if (json->isNull()) {
                                promise.resolve(std::nullopt);
                                return;
                            }
                            if (!json->isArray()) {
                                fail(QStringLiteral("not a list of texts: ") + *stored);
                                return;
                            }
                            QStringList tags;
                            for (const auto& item : json->toArray()) {
                                // One item that is not a text rejects the whole list: ["North", 5]
                                // gives none, not "North" alone.
                                if (!item.isString()) {
                                    fail(QStringLiteral("not a list of texts: ") + *stored);
                                    return;
                                }
                                tags << item.toString();
                            }
                            promise.resolve(tags);
                        },
                        [fail](const rx::Error& e) { fail(rx::errorMessage(e)); });
            },
            [fail](const rx::Error& e) { fail(rx::errorMessage(e)); });
    return promise.future();
}

rx::Future<bool> VisitFiltersState::saveRoutesTags(const QStringList& tags)
{
    rx::Promise<bool> promise;
    // Set before storing, so the new divisions hold for this session even when the result is
    // false.
    routesTags_ = tags;
    if (!backend_.storage) {
        promise.resolve(false);
        return promise.future();
    }
    Json::Array array;
    for (const auto& t : tags)
        array.push_back(Json(t));
    const QString text = Json(std::move(array)).dump();
    auto storage = backend_.storage;
    auto fail = [promise](const QString& error) {
        logger().addToLog(QStringLiteral("saveRoutesTags ") + error);
        promise.resolve(false);
    };
    storage->getKey(StorageClient::accountCodeKey())
        .then(
            [storage, promise, fail, text](const std::optional<QString>& accountCode) {
                // A plain false from the store is passed on without a log line; only an error is
                // logged.
                storage->setKey(routesTagsKey(accountCode), text)
                    .then([promise](bool ok) { promise.resolve(ok); }, [fail](const rx::Error& e) { fail(rx::errorMessage(e)); });
            },
            [fail](const rx::Error& e) { fail(rx::errorMessage(e)); });
    return promise.future();
}

} // namespace olp
