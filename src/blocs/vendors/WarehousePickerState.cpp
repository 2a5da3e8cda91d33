/*
 * Derives the warehouse list from the cached locations and filters it again whenever the locations
 * or the search text change.
 */
#include "blocs/vendors/WarehousePickerState.h"

namespace olp {

WarehousePickerState::WarehousePickerState(WarehousePickerBackend backend) : backend_(std::move(backend)) {}

rx::Stream<LocationPtrList> WarehousePickerState::warehouseLocations() const
{
    // A null map counts as an empty one, so subscribers get an empty list instead of a crash.
    return backend_.locations.stream().map([](const SharedIdMap<locations::Location>& map) {
        static const IdMap<locations::Location> none;
        return vendorrules::warehouseLocations(map ? *map : none);
    });
}

rx::Stream<LocationPtrList> WarehousePickerState::filteredWarehouses() const
{
    return rx::combineLatest(warehouseLocations(), warehousesSearchTerm_.stream(),
                             [](const LocationPtrList& list, const QString& text) { return vendorrules::filterWarehouses(list, text); });
}

} // namespace olp
