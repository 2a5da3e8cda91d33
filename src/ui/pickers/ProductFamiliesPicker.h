#pragma once

// ProductFamiliesPicker: one product family, or several; optionally with the entry "All"
// (id -1) first. Callbacks and the picked list hold family messages.

#include "blocs/PickerFeeds.h"
#include "models/UIProductFamily.h"

namespace olp {

// The entry "All": id -1, name "All", empty code and notes.
std::shared_ptr<UIProductFamily> allProductFamilyEntry();

// The tiles: the families by name in lower case (stable), with showAll "All" first, once.
UIProductFamilyList productFamilyPickerTiles(const UIProductFamilyList& families, bool showAll);

} // namespace olp
