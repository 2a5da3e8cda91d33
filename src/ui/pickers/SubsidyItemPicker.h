#pragma once

// SubsidyItemPicker: a product family, a product, or "All" of either, for a commission or
// subsidy rule; the rule editor's callbacks close it.

#include <vector>

#include "blocs/PickerFeeds.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"

namespace olp {

// The families segment: the active families by name in lower case, "All" (id -1, name and
// code "All") first, without the skipped ids ("All" too, for -1).
UIProductFamilyList subsidyFamiliesOffered(const UIProductFamilyList& families, const std::vector<int>& skipIds);
// The products segment: the active products in the given order, "All" (id -1, title and
// code "All") first, without the skipped ids.
UIProductList subsidyProductsOffered(const UIProductList& products, const std::vector<int>& skipIds);

// The SKU chips of a product: all of up to five, else the first four ("EA - 1").
QStringList subsidySkuChips(const UIProduct& product);

} // namespace olp
