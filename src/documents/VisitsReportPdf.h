#pragma once

#include <vector>

#include <QString>

#include "core/rx/Future.h"

// The visits on day report of the operations page: one block per stop, one row per
// visit, and the totals of the money and stockout columns. Its save is queued: the
// future completes once the document is made.

namespace olp {

struct UIVisitStop;
enum class UIVisitType;

// Fails for an empty stop list, or when the document cannot be made. The visits are not
// changed (a missing stockout count prints and counts 0).
rx::Future<rx::Unit> createVisitsOnDayReport(const std::vector<UIVisitStop>& stops);

// "Inventory" with the flag; else "Service", "Collect" or "Pog Verify".
QString typeOfWorkLabel(UIVisitType type, bool inventory);

} // namespace olp
