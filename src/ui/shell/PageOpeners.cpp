/*
 * Holds the process-wide set of page openers, finds a pin's slot by its group title and reports
 * which slots are filled. Writers and readers share the one object behind pageOpeners(), so a slot
 * assigned there is seen by the next caller that looks. openerSlots() only takes a snapshot of
 * that state. The reset empties this set and the drawer's pages together, since registrations
 * write to both.
 */
#include "ui/shell/PageOpeners.h"

#include <QString>

#include "ui/shell/DrawerPages.h"

namespace olp {

// Two checks are needed on the result: the pointer is null for an unknown group, and the slot it
// points to may itself still be empty. "Customers" gives &customers whether or not that slot was
// filled, while "Routes" gives nullptr. The pointer leads into this Pins object, so it must not
// outlive it.
const PageOpeners::OpenPin* PageOpeners::Pins::forGroup(const QString& groupTitle) const
{
    // The title is lowered once and compared with the literals below, so a literal containing a
    // capital would never match.
    const QString group = groupTitle.toLower();
    if (group == QLatin1String("point_of_sales"))
        return &pointOfSales;
    if (group == QLatin1String("customers"))
        return &customers;
    if (group == QLatin1String("products"))
        return &products;
    if (group == QLatin1String("warehouses"))
        return &warehouses;
    if (group == QLatin1String("reports"))
        return &reports;
    return nullptr;
}

PageOpeners& pageOpeners()
{
    // Handed out by reference so that registrations assign into the shared object; a caller that
    // copies it would fill slots nobody else reads.
    static PageOpeners openers;
    return openers;
}

// The 52 in the assertion is 47 slots directly in PageOpeners plus the 5 in pins. It measures the
// size of the struct and does not look at the list, so adding a slot means raising the number and
// adding its row in the same change. A member that is not a std::function would also upset the
// sum. The flags are copied at the time of the call, and the names are literals, so the result
// stays usable after the openers change.
std::vector<OpenerSlot> openerSlots(const PageOpeners& o)
{
    // Every slot is one std::function (all of one size): a slot left out of the list below
    // changes the count.
    static_assert(sizeof(PageOpeners) == 52 * sizeof(std::function<void()>), "list the new slot in openerSlots");
    return {
        {"openVisit", static_cast<bool>(o.openVisit)},
        {"loadVisitPickOrder", static_cast<bool>(o.loadVisitPickOrder)},
        {"createVisit", static_cast<bool>(o.createVisit)},
        {"createInvoice", static_cast<bool>(o.createInvoice)},
        {"scheduleDelivery", static_cast<bool>(o.scheduleDelivery)},
        {"generatePickOrders", static_cast<bool>(o.generatePickOrders)},
        {"openPlanogram", static_cast<bool>(o.openPlanogram)},
        {"openMedia", static_cast<bool>(o.openMedia)},
        {"openProductHistoryVisit", static_cast<bool>(o.openProductHistoryVisit)},
        {"openProductHistoryTransfer", static_cast<bool>(o.openProductHistoryTransfer)},
        {"openProductHistoryReceipt", static_cast<bool>(o.openProductHistoryReceipt)},
        {"openVisitDex", static_cast<bool>(o.openVisitDex)},
        {"openPosDex", static_cast<bool>(o.openPosDex)},
        {"openSettings", static_cast<bool>(o.openSettings)},
        {"openHome", static_cast<bool>(o.openHome)},
        {"openMergeTool", static_cast<bool>(o.openMergeTool)},
        {"openPlanogramSetup", static_cast<bool>(o.openPlanogramSetup)},
        {"createPos", static_cast<bool>(o.createPos)},
        {"openPointOfSale", static_cast<bool>(o.openPointOfSale)},
        {"openProduct", static_cast<bool>(o.openProduct)},
        {"openStockedProduct", static_cast<bool>(o.openStockedProduct)},
        {"openRoute", static_cast<bool>(o.openRoute)},
        {"openCustomer", static_cast<bool>(o.openCustomer)},
        {"openInvoice", static_cast<bool>(o.openInvoice)},
        {"openPayment", static_cast<bool>(o.openPayment)},
        {"openTax", static_cast<bool>(o.openTax)},
        {"openWarehouse", static_cast<bool>(o.openWarehouse)},
        {"openPickOrder", static_cast<bool>(o.openPickOrder)},
        {"openWarehouseInventory", static_cast<bool>(o.openWarehouseInventory)},
        {"openUser", static_cast<bool>(o.openUser)},
        {"openRouteCalendar", static_cast<bool>(o.openRouteCalendar)},
        {"openServiceCall", static_cast<bool>(o.openServiceCall)},
        {"accountBalanceTab", static_cast<bool>(o.accountBalanceTab)},
        {"addPayment", static_cast<bool>(o.addPayment)},
        {"applyCredit", static_cast<bool>(o.applyCredit)},
        {"emailStatement", static_cast<bool>(o.emailStatement)},
        {"locationInventoryView", static_cast<bool>(o.locationInventoryView)},
        {"openCommissionRule", static_cast<bool>(o.openCommissionRule)},
        {"pickCommissionRule", static_cast<bool>(o.pickCommissionRule)},
        {"openManageSchedule", static_cast<bool>(o.openManageSchedule)},
        {"openManageEquipment", static_cast<bool>(o.openManageEquipment)},
        {"openServiceHistory", static_cast<bool>(o.openServiceHistory)},
        {"openTaxArea", static_cast<bool>(o.openTaxArea)},
        {"openEquipmentEditor", static_cast<bool>(o.openEquipmentEditor)},
        {"openPlacementHistory", static_cast<bool>(o.openPlacementHistory)},
        {"openProductEditor", static_cast<bool>(o.openProductEditor)},
        {"editPlacedItem", static_cast<bool>(o.editPlacedItem)},
        {"pins.pointOfSales", static_cast<bool>(o.pins.pointOfSales)},
        {"pins.customers", static_cast<bool>(o.pins.customers)},
        {"pins.products", static_cast<bool>(o.pins.products)},
        {"pins.warehouses", static_cast<bool>(o.pins.warehouses)},
        {"pins.reports", static_cast<bool>(o.pins.reports)},
    };
}

void resetPageRegistrationsForTests()
{
    // Assigning a fresh object keeps its address, so references obtained earlier from
    // pageOpeners() stay valid and see empty slots.
    pageOpeners() = PageOpeners();
    // The empty factory makes setDrawerPage() erase the entry. Settings panes and the sidebar's
    // test pages are kept elsewhere and have their own clearing functions.
    for (const DrawerEntry& entry : drawerEntries())
        setDrawerPage(entry.page, {});
}

} // namespace olp
