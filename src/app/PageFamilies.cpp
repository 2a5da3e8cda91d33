#include "app/PageFamilies.h"

#include "pages/money_room/MoneyRoomPages.h"
#include "pages/visits/VisitsPages.h"

namespace olp {

void registerPageFamilies()
{
    // One line per family.
    registerVisitsPages();
    registerMoneyRoomPages();
}

} // namespace olp
