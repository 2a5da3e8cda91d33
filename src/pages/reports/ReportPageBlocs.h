#pragma once

// The blocs the report pages read, handed by the family's registration to the pages it
// opens and on to the widgets of a report: the reports bloc, the tag categories of the
// settings (the tag filters and parameters), the commission rules and items and the tax
// items the parameter pickers list, and the visits a link cell opens.

#include <memory>

namespace olp {

class CommissionSubsidyBloc;
class ReportsBloc;
class SettingsBloc;
class TaxesBloc;
class VisitsBloc;

struct ReportPageBlocs {
    std::shared_ptr<ReportsBloc> reports;
    std::shared_ptr<SettingsBloc> settings;
    std::shared_ptr<CommissionSubsidyBloc> commissions;
    std::shared_ptr<TaxesBloc> taxes;
    std::shared_ptr<VisitsBloc> visits;
};

} // namespace olp
