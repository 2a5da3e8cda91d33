/*
 * Builds the visit list of the selected days in stages, each kept so that a change restarts only
 * from where it matters. A selection clears the stages and asks for visits and pick orders;
 * answered() stores the recorded visits, replan() adds the schedules' visits, refilterPoses()
 * drops inactive points of sale and recomputeDateRange() makes the view models, on a worker thread
 * for long lists. Two counters guard the asynchronous steps: selectionNumber_ for backend answers
 * and dateRangeBuilds_ for builds. The recent visits take a path of their own, and their first
 * list selects today.
 */
#include "blocs/visits/VisitDaysState.h"

#include <QElapsedTimer>

#include "models/UIPos.h"
#include "utils/DatePicking.h"
#include "utils/Logger.h"
#include "utils/OffThread.h"

namespace olp {

namespace {

// A fixed length fits because selected days are UTC midnights, which know no daylight saving.
constexpr qint64 kVisitDaysDayMs = 24LL * 3600 * 1000;

void printVisitDaysCombinerTime(const char* which, const QElapsedTimer& timer)
{
    consolePrint(QString::fromLatin1(which) + QString::number(static_cast<double>(timer.elapsed()) / 1000.0) + QStringLiteral("s"));
}

} // namespace

VisitDaysState::VisitDaysState(VisitDaysBackend backend) : backend_(std::move(backend))
{
    loading_.add(true);

    // The first default visits select today (and so load its visits).
    subscriptions_ += defaultUIVisits_.listen([this](const SharedUIVisits&) { selectTodayFirst(); });
    // Recent visits that cannot be loaded do not hold today back: its own load tells.
    subscriptions_ += backend_.recentVisitsFailed.listen([this](bool failed) {
        if (failed)
            selectTodayFirst();
    });

    // The recent visits as view models, again for every change of their lookups.
    subscriptions_ += backend_.defaultVisits.listen([this](const SharedList<visits::Visit>&) { recomputeDefaultVisits(); });

    // The list of the selected days; the planned part of a selection from today on follows
    // the schedules, locations and one-day overrides.
    subscriptions_ += outSelectedDate_.listen([this](const std::vector<QDateTime>& selection) { handleSelection(selection); });
    subscriptions_ += backend_.poses.listen([this](const SharedUIPoses&) { refilterPoses(); });
    subscriptions_ += backend_.users.listen([this](const auto&) { lookupsChanged(); });
    subscriptions_ += backend_.customers.listen([this](const auto&) { lookupsChanged(); });
    // The plan comes first, so that the view models are then rebuilt from it. For a past selection
    // replan() returns at once, yet lookupsChanged() is still needed because the view models are
    // built with the routes.
    subscriptions_ += backend_.routes.listen([this](const auto&) {
        replan();
        lookupsChanged();
    });
    subscriptions_ += backend_.locationsBySkuLocationId.listen([this](const auto&) {
        replan();
        lookupsChanged();
    });
    subscriptions_ += backend_.oneDayOverrides.listen([this](const auto&) { replan(); });
    // The skipped values are the null and the false added at the end of this constructor, which
    // change nothing in a list.
    subscriptions_ += pushedVisit_.skip(1).listen([this](const auto&) { recomputeDateRange(); });
    subscriptions_ += showSkippedVisits_.skip(1).listen([this](bool) { recomputeDateRange(); });

    pushedVisit_.add(nullptr);
    showSkippedVisits_.add(false);
}

VisitDaysState::~VisitDaysState()
{
    // The listeners hold a plain this, so they are ended before any member is destroyed.
    subscriptions_.clear();
}

void VisitDaysState::selectTodayFirst()
{
    if (firstSelectionDone_)
        return;
    // Set before the day is published, so that a call arriving while its listeners run does not
    // select today again.
    firstSelectionDone_ = true;
    outSelectedDate_.add({dates::today()});
}

void VisitDaysState::lookupsChanged()
{
    recomputeDateRange();
    recomputeDefaultVisits();
    if (backend_.lookupsChanged)
        backend_.lookupsChanged();
}

void VisitDaysState::selectDates(const std::vector<QDateTime>& dates)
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
    const QDateTime from = days.front();
    // The end is exclusive: 3 to 5 March gives 3 March 00:00 to 6 March 00:00, and 3 March alone
    // ends at 4 March 00:00.
    const QDateTime to = (days.size() >= 2 ? days.back() : days.front()).addMSecs(kVisitDaysDayMs);
    // Neither outcome is used here: the plan follows the oneDayOverrides stream, and after a
    // failure it goes on with what that stream holds.
    if (backend_.loadOneDayOverrides)
        backend_.loadOneDayOverrides(from, to).then([](const rx::Unit&) {}, [](const rx::Error&) {});
}

void VisitDaysState::reloadSelectedDays()
{
    // The same days published again count as a new selection: handleSelection() takes a new number
    // and clears the list before it loads.
    if (outSelectedDate_.hasValue())
        outSelectedDate_.add(outSelectedDate_.value());
}

void VisitDaysState::refreshSelectedDays()
{
    // A selection from a later day has no recorded visits to ask for, and while the kind is none
    // the first answer is still awaited.
    if (selection_.empty() || (selectionKind_ != SelectionKind::past && selectionKind_ != SelectionKind::today))
        return;
    // The number is read, not raised: the refresh is one more answer to the current selection, and
    // a newer selection makes it outdated.
    const std::uint64_t number = selectionNumber_;
    const SelectionKind kind = selectionKind_;
    const auto self = guard_.watch(this);
    std::vector<std::optional<QDateTime>> asked(selection_.begin(), selection_.end());
    backend_.loadVisitsOnDate(asked).then(
        [self, number, kind](const SharedList<visits::Visit>& v) {
            // A null answer must not get this far, since answered() would take it for an empty
            // list and wipe the recorded visits shown.
            if (self && v)
                self->answered(number, kind, v);
        },
        [](const rx::Error& e) { consolePrint(QStringLiteral("Visits of the days not refreshed: ") + rx::errorMessage(e)); });
}

void VisitDaysState::handleSelection(const std::vector<QDateTime>& selection)
{
    // From here on answers to the earlier selection no longer match: if selection 4 is made while
    // 3 loads, the answer carrying 3 is dropped.
    const std::uint64_t number = ++selectionNumber_;
    // Also outdates a build still running on the worker. Its result will be ignored and so cannot
    // clear building_, which is why that is done here.
    ++dateRangeBuilds_;
    building_ = false;
    loading_.add(true);
    if (loadFailed_.value())
        loadFailed_.add(false);
    // While these are null, refilterPoses() and recomputeDateRange() return early, so a lookup
    // that changes during the load does not bring back the old days.
    loaded_.reset();
    filtered_.reset();
    recorded_.reset();
    selection_ = selection;
    // Stays none until the visits are answered, which keeps replan() from planning before the
    // recorded visits are in.
    selectionKind_ = SelectionKind::none;
    visitsOnDateRangeResult_.add(nullptr);
    if (selection.empty())
        return;

    const auto self = guard_.watch(this);
    // The pick orders of the first day; a failed download counts as none.
    if (backend_.loadPickOrders) {
        backend_.loadPickOrders(selection.front())
            .then(
                [self, number](const std::optional<std::vector<pick_orders::PickOrder>>& orders) {
                    if (self)
                        self->pickOrdersArrived(number, std::make_shared<PickOrderMessages>(orders ? *orders : PickOrderMessages()));
                },
                [self, number](const rx::Error&) {
                    if (self)
                        self->pickOrdersArrived(number, std::make_shared<PickOrderMessages>());
                });
    }

    const QDateTime today = dates::today();
    const QDateTime& first = selection.front();
    std::vector<std::optional<QDateTime>> asked(selection.begin(), selection.end());
    // The first day alone decides: a range from yesterday to tomorrow counts as past and shows
    // recorded visits without a plan, while one from today to tomorrow is merged with the
    // schedules.
    if (first < today || first == today) {
        const SelectionKind kind = first < today ? SelectionKind::past : SelectionKind::today;
        backend_.loadVisitsOnDate(asked).then(
            [self, number, kind](const SharedList<visits::Visit>& v) {
                if (self)
                    self->answered(number, kind, v);
            },
            [self, number, kind](const rx::Error&) {
                if (self)
                    self->answered(number, kind, nullptr, true);
            });
    } else {
        selectionKind_ = SelectionKind::future;
        replan();
    }
}

void VisitDaysState::pickOrdersArrived(std::uint64_t number, std::shared_ptr<const PickOrderMessages> orders)
{
    if (number != selectionNumber_)
        return;
    // Pick orders and visits load independently. If the orders come first, the rebuild below finds
    // no filtered list and does nothing; the visits then pick them up. If they come second, the
    // list is built again with them.
    pickOrders_ = std::move(orders);
    recomputeDateRange();
}

void VisitDaysState::answered(std::uint64_t number, SelectionKind kind, const SharedList<visits::Visit>& visits, bool failed)
{
    if (number != selectionNumber_)
        return; // a newer selection is being answered
    if (loadFailed_.value() != failed)
        loadFailed_.add(failed);
    // Kind and recorded visits are both set before replan(), which reads them.
    selectionKind_ = kind;
    // A missing answer becomes an empty list, not null, so that a failed load of today still shows
    // what the schedules plan.
    recorded_ = visits ? std::make_shared<VisitMessages>(*visits) : std::make_shared<VisitMessages>();
    if (kind == SelectionKind::today)
        pushedVisit_.add(nullptr);
    replan();
    // replan() did nothing for a past selection, so the recorded visits go to the filter as they
    // are.
    if (kind == SelectionKind::past) {
        loaded_ = recorded_;
        refilterPoses();
    }
}

void VisitDaysState::replan()
{
    if (selectionKind_ != SelectionKind::today && selectionKind_ != SelectionKind::future)
        return;
    // The merge below dereferences recorded_.
    if (selectionKind_ == SelectionKind::today && !recorded_)
        return;
    // Static, so that the references below can bind to an empty map while a cache is not loaded,
    // without copying the loaded ones.
    static const IdMap<routes::Route> noRoutes;
    static const IdMap<locations::Location> noLocations;
    const auto routes = backend_.routes.valueOr(nullptr);
    const auto locations = backend_.locationsBySkuLocationId.valueOr(nullptr);
    const auto& routeMap = routes ? *routes : noRoutes;
    const auto& locationMap = locations ? *locations : noLocations;
    OverrideMessages overrides;
    if (const auto loaded = backend_.oneDayOverrides.valueOr(nullptr))
        overrides = *loaded;
    // The overrides are narrowed to the selected days, so a change for another day leaves the
    // inputs equal and ends here. The other parts are compared by address: a refresh stores a new
    // recorded_ and therefore always plans again.
    PlanInputs inputs{selectionNumber_, recorded_, routes, locations,
                      plannedOverridesOfDays(overrides, selection_.front(), selection_.back())};
    if (planned_ == inputs)
        return;
    // Leaves out the selection number and the recorded visits, so a refresh of today or a return
    // to the same days merges again but reuses the schedules' visits. It copies the overrides text
    // and so must come before inputs is moved from.
    ScheduleInputs scheduleInputs{routes, locations, inputs.overrides, selection_.front(), selection_.back()};
    planned_ = std::move(inputs);
    ++plansMade_;
    if (!scheduled_ || scheduledFor_ != scheduleInputs) {
        std::vector<int> skipped;
        scheduled_ = std::make_shared<const VisitMessages>(
            getVisitsFromScheduleItems(routeMap, locationMap, overrides, selection_.front(), selection_.back(), &skipped));
        scheduledFor_ = std::move(scheduleInputs);
        ++schedulesRead_;
        for (const int id : skipped) {
            // The id is remembered for the life of this object, so later plans do not log it
            // again.
            if (skippedScheduleItems_.contains(id))
                continue;
            skippedScheduleItems_.insert(id);
            logger().addToLog(QStringLiteral("Schedule item ") + QString::number(id)
                              + QStringLiteral(" has no weeks in rotation; it plans no visit"));
        }
    }
    // Recorded visits can exist from today on, so only this kind is merged; a later selection
    // shares the planned list itself.
    if (selectionKind_ == SelectionKind::today)
        loaded_ = std::make_shared<VisitMessages>(mergePlannedWithRecorded(*scheduled_, *recorded_));
    else
        loaded_ = scheduled_;
    refilterPoses();
}

void VisitDaysState::refilterPoses()
{
    if (!loaded_)
        return;
    const SharedUIPoses current = backend_.poses.valueOr(nullptr);
    // Until the points of sale are known the list passes unfiltered; their arrival calls this
    // method again.
    filtered_ = current ? std::make_shared<VisitMessages>(withoutInactivePoses(*loaded_, *current)) : loaded_;
    // A list built apart ends the loading when it is in.
    if (!buildsApart(dateRangeInputs()) || visitsOnDateRangeResult_.valueOr(nullptr))
        loading_.add(false);
    recomputeDateRange();
}

void VisitDaysState::recomputeDateRange()
{
    if (!filtered_)
        return;
    QElapsedTimer timer;
    timer.start();
    // Every rebuild outdates the one before, so of several quick changes the last is shown,
    // whichever worker finishes first.
    const std::uint64_t number = ++dateRangeBuilds_;
    const DateRangeInputs in = dateRangeInputs();
    if (!buildsApart(in)) {
        // A worker build may still be running for an earlier, longer list; its answer is now
        // outdated and would not clear the flag.
        building_ = false;
        showDateRange(number, calculateVisitsOnDateRange(in), timer);
        return;
    }
    // The worker holds what the inputs point into: the messages, the pick orders and the
    // lookups (each an immutable shared value).
    building_ = true;
    // The inputs carry plain pointers, and a new selection may reset filtered_ while the worker
    // reads it. The copy captured by the task keeps these values alive until it is done.
    std::vector<std::shared_ptr<const void>> held{filtered_,
                                                  pickOrders_,
                                                  backend_.routes.valueOr(nullptr),
                                                  backend_.locationsBySkuLocationId.valueOr(nullptr),
                                                  backend_.customers.valueOr(nullptr),
                                                  backend_.uiLocationsById.valueOr(nullptr)};
    const auto self = guard_.watch(this);
    offThread<std::shared_ptr<UIVisitList>>([in, held]() {
        return std::make_shared<UIVisitList>(freedTogetherOffThread(calculateVisitsOnDateRange(in)));
    })
        .then(
            [self, number, timer](const std::shared_ptr<UIVisitList>& list) {
                if (self && number == self->dateRangeBuilds_)
                    self->showDateRange(number, std::move(*list), timer);
            },
            [self, number](const rx::Error& e) {
                consolePrint(QStringLiteral("The visits of the days could not be built: ") + rx::errorMessage(e));
                if (self && number == self->dateRangeBuilds_) {
                    // A failed build leaves the list as it was, but the flags must still be
                    // cleared or the page would go on loading. An outdated build leaves them to
                    // the newer one.
                    self->building_ = false;
                    self->loading_.add(false);
                }
            });
}

DateRangeInputs VisitDaysState::dateRangeInputs() const
{
    DateRangeInputs in;
    // Borrowed pointers, valid as long as the members keep their values; null before the first
    // answer, which buildsApart() checks.
    in.visits = filtered_.get();
    in.pickOrders = pickOrders_.get();
    in.pushedVisit = pushedVisit_.valueOr(nullptr);
    in.showSkipped = showSkippedVisits_.valueOr(false);
    if (!selection_.empty())
        in.firstSelectedDay = selection_.front();
    if (backend_.lookups)
        in.lookups = backend_.lookups();
    return in;
}

bool VisitDaysState::buildsApart(const DateRangeInputs& in) const
{
    // With the default limit 999 visits are built directly and 1000 on the worker.
    if (!in.visits || in.visits->size() < builtApartFrom_)
        return false;
    // Only when every lookup is one of the shared values the worker can hold.
    const auto same = [](const void* pointer, const auto& stream) { return pointer == stream.valueOr(nullptr).get(); };
    // Two nulls count as the same, so a lookup that is not loaded does not prevent the worker. The
    // product lookups must be absent because recomputeDateRange() holds nothing for them.
    return same(in.lookups.routes, backend_.routes) && same(in.lookups.locations, backend_.locationsBySkuLocationId)
        && same(in.lookups.customers, backend_.customers) && same(in.lookups.customerLocations, backend_.uiLocationsById)
        && !in.lookups.productsBySkuId && !in.lookups.productImages;
}

void VisitDaysState::showDateRange(std::uint64_t number, UIVisitList list, const QElapsedTimer& timer)
{
    if (number != dateRangeBuilds_)
        return;
    // Read before it is cleared: after a worker build the loading flag may still be on, whereas
    // for a direct build refilterPoses() has already ended it.
    const bool wasBuilding = building_;
    building_ = false;
    printVisitDaysCombinerTime("Visits combiner 3 took ", timer);
    ++loadsShown_;
    if (wasBuilding && loading_.valueOr(false))
        loading_.add(false);
    visitsOnDateRangeResult_.add(std::make_shared<UIVisitList>(std::move(list)));
}

void VisitDaysState::recomputeDefaultVisits()
{
    const auto recent = backend_.defaultVisits.valueOr(nullptr);
    if (!recent)
        return;
    QElapsedTimer timer;
    timer.start();
    // View models are reused for the records a refresh hands on unchanged, as long as the
    // lookups they were built with are the same ones.
    const std::vector<std::shared_ptr<const void>> lookupsNow{backend_.routes.valueOr(nullptr),
                                                              backend_.locationsBySkuLocationId.valueOr(nullptr),
                                                              backend_.customers.valueOr(nullptr),
                                                              backend_.uiLocationsById.valueOr(nullptr)};
    // Compared by address. The stored pointers keep the old lookups alive, so a new one cannot
    // appear at the address of a freed one and pass for it.
    if (lookupsNow != defaultModelsLookups_) {
        defaultModels_ = {};
        defaultModelsLookups_ = lookupsNow;
    }
    const VisitLookups lookups = backend_.lookups ? backend_.lookups() : VisitLookups();
    auto list = std::make_shared<UIVisitList>(combineDefaultUIVisits(*recent, lookups, &defaultModels_));
    printVisitDaysCombinerTime("Visits combiner 2 took ", timer);
    // The first list published here also selects today, through the listener set up in the
    // constructor.
    defaultUIVisits_.add(std::move(list));
}

} // namespace olp
