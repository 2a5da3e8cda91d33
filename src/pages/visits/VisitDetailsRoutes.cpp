/*
 * Fills the shared visit openers with lambdas that connect a widget's request to the blocs and to
 * the page stack. Opening a visit pushes its details page on the navigator found from the calling
 * widget; creating one first runs a picker dialog, and its callback does the rest. Blocs are
 * fetched when an opener runs, not at registration. Callbacks that may outlive a widget hold it
 * through QPointer and do nothing once it is gone.
 */
#include "pages/visits/VisitDetailsRoutes.h"

#include <QPointer>

#include "blocs/BlocProvider.h"
#include "blocs/VisitsBloc.h"
#include "models/UIPos.h"
#include "pages/visits/VisitCreatePage.h"
#include "pages/visits/VisitDetailsPage.h"
#include "pages/visits/VisitExtraRoutes.h"
#include "ui/EditDialog.h"
#include "ui/pickers/PosPicker.h"
#include "pages/visits/VisitRoutes.h"
#include "ui/Navigator.h"

namespace olp {

void registerVisitDetailsRoutes()
{
    registerVisitExtraRoutes();
    auto& o = visitroutes::openers();
    o.loadVisitPickOrder = [](const std::shared_ptr<UIVisit>& visit) {
        if (visit)
            blocProvider().pickOrders()->getPickOrderForVisit(*visit);
    };
    o.openVisit = [](QWidget* from, const std::shared_ptr<UIVisit>& visit) {
        Navigator* nav = Navigator::of(from);
        if (!nav || !visit)
            return;
        auto& registry = blocProvider();
        QPointer<Navigator> navigator(nav);
        VisitDetailsPage::Options options;
        options.onClose = [navigator]() {
            if (navigator)
                navigator->pop();
        };
        nav->push(new VisitDetailsPage(*registry.visits(), *registry.pickOrders(), visit, options));
    };
    // "Create Visit": a point of sale is picked, its new visit is made and the create page
    // opens on it while its stock loads.
    o.createVisit = [](QWidget* from) {
        // The picker's callback needs the dialog's handle before the dialog exists, so both share
        // this one, which is filled when showEditDialog returns.
        auto handle = std::make_shared<EditDialogHandle>();
        QPointer<QWidget> opener(from);
        auto* picker = new PosPicker([handle, opener](const UIPosPtr& pos) {
            handle->close();
            // The picker is closed even when no point of sale came back; the opener may have been
            // destroyed while the dialog was up.
            if (!pos || !opener)
                return;
            Navigator* nav = Navigator::of(opener);
            if (!nav)
                return;
            auto visits = blocProvider().visits();
            visits->visitCreation().createVisit(pos->skuLocationId);
            QPointer<Navigator> navigator(nav);
            nav->push(new VisitCreatePage(*visits, pos->title + QStringLiteral(" (") + pos->code + QStringLiteral(")"), [navigator]() {
                if (navigator)
                    navigator->pop();
            }));
        });
        EditDialogOptions options;
        options.titleText = QStringLiteral("Choose Point of Sale");
        *handle = showEditDialog(picker, from, options);
    };
}

} // namespace olp
