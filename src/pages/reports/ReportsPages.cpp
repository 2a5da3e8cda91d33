#include "pages/reports/ReportsPages.h"

#include "blocs/BlocProvider.h"
#include "blocs/reports/ReportsBloc.h"
#include "blocs/shell/PinsBloc.h"
#include "pages/reports/ReportPageBlocs.h"
#include "pages/reports/ReportPinRules.h"
#include "pages/reports/ReportPresetsPage.h"
#include "pages/reports/ReportsPage.h"
#include "ui/SessionFeed.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"

namespace olp {

namespace {

// The registry's blocs of the report pages, as they are when a page opens.
ReportPageBlocs registryReportBlocs()
{
    const auto& r = blocProvider();
    return ReportPageBlocs{r.reports(), r.settings(), r.commissionsSubsidies(), r.taxes(), r.visits()};
}

// A reports pin: the preset with the pinned filters, range kind and range; nothing for a
// manager, to whom the reports are not offered.
QWidget* openReportPin(const Pin& pin)
{
    if (sessionFeed().hasRole(UserRoles::manager))
        return nullptr;
    auto preset = std::dynamic_pointer_cast<ReportPreset>(pin.entity);
    if (!preset)
        return nullptr;
    const auto pinned = reportpin::pinnedReport(pin.parameters);
    const auto blocs = registryReportBlocs();
    blocs.reports->selectReportPreset(*preset, pinned.range, pinned.kind, pinned.filters);
    blocs.reports->results().changeIsEditMode(false);
    return new ReportsPage(blocs, false, preset);
}

} // namespace

void registerReportsPages()
{
    setDrawerPage(DrawerPage::reports, []() -> QWidget* { return new ReportPresetsPage(registryReportBlocs()); });
    pageOpeners().pins.reports = openReportPin;
}

} // namespace olp
