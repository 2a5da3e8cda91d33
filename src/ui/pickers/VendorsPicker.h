#pragma once

// VendorsPicker: one vendor (its VendorCard is also shown compact by the product editor);
// WarehousePicker (its own file): one warehouse. Both close after the pick unless the
// callback did.

#include <vector>

#include "blocs/PickerFeeds.h"
#include "models/UIVendor.h"

namespace olp {

// The active vendors, in the order given.
UIVendorList vendorsPickerOffered(const UIVendorList& vendors);

// The warehouses offered: those whose warehouse is active and whose SKU location id is not
// skipped, in the order given.
LocationMessageList warehousesPickerOffered(const LocationMessageList& locations, const std::vector<int>& skipWarehouseIds);

} // namespace olp
