#pragma once

// What a reports pin carries besides its preset: the range kind, the range and the filters
// the report had when it was pinned, read back from the pin's parameters.

#include <optional>
#include <vector>

#include "core/Json.h"
#include "models/ReportTypes.h"
#include "models/UIDateRange.h"
#include "models/reports/ReportQuery.h"

namespace olp::reportpin {

struct PinnedReport {
    std::optional<DateRangeType> kind;
    std::optional<UIDateRange> range;
    // Present when the parameters hold a "filters" array; the entries that are no filter
    // (without an operator) are left out.
    std::optional<std::vector<UIReportFilter>> filters;
};

// {"date_range_type": "Last Week", "date_range": {"start": ms, "end": ms}, "filters": [..]};
// each member is read only when it has its type (a text, an object, an array); an unknown
// range kind reads as "Last Month". No parameters: nothing is pinned.
PinnedReport pinnedReport(const std::optional<Json::Object>& parameters);

} // namespace olp::reportpin
