#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QDateTime>

#include "blocs/BlocTimers.h"
#include "blocs/money_room/MoneyRoomRules.h"
#include "clients/Caches.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "customers.pb.h"
#include "locations.pb.h"
#include "products.pb.h"
#include "routes.pb.h"
#include "users.pb.h"
#include "visits.pb.h"

// The collect visits of the money room's chosen days, counted and not counted, and the
// abandoned count operations (unassigned bags), downloaded again on every change of the
// days, on every resync and every 65 seconds; and the refresh signal the bloc's lists are
// built again on (with every download of the unassigned bags, a resync, the tick, and 3
// seconds after the last delayed refresh).

namespace olp {

using SharedCountOperations = std::shared_ptr<const std::vector<visits::CountOperation>>;

struct CollectVisitsBackend {
    // An empty list after a failure (the client logs it).
    std::function<rx::Future<SharedList<visits::Visit>>(const visits::ListVisitsRequest&)> loadVisits;
    // None after a failure; used instead of loadVisits when set.
    std::function<rx::Future<std::optional<SharedList<visits::Visit>>>(const visits::ListVisitsRequest&)> loadVisitsOrNone;
    std::function<rx::Future<std::vector<visits::CountOperation>>()> loadAbandonedCountOperations;
    // What it reads of the bloc: the caches the visits are built with, "now" (local) and the
    // timers.
    rx::ValueStream<SharedIdMap<users::User>> users;
    rx::ValueStream<SharedIdMap<locations::Location>> locations;
    rx::ValueStream<SharedIdMap<routes::Route>> routes;
    rx::ValueStream<SharedIdMap<customers::Customer>> customers;
    rx::ValueStream<SharedIdMap<products::Product>> products;
    rx::ValueStream<SharedIdMap<products::ProductImage>> images;
    std::function<QDateTime()> now;
    BlocTimeSources timers;
};

class CollectVisitsState {
public:
    static constexpr int refreshIntervalMs = 65000;
    static constexpr int delayedRefreshMs = 3000;

    explicit CollectVisitsState(CollectVisitsBackend backend);
    ~CollectVisitsState();
    CollectVisitsState(const CollectVisitsState&) = delete;
    CollectVisitsState& operator=(const CollectVisitsState&) = delete;

    // The chosen days (UTC midnights of local calendar dates); [today] at first.
    rx::ValueStream<moneyroom::DateList> outSelectedRoutesDate() const { return selectedDates_; }
    rx::ValueStream<bool> isLoading() const { return isLoading_; }
    // True when the visits of the chosen days could not be loaded. A refresh of days already
    // answered that fails keeps their lists and tells nothing here.
    rx::ValueStream<bool> loadFailed() const { return loadFailed_; }
    rx::ValueStream<SharedCountOperations> outAbandonedCountOperations() const { return abandoned_; }
    rx::ValueStream<UIVisitList> countedUIVisits() const { return countedUIVisits_; }
    rx::ValueStream<UIVisitList> notCountedUIVisits() const { return notCountedUIVisits_; }
    // Each value: the lists built of the downloads are built again.
    rx::ValueStream<bool> refreshSignal() const { return refreshSignal_; }

    void selectDates(const moneyroom::DateList& dates) { selectedDates_.add(dates); }
    // Downloads again.
    void triggerDownload() { downloadTrigger_.add(true); }
    // Builds the lists again.
    void refresh() { refreshSignal_.add(true); }
    // Downloads again, then builds the lists again.
    void resync();
    // Builds the lists again 3 seconds after the last call.
    void delayedRefresh() { delayed_.add(true); }

private:
    // One download: its days and its list (none when it failed).
    struct Download {
        moneyroom::DateList dates;
        std::optional<SharedList<visits::Visit>> list;
    };
    rx::Future<Download> downloadVisits(visits::WorkCompleted completed);
    void downloaded(const Download& d, rx::BehaviorSubject<SharedList<visits::Visit>>& cache, std::optional<moneyroom::DateList>& answered,
                    bool& failed);

    CollectVisitsBackend backend_;
    LifeGuard guard_;
    rx::SubscriptionBag subscriptions_;
    rx::PublishSubject<bool> delayed_;
    rx::BehaviorSubject<bool> refreshSignal_;
    rx::BehaviorSubject<SharedList<visits::Visit>> notCountedVisitCache_;
    rx::BehaviorSubject<SharedList<visits::Visit>> countedVisitCache_;
    rx::BehaviorSubject<SharedCountOperations> abandoned_;
    rx::BehaviorSubject<moneyroom::DateList> selectedDates_;
    rx::BehaviorSubject<bool> isLoading_;
    rx::BehaviorSubject<bool> loadFailed_ = rx::BehaviorSubject<bool>::seeded(false);
    std::optional<moneyroom::DateList> notCountedAnswered_, countedAnswered_;
    bool notCountedFailed_ = false, countedFailed_ = false;
    rx::BehaviorSubject<bool> downloadTrigger_;
    rx::BehaviorSubject<UIVisitList> notCountedUIVisits_;
    rx::BehaviorSubject<UIVisitList> countedUIVisits_;
    std::unique_ptr<BlocTimer> tick_;
    std::unique_ptr<BlocTimer> delayTimer_;
};

} // namespace olp
