#pragma once

#include "pages/pos/PosPageBlocs.h"

namespace olp {

// The points-of-sale family's pages: a point of sale's page (opened from its code in the
// visit pages and the pick orders, and from its pins), its editor and builders. It has no
// drawer entry. Called once at start-up, before the first page.
void registerPosPages();

// The registry's blocs, as the point-of-sale pages take them.
PosPageBlocs posPageBlocs();

} // namespace olp
