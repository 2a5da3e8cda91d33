#pragma once

#include "core/rx/Future.h"

// The stop list of the chosen routes for one day: the customer locations in the order of
// the routes' stop sequence for that weekday, each with its points of sale.

namespace olp {

class SchedulePDFData;

// Completes once the save dialog has done its work. The routes given are not reordered.
rx::Future<rx::Unit> createRouteSchedulePdf(const SchedulePDFData& data);

} // namespace olp
