/*
 * Connects the visits pages to the rest of the application by filling the drawer's operations
 * entry and a set of opener slots with functions. Each function fetches the blocs it needs from
 * the provider when it is called, not at registration. Those that push a page first look up the
 * navigator from the widget they are given and do nothing without one. Registration has to come
 * before a VisitsPage is built, since that page copies its openers and greys out the empty ones.
 */
#include "pages/visits/VisitsPages.h"

#include <QPointer>

#include "blocs/BlocProvider.h"
#include "blocs/pos/PlanogramBloc.h"
#include "blocs/visits/VisitsBloc.h"
#include "blocs/warehouses/PickOrdersBloc.h"
#include "models/UIPos.h"
#include "pages/visits/CreatePickOrdersDialog.h"
#include "pages/visits/PlanDeliveryPage.h"
#include "pages/visits/VisitCreatePage.h"
#include "pages/visits/VisitDetailProductHistoryPage.h"
#include "pages/visits/VisitDetailsPage.h"
#include "pages/visits/VisitPlanogramPage.h"
#include "pages/visits/VisitsMediaPage.h"
#include "pages/visits/VisitsPage.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/pickers/PosPicker.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"

namespace olp {

namespace {

// Does nothing without a navigator or a visit.
void openVisitDetails(QWidget* from, const std::shared_ptr<UIVisit>& visit)
{
    Navigator* nav = Navigator::of(from);
    if (!nav || !visit)
        return;
    auto& registry = blocProvider();
    // The close callback is kept by the page's options, so it holds a guarded pointer and does
    // nothing if the navigator is gone by then.
    QPointer<Navigator> navigator(nav);
    VisitDetailsPage::Options options;
    options.onClose = [navigator]() {
        if (navigator)
            navigator->pop();
    };
    nav->push(new VisitDetailsPage(*registry.visits(), *registry.pickOrders(), registry.calendarSchedule(), visit, options));
}

// "Create Visit": a point of sale is picked, its new visit is made and the create page
// opens on it while its stock loads.
void createVisitFromPickedPos(QWidget* from)
{
    // The picker's callback must close a dialog that does not exist yet when the picker is built.
    // Both sides therefore share this handle, which is filled in when showEditDialog() returns.
    auto handle = std::make_shared<EditDialogHandle>();
    QPointer<QWidget> opener(from);
    auto* picker = new PosPicker([handle, opener](const UIPosPtr& pos) {
        // The dialog closes on any answer, even a null point of sale; only then is it checked
        // whether there is something to create and a widget left to open from.
        handle->close();
        if (!pos || !opener)
            return;
        Navigator* nav = Navigator::of(opener);
        if (!nav)
            return;
        auto visits = blocProvider().visits();
        // Comes after the navigator check, so no visit is made when its page could not be shown.
        visits->visitCreation().createVisit(pos->skuLocationId);
        QPointer<Navigator> navigator(nav);
        // The page is headed by title and code: title "Main Hall" with code "17" reads "Main Hall
        // (17)".
        nav->push(new VisitCreatePage(*visits, pos->title + QStringLiteral(" (") + pos->code + QStringLiteral(")"), [navigator]() {
            if (navigator)
                navigator->pop();
        }));
    });
    EditDialogOptions options;
    options.titleText = QStringLiteral("Select POS");
    *handle = showEditDialog(picker, from, options);
}

// The planogram bloc gets the visit first; the page follows its selected visit.
void openVisitPlanogram(QWidget* from, const std::shared_ptr<UIVisit>& visit)
{
    Navigator* nav = Navigator::of(from);
    // Checked before the bloc is touched, so its selected visit stays as it was when no page can
    // open.
    if (!nav || !visit)
        return;
    auto& registry = blocProvider();
    registry.planogram()->selectVisit(*visit);
    nav->push(new VisitPlanogramPage(*registry.visits(), *registry.planogram(), *visit));
}

// The load starts first and the page listens before it can answer.
void openHistoryRowVisit(QWidget* from, const products::ProductTxVisit& visit)
{
    Navigator* nav = Navigator::of(from);
    // Returning here also keeps the load from starting when there is no page to receive it.
    if (!nav)
        return;
    auto visits = blocProvider().visits();
    (void)visits->opening().getFullVisitByProductVisit(visit);
    nav->push(new VisitDetailProductHistoryPage(*visits));
}

} // namespace

void registerVisitsPages()
{
    // The page is built when the drawer asks for it, so its constructor resets "Show Skipped" and
    // reloads the days at that time.
    setDrawerPage(DrawerPage::operations, []() -> QWidget* { return new VisitsPage(blocProvider().visits()); });

    auto& o = pageOpeners();
    o.openVisit = openVisitDetails;
    o.loadVisitPickOrder = [](const std::shared_ptr<UIVisit>& visit) {
        if (visit)
            blocProvider().pickOrders()->getPickOrderForVisit(*visit);
    };
    o.createVisit = createVisitFromPickedPos;
    // Invoice and delivery share one function; the flag, false here and true for "Schedule
    // Delivery", tells them apart.
    o.createInvoice = [](QWidget* from) { plandelivery::openPlanDelivery(from, false, *blocProvider().visits()); };
    o.scheduleDelivery = [](QWidget* from) { plandelivery::openPlanDelivery(from, true, *blocProvider().visits()); };
    o.generatePickOrders = [](QWidget* from, const QDateTime& day, const UIRouteList& routes, const std::vector<int>& posIds) {
        CreatePickOrdersDialog::open(from, day, routes, posIds, CreatePickOrdersSteps::fromBloc(blocProvider().pickOrders()));
    };
    o.openPlanogram = openVisitPlanogram;
    o.openMedia = [](QWidget* from, const QString& titleSuffix) {
        // The page is created only when there is a navigator to push it to, so nothing is left
        // without an owner otherwise.
        if (Navigator* nav = Navigator::of(from))
            nav->push(new VisitsMediaPage(*blocProvider().visits(), titleSuffix));
    };
    o.openProductHistoryVisit = openHistoryRowVisit;
}

} // namespace olp
