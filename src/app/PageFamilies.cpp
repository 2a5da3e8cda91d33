#include "app/PageFamilies.h"

#include "pages/accounts/AccountsPages.h"
#include "pages/money_room/MoneyRoomPages.h"
#include "pages/pos/PosPages.h"
#include "pages/products/ProductsPages.h"
#include "pages/reports/ReportsPages.h"
#include "pages/routes/RoutesPages.h"
#include "pages/settings/SettingsPages.h"
#include "pages/trucks/TrucksPages.h"
#include "pages/visits/VisitsPages.h"
#include "pages/warehouses/WarehousesPages.h"

namespace olp {

void registerPageFamilies()
{
    // One line per family.
    registerVisitsPages();
    registerProductsPages();
    registerSettingsPages();
    registerReportsPages();
    registerMoneyRoomPages();
    registerPosPages();
    registerRoutesPages();
    registerAccountsPages();
    registerWarehousesPages();
    registerTrucksPages();
}

} // namespace olp
