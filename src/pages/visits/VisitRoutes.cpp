#include "pages/visits/VisitRoutes.h"

#include "pages/visits/CreatePickOrdersDialog.h"

namespace olp::visitroutes {

namespace {

// The features of this folder register their openers here.
Openers builtOpeners()
{
    Openers o;
    o.generatePickOrders = [](QWidget* from, const QDateTime& day, const UIRouteList& routes, const std::vector<int>& posIds) {
        CreatePickOrdersDialog::open(from, day, routes, posIds);
    };
    return o;
}

} // namespace

Openers& openers()
{
    static Openers o = builtOpeners();
    return o;
}

} // namespace olp::visitroutes
