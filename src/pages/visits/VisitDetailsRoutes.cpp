#include "pages/visits/VisitDetailsRoutes.h"

#include <QPointer>

#include "blocs/BlocProvider.h"
#include "blocs/VisitsBloc.h"
#include "pages/visits/VisitDetailsPage.h"
#include "pages/visits/VisitRoutes.h"
#include "ui/Navigator.h"

namespace olp {

void registerVisitDetailsRoutes()
{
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
}

} // namespace olp
