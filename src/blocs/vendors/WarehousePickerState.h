#pragma once

// The warehouse lists of the warehouse picker in the vendors bloc: the warehouse locations
// of the cache, and those under the picker's search text.

#include <QString>

#include "blocs/vendors/VendorRules.h"
#include "clients/Caches.h"
#include "core/rx/Subject.h"
#include "locations.pb.h"

namespace olp {

struct WarehousePickerBackend {
    // The bloc's locations by SKU location id.
    rx::ValueStream<SharedIdMap<locations::Location>> locations;
};

class WarehousePickerState {
public:
    explicit WarehousePickerState(WarehousePickerBackend backend);
    WarehousePickerState(const WarehousePickerState&) = delete;
    WarehousePickerState& operator=(const WarehousePickerState&) = delete;

    rx::Stream<LocationPtrList> warehouseLocations() const;
    // The warehouse locations under the search text (blank at first).
    rx::Stream<LocationPtrList> filteredWarehouses() const;
    void changeWarehousesSearchTerm(const QString& text) { warehousesSearchTerm_.add(text); }

private:
    WarehousePickerBackend backend_;
    rx::BehaviorSubject<QString> warehousesSearchTerm_ = rx::BehaviorSubject<QString>::seeded(QString());
};

} // namespace olp
