#pragma once

// The pickers behind the add buttons of the report query form. Each builds the first page
// of its section's popover: the tables of the chosen data, then a table's fields, then,
// where the field needs it, a choice page (aggregation, tag category, date unit, sort
// direction or a filter value page). The finished clause goes to the reports bloc and the
// popover closes.

#include <functional>
#include <memory>
#include <vector>

#include <QDateTime>

#include "models/reports/ReportQuery.h"
#include "ui/Popover.h"

namespace olp {

class ReportsBloc;
class SettingsBloc;

struct ReportPickerInputs {
    std::shared_ptr<ReportsBloc> bloc;
    // The tag categories of the tag fields.
    std::shared_ptr<SettingsBloc> settings;
    // The tables of the chosen data and the view columns, as the form last saw them.
    std::vector<UIReportDataItem> tables;
    std::vector<UIReportView> views;
    // The local now (date filters count back from it).
    std::function<QDateTime()> now = []() { return QDateTime::currentDateTime(); };
};

namespace reportpickers {

PopoverBuilder view(const ReportPickerInputs& in);
PopoverBuilder grouping(const ReportPickerInputs& in);
PopoverBuilder subgroup(const ReportPickerInputs& in);
PopoverBuilder subtotal(const ReportPickerInputs& in);
PopoverBuilder subaverage(const ReportPickerInputs& in);
PopoverBuilder order(const ReportPickerInputs& in);
PopoverBuilder filter(const ReportPickerInputs& in);
// The report models; a tap closes the popover, then sets the data.
PopoverBuilder data(const std::shared_ptr<ReportsBloc>& bloc, const std::vector<UIReportModel>& models);

} // namespace reportpickers

} // namespace olp
