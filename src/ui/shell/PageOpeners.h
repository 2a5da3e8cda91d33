#pragma once

// The pages one family opens in another, as typed slots. Each slot is empty until the
// family that owns its page fills it in its register<Family>Pages(); an action whose slot
// is empty is shown grey and does nothing. A page calls a slot and never includes the
// other family's page headers:
//
//     if (const auto& open = pageOpeners().openVisit)
//         open(this, visit);
//
// The pins overlay opens a pin through the slot of its group in `pins`.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>

class QString;
class QWidget;

namespace products {
class ProductTxInventoryTransfer;
class ProductTxReceipt;
class ProductTxVisit;
}

namespace olp {

struct Pin;
class UICommissionSubsidy;
class UIEquipment;
class UIPos;
class UIRoute;
class UIProduct;
class UIServiceCall;
class UITaxArea;
class UIVisit;
class UIWarehouse;

struct PageOpeners {
    // Opens the details page of the visit (already published as the current visit).
    using OpenVisit = std::function<void(QWidget* from, const std::shared_ptr<UIVisit>& visit)>;
    // Asks for the pick order of a visit that is being opened.
    using LoadVisitPickOrder = std::function<void(const std::shared_ptr<UIVisit>& visit)>;
    // Opens an editor from the page ("Create Visit", "Create Invoice", "Schedule Delivery").
    using OpenAction = std::function<void(QWidget* from)>;
    // "Generate Pick Orders": the day, the routes and the point-of-sale ids of the listed visits.
    using OpenPickOrders = std::function<void(QWidget* from, const QDateTime& day, const std::vector<std::shared_ptr<UIRoute>>& routes,
                                              const std::vector<int>& posIds)>;
    // The media page of the current visit, with its title suffix ("on March 03, 2024").
    using OpenVisitMedia = std::function<void(QWidget* from, const QString& titleSuffix)>;
    // Opens the visit of a product's history row (it loads while the page opens).
    using OpenProductHistoryVisit = std::function<void(QWidget* from, const products::ProductTxVisit& visit)>;
    // Opens the transfer or the receipt of a product's history row; the rows of that
    // product are marked.
    using OpenProductHistoryTransfer =
        std::function<void(QWidget* from, const products::ProductTxInventoryTransfer& transfer, const std::shared_ptr<UIProduct>& product)>;
    using OpenProductHistoryReceipt =
        std::function<void(QWidget* from, const products::ProductTxReceipt& receipt, const std::shared_ptr<UIProduct>& product)>;
    // Opens the stocked product page of the product, for the warehouse or none.
    using OpenStockedProduct =
        std::function<void(QWidget* from, const std::shared_ptr<UIProduct>& product, const std::shared_ptr<UIWarehouse>& warehouse)>;
    // Opens the page of a stored record by its id.
    using OpenRecord = std::function<void(QWidget* from, int id)>;
    // Opens the settings hub at one of its sections ("Zizid Key"), in place of the page.
    using OpenSettings = std::function<void(QWidget* from, const QString& section)>;
    // Opens the DEX record of a point of sale (its id, and the date its title shows).
    using OpenPosDex = std::function<void(QWidget* from, int dexId, const std::optional<QDateTime>& date)>;
    // Opens the calendar schedule full-screen on one route (none: no route filter).
    using OpenRouteCalendar = std::function<void(QWidget* from, std::optional<int> routeId)>;
    // Opens a service call's page (already published as the details bloc's call).
    using OpenServiceCall = std::function<void(QWidget* from, const std::shared_ptr<UIServiceCall>& call)>;
    // Opens the details of a commission and subsidy rule.
    using OpenCommissionRule = std::function<void(QWidget* from, const std::shared_ptr<UICommissionSubsidy>& rule)>;
    // Opens a page of one point of sale.
    using OpenPos = std::function<void(QWidget* from, const std::shared_ptr<UIPos>& pos)>;
    using OpenTaxArea = std::function<void(QWidget* from, const std::shared_ptr<UITaxArea>& area)>;
    // A picker of a commission rule; the pick is handed back.
    using PickCommissionRule =
        std::function<void(QWidget* from, std::function<void(const std::shared_ptr<UICommissionSubsidy>&)> onPicked)>;
    // The equipment editor (its title says create or edit) and a piece's placement history.
    using OpenEquipmentEditor = std::function<void(QWidget* from, const QString& title)>;
    using OpenEquipment = std::function<void(QWidget* from, const std::shared_ptr<UIEquipment>& piece)>;
    using OpenProductEditor = std::function<void(QWidget* from, const std::shared_ptr<UIProduct>& product)>;
    // A placement's item editor: loads the point of sale's stock (waiting at most waitMs,
    // with the progress overlay), then edits its line of the SKU; onSaved runs after the
    // saved stock was taken.
    using EditPlacedItem =
        std::function<void(QWidget* from, const std::shared_ptr<UIPos>& pos, int skuId, int waitMs, std::function<void()> onSaved)>;
    // Opening a pin: prepares the family's state and gives the page to push, or none.
    using OpenPin = std::function<QWidget*(const Pin& pin)>;

    // The visits family.
    OpenVisit openVisit;
    LoadVisitPickOrder loadVisitPickOrder;
    OpenAction createVisit;
    OpenAction createInvoice;
    OpenAction scheduleDelivery;
    OpenPickOrders generatePickOrders;
    // Opened from a visit's header: its recorded planogram and its media.
    OpenVisit openPlanogram;
    OpenVisitMedia openMedia;
    OpenProductHistoryVisit openProductHistoryVisit;
    // The warehouses family fills them.
    OpenProductHistoryTransfer openProductHistoryTransfer;
    OpenProductHistoryReceipt openProductHistoryReceipt;
    // The DEX record of the current visit (the money room family fills it).
    OpenAction openVisitDex;
    // The DEX record of a point of sale (the money room family fills it).
    OpenPosDex openPosDex;
    // The settings family fills it.
    OpenSettings openSettings;
    // Puts a new home page in place of the page (after signing out); the app fills it.
    OpenAction openHome;
    // The super-admin products merge tool (the products family fills it).
    OpenAction openMergeTool;

    // "Setup New Planogram" of a visit: the builder on the visit's own machine.
    OpenVisit openPlanogramSetup;
    // The editor of a new point of sale (the points-of-sale family fills it).
    OpenAction createPos;

    // The families that own these records fill them.
    OpenRecord openPointOfSale;
    OpenRecord openProduct;
    OpenStockedProduct openStockedProduct;
    OpenRecord openRoute;
    OpenRecord openCustomer;
    OpenRecord openInvoice;
    OpenRecord openPayment;
    // Opens the tax area that holds the tax of that id.
    OpenRecord openTax;
    OpenRecord openWarehouse;
    // A pick order's detail page and a finished inventory count's page (the warehouses
    // family fills them).
    OpenRecord openPickOrder;
    OpenRecord openWarehouseInventory;
    // A user's details (the settings family fills it); a user card without a tap of its own
    // opens them.
    OpenRecord openUser;
    // The routes family fills it.
    OpenRouteCalendar openRouteCalendar;
    // The maintenance family fills it (the actions log opens it).
    OpenServiceCall openServiceCall;

    // The account page's receivables, filled by the receivables family: the "Balance" tab's
    // content and the "Add Payment" and "Apply Credit" actions (left out while empty).
    using MakeTab = std::function<QWidget*(QWidget* parent)>;
    MakeTab accountBalanceTab;
    OpenAction addPayment;
    OpenAction applyCredit;
    // The accounts page's "Email Statement" (left out while empty).
    OpenAction emailStatement;
    // The stock of the location chosen on the location info as a warehouse's or truck's, with
    // its par editor (the points-of-sale family fills it; the truck page shows it).
    MakeTab locationInventoryView;

    // The commissions family fills them: a rule's details, and the rule picker of the
    // point-of-sale editor.
    OpenCommissionRule openCommissionRule;
    PickCommissionRule pickCommissionRule;

    // Of a point of sale: its route schedule ("Manage Schedule", the routes family), its
    // equipment ("Manage Equipment", the points-of-sale family) and the service calls of
    // its equipment ("Service History", the maintenance family).
    OpenPos openManageSchedule;
    OpenPos openManageEquipment;
    OpenPos openServiceHistory;
    // A tax area's details (the taxes family fills it).
    OpenTaxArea openTaxArea;
    // The maintenance family fills them (the equipment bloc holds the piece or its edit copy).
    OpenEquipmentEditor openEquipmentEditor;
    OpenEquipment openPlacementHistory;
    // The product editor of a product (the products family fills it).
    OpenProductEditor openProductEditor;
    // The points-of-sale family fills it; the product placements page opens it.
    EditPlacedItem editPlacedItem;

    // The pins of each group ("point_of_sales", "customers", "products", "warehouses",
    // "reports").
    struct Pins {
        OpenPin pointOfSales;
        OpenPin customers;
        OpenPin products;
        OpenPin warehouses;
        OpenPin reports;

        // The slot of a pin group, compared without regard to case; none for another group.
        const OpenPin* forGroup(const QString& groupTitle) const;
    } pins;
};

// The slots, one set for the process, filled by the families' registrations.
PageOpeners& pageOpeners();

// Every slot of the openers by its name, with whether it is filled (the pin slots as
// "pins.<group>"); a slot added to PageOpeners and not listed here fails the build.
struct OpenerSlot {
    const char* name;
    bool filled;
};
std::vector<OpenerSlot> openerSlots(const PageOpeners& openers);

// Tests only: every slot empty again, and no drawer entry with a page.
void resetPageRegistrationsForTests();

} // namespace olp
