/*
 * Connects the money room and DEX pages to the rest of the app by filling the drawer's page table
 * and the shared page openers with functions. Other pages can then open DEX pages through those
 * openers without including them. The visit's record opens as a modal route, the point of sale's
 * as a page pushed on the navigator.
 */
#include "pages/money_room/MoneyRoomPages.h"

#include <memory>

#include "blocs/BlocProvider.h"
#include "blocs/money_room/RemoteDexBloc.h"
#include "blocs/visits/VisitsBloc.h"
#include "pages/money_room/MoneyRoomRoutsPage.h"
#include "pages/money_room/PosDexPage.h"
#include "pages/money_room/RemoteDexPage.h"
#include "pages/money_room/VisitDexPage.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"

namespace olp {

namespace {

// The visit's DEX record over the whole window, from the visits bloc's record of the
// shown visit.
void openVisitDex(QWidget* from)
{
    const auto& visits = blocProvider().visits();
    if (!visits || !from)
        return;
    // Null records must be filtered out before the map, which dereferences the pointer.
    auto record = visits->details()
                      .currentVisitDex()
                      .where([](const Shared<dex::Dex>& d) { return d != nullptr; })
                      .map([](const Shared<dex::Dex>& d) { return *d; });
    // The page's close callback needs the handle, but showModalRoute returns it after the page is
    // built. The shared handle is therefore created empty, captured by the callback and filled in
    // by the assignment.
    auto handle = std::make_shared<ModalRouteHandle>();
    *handle = showModalRoute(new VisitDexPage(record, [handle]() { handle->close(); }), from);
}

void openPosDex(QWidget* from, int dexId, const std::optional<QDateTime>& date)
{
    Navigator* nav = Navigator::of(from);
    const auto& remoteDex = blocProvider().remoteDex();
    if (!nav || !remoteDex)
        return;
    nav->push(new PosDexPage(remoteDex->dexById(dexId), date));
}

} // namespace

void registerMoneyRoomPages()
{
    // These are factories, so the blocs are read from the provider when a page is made, not at
    // registration.
    setDrawerPage(DrawerPage::moneyRoom,
                  []() -> QWidget* { return new MoneyRoomRoutsPage(blocProvider().moneyRoom(), blocProvider().visits()); });
    setDrawerPage(DrawerPage::remoteDex, []() -> QWidget* { return new RemoteDexPage(blocProvider().remoteDex()); });
    auto& o = pageOpeners();
    o.openVisitDex = openVisitDex;
    o.openPosDex = openPosDex;
}

} // namespace olp
