#pragma once

#include "core/rx/Future.h"

// A one-page sample of the commission check, for the operator to see its layout; saved
// as "template". The sample numbers are plainly invalid (all zeros).

namespace olp {

rx::Future<rx::Unit> createCommossionCeckPdf();

} // namespace olp
