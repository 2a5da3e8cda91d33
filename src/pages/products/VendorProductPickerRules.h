#pragma once

// What the vendor product picker shows of its lines: the vendors offered as chips, the
// lines kept (those of an allowed vendor) and how many cards stand in a row.

#include <memory>
#include <optional>
#include <vector>

#include "models/UIVendor.h"

namespace olp::vendorpicker {

// Whether the vendor's id is one of the allowed ids.
bool isAllowed(const std::vector<int>& allowedIds, int vendorId);
// The vendors offered as chips: those whose id is allowed, by title in character codes.
std::vector<vendors::Vendor> chipVendors(const std::vector<vendors::Vendor>& vendors, const std::vector<int>& allowedIds);
// The lines of an allowed vendor, in their order; a line without a vendor is dropped.
std::vector<std::shared_ptr<VendorProduct>> keptLines(const std::optional<std::vector<std::shared_ptr<VendorProduct>>>& lines,
                                                      const std::vector<int>& allowedIds);
// Cards of 300 and 4 apart inside 8 on each side, the last one partly shown: at least one.
int columnsFor(int width);

} // namespace olp::vendorpicker
