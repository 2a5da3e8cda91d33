#pragma once

// The filters of the operations page over the visits of the selected days, the visits that
// break a rule with their labels, the totals band, and the driver check-in data. Pure
// functions.

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "clients/Caches.h"
#include "models/DriverDayMap.h"
#include "models/UIEnums.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "visits.pb.h"

namespace olp {

// The visits of any of the routes (all when none is chosen) and of any of the POS types
// (all when none is chosen), in their order.
UIVisitList filterVisitsByCriteria(const UIVisitList& visits, const std::vector<std::shared_ptr<UIRoute>>& routes,
                                   const std::vector<PosType>& posTypes);

// A completed visit that is not a delivery and breaks a rule: sales under 10 or over 1000
// dollars, an end balance under half of par, a stockout at a known POS type, or a vending
// machine without a DEX file and without a reference id.
bool isVisitException(const UIVisit& visit);
// Its labels: "Low Sales $4.50" or "High Sales …", "Low End Balance 42.00 %" (not for 0),
// "High End Balance" (1 or more).
QStringList exceptionLabels(const UIVisit& visit);
// The exceptions among the visits, in order, their labels written into the view models.
UIVisitList visitsWithExceptionsOf(const UIVisitList& visits);
// The same found without writing into the visits (a worker may do it): the exceptions and
// each one's labels; labelExceptions() writes the labels in.
struct FoundVisitExceptions {
    UIVisitList visits;
    std::vector<QStringList> labels;
};
FoundVisitExceptions findVisitExceptions(const UIVisitList& visits);
UIVisitList labelExceptions(FoundVisitExceptions found);

// The totals of the shown visits (discarded, skipped and voided ones not counted); the
// exceptions count only those shown. None for an absent shown list.
std::optional<VisitsTotal> visitsTotalsOf(const UIVisitList* shown, const UIVisitList* exceptions);

// The texts of the totals band.
QString averageVisitTimeText(double seconds);                     // "2 min 05 sec"
QString bringBacksShareText(long long estimatedBringbacks, long long adds);         // "12 (7.50%)"
QString spoiledRemovedText(long long spoiled, long long removed, long long adds);  // "1 / 2 (3.00%)"

// The completed visits of the chosen routes (of the chosen POS types when any) under the
// first day's "MM/dd/yyyy": routes in the order of their first visit. Empty without a
// route, without a day or without such a visit.
DriverDayMap driverCheckInMap(const UIVisitList* visits, const std::vector<std::shared_ptr<UIRoute>>& routes,
                              const std::vector<QDateTime>& days, const std::vector<PosType>& posTypes);

// The bring-backs data: copies of the first route's visits, each holding only the lines
// of its full visit with bring-backs (a visit without a full visit keeps its lines), those
// without lines left out, under every route of the map. The listed visits are not changed.
DriverDayMap bringBacksOf(const DriverDayMap& checkIn, const std::vector<Shared<visits::Visit>>& fullVisits,
                          const IdMap<products::Product>* productsBySkuId);

} // namespace olp
