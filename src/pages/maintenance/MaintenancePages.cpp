/*
 * Hands the shell callbacks that build or open the maintenance screens: the drawer's page, the
 * equipment editor, both histories and a service call. Registering builds no page; each callback
 * fetches its blocs from the provider when it runs. The ones that push a page look up the
 * navigator from the calling widget and push nothing without one.
 */
#include "pages/maintenance/MaintenancePages.h"

#include "blocs/BlocProvider.h"
#include "blocs/maintenance/ServiceCallsBloc.h"
#include "models/UIPos.h"
#include "pages/maintenance/EditEquipmentDialog.h"
#include "pages/maintenance/MaintenanceBlocs.h"
#include "pages/maintenance/MaintenancePage.h"
#include "pages/maintenance/PlacementHistoryPage.h"
#include "pages/maintenance/ServiceCallDetailPage.h"
#include "pages/maintenance/ServiceCallsHistoryPage.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"

namespace olp {

namespace {

MaintenanceBlocs maintenanceBlocs()
{
    auto& r = blocProvider();
    return {r.maintenance(), r.serviceCalls(), r.serviceCallDetails(), r.equipment()};
}

} // namespace

void registerMaintenancePages()
{
    setDrawerPage(DrawerPage::maintenance, []() -> QWidget* { return new MaintenancePage(maintenanceBlocs()); });

    // The point-of-sale pages prepare the equipment bloc's edit copy (or current piece)
    // before they open these.
    auto& pos = pageOpeners();
    // The title also picks the mode: the last argument is true for the exact text "Edit Equipment"
    // and false for any other title.
    pos.openEquipmentEditor = [](QWidget* from, const QString& title) {
        (void)showEditEquipmentDialog(from, maintenanceBlocs(), title, {}, title == QStringLiteral("Edit Equipment"));
    };
    // The piece passed in is ignored; the page reads the equipment bloc's current one.
    pos.openPlacementHistory = [](QWidget* from, const std::shared_ptr<UIEquipment>&) {
        if (Navigator* nav = Navigator::of(from))
            nav->push(new PlacementHistoryPage(blocProvider().equipment()));
    };
    pos.openServiceHistory = [](QWidget* from, const std::shared_ptr<UIPos>& p) {
        std::vector<int> ids;
        if (p && p->equipment)
            for (const auto& e : *p->equipment)
                ids.push_back(e.id());
        auto calls = blocProvider().serviceCalls();
        // The page is given the bloc and no ids, so they are set before it is built; a null point
        // of sale or one without equipment passes an empty list.
        calls->setCurrentEquipmentIds(ids);
        if (Navigator* nav = Navigator::of(from))
            nav->push(new ServiceCallsHistoryPage(calls));
    };

    // The actions log publishes the call (with its entry) before it opens the page.
    pageOpeners().openServiceCall = [](QWidget* from, const std::shared_ptr<UIServiceCall>& call) {
        if (Navigator* nav = Navigator::of(from); nav && call)
            nav->push(new ServiceCallDetailPage(maintenanceBlocs(), call));
    };
}

} // namespace olp
