#include "pages/money_room/MoneyRoomPages.h"

#include "pages/money_room/MoneyRoomRoutsPage.h"
#include "ui/shell/DrawerPages.h"

namespace olp {

void registerMoneyRoomPages()
{
    setDrawerPage(DrawerPage::moneyRoom, []() -> QWidget* { return new MoneyRoomRoutsPage(); });
}

} // namespace olp
