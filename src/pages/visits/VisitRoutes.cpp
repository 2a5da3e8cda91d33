/*
 * Keeps one table of page openers for the whole program and hands it out by reference. It is built
 * at the first call with the openers for pick orders, deliveries and invoices, and the remaining
 * members start empty, so callers must test them before calling.
 */
#include "pages/visits/VisitRoutes.h"

#include "blocs/BlocProvider.h"
#include "pages/visits/CreatePickOrdersDialog.h"
#include "pages/visits/PlanDeliveryPage.h"

namespace olp::visitroutes {

namespace {

// The features of this folder register their openers here.
Openers builtOpeners()
{
    Openers o;
    o.generatePickOrders = [](QWidget* from, const QDateTime& day, const UIRouteList& routes, const std::vector<int>& posIds) {
        CreatePickOrdersDialog::open(from, day, routes, posIds);
    };
    // The flag tells the shared planning page which action opened it: true for a delivery, false
    // for an invoice. The visits bloc is fetched when the action runs, not when the table is
    // built.
    o.scheduleDelivery = [](QWidget* from) { plandelivery::openPlanDelivery(from, true, *blocProvider().visits()); };
    o.createInvoice = [](QWidget* from) { plandelivery::openPlanDelivery(from, false, *blocProvider().visits()); };
    return o;
}

} // namespace

Openers& openers()
{
    static Openers o = builtOpeners();
    o.scheduleDelivery = [](QWidget* from) { plandelivery::openPlanDelivery(from, true, *blocProvider().visits()); };
    o.createInvoice = [](QWidget* from) { plandelivery::openPlanDelivery(from, false, *blocProvider().visits()); };
    return o;
}

} // namespace olp::visitroutes
