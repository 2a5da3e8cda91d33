#include "pages/reports/ReportsPages.h"

#include "blocs/BlocProvider.h"
#include "blocs/PinsBloc.h"
#include "blocs/ReportsBloc.h"
#include "pages/reports/ReportPageBlocs.h"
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
    std::optional<UIDateRange> range;
    std::optional<DateRangeType> kind;
    std::optional<std::vector<UIReportFilter>> filters;
    if (pin.parameters) {
        const Json params(*pin.parameters);
        if (params[QStringLiteral("date_range_type")].isString())
            kind = ReportPreset::dateRangeTypeFromString(params[QStringLiteral("date_range_type")].toString());
        if (params[QStringLiteral("date_range")].isObject())
            range = UIDateRange::fromJson(params[QStringLiteral("date_range")]);
        if (params[QStringLiteral("filters")].isArray()) {
            std::vector<UIReportFilter> list;
            for (const auto& f : params[QStringLiteral("filters")].toArray())
                if (auto filter = UIReportFilter::fromJson(f))
                    list.push_back(*filter);
            filters = list;
        }
    }
    const auto blocs = registryReportBlocs();
    blocs.reports->selectReportPreset(*preset, range, kind, filters);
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
