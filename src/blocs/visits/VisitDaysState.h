#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDateTime>
#include <QElapsedTimer>
#include <QSet>

#include "blocs/visits/PlannedVisitRules.h"
#include "blocs/visits/VisitCachesState.h"
#include "blocs/visits/VisitListRules.h"
#include "clients/Caches.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "pick_orders.pb.h"
#include "visits.pb.h"

// The visits of the operations page's selected days in the visits bloc: the selection, the
// recorded visits of those days merged with what the schedules plan (from today on) and
// without inactive points of sale, their pick orders, a visit made by hand, and the recent
// visits as view models. The list is built again whenever one of its lookups changes; a late
// answer to an earlier selection is dropped.

namespace olp {

using SharedUIVisits = std::shared_ptr<const UIVisitList>; // null: absent (a load is running)

struct VisitDaysBackend {
    std::function<rx::Future<SharedList<visits::Visit>>(const std::vector<std::optional<QDateTime>>&)> loadVisitsOnDate;
    std::function<rx::Future<std::optional<std::vector<pick_orders::PickOrder>>>(const QDateTime&)> loadPickOrders;
    std::function<rx::Future<rx::Unit>(const QDateTime&, const QDateTime&)> loadOneDayOverrides;
    // What it reads of the bloc's lookups: the caches the plan and the lists are made of, the
    // current points of sale, and the lookups the view models are built with.
    rx::ValueStream<SharedIdMap<users::User>> users;
    rx::ValueStream<SharedIdMap<locations::Location>> locationsBySkuLocationId;
    rx::ValueStream<SharedIdMap<routes::Route>> routes;
    rx::ValueStream<SharedIdMap<customers::Customer>> customers;
    rx::ValueStream<SharedList<routes::OneDayOverride>> oneDayOverrides;
    rx::ValueStream<SharedList<visits::Visit>> defaultVisits;
    // True when the recent visits could not be loaded (none: never told).
    rx::ValueStream<bool> recentVisitsFailed;
    rx::ValueStream<SharedUILocationsById> uiLocationsById;
    rx::ValueStream<SharedUIPoses> poses;
    std::function<VisitLookups()> lookups;
    // Told after the lists were built again for changed lookups (the bloc's other lists
    // built with them follow).
    std::function<void()> lookupsChanged;
};

class VisitDaysState {
public:
    explicit VisitDaysState(VisitDaysBackend backend);
    ~VisitDaysState();
    VisitDaysState(const VisitDaysState&) = delete;
    VisitDaysState& operator=(const VisitDaysState&) = delete;

    // The selected days (UTC midnights); [today] once the first default visits are built.
    rx::ValueStream<std::vector<QDateTime>> outSelectedDate() const { return outSelectedDate_; }
    rx::ValueStream<bool> loading() const { return loading_; }
    // True when the visits of the selected days could not be loaded: the list then holds
    // what could be built without them, and is no answer of the backend.
    rx::ValueStream<bool> loadFailed() const { return loadFailed_; }
    rx::ValueStream<bool> showSkippedVisits() const { return showSkippedVisits_; }
    // A visit created by hand, listed at once; cleared by the next load starting today.
    rx::ValueStream<Shared<visits::Visit>> pushedVisit() const { return pushedVisit_; }
    rx::ValueStream<SharedUIVisits> defaultUIVisits() const { return defaultUIVisits_; }
    // The visits of the selected days, each labelled (null while they load).
    rx::ValueStream<SharedUIVisits> visitsOnDateRangeResult() const { return visitsOnDateRangeResult_; }
    // How many selections were answered (a late answer to an earlier one is dropped).
    int dateRangeLoadsShown() const { return loadsShown_; }
    // How many times the schedules' plan of a selection from today on was made.
    int plansMade() const { return plansMade_; }
    // How often the schedules were read for a plan (a plan of days planned before reuses it).
    int schedulesRead() const { return schedulesRead_; }

    // Selects the days (first = start, last = end; one for a single day) and reloads the
    // one-day overrides of that span. Each day is taken by its calendar date in its own
    // zone (kept as that date's UTC midnight). An empty list changes nothing.
    void selectDates(const std::vector<QDateTime>& dates);
    // Loads the selected days again (nothing before a first selection), so that the lists
    // show what the backend now holds.
    void reloadSelectedDays();
    // Asks the backend again for the visits of the selected days and shows its answer in
    // place of the list shown, without clearing it meanwhile (a visit changed on this client:
    // the list follows at once). A failed answer keeps the list; a newer selection wins.
    void refreshSelectedDays();
    void setShowSkippedVisits(bool show) { showSkippedVisits_.add(show); }
    // The loading flag, while a visit made by hand loads its location.
    void setLoading(bool on) { loading_.add(on); }
    // A visit the backend stored for a visit made by hand (null: none), listed at once.
    void showPushedVisit(const Shared<visits::Visit>& visit) { pushedVisit_.add(visit); }

    // ---- tests only ----
    // Publishes a list as the answered visits of the selected days (the filters and check-in follow).
    void publishVisitsOnDateRangeForTests(const SharedUIVisits& list)
    {
        if (loadFailed_.value())
            loadFailed_.add(false);
        visitsOnDateRangeResult_.add(list);
    }

    // The view models of at least this many visits are built on a worker thread: the list
    // of the days shown before stays (or, for a new selection, loading() stays true) until
    // they are in.
    static constexpr std::size_t kBuiltApartFrom = 1000;
    void setBuiltApartFrom(std::size_t visits) { builtApartFrom_ = visits; }
    // True while the list of the selected days is being built on a worker thread.
    bool isBuilding() const { return building_; }

private:
    // The selection being answered: whether it starts today, before or after.
    enum class SelectionKind { none, past, today, future };

    void handleSelection(const std::vector<QDateTime>& selection);
    void answered(std::uint64_t number, SelectionKind kind, const SharedList<visits::Visit>& visits, bool failed = false);
    void selectTodayFirst();
    void pickOrdersArrived(std::uint64_t number, std::shared_ptr<const PickOrderMessages> orders);
    void lookupsChanged();
    void replan();
    void refilterPoses();
    void recomputeDateRange();
    // The inputs of the list of the selected days, and what they point into.
    DateRangeInputs dateRangeInputs() const;
    bool buildsApart(const DateRangeInputs& in) const;
    void showDateRange(std::uint64_t number, UIVisitList list, const QElapsedTimer& timer);
    void recomputeDefaultVisits();

    VisitDaysBackend backend_;
    LifeGuard guard_;
    rx::SubscriptionBag subscriptions_;

    rx::BehaviorSubject<std::vector<QDateTime>> outSelectedDate_;
    rx::BehaviorSubject<bool> loading_;
    rx::BehaviorSubject<bool> loadFailed_ = rx::BehaviorSubject<bool>::seeded(false);
    rx::BehaviorSubject<bool> showSkippedVisits_;
    rx::BehaviorSubject<Shared<visits::Visit>> pushedVisit_;
    rx::BehaviorSubject<SharedUIVisits> defaultUIVisits_;
    rx::BehaviorSubject<SharedUIVisits> visitsOnDateRangeResult_;
    // The recent visits' view models of the last build, and the lookups they were built with.
    DefaultVisitModels defaultModels_;
    std::vector<std::shared_ptr<const void>> defaultModelsLookups_;

    // The selection being answered: its number (newer ones are higher), its kind, the
    // recorded visits of a today selection, the merged list before the points-of-sale filter
    // and the pick orders of its first day.
    std::uint64_t selectionNumber_ = 0;
    SelectionKind selectionKind_ = SelectionKind::none;
    std::vector<QDateTime> selection_;
    std::shared_ptr<const VisitMessages> recorded_;
    std::shared_ptr<const VisitMessages> loaded_;   // null: loading
    std::shared_ptr<const VisitMessages> filtered_; // after the points-of-sale filter
    std::shared_ptr<const PickOrderMessages> pickOrders_;
    bool firstSelectionDone_ = false;
    // What the plan of the selection was last made of: a plan asked for again with the same
    // inputs (one-day overrides loaded again with the same ones for these days, say) is
    // not made again.
    struct PlanInputs {
        std::uint64_t selection = 0;
        // Held, so that a later value is never taken for one freed at the same address.
        std::shared_ptr<const void> recorded;
        std::shared_ptr<const void> routes;
        std::shared_ptr<const void> locations;
        std::string overrides;
        bool operator==(const PlanInputs&) const = default;
    };
    std::optional<PlanInputs> planned_;
    int plansMade_ = 0;
    // The visits the schedules plan for the selected days, with what they were planned from:
    // days planned before and chosen again (today after a range, say) are not planned again.
    struct ScheduleInputs {
        std::shared_ptr<const void> routes;
        std::shared_ptr<const void> locations;
        std::string overrides;
        QDateTime first;
        QDateTime last;
        bool operator==(const ScheduleInputs&) const = default;
    };
    std::optional<ScheduleInputs> scheduledFor_;
    std::shared_ptr<const VisitMessages> scheduled_;
    int schedulesRead_ = 0;
    // The number of the latest build of the list (an older one's answer is dropped).
    std::uint64_t dateRangeBuilds_ = 0;
    bool building_ = false;
    std::size_t builtApartFrom_ = kBuiltApartFrom;
    int loadsShown_ = 0;
    QSet<int> skippedScheduleItems_; // logged once each
};

} // namespace olp
