#include "pages/maintenance/MaintenancePages.h"

#include "blocs/BlocProvider.h"
#include "blocs/service_calls/ServiceCallsBloc.h"
#include "models/UIPos.h"
#include "pages/equipment/EditEquipmentDialog.h"
#include "pages/equipment/PlacementHistoryPage.h"
#include "pages/maintenance/MaintenancePage.h"
#include "pages/serviceCalls/ServiceCallPages.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"

namespace olp {

void registerMaintenancePages()
{
    setDrawerPage(DrawerPage::maintenance, []() -> QWidget* { return new MaintenancePage(); });

    // The point-of-sale pages prepare the equipment bloc's edit copy (or current piece)
    // before they open these.
    auto& pos = pageOpeners();
    pos.openEquipmentEditor = [](QWidget* from, const QString& title) {
        (void)showEditEquipmentDialog(from, title, {}, title == QStringLiteral("Edit Equipment"));
    };
    pos.openPlacementHistory = [](QWidget* from, const std::shared_ptr<UIEquipment>&) {
        if (Navigator* nav = Navigator::of(from))
            nav->push(new PlacementHistoryPage());
    };
    pos.openServiceHistory = [](QWidget* from, const std::shared_ptr<UIPos>& p) {
        std::vector<int> ids;
        if (p && p->equipment)
            for (const auto& e : *p->equipment)
                ids.push_back(e.id());
        blocProvider().serviceCalls()->setCurrentEquipmentIds(ids);
        if (Navigator* nav = Navigator::of(from))
            nav->push(new ServiceCallsHistoryPage());
    };

    // The actions log publishes the call (with its entry) before it opens the page.
    pageOpeners().openServiceCall = [](QWidget* from, const std::shared_ptr<UIServiceCall>& call) {
        if (Navigator* nav = Navigator::of(from); nav && call)
            nav->push(new ServiceCallDetailPage(call));
    };
}

} // namespace olp
