#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "blocs/visits/VisitDaysState.h"
#include "blocs/visits/VisitFilterRules.h"
#include "clients/Caches.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"
#include "models/DriverDayMap.h"
#include "models/UIEnums.h"
#include "models/UIVisit.h"
#include "products.pb.h"
#include "visits.pb.h"

// The filters of the operations page in the visits bloc: the chosen routes and POS types over
// the visits of the selected days, the visits among them that break a rule, the driver
// check-in data and its bring-backs report, and the stored divisions of the routes filter.

namespace olp {

class StorageClient;
class UIRoute;

using UIRouteList = std::vector<std::shared_ptr<UIRoute>>;

struct VisitFiltersBackend {
    std::function<rx::Future<std::optional<SharedList<visits::Visit>>>(const QStringList&)> loadFullVisitsByUuid;
    // Where the divisions of the routes filter are stored (none: nothing is stored).
    std::shared_ptr<StorageClient> storage;
    // What it reads of the bloc: the visits of the selected days (null while they load), the
    // selected days and the catalogue (for the bring-backs).
    rx::ValueStream<SharedUIVisits> shownVisits;
    rx::ValueStream<std::vector<QDateTime>> selectedDays;
    rx::ValueStream<SharedIdMap<products::Product>> productsBySkuId;
};

class VisitFiltersState {
public:
    explicit VisitFiltersState(VisitFiltersBackend backend);
    ~VisitFiltersState();
    VisitFiltersState(const VisitFiltersState&) = delete;
    VisitFiltersState& operator=(const VisitFiltersState&) = delete;

    rx::ValueStream<UIRouteList> selectedRoutes() const { return selectedRoutes_; }
    rx::ValueStream<std::vector<PosType>> selectedPosTypes() const { return selectedPosTypes_; }
    rx::ValueStream<UIVisitExceptionFilter> exceptionFilter() const { return exceptionFilter_; }
    // The visits of the selected routes and POS types, and those of them that break a rule,
    // each labelled.
    rx::ValueStream<SharedUIVisits> visitsFilteredByCriteria() const { return visitsFilteredByCriteria_; }
    rx::ValueStream<SharedUIVisits> visitsWithExceptions() const { return visitsWithExceptions_; }
    rx::ValueStream<DriverDayMap> visitsForDriverCheckIn() const { return visitsForDriverCheckIn_; }
    // The stored divisions of the routes filter (a plain list).
    const QStringList& routesTags() const { return routesTags_; }

    // A list of at least this many visits is filtered, and its exceptions and check-in data
    // found, on a worker thread: the lists published before stay, and filtering() is true,
    // until the answer is in (a newer list or choice drops an older answer).
    static constexpr std::size_t kFilteredApartFrom = 5000;
    void setFilteredApartFrom(std::size_t visits) { filteredApartFrom_ = visits; }
    rx::ValueStream<bool> filtering() const { return filtering_; }
    bool isFiltering() const { return filtering_.value(); }

    void selectRoutes(const UIRouteList& selection) { selectedRoutes_.add(selection); }
    void selectPosTypes(const std::vector<PosType>& types) { selectedPosTypes_.add(types); }

    static std::optional<VisitsTotal> getVisitsTotals(const SharedUIVisits& shown, const SharedUIVisits& exceptions);

    // The check-in data with every visit of the first route holding only its bring-back
    // lines (from the full visits); none when they cannot be loaded.
    rx::Future<std::optional<DriverDayMap>> prepareVisitsForBringBacksReport();

    // The stored divisions of the routes filter of the stored account.
    rx::Future<std::optional<QStringList>> loadRoutesTags();
    // Keeps the divisions at once and stores them; false when the store failed.
    rx::Future<bool> saveRoutesTags(const QStringList& tags);
    static QString routesTagsKey(const std::optional<QString>& accountCode);

    // The shown visit took the backend's answer to an update: the filtered list's entries of
    // that visit take over its figures, and the list is published again.
    void shownVisitUpdated(const std::shared_ptr<UIVisit>& shown);

private:
    // What a worker found for one list and choice.
    struct Filtered {
        SharedUIVisits visits;
        FoundVisitExceptions exceptions;
        DriverDayMap checkIn;
    };
    // The filtered list, its exceptions and the check-in data, again for the current inputs.
    void recompute();
    void recomputeFilters();
    void recomputeCheckIn();
    void publishFiltered(Filtered filtered);

    VisitFiltersBackend backend_;
    LifeGuard guard_;
    rx::SubscriptionBag subscriptions_;
    rx::BehaviorSubject<UIRouteList> selectedRoutes_;
    rx::BehaviorSubject<std::vector<PosType>> selectedPosTypes_;
    rx::BehaviorSubject<UIVisitExceptionFilter> exceptionFilter_;
    rx::BehaviorSubject<SharedUIVisits> visitsFilteredByCriteria_;
    rx::BehaviorSubject<SharedUIVisits> visitsWithExceptions_;
    rx::BehaviorSubject<DriverDayMap> visitsForDriverCheckIn_;
    QStringList routesTags_;
    rx::BehaviorSubject<bool> filtering_ = rx::BehaviorSubject<bool>::seeded(false);
    std::size_t filteredApartFrom_ = kFilteredApartFrom;
    // The number of the latest recompute (an older worker's answer is dropped).
    std::uint64_t filterRuns_ = 0;
    // The exceptions a worker found for the list being published (for that one publication).
    SharedUIVisits exceptionsFoundFor_;
    SharedUIVisits exceptionsFound_;
};

} // namespace olp
