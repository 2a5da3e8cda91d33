#pragma once

// The pure rules of the reports pages: the actions menu of a report, the sections of the
// presets page and the labels of the query form.

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "models/UIDateRange.h"
#include "models/reports/ReportPreset.h"
#include "ui/reports/DesignerRules.h"

namespace olp::reportspage {

// The actions of the result mode's menu, in order: "Edit", "Delete", "Save to CSV",
// "Save to XLS", "Create PDF", "Saved Reports", "Edit/Add Notes" and "Pin" for the pin
// control, as far as the report offers them (a special preset is run, exported and pinned
// only; a new report has no pin, delete or snapshots).
QStringList menuActions(bool hasPreset, bool special, bool hasId);
// Whether the menu stays open after the action ("Save to CSV": the file is written in the
// background and the next export can follow from the same menu; "Create PDF": its options
// open over the menu, which waits behind them and is there again once they close).
bool keepsMenuOpen(const QString& action);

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

// --- The parameter bar

// "Date Range: Current Week", "Date Range: Mar 01, 2024 - Mar 09, 2024", "Exact Date:
// Mar 04, 2024"; the range kind reads "Current Month" when it has none.
QString dateChipText(ReportDateType dateType, const std::optional<DateRangeType>& kind, const std::optional<UIDateRange>& range);
// The six kinds of range in their order, with their labels.
const std::vector<std::pair<DateRangeType, QString>>& dateRangeChoices();

enum class ParameterKind { tag, entity, posType, plain };
ParameterKind parameterKind(const UIReportFilter& filter);
// "<field> : <value>", "Any" without a value.
QString parameterLabel(const UIReportFilter& filter);
// The filter without its value, as the chip's clear mark leaves it; none when the chip
// offers no clearing (nothing to clear).
std::optional<UIReportFilter> clearedParameter(const UIReportFilter& filter);
// The filter with a typed value, a picked record (id and title), a picked type or the
// chosen tags (every category's tags in its values, written "<category>:<tag>").
UIReportFilter withTypedValue(const UIReportFilter& filter, const QString& text);
UIReportFilter withEntity(const UIReportFilter& filter, int id, const std::optional<QString>& title);
UIReportFilter withPosType(const UIReportFilter& filter, const QString& type);
UIReportFilter withTags(const UIReportFilter& filter, const designer::TagSelection& tags);

} // namespace olp::reportspage
