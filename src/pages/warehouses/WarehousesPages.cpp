#include "pages/warehouses/WarehousesPages.h"

#include "blocs/BlocProvider.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "blocs/PinsBloc.h"
#include "pages/warehouses/EditWarehousePage.h"
#include "pages/warehouses/WarehouseInventoriesPage.h"
#include "pages/warehouses/PickOrderDetailProductHistoryPage.h"
#include "pages/warehouses/WarehouseStatePage.h"
#include "pages/warehouses/WarehousesPage.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"

namespace olp {

void openWarehousePage(QWidget* from, const std::shared_ptr<UIWarehouse>& warehouse)
{
    Navigator* nav = from ? Navigator::of(from) : nullptr;
    if (!nav || !warehouse)
        return;
    blocProvider().warehouses()->openWarehouse(warehouse);
    nav->push(new WarehouseStatePage(warehouse));
}

void openWarehouseEditor(QWidget* from, const std::shared_ptr<UIWarehouse>& warehouse)
{
    auto bloc = blocProvider().warehouses();
    if (warehouse)
        bloc->editWarehouse(*warehouse);
    else
        bloc->createWarehouse();
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 500;
    options.titleText = warehouse ? QStringLiteral("Edit Warehouse") : QStringLiteral("Add Warehouse");
    std::weak_ptr<WarehousesBloc> weak = bloc;
    options.onDone = [weak, handle]() {
        auto b = weak.lock();
        if (!b || !b->validateWarehouse())
            return;
        b->uploadWarehouse().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    *handle = showEditDialog(new EditWarehousePage(bloc), from, std::move(options));
}

void registerWarehousesPages()
{
    setDrawerPage(DrawerPage::warehouses, []() -> QWidget* { return new WarehousesPage(); });
    pageOpeners().openWarehouse = [](QWidget* from, int id) { openWarehousePage(from, blocProvider().warehouses()->getWarehouseById(id)); };
    pageOpeners().openPickOrder = openPickOrderDetail;
    pageOpeners().openWarehouseInventory = [](QWidget* from, int inventoryId) {
        Navigator* nav = from ? Navigator::of(from) : nullptr;
        if (!nav)
            return;
        auto bloc = blocProvider().warehouses();
        bloc->selectInventory(inventoryId);
        nav->push(new WarehouseInventoryDetailPage(bloc, nullptr, nullptr));
    };
    pageOpeners().pins.warehouses = [](const Pin& pin) -> QWidget* {
        auto bloc = blocProvider().warehouses();
        auto warehouse = std::dynamic_pointer_cast<UIWarehouse>(pin.entity);
        if (!warehouse)
            warehouse = bloc->getWarehouseById(pin.id);
        if (!warehouse)
            return nullptr;
        bloc->openWarehouse(warehouse);
        return new WarehouseStatePage(warehouse);
    };
}

} // namespace olp
