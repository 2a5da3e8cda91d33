/*
 * Connects the warehouse pages to the rest of the program by filling the drawer, page opener and
 * pin slots with functions. Each function looks up its blocs in the registry when it is called,
 * puts the needed selection into the bloc, and then builds or pushes the page. The editor works
 * the same way: the bloc's editor state is prepared first, and the dialog is a view on it.
 */
#include "pages/warehouses/WarehousesPages.h"

#include <QPointer>

#include "blocs/BlocProvider.h"
#include "blocs/products/ProductHistoryBloc.h"
#include "blocs/shell/PinsBloc.h"
#include "blocs/vendors/VendorsBloc.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "models/OrderDocument.h"
#include "models/UIWarehouse.h"
#include "pages/warehouses/EditWarehousePage.h"
#include "pages/warehouses/OrderDocumentPage.h"
#include "pages/warehouses/PickOrderDetailProductHistoryPage.h"
#include "pages/warehouses/WarehouseInventoriesPage.h"
#include "pages/warehouses/WarehouseInventoryDetailPage.h"
#include "pages/warehouses/WarehouseStatePage.h"
#include "pages/warehouses/WarehouseTransferDetailPage.h"
#include "pages/warehouses/WarehousesPage.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"

namespace olp {

WarehousePageBlocs warehousePageBlocs()
{
    const auto& registry = blocProvider();
    WarehousePageBlocs blocs;
    blocs.warehouses = registry.warehouses();
    blocs.vendors = registry.vendors();
    blocs.products = registry.products();
    blocs.visits = registry.visits();
    blocs.pickOrders = registry.pickOrders();
    return blocs;
}

void openWarehousePage(QWidget* from, const std::shared_ptr<UIWarehouse>& warehouse)
{
    // Every condition is checked before the bloc is touched, so a call that cannot open a page
    // does not change the chosen warehouse either.
    Navigator* nav = from ? Navigator::of(from) : nullptr;
    if (!nav || !warehouse)
        return;
    blocProvider().warehouses()->openWarehouse(warehouse);
    nav->push(new WarehouseStatePage(warehousePageBlocs(), warehouse));
}

void openWarehouseEditor(QWidget* from, const std::shared_ptr<UIWarehouse>& warehouse)
{
    auto bloc = blocProvider().warehouses();
    // This runs before EditWarehousePage is built, so the page finds the editor already set to the
    // new or the given warehouse.
    if (warehouse)
        bloc->warehouseEditor().editWarehouse(*warehouse);
    else
        bloc->warehouseEditor().createWarehouse();
    // The Done callback has to exist before the dialog does, so both share this handle, which is
    // empty now and filled by the assignment at the end. A plain copy captured here would stay
    // empty and could never close the dialog.
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 500;
    options.titleText = warehouse ? QStringLiteral("Edit Warehouse") : QStringLiteral("Add Warehouse");
    // The callback does not keep the bloc alive; when the bloc is gone, Done does nothing.
    std::weak_ptr<WarehousesBloc> weak = bloc;
    options.onDone = [weak, handle]() {
        auto b = weak.lock();
        if (!b || !b->warehouseEditor().validateWarehouse())
            return;
        // The upload finishes later, so closing waits for its result. After false the dialog stays
        // open with what was entered.
        b->warehouseEditor().uploadWarehouse().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    *handle = showEditDialog(new EditWarehousePage(bloc), from, std::move(options));
}

// Has to run before a slot is used. The lambdas capture nothing, so blocs replaced in the registry
// later are picked up at the next call.
void registerWarehousesPages()
{
    setDrawerPage(DrawerPage::warehouses, []() -> QWidget* { return new WarehousesPage(blocProvider().warehouses()); });
    // When the id lookup gives null, openWarehousePage() returns without opening anything.
    pageOpeners().openWarehouse = [](QWidget* from, int id) { openWarehousePage(from, blocProvider().warehouses()->getWarehouseById(id)); };
    pageOpeners().openPickOrder = [](QWidget* from, int pickOrderId) {
        openPickOrderDetail(from, blocProvider().visits(), blocProvider().pickOrders(), pickOrderId);
    };
    pageOpeners().openWarehouseInventory = [](QWidget* from, int inventoryId) {
        Navigator* nav = from ? Navigator::of(from) : nullptr;
        // Checked before selectInventory(), so the selection stays as it was when there is nowhere
        // to push the page.
        if (!nav)
            return;
        auto bloc = blocProvider().warehouses();
        bloc->counts().selectInventory(inventoryId);
        nav->push(new WarehouseInventoryDetailPage(bloc, nullptr, nullptr));
    };
    // A product's history opens its transfer (numbered by the chosen warehouse, else by the
    // transfer's source) and its receipt.
    pageOpeners().openProductHistoryTransfer = [](QWidget* from, const products::ProductTxInventoryTransfer& tx,
                                                  const std::shared_ptr<UIProduct>& product) {
        auto bloc = blocProvider().warehouses();
        // Only the id and the two warehouses are filled in here; the other fields keep their
        // defaults. A location missing from the map leaves its warehouse null.
        auto transfer = std::make_shared<UIInventoryTransfer>();
        transfer->id = tx.id();
        const auto byLocation = bloc->warehousesBySkuLocationId();
        if (const auto it = byLocation.find(tx.src_sku_location_id()); it != byLocation.end())
            transfer->srcWarehouse = it->second;
        if (const auto it = byLocation.find(tx.dst_sku_location_id()); it != byLocation.end())
            transfer->dstWarehouse = it->second;
        // A warehouse that is already chosen is kept. Otherwise the source is chosen before the
        // detail opens, and with an unknown source none is.
        if (!bloc->chosenWarehouse() && transfer->srcWarehouse)
            bloc->openWarehouse(transfer->srcWarehouse);
        openTransferDetail(from, bloc, transfer, product);
    };
    pageOpeners().openProductHistoryReceipt = [](QWidget* from, const products::ProductTxReceipt& tx, const std::shared_ptr<UIProduct>& product) {
        auto vendors = blocProvider().vendors();
        // Ids start at 1 here: 0 or a negative id opens nothing.
        if (!vendors || tx.id() < 1)
            return;
        // The receipt's warehouse, when the receipts already hold it; the page shows
        // "Loading…" until the receipt is in.
        std::shared_ptr<UIWarehouse> warehouse;
        // The lookup takes two steps, from the receipt id to its location and from there to the
        // warehouse. A miss at either step leaves the warehouse null and the page opens all the
        // same.
        if (const auto known = blocProvider().productHistory()->historyReceipt(tx.id()); known && known->skuLocationId) {
            const auto byLocation = blocProvider().warehouses()->warehousesBySkuLocationId();
            if (const auto it = byLocation.find(*known->skuLocationId); it != byLocation.end())
                warehouse = it->second;
        }
        // The load may finish after the opening widget is deleted. The QPointer is null by then,
        // and the error is not shown.
        QPointer<QWidget> opener(from);
        vendors->documents().getFullReceiptById(tx.id()).then([opener](bool ok) {
            if (!ok && opener)
                showErrorDialog(QStringLiteral("The receipt could not be loaded. Please try again."), opener);
        });
        // Opened without waiting for the load started above.
        openOrderDocumentPage(from, warehousePageBlocs(), OrderDocumentType::Receipt, warehouse, OrderDocumentPageInputs{nullptr, product});
    };
    // Unlike the openers, this slot pushes nothing: it returns the new page to its caller, or null
    // when neither the pin's entity nor its id leads to a warehouse.
    pageOpeners().pins.warehouses = [](const Pin& pin) -> QWidget* {
        auto bloc = blocProvider().warehouses();
        auto warehouse = std::dynamic_pointer_cast<UIWarehouse>(pin.entity);
        if (!warehouse)
            warehouse = bloc->getWarehouseById(pin.id);
        if (!warehouse)
            return nullptr;
        bloc->openWarehouse(warehouse);
        return new WarehouseStatePage(warehousePageBlocs(), warehouse);
    };
}

} // namespace olp
