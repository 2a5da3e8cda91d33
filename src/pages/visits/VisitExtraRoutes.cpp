/*
 * Fills the shared table of visit openers with functions that push the planogram, media and
 * product history pages on the Navigator found from the calling widget. Until
 * registerVisitExtraRoutes has run, these entries are not set from here. The blocs are looked up
 * at each call, not at registration.
 */
#include "pages/visits/VisitExtraRoutes.h"

#include "blocs/BlocProvider.h"
#include "blocs/VisitsBloc.h"
#include "blocs/planogram/PlanogramBloc.h"
#include "pages/visits/VisitDetailProductHistoryPage.h"
#include "pages/visits/VisitPlanogramPage.h"
#include "pages/visits/VisitRoutes.h"
#include "pages/visits/VisitsMediaPage.h"
#include "ui/Navigator.h"

namespace olp {

void registerVisitExtraRoutes()
{
    auto& o = visitroutes::openers();
    // The planogram bloc gets the visit first; the page follows its selected visit.
    o.openPlanogram = [](QWidget* from, const std::shared_ptr<UIVisit>& visit) {
        // Without a navigator or a visit nothing happens, and the bloc's selection stays as it
        // was.
        Navigator* nav = Navigator::of(from);
        if (!nav || !visit)
            return;
        auto& registry = blocProvider();
        registry.planogram()->selectVisit(*visit);
        nav->push(new VisitPlanogramPage(*registry.visits(), *registry.planogram(), *visit));
    };
    o.openMedia = [](QWidget* from, const QString& titleSuffix) {
        if (Navigator* nav = Navigator::of(from))
            nav->push(new VisitsMediaPage(*blocProvider().visits(), titleSuffix));
    };
    // The load starts first and the page listens before it can answer.
    o.openProductHistoryVisit = [](QWidget* from, const products::ProductTxVisit& visit) {
        Navigator* nav = Navigator::of(from);
        if (!nav)
            return;
        // The returned result is dropped on purpose, since the page gets the same bloc and hears
        // the answer there.
        auto visits = blocProvider().visits();
        (void)visits->getFullVisitByProductVisit(visit);
        nav->push(new VisitDetailProductHistoryPage(*visits));
    };
}

} // namespace olp
