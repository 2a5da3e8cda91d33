#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QDateTime>

#include "blocs/money_room/CollectVisitsState.h"
#include "blocs/money_room/MoneyRoomRules.h"
#include "clients/Caches.h"
#include "core/rx/Stream.h"
#include "core/rx/Subject.h"
#include "models/ModelLists.h"
#include "routes.pb.h"

// The money room's routes page: one summary per route of the chosen days, the bags to
// collect on them, and the unassigned bags of a date range (the unassigned bags page and
// the routes page's tile).

namespace olp {

class UIRouteWithDate;

using RouteSummaryList = std::vector<std::shared_ptr<UIRouteWithDate>>;
using CountMoneyOperationList = std::vector<std::shared_ptr<UICountMoneyOperation>>;

struct RouteSummariesBackend {
    // What it reads of the bloc: the refresh signal, the collect visits not counted and
    // counted, the unassigned bags, the chosen days, the one-day overrides and the routes;
    // "now" (local); and the download it asks for when the range changes.
    rx::ValueStream<bool> refreshSignal;
    rx::ValueStream<UIVisitList> notCountedUIVisits;
    rx::ValueStream<UIVisitList> countedUIVisits;
    rx::ValueStream<SharedCountOperations> abandoned;
    rx::ValueStream<moneyroom::DateList> selectedDates;
    rx::ValueStream<SharedList<routes::OneDayOverride>> overrides;
    rx::ValueStream<SharedIdMap<routes::Route>> routes;
    std::function<QDateTime()> now;
    std::function<void()> triggerDownload;
};

class RouteSummariesState {
public:
    explicit RouteSummariesState(RouteSummariesBackend backend);
    RouteSummariesState(const RouteSummariesState&) = delete;
    RouteSummariesState& operator=(const RouteSummariesState&) = delete;

    // The route list (the registry pipes it in).
    void inUiRoutes(const UIRouteList& routes) { uiRoutes_.add(routes); }

    // One summary per route of the chosen days (a new stream per call).
    rx::Stream<RouteSummaryList> allUIRoutesWithUIVisitsOnDateRange() const;
    // The bags to collect on the chosen days (a new stream per call).
    rx::Stream<int> outbagsToCollect() const;

    rx::ValueStream<UIDateRange> unassignedRange() const { return unassignedRange_; }
    // The unassigned bags of the unassigned range (a new stream per call).
    rx::Stream<CountMoneyOperationList> abandonedCountOperationsByDate() const;
    // A download, then the range (the unassigned bags page and the routes page's tile).
    void setUnassignedRange(const UIDateRange& range);
    // Leaving the unassigned bags page: a download and the default range.
    void resetUnassignedRange();

private:
    RouteSummariesBackend backend_;
    rx::BehaviorSubject<UIRouteList> uiRoutes_;
    rx::BehaviorSubject<UIDateRange> unassignedRange_;
};

} // namespace olp
