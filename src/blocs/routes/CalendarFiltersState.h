#pragma once

// The calendar's filters: the routes, point-of-sale types, accounts, locations and points
// of sale whose stops the calendar shows (an empty list keeps everything). The calendar
// bloc computes its stops again on each change.

#include <functional>
#include <optional>
#include <vector>

#include "blocs/routes/RoutesBloc.h"
#include "core/rx/Subject.h"
#include "models/ModelLists.h"
#include "models/UIEnums.h"

namespace olp {

struct CalendarFiltersBackend {
    // The routes by id as the registry pipes them into the bloc (null: not yet known).
    std::function<UIRoutesById()> uiRoutesById;
};

class CalendarFiltersState {
public:
    explicit CalendarFiltersState(CalendarFiltersBackend backend);
    CalendarFiltersState(const CalendarFiltersState&) = delete;
    CalendarFiltersState& operator=(const CalendarFiltersState&) = delete;

    rx::ValueStream<UIRouteList> filterRoutes() const { return filterRoutes_; }
    rx::ValueStream<std::vector<PosType>> filterPosTypes() const { return filterPosTypes_; }
    rx::ValueStream<UICustomerList> filterCustomers() const { return filterCustomers_; }
    rx::ValueStream<UILocationList> filterLocations() const { return filterLocations_; }
    rx::ValueStream<UIPosList> filterPoses() const { return filterPoses_; }
    // The one route of the route list with the id (empty when it is not there).
    UIRouteList routesWithId(std::optional<int> routeId) const;

    void selectFilterRoutes(const UIRouteList& routes) { filterRoutes_.add(routes); }
    // The one route of the map with the id, or no route filter at all.
    void selectRouteById(std::optional<int> routeId) { filterRoutes_.add(routesWithId(routeId)); }
    void selectFilterPosTypes(const std::vector<PosType>& types) { filterPosTypes_.add(types); }
    void selectFilterCustomers(const UICustomerList& customers) { filterCustomers_.add(customers); }
    void selectFilterLocations(const UILocationList& locations) { filterLocations_.add(locations); }
    void selectFilterPoses(const UIPosList& poses) { filterPoses_.add(poses); }
    void clearAllFilters();

private:
    CalendarFiltersBackend backend_;
    rx::BehaviorSubject<UIRouteList> filterRoutes_;
    rx::BehaviorSubject<std::vector<PosType>> filterPosTypes_;
    rx::BehaviorSubject<UICustomerList> filterCustomers_;
    rx::BehaviorSubject<UILocationList> filterLocations_;
    rx::BehaviorSubject<UIPosList> filterPoses_;
};

} // namespace olp
