/*
 * Turns a choice of days into the visit lists that pages show, and keeps them current as the data
 * behind them changes. The backend's caches are piped into subjects, and the constructor wires
 * these to the recompute methods. A selection runs through handleSelection(), replan(),
 * refilterPoses() and recomputeDateRange(), each storing its stage in a member so that a later
 * change restarts only from the stage it affects. The published list then feeds the route and type
 * filters, the driver check-in data and the exceptions. Answers that arrive late are recognised by
 * a running number and dropped.
 */
#include "blocs/VisitsBloc.h"

#include <QElapsedTimer>
#include <QPointer>

#include "clients/Ridozudo.h"
#include "clients/StorageClient.h"
#include "core/Json.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "utils/DatePicking.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// A fixed length holds for each day here because days are counted in UTC, which has no change to
// summer time.
constexpr qint64 kVisitsBlocDayMs = 24LL * 3600 * 1000;

// Prints milliseconds as seconds: 250 becomes "0.25s".
void printCombinerTime(const char* which, const QElapsedTimer& timer)
{
    consolePrint(QString::fromLatin1(which) + QString::number(static_cast<double>(timer.elapsed()) / 1000.0) + QStringLiteral("s"));
}

// Passes on errors as well as values, so listeners of the subject hear of a failed cache. The
// subscription belongs to the bag and ends when the bag is cleared.
template <class M>
void pipeCache(rx::SubscriptionBag& bag, const rx::Stream<M>& from, const rx::BehaviorSubject<M>& to)
{
    bag += from.listen([to](const M& value) { to.add(value); }, [to](const rx::Error& e) { to.addError(e); });
}

} // namespace

// The cache streams are taken once, here, while each loader looks up the client when it is called.
// A backend put together differently may leave out the loaders that are tested before use, such as
// loadPickOrders; loadVisitsOnDate is called without a test and must be set for selections of
// today or earlier.
VisitsBackend VisitsBackend::ridozudo()
{
    Ridozudo& r = Ridozudo::instance();
    VisitsBackend b;
    b.users = r.users;
    b.locationsBySkuLocationId = r.locationsBySkuLocationId;
    b.productsBySkuId = r.productsBySkuId;
    b.productImages = r.productImages;
    b.routes = r.routes;
    b.customers = r.customers;
    b.oneDayOverrides = r.oneDayOverrides();
    b.defaultVisits = r.defaultVisits();
    b.account = r.account;
    b.loadVisitsOnDate = [](const std::vector<std::optional<QDateTime>>& dates) { return Ridozudo::instance().loadVisitsOnDate(dates); };
    b.loadPickOrders = [](const QDateTime& day) { return Ridozudo::instance().loadPickOrders(day); };
    b.loadOneDayOverrides = [](const QDateTime& from, const QDateTime& to) {
        return Ridozudo::instance().loadOneDayOverrides(from, to);
    };
    b.getVisitsBySkuId = [](int skuLocationId, qint64 time) { return Ridozudo::instance().getVisitsBySkuId(skuLocationId, time); };
    b.loadFullVisitsByUuid = [](const QStringList& uuids) { return Ridozudo::instance().loadFullVisitsByUuid(uuids); };
    b.details = VisitDetailsBackend::ridozudo();
    b.updateVisitItems = [](const visits::UpdateVisitItemsRequest& r) { return Ridozudo::instance().updateVisitItems(r); };
    b.updateVisit = [](const visits::UpdateVisit& v) { return Ridozudo::instance().updateVisit(v); };
    b.pushVisit = [](const visits::PushVisit& v, std::optional<int> routeId) { return Ridozudo::instance().pushVisit(v, routeId); };
    b.getLocationsV2 = [](const std::vector<int>& ids) { return Ridozudo::instance().getLocationsV2(ids); };
    b.completeVisit = [](int visitId) { return Ridozudo::instance().completeVisit(visitId); };
    b.resendInvoice = [](int invoiceId) { return Ridozudo::instance().resendInvoice(invoiceId); };
    b.getPendingDeliveryOrder = [](int posId) { return Ridozudo::instance().getPendingDeliveryOrder(posId); };
    b.findPickOrder = [](const QDateTime& day, int posId) { return Ridozudo::instance().findPickOrder(day, posId); };
    b.getForecastPickOrder = [](int posId, const QDateTime& day) { return Ridozudo::instance().getForecastPickOrder(posId, day); };
    b.loadFullVisitById = [](int visitId) { return Ridozudo::instance().loadFullVisitById(visitId); };
    b.planDelivery = [](const PlannedDelivery& planned) { return Ridozudo::instance().planDelivery(planned); };
    b.upsertPickOrder = [](const pick_orders::PickOrder& order) { return Ridozudo::instance().upsertPickOrder(order); };
    b.upsertNextDeliveryOrder = [](const delivery::DeliveryOrder& order) {
        return Ridozudo::instance().upsertNextDeliveryOrder(order);
    };
    return b;
}

// Wires the subjects to each other in a set order: the caches first, then the listeners that
// derive lists from them, then the starting values. Cached data may already be there while this
// runs, so a listener placed here has to cope with lookups that have no value yet.
VisitsBloc::VisitsBloc(VisitsBackend backend, std::shared_ptr<StorageClient> storage, QObject* parent)
    : QObject(parent), backend_(std::move(backend)), storage_(std::move(storage))
{
    // 1: the plan-delivery mode is create; every subject exists (the members).
    // 2
    loading_.add(true);

    // 3: the backend client's caches.
    pipeCache(subscriptions_, backend_.users, users_);
    pipeCache(subscriptions_, backend_.locationsBySkuLocationId, locationsBySkuLocationId_);
    pipeCache(subscriptions_, backend_.routes, routes_);
    pipeCache(subscriptions_, backend_.customers, customers_);
    pipeCache(subscriptions_, backend_.productsBySkuId, productsBySkuId_);
    pipeCache(subscriptions_, backend_.defaultVisits, defaultVisits_);
    pipeCache(subscriptions_, backend_.productImages, productImages_);
    pipeCache(subscriptions_, backend_.oneDayOverrides, oneDayOverrides_);
    pipeCache(subscriptions_, backend_.account, account_);

    // 4: the first default visits select today (and so load its visits).
    subscriptions_ += defaultUIVisits_.listen([this](const SharedUIVisits&) {
        // The default visits are rebuilt for each change of their lookups; the flag keeps those
        // rebuilds from moving the user back to today. It is set before the day is published, so a
        // list that arrives during that call can't select a second time.
        if (firstSelectionDone_)
            return;
        firstSelectionDone_ = true;
        outSelectedDate_.add({dates::today()});
    });

    // 5: the recent visits as view models, again for every change of their lookups.
    subscriptions_ += defaultVisits_.listen([this](const SharedList<visits::Visit>&) { recomputeDefaultVisits(); });

    // 6
    highlightStockoutPlanogramItems_.add(true);
    highlightMissmatchPlanogramItems_.add(true);
    selectedRoutes_.add({});
    selectedPosTypes_.add({});

    // 7: (visit details: the DEX loader into visitDex comes here.) The list of the selected
    //    days, the visits of the shown visit's SKU location, the check-in data, and the
    //    cached visit into the first relay.
    subscriptions_ += outSelectedDate_.listen([this](const std::vector<QDateTime>& selection) { handleSelection(selection); });
    subscriptions_ += poses_.listen([this](const SharedUIPoses&) { refilterPoses(); });
    // View models are built from the lookups, so a change in one makes all three lists out of
    // date. The visits of the SKU location are rebuilt from the messages kept in skuVisits_,
    // without asking the backend again.
    auto lookupsChanged = [this]() {
        recomputeDateRange();
        recomputeDefaultVisits();
        if (skuVisits_)
            currentUiVisitsBySkuId_.add(std::make_shared<UIVisitList>(calculateVisitsBySkuId(*skuVisits_, lookups())));
    };
    // Users take no part in planning, so the lists are rebuilt without a replan.
    subscriptions_ += users_.listen([lookupsChanged](const auto&) { lookupsChanged(); });
    subscriptions_ += customers_.listen([this, lookupsChanged](const SharedIdMap<customers::Customer>& map) {
        // 9: the customer locations by id.
        uiLocationsById_.add(map ? customerLocationsById(*map) : std::make_shared<UILocationsById>());
        lookupsChanged();
    });
    // The planned part of a selection from today on follows the schedules, locations and
    // one-day overrides.
    subscriptions_ += routes_.listen([this, lookupsChanged](const auto&) {
        // Planning comes first, so that the lists are rebuilt from the new plan. For past days
        // replan() returns at once, and lookupsChanged() alone refreshes the list.
        replan();
        lookupsChanged();
    });
    subscriptions_ += locationsBySkuLocationId_.listen([this, lookupsChanged](const auto&) {
        replan();
        lookupsChanged();
    });
    // One-day overrides aren't among the lookups; they affect the plan only, and replan() carries
    // on to the list by itself.
    subscriptions_ += oneDayOverrides_.listen([this](const auto&) { replan(); });
    // skip(1) passes over the first value, so a starting value doesn't cause a recompute. The
    // constructor gives this subject and the next one their starting values further down.
    subscriptions_ += pushedVisit_.skip(1).listen([this](const auto&) { recomputeDateRange(); });
    subscriptions_ += showSkippedVisits_.skip(1).listen([this](bool) { recomputeDateRange(); });
    subscriptions_ += currentUIVisit_.listen([this](const std::shared_ptr<UIVisit>& visit) { loadVisitsBySkuId(visit); });
    subscriptions_ += visitsOnDateRangeResult_.listen([this](const SharedUIVisits&) {
        recomputeFilters();
        recomputeCheckIn();
    });
    // The empty choice added above is the value skipped here. A new choice reworks only the
    // filters and the check-in data, as the list they read hasn't changed.
    subscriptions_ += selectedRoutes_.skip(1).listen([this](const UIRouteList&) {
        recomputeFilters();
        recomputeCheckIn();
    });
    subscriptions_ += selectedPosTypes_.skip(1).listen([this](const std::vector<PosType>&) {
        recomputeFilters();
        recomputeCheckIn();
    });
    subscriptions_ += cachedUIVisit_.listen([this](const std::shared_ptr<UIVisit>& v) { cachedUIVisitRelay_.add(v); });

    // 8, 10 and 12: the full-visit loader, the shown-visit combination, the DEX loader and
    // the item-editable flag; the update editors, visit creation and delivery planning
    // (VisitsBlocDetails.cpp).
    connectHelpers();

    // 11
    exceptionFilter_.add(UIVisitExceptionFilter{10, 1000});
    pushedVisit_.add(nullptr);


    // 13: the stored divisions of the routes filter, and the visits search reads them.
    QPointer<VisitsBloc> self(this);
    // The answer may come after the bloc is gone, hence the guarded pointer. No stored list leaves
    // routesTags_ untouched, while a stored empty list replaces it.
    loadRoutesTags().then([self](const std::optional<QStringList>& tags) {
        if (self && tags)
            self->routesTags_ = *tags;
    });
    // The tags are read at each call, so a list set by saveRoutesTags() counts from the next
    // search on. Once the bloc is gone the source gives an empty list.
    UIVisit::setRoutesTagsSource([self]() { return self ? self->routesTags_ : QStringList(); });

    // 14
    showSkippedVisits_.add(false);

    // 15: the filtered list and its exceptions.
    subscriptions_ += visitsFilteredByCriteria_.listen([this](const SharedUIVisits& list) {
        // A null list counts as empty, so the exceptions are published as a list in either case.
        visitsWithExceptions_.add(std::make_shared<UIVisitList>(visitsWithExceptionsOf(list ? *list : UIVisitList())));
    });
}

VisitsBloc::~VisitsBloc()
{
    // Ends the listeners first, since they use members that are about to be destroyed.
    subscriptions_.clear();
    // The tags source holds this bloc weakly and reads nothing once it is gone; the
    // destructor leaves it alone, since at exit it may already be destroyed.
}

// Passes on the values of both relays in the order they arrive, so a listener may get more than
// one version of a visit and should show the latest.
rx::Stream<std::shared_ptr<UIVisit>> VisitsBloc::detailsUIVisit() const
{
    return rx::merge(cachedUIVisitRelay_.stream(), shownUIVisitRelay_.stream());
}

// Collects plain pointers to the maps the subjects hold now; one that hasn't arrived is null. The
// subjects own the maps, so the result is good for a calculation made right away and must not be
// kept past the next change of a lookup.
VisitLookups VisitsBloc::lookups(bool withProducts) const
{
    VisitLookups l;
    auto ptr = [](const auto& subject) { return subject.hasValue() && subject.value() ? subject.value().get() : nullptr; };
    l.routes = ptr(routes_);
    l.locations = ptr(locationsBySkuLocationId_);
    l.customers = ptr(customers_);
    l.customerLocations = ptr(uiLocationsById_);
    // Products and images are filled in on request only, as uiVisitFromVisit() does; the list
    // calculations do without them.
    if (withProducts) {
        l.productsBySkuId = ptr(productsBySkuId_);
        l.productImages = ptr(productImages_);
    }
    return l;
}

// Publishes the days, which starts handleSelection(), and then asks for the one-day overrides of
// the same span. An empty choice is ignored and the earlier selection stays.
void VisitsBloc::selectDates(const std::vector<QDateTime>& dates)
{
    if (dates.empty())
        return;
    // The bloc counts days as UTC midnights: a day from elsewhere (a local midnight, say) is
    // taken by its calendar date, whatever its zone.
    std::vector<QDateTime> days;
    days.reserve(dates.size());
    for (const QDateTime& d : dates)
        days.push_back(dates::dayValueOf(d));
    outSelectedDate_.add(days);
    // The end is the midnight after the last day: 3 to 5 March asks from 3 March 00:00 to 6 March
    // 00:00, and a single day spans 24 hours. The days are taken as ordered, with the earliest
    // first.
    const QDateTime from = days.front();
    const QDateTime to = (days.size() >= 2 ? days.back() : days.front()).addMSecs(kVisitsBlocDayMs);
    // The answer itself isn't used. Overrides reach the plan through oneDayOverrides_, whose
    // listener calls replan().
    if (backend_.loadOneDayOverrides)
        backend_.loadOneDayOverrides(from, to).then([](const rx::Unit&) {}, [](const rx::Error&) {});
}

// Publishing the same days again makes handleSelection() run afresh and download anew.
void VisitsBloc::reloadSelectedDays() const
{
    if (outSelectedDate_.hasValue())
        outSelectedDate_.add(outSelectedDate_.value());
}

// Clears what the previous selection left behind, then loads the pick orders and the visits side
// by side. The first day alone decides the kind: before today shows recorded visits, today merges
// them with the plan, and later days show the plan without downloading visits.
void VisitsBloc::handleSelection(const std::vector<QDateTime>& selection)
{
    // Each callback below keeps this number and compares it with the member, so an answer for days
    // no longer selected changes nothing.
    const std::uint64_t number = ++selectionNumber_;
    loading_.add(true);
    loaded_.reset();
    filtered_.reset();
    recorded_.reset();
    selection_ = selection;
    // Stays none until the visits arrive, so that a change of routes or locations in the meantime
    // makes replan() return instead of planning without the recorded visits.
    selectionKind_ = SelectionKind::none;
    // Null takes the old days' list away at once; the filters read it as an empty list.
    visitsOnDateRangeResult_.add(nullptr);
    if (selection.empty())
        return;

    QPointer<VisitsBloc> self(this);
    // The pick orders of the first day; a failed download counts as none.
    if (backend_.loadPickOrders) {
        backend_.loadPickOrders(selection.front())
            .then(
                [self, number](const std::optional<std::vector<pick_orders::PickOrder>>& orders) {
                    if (!self || number != self->selectionNumber_)
                        return;
                    self->pickOrders_ = std::make_shared<PickOrderMessages>(orders ? *orders : PickOrderMessages());
                    // The two downloads may finish in either order. If the visits aren't here yet,
                    // this call returns at once, and the recompute that follows their arrival
                    // finds the pick orders in the member.
                    self->recomputeDateRange();
                },
                [self, number](const rx::Error&) {
                    if (!self || number != self->selectionNumber_)
                        return;
                    self->pickOrders_ = std::make_shared<PickOrderMessages>();
                    self->recomputeDateRange();
                });
    }

    const QDateTime today = dates::today();
    const QDateTime& first = selection.front();
    std::vector<std::optional<QDateTime>> asked(selection.begin(), selection.end());
    auto answered = [self, number](SelectionKind kind, const SharedList<visits::Visit>& visits) {
        if (!self || number != self->selectionNumber_)
            return; // a newer selection is being answered
        // Kind and records are set before replan(), which reads both.
        self->selectionKind_ = kind;
        // A failed download arrives as null and becomes an empty list, so for today the planned
        // visits are still shown.
        self->recorded_ = visits ? std::make_shared<VisitMessages>(*visits) : std::make_shared<VisitMessages>();
        // The fresh records of today replace a visit pushed earlier. The recompute this sets off
        // returns at once, because filtered_ is still empty.
        if (kind == SelectionKind::today)
            self->pushedVisit_.add(nullptr);
        self->replan();
        // replan() does nothing for past days, so the records become the loaded list here and take
        // the same way on through refilterPoses().
        if (kind == SelectionKind::past) {
            self->loaded_ = self->recorded_;
            self->refilterPoses();
        }
    };
    if (first < today) {
        backend_.loadVisitsOnDate(asked).then([answered](const SharedList<visits::Visit>& v) { answered(SelectionKind::past, v); },
                                              [answered](const rx::Error&) { answered(SelectionKind::past, nullptr); });
    } else if (first == today) {
        backend_.loadVisitsOnDate(asked).then([answered](const SharedList<visits::Visit>& v) { answered(SelectionKind::today, v); },
                                              [answered](const rx::Error&) { answered(SelectionKind::today, nullptr); });
    } else {
        selectionKind_ = SelectionKind::future;
        replan();
    }
}

// Works out the planned visits again from the schedules, locations and overrides, without a
// download. It can be called at any time: it returns unless the selection starts today or later
// and, for today, the records have arrived. Those two kinds are set only for a selection with days
// in it, so front() and back() are valid.
void VisitsBloc::replan()
{
    if (selectionKind_ != SelectionKind::today && selectionKind_ != SelectionKind::future)
        return;
    if (selectionKind_ == SelectionKind::today && !recorded_)
        return;
    // Empty maps stand in for lookups that haven't arrived, so planning still runs and is repeated
    // when the real ones come.
    static const IdMap<routes::Route> noRoutes;
    static const IdMap<locations::Location> noLocations;
    const auto& routeMap = routes_.hasValue() && routes_.value() ? *routes_.value() : noRoutes;
    const auto& locationMap =
        locationsBySkuLocationId_.hasValue() && locationsBySkuLocationId_.value() ? *locationsBySkuLocationId_.value() : noLocations;
    OverrideMessages overrides;
    if (oneDayOverrides_.hasValue() && oneDayOverrides_.value())
        overrides = *oneDayOverrides_.value();
    std::vector<int> skipped;
    auto planned = getVisitsFromScheduleItems(routeMap, locationMap, overrides, selection_.front(), selection_.back(), &skipped);
    // Planning is repeated for each change of its inputs, so the ids already reported are
    // remembered and each gets a single log line.
    for (const int id : skipped) {
        if (skippedScheduleItems_.contains(id))
            continue;
        skippedScheduleItems_.insert(id);
        logger().addToLog(QStringLiteral("Schedule item ") + QString::number(id)
                          + QStringLiteral(" has no weeks in rotation; it plans no visit"));
    }
    // Only today has records to merge with. The plan of later days is used as it is and can be
    // moved.
    if (selectionKind_ == SelectionKind::today)
        loaded_ = std::make_shared<VisitMessages>(mergePlannedWithRecorded(planned, *recorded_));
    else
        loaded_ = std::make_shared<VisitMessages>(std::move(planned));
    refilterPoses();
}

// Filters loaded_ into filtered_ and leaves loaded_ whole, so a visit dropped for an inactive POS
// can come back when the POS list changes. Until that list arrives, the visits go through
// unfiltered. This is also where the loading state ends.
void VisitsBloc::refilterPoses()
{
    if (!loaded_)
        return;
    const SharedUIPoses current = poses_.hasValue() ? poses_.value() : nullptr;
    filtered_ = current ? std::make_shared<VisitMessages>(withoutInactivePoses(*loaded_, *current)) : loaded_;
    loading_.add(false);
    recomputeDateRange();
}

// Builds the shown list from the filtered visits and the current pick orders, pushed visit and
// lookups. Without filtered visits it returns, so listeners may call it while a selection is still
// loading.
void VisitsBloc::recomputeDateRange()
{
    if (!filtered_)
        return;
    QElapsedTimer timer;
    timer.start();
    DateRangeInputs in;
    // Plain pointers are enough here, as the members own the data throughout the calculation. The
    // pick orders may still be null.
    in.visits = filtered_.get();
    in.pickOrders = pickOrders_.get();
    in.pushedVisit = pushedVisit_.hasValue() ? pushedVisit_.value() : nullptr;
    in.showSkipped = showSkippedVisits_.hasValue() && showSkippedVisits_.value();
    if (!selection_.empty())
        in.firstSelectedDay = selection_.front();
    in.lookups = lookups();
    auto list = std::make_shared<UIVisitList>(calculateVisitsOnDateRange(in));
    printCombinerTime("Visits combiner 3 took ", timer);
    // Counted before publishing, so whoever reacts to the list sees the number that belongs to it.
    ++loadsShown_;
    visitsOnDateRangeResult_.add(std::move(list));
}

// Rebuilds the recent visits for a new set of records or a changed lookup, and returns while there
// are no records.
void VisitsBloc::recomputeDefaultVisits()
{
    if (!defaultVisits_.hasValue() || !defaultVisits_.value())
        return;
    QElapsedTimer timer;
    timer.start();
    // View models are reused for the records a refresh hands on unchanged, as long as the
    // lookups they were built with are the same ones.
    const std::vector<std::shared_ptr<const void>> lookupsNow{routes_.valueOr(nullptr), locationsBySkuLocationId_.valueOr(nullptr),
                                                              customers_.valueOr(nullptr), uiLocationsById_.valueOr(nullptr)};
    // The maps are compared by address, not by content. Keeping shared pointers to the old ones
    // keeps them alive, so a new map can't turn up at an old address and pass for the same. After
    // a change the stored models are dropped, as they were built from the old maps.
    if (lookupsNow != defaultModelsLookups_) {
        defaultModels_ = {};
        defaultModelsLookups_ = lookupsNow;
    }
    auto list = std::make_shared<UIVisitList>(combineDefaultUIVisits(*defaultVisits_.value(), lookups(), &defaultModels_));
    printCombinerTime("Visits combiner 2 took ", timer);
    defaultUIVisits_.add(std::move(list));
}

// Applies the route and type choices to the shown list. A null list, as during loading, gives an
// empty filtered list and so clears the old days' visits there too.
void VisitsBloc::recomputeFilters()
{
    const SharedUIVisits shown = visitsOnDateRangeResult_.hasValue() ? visitsOnDateRangeResult_.value() : nullptr;
    const UIRouteList noRoutes;
    const std::vector<PosType> noTypes;
    visitsFilteredByCriteria_.add(std::make_shared<UIVisitList>(
        filterVisitsByCriteria(shown ? *shown : UIVisitList(), selectedRoutes_.hasValue() ? selectedRoutes_.value() : noRoutes,
                               selectedPosTypes_.hasValue() ? selectedPosTypes_.value() : noTypes)));
}

// Starts from the shown list, not the filtered one, and applies the chosen routes and types itself
// together with the selected days.
void VisitsBloc::recomputeCheckIn()
{
    const SharedUIVisits shown = visitsOnDateRangeResult_.hasValue() ? visitsOnDateRangeResult_.value() : nullptr;
    visitsForDriverCheckIn_.add(driverCheckInMap(shown.get(), selectedRoutes_.valueOr({}), outSelectedDate_.valueOr({}),
                                                 selectedPosTypes_.valueOr({})));
}

// Reads only its two arguments. An exception from the calculation is printed and returned as no
// total, so it doesn't reach the caller.
std::optional<VisitsTotal> VisitsBloc::getVisitsTotals(const SharedUIVisits& shown, const SharedUIVisits& exceptions)
{
    try {
        return visitsTotalsOf(shown.get(), exceptions.get());
    } catch (const std::exception& e) {
        consolePrint(QStringLiteral("TOTALS EXCEPTION ") + QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

// Loads the visits that share the shown visit's SKU location. It has its own running number,
// separate from the day selection, so quick changes of the shown visit leave only the latest
// answer in effect.
void VisitsBloc::loadVisitsBySkuId(const std::shared_ptr<UIVisit>& visit)
{
    if (!visit || !backend_.getVisitsBySkuId)
        return;
    const std::uint64_t number = ++skuVisitsNumber_;
    QPointer<VisitsBloc> self(this);
    // A visit without a creation time is asked for with time 0.
    backend_.getVisitsBySkuId(visit->skuLocationId, visit->createdAt.value_or(0))
        .then([self, number](const std::optional<SharedList<visits::Visit>>& list) {
            if (!self || number != self->skuVisitsNumber_)
                return;
            if (!list || !*list) {
                // No list clears the kept messages too; otherwise the next lookup change would
                // bring the previous location's visits back.
                self->skuVisits_.reset();
                self->currentUiVisitsBySkuId_.add(nullptr);
                return;
            }
            QElapsedTimer timer;
            timer.start();
            // The messages are kept beside the view models so that a lookup change can rebuild
            // them.
            self->skuVisits_ = std::make_shared<VisitMessages>(**list);
            auto out = std::make_shared<UIVisitList>(calculateVisitsBySkuId(*self->skuVisits_, self->lookups()));
            printCombinerTime("Visits combiner 1 took ", timer);
            self->currentUiVisitsBySkuId_.add(std::move(out));
        });
}

// Takes the check-in data as it stands, loads the full visits of its first day and derives the
// bring-backs from both. The caller can tell two outcomes apart: an empty map means there was
// nothing to check in, and no value means the report couldn't be prepared.
rx::Future<std::optional<DriverDayMap>> VisitsBloc::prepareVisitsForBringBacksReport()
{
    rx::Promise<std::optional<DriverDayMap>> promise;
    // A copy, so the answer is matched with the visits it was asked for even if the selection
    // changes meanwhile.
    const DriverDayMap checkIn = visitsForDriverCheckIn_.valueOr({});
    if (checkIn.empty() || !backend_.loadFullVisitsByUuid) {
        promise.resolve(checkIn.empty() ? std::optional<DriverDayMap>(DriverDayMap()) : std::nullopt);
        return promise.future();
    }
    QStringList uuids;
    for (const auto& [route, visits] : checkIn.front().second)
        for (const auto& v : visits)
            uuids << v->uuid;
    QPointer<VisitsBloc> self(this);
    backend_.loadFullVisitsByUuid(uuids).then(
        [self, promise, checkIn](const std::optional<SharedList<visits::Visit>>& full) {
            if (!self || !full || !*full) {
                promise.resolve(std::nullopt);
                return;
            }
            // An exception is caught here because the promise would otherwise stay unresolved and
            // the caller would wait for good.
            try {
                // Held in a local shared pointer so that the map outlives the calculation, which
                // receives a plain pointer to it.
                const auto products = self->productsBySkuId_.valueOr(nullptr);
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

// Account "abc" gives "abc_routes_tags", and a missing account code gives "null_routes_tags".
// Loading and saving both build the key here; if they differed, saved tags wouldn't be found
// again.
QString VisitsBloc::routesTagsKey(const std::optional<QString>& accountCode)
{
    return accountCode.value_or(QStringLiteral("null")) + QStringLiteral("_routes_tags");
}

// Reads the account code first, as the key depends on it, and then the list stored under that key.
// No storage, nothing stored and a stored JSON null quietly give no value; a failed read or
// unreadable content does so with a log line.
rx::Future<std::optional<QStringList>> VisitsBloc::loadRoutesTags()
{
    rx::Promise<std::optional<QStringList>> promise;
    if (!storage_) {
        promise.resolve(std::nullopt);
        return promise.future();
    }
    // The callbacks hold the storage and the promise, not the bloc, so the chain can finish after
    // the bloc is gone.
    auto storage = storage_;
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
                                // A single entry that isn't text rejects the whole list: ["North",
                                // 5] gives no value, not a list with "North" alone.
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

// Writes the tags as a JSON array of texts, the form loadRoutesTags() accepts, under the key of
// the current account.
rx::Future<bool> VisitsBloc::saveRoutesTags(const QStringList& tags)
{
    rx::Promise<bool> promise;
    // Set before the write, so searches use the new tags at once, even without storage or when the
    // write fails. The false result then says only that they weren't stored.
    routesTags_ = tags;
    if (!storage_) {
        promise.resolve(false);
        return promise.future();
    }
    Json::Array array;
    for (const auto& t : tags)
        array.push_back(Json(t));
    const QString text = Json(std::move(array)).dump();
    auto storage = storage_;
    auto fail = [promise](const QString& error) {
        logger().addToLog(QStringLiteral("saveRoutesTags ") + error);
        promise.resolve(false);
    };
    storage->getKey(StorageClient::accountCodeKey())
        .then(
            [storage, promise, fail, text](const std::optional<QString>& accountCode) {
                storage->setKey(routesTagsKey(accountCode), text)
                    .then([promise](bool ok) { promise.resolve(ok); }, [fail](const rx::Error& e) { fail(rx::errorMessage(e)); });
            },
            [fail](const rx::Error& e) { fail(rx::errorMessage(e)); });
    return promise.future();
}

// Builds the view model with products and images, and as a side effect hands its media on. Null
// gives null and leaves the media alone.
std::shared_ptr<UIVisit> VisitsBloc::uiVisitFromVisit(const Shared<visits::Visit>& visit) const
{
    if (!visit)
        return nullptr;
    auto v = buildVisitViewModel(*visit, lookups(true), VisitListKind::other);
    // Photos come before videos: two photos and one video give three entries with the video last.
    // The list is handed on even when it is empty.
    MediaList media;
    for (const auto& p : v->photos)
        media.push_back(std::make_shared<UIVisitPhoto>(p));
    for (const auto& video : v->videos)
        media.push_back(std::make_shared<UIVisitVideo>(video));
    inMediaFromUIVisit(media);
    return v;
}

// Empty until the customers have arrived, since the locations are derived from them.
std::vector<std::shared_ptr<UILocation>> VisitsBloc::locations() const
{
    const auto map = uiLocationsById_.valueOr(nullptr);
    return map ? locationsOf(*map) : std::vector<std::shared_ptr<UILocation>>();
}

} // namespace olp
