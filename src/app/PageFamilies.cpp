/*
 * Runs the register function of each page family, one after the other, when the VarnelApp
 * constructor calls it, after the navigator is made and before the root route is pushed.
 */
#include "app/PageFamilies.h"

#include "pages/accounts/AccountsPages.h"
#include "pages/commissions/CommissionsPages.h"
#include "pages/home/HomePages.h"
#include "pages/maintenance/MaintenancePages.h"
#include "pages/money_room/MoneyRoomPages.h"
#include "pages/pos/PosPages.h"
#include "pages/products/ProductsPages.h"
#include "pages/receivables/ReceivablesPages.h"
#include "pages/reports/ReportsPages.h"
#include "pages/routes/RoutesPages.h"
#include "pages/settings/SettingsPages.h"
#include "pages/taxes/TaxesPages.h"
#include "pages/trucks/TrucksPages.h"
#include "pages/vendors/VendorsPages.h"
#include "pages/visits/VisitsPages.h"
#include "pages/warehouses/WarehousesPages.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"

namespace olp {

// A new family needs its header included above and its call here. The home page is built right
// after this returns, so a registration made later would miss it.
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
    registerReceivablesPages();
    registerMaintenancePages();
    registerTaxesPages();
    registerCommissionsPages();
    registerWarehousesPages();
    registerTrucksPages();
    registerVendorsPages();
    registerHomePages();
}

} // namespace olp
