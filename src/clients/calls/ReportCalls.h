#pragma once

#include "clients/calls/CallFamily.h"

namespace olp {

// Report models, presets, snapshots and report generation.
class ReportCalls {
public:
    rx::Future<rx::Unit> loadReportPresets();
    rx::Future<rx::Unit> loadReportModels();

    static reports::ListPresetsRequest presetsRequest();
};

} // namespace olp
