#pragma once

// The pure rules of the reports pages: the actions menu of a report, the sections of the
// presets page and the labels of the query form.

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "models/reports/ReportPreset.h"

namespace olp::reportspage {

// The actions of the result mode's menu, in order: "Edit", "Delete", "Save to CSV",
// "Save to XLS", "Create PDF", "Saved Reports", "Edit/Add Notes" and "Pin" for the pin
// control, as far as the report offers them (a special preset is run, exported and pinned
// only; a new report has no pin, delete or snapshots).
QStringList menuActions(bool hasPreset, bool special, bool hasId);

// The presets that match, split into the global and the custom ones, each sorted by name
// without regard to case.
struct Sections {
    std::vector<std::shared_ptr<ReportPreset>> global;
    std::vector<std::shared_ptr<ReportPreset>> custom;
};
Sections sections(const std::vector<std::shared_ptr<ReportPreset>>& presets, const QString& search);

// Whether a preset card shows the use count: a count above 0 with a date of last use.
bool showsUseCount(const ReportPreset& preset);

// The label of a filter chip: "<field> <operator> <value>" with the shown value
// (its title when there is one).
QString filterLabel(const UIReportFilter& filter);
// The label of a column chip: its title, and the aggregation unless none.
QString viewLabel(const UIReportView& view);

} // namespace olp::reportspage
