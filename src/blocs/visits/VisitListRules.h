#pragma once

// Visit messages turned into the view models of the operations page: the lookups of route,
// point of sale, customer location and customer every list shares, and the status rules,
// numbering and pick orders of the list of the selected days. Pure functions.

#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QDateTime>

#include "blocs/visits/PlannedVisitRules.h"
#include "customers.pb.h"
#include "models/UICustomer.h"
#include "models/UIProduct.h"
#include "models/UIVisit.h"
#include "pick_orders.pb.h"

namespace olp {

using UILocationsById = OrderedMap<int, std::shared_ptr<UILocation>>;
using SharedUILocationsById = std::shared_ptr<const UILocationsById>;
using PickOrderMessages = std::vector<pick_orders::PickOrder>;

// Every location of every customer, by location id (a later duplicate replaces the earlier
// one in its place).
SharedUILocationsById customerLocationsById(const IdMap<customers::Customer>& customers);
// The same locations as a list, in map order.
std::vector<std::shared_ptr<UILocation>> locationsOf(const UILocationsById& locations);

// Which list a view model is built for: the point of sale of a known SKU location is taken
// from it only when it has one in the default visits, always elsewhere; only the list of
// the selected days attaches the warehouse.
enum class VisitListKind { dateRange, defaultVisits, other };

// What the view models are looked up in (each may be missing: nothing is found in it).
struct VisitLookups {
    const IdMap<routes::Route>* routes = nullptr;
    const IdMap<locations::Location>* locations = nullptr;
    const UILocationsById* customerLocations = nullptr;
    const IdMap<customers::Customer>* customers = nullptr;
    // Only single visits get their items' products and images.
    const ProductsBySkuId* productsBySkuId = nullptr;
    const ProductImagesById* productImages = nullptr;
};

// One view model with its route, point of sale ("Unknown" when the SKU location is not
// known), customer location, customer and title (the customer location's title, else the
// warehouse's code, else "Unknown").
std::shared_ptr<UIVisit> buildVisitViewModel(const visits::Visit& visit, const VisitLookups& lookups, VisitListKind kind);

// The list of the selected days, from the loaded messages:
// - the visit created by hand (when there is one) is added, all are sorted newest first
//   (not started last, ties in list order);
// - voided visits are left out, and skipped ones unless `showSkipped`;
// - a planned ("scheduled") visit gives way to a completed visit at the same SKU location;
// - a discarded visit is shown only at a SKU location without any other visit, the newest
//   one only;
// - several visits at one SKU location are numbered, the oldest 1;
// - each visit of a point of sale with a pick order of the first day gets its id, status
//   and note; a visit not started gets the first selected day as its planned date.
struct DateRangeInputs {
    const VisitMessages* visits = nullptr;
    const PickOrderMessages* pickOrders = nullptr;
    std::shared_ptr<const visits::Visit> pushedVisit;
    bool showSkipped = false;
    std::optional<QDateTime> firstSelectedDay;
    VisitLookups lookups;
};
UIVisitList calculateVisitsOnDateRange(const DateRangeInputs& inputs);

// The view models built for the recent visits, by record, kept from one build to the next
// while the lookups stay the same: a record that comes again (the same shared record, as a
// refresh hands on the visits that did not change) is not built again. Holding the record
// keeps its address from being taken by another.
struct DefaultVisitModels {
    std::unordered_map<const visits::Visit*, std::pair<Shared<visits::Visit>, std::shared_ptr<UIVisit>>> byRecord;
};

// The recent visits as view models, newest first; with `built`, the view models of records
// built before are reused and `built` then holds those of these records only.
UIVisitList combineDefaultUIVisits(const VisitMessages& visits, const VisitLookups& lookups, DefaultVisitModels* built = nullptr);

// The visits of one SKU location around a visit: without discarded, skipped and voided
// ones, newest first, numbered per local day of their start (the oldest of a day 1, a day
// with one visit unnumbered).
UIVisitList calculateVisitsBySkuId(const VisitMessages& visits, const VisitLookups& lookups);

// Newest first by start (visits not started last); ties keep their order.
void sortNewestStartedFirst(VisitMessages& visits);

// The status texts the lists act on, compared without regard to case.
bool visitStatusIs(const std::string& status, const char* lowerCaseStatus);
bool visitStatusIs(const QString& status, const char* lowerCaseStatus);

} // namespace olp
