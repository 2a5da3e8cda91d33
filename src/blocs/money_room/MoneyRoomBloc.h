#pragma once

// The money room bloc: the owner of the money room's helpers, each in blocs/money_room/,
// wired to one another: the backend client's caches (MoneyRoomCachesState), the collect
// visits of the chosen days with the unassigned bags and the refresh signal
// (CollectVisitsState), the routes page's summaries and unassigned range
// (RouteSummariesState), and the bags of the selected route with the counter
// (MoneyRoomBagsState). It refreshes every 65 seconds for the life of the process, on every
// resync (each press of a sidebar entry) and on every change of the selection. Pages reach a
// helper through its accessor, read its streams and call its named actions.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QObject>

#include "blocs/BlocTimers.h"
#include "blocs/money_room/BleStatus.h"
#include "blocs/money_room/CollectVisitsState.h"
#include "blocs/money_room/DiruvurParser.h"
#include "blocs/money_room/MoneyRoomBagsState.h"
#include "blocs/money_room/MoneyRoomCachesState.h"
#include "blocs/money_room/MoneyRoomRules.h"
#include "blocs/money_room/RouteSummariesState.h"
#include "clients/Caches.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "customers.pb.h"
#include "locations.pb.h"
#include "models/ModelLists.h"
#include "products.pb.h"
#include "routes.pb.h"
#include "users.pb.h"
#include "visits.pb.h"

namespace olp {

class UIRoute;
class UIRouteWithDate;

// What the bloc reads of the backend: the application's client, or a stand-in in tests.
struct MoneyRoomBackend {
    rx::Stream<SharedIdMap<users::User>> users;
    rx::Stream<SharedIdMap<locations::Location>> locationsBySkuLocationId;
    rx::Stream<SharedIdMap<routes::Route>> routes;
    rx::Stream<SharedIdMap<customers::Customer>> customers;
    rx::Stream<SharedIdMap<products::Product>> productsBySkuId;
    rx::Stream<SharedIdMap<products::ProductImage>> productImages;
    rx::Stream<SharedList<routes::OneDayOverride>> oneDayOverrides;
    // An empty list after a failure (the client logs it).
    std::function<rx::Future<SharedList<visits::Visit>>(const visits::ListVisitsRequest&)> loadVisits;
    std::function<rx::Future<std::optional<SharedList<visits::Visit>>>(const visits::ListVisitsRequest&)> loadVisitsOrNone;
    std::function<rx::Future<std::vector<visits::CountOperation>>()> loadAbandonedCountOperations;
    std::function<rx::Future<bool>(const visits::DeleteAbandonedCountOperationsRequest&)> deleteBag;

    static MoneyRoomBackend ridozudo();
};

struct MoneyRoomClock {
    BlocTimeSources timers = BlocTimeSources::standard();
    // "Now", local.
    std::function<QDateTime()> now;
    std::function<QString()> newUuid;
    static MoneyRoomClock standard();
};

class MoneyRoomBloc : public QObject {
    Q_OBJECT
public:
    explicit MoneyRoomBloc(MoneyRoomBackend backend, MoneyRoomClock clock = MoneyRoomClock::standard(), QObject* parent = nullptr);
    ~MoneyRoomBloc() override;

    // The backend client's caches.
    MoneyRoomCachesState& caches() { return *caches_; }
    const MoneyRoomCachesState& caches() const { return *caches_; }
    // The collect visits of the chosen days, the unassigned bags and the refresh signal.
    CollectVisitsState& collectVisits() { return *collectVisits_; }
    const CollectVisitsState& collectVisits() const { return *collectVisits_; }
    // The routes page: the route summaries, the bags to collect, the unassigned range.
    RouteSummariesState& routeSummaries() { return *routeSummaries_; }
    const RouteSummariesState& routeSummaries() const { return *routeSummaries_; }
    // The bags of the selected route, the bag editor and the counter.
    MoneyRoomBagsState& bags() { return *bags_; }
    const MoneyRoomBagsState& bags() const { return *bags_; }

    // Everything downloads again and is built anew (each press of a sidebar entry, a stored
    // count, the start of a session).
    void resyncData();

private:
    MoneyRoomBackend backend_;
    MoneyRoomClock clock_;
    std::unique_ptr<MoneyRoomCachesState> caches_;
    std::unique_ptr<CollectVisitsState> collectVisits_;
    std::unique_ptr<RouteSummariesState> routeSummaries_;
    std::unique_ptr<MoneyRoomBagsState> bags_;
};

} // namespace olp
