#pragma once

// The values the reports bloc and its helpers hand each other and the pages: the result
// rows, the presets, and the grouped result the table shows.

#include <memory>
#include <vector>

#include "blocs/reports/ReportRules.h"
#include "models/reports/ReportPreset.h"
#include "models/reports/ReportQuery.h"

namespace olp {

using ReportRows = std::shared_ptr<const std::vector<UIReportStruct>>;
using ReportPresetPtr = std::shared_ptr<const ReportPreset>;
using ReportPresetList = std::vector<std::shared_ptr<ReportPreset>>;

// The grouped result the table shows: the rows, those the column search keeps, and their
// groups (leaves hold indexes into rows).
struct GroupedReport {
    ReportRows rows;
    reportrules::GroupedResult groups;
};

} // namespace olp
