/*
 * Fills the shared table of page openers with the point-of-sale pages and dialogs. Each opener
 * looks its blocs up in the registry when it is called, and those that need a navigator, a visit
 * or a point of sale open nothing without it. The editing dialogs follow one pattern: the bloc's
 * editing copy is prepared first, the editor is built on it, and Done checks, saves and closes the
 * dialog only on success. The stock editor puts a wait in front, run by a subscription, an overlay
 * and a timer together.
 */
#include "pages/pos/PosPages.h"

#include "blocs/BlocProvider.h"
#include "blocs/maintenance/EquipmentBloc.h"
#include "blocs/pos/InventoryBloc.h"
#include "blocs/pos/LocationInfoBloc.h"
#include "blocs/pos/PlanogramBloc.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "blocs/products/ProductsBloc.h"
#include "blocs/shell/PinsBloc.h"
#include "blocs/visits/VisitsBloc.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "models/UIVisit.h"
#include "pages/pos/EditPosPage.h"
#include "pages/pos/InventoryView.h"
#include "pages/pos/ManageEquipment.h"
#include "pages/pos/PlanogramBuilder.h"
#include "pages/pos/PointOfSaleDetailsPage.h"
#include "pages/pos/PosPlanogramItemEditor.h"
#include <QPointer>
#include <QTimer>

#include <algorithm>

#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"

namespace olp {

// The braces fill the struct by position, so this order must stay that of the fields in
// PosPageBlocs; a field added at its end and forgotten here stays null.
PosPageBlocs posPageBlocs()
{
    auto& registry = blocProvider();
    return PosPageBlocs{registry.poses(),     registry.locationInfo(), registry.planogram(), registry.inventory(),
                        registry.equipment(), registry.warehouses(),   registry.products(),  registry.visits()};
}

namespace {

// The placement's item editor: the point of sale's stock is loaded first (the location
// info bloc reloads it and the inventory bloc publishes it); without it within the wait,
// or without a line of the SKU, nothing opens.
void editPlacedItem(QWidget* from, const std::shared_ptr<UIPos>& pos, int skuId, int waitMs, std::function<void()> onSaved)
{
    if (!pos || !from)
        return;
    auto& registry = blocProvider();
    auto inventory = registry.inventory();
    auto locationInfo = registry.locationInfo();
    // Shared by the stock listener, the overlay's removal and the timer. The listener holds it
    // strongly; the other two hold it weakly and do nothing once it is gone.
    struct Wait {
        rx::Subscription subscription;
        ModalRouteHandle overlay;
        bool arrived = false;
    };
    auto wait = std::make_shared<Wait>();
    std::weak_ptr<Wait> weak = wait;
    wait->overlay = showOverlayProgressDialog(from);
    // The wait ends with its overlay: given up (Cancel, Escape) or closed from elsewhere
    // before the stock came in, no editor opens later over what the user went on to.
    wait->overlay.removed().then([weak](const rx::Unit&) {
        if (auto w = weak.lock(); w && !w->arrived)
            w->subscription.cancel();
    });
    QPointer<QWidget> context(from);
    const int location = pos->skuLocationId;
    // The value the stream already holds is skipped even if it is for this very location, since it
    // predates the reload asked for below; only stock published later for the location counts.
    auto next = inventory->currentInventoryData().skip(inventory->currentInventoryData().hasValue() ? 1 : 0).where([location](const InventoryDataPtr& data) {
        return data && data->skuLocationId == location;
    });
    wait->subscription = next.take(1).listen([wait, context, inventory, locationInfo, pos, skuId, onSaved](const InventoryDataPtr& data) {
        // Set before the overlay closes, because the removal callback would otherwise take the
        // close for a cancel.
        wait->arrived = true;
        wait->overlay.close();
        if (!context || !data->inventory)
            return;
        const auto& lines = *data->inventory;
        auto line = std::find_if(lines.begin(), lines.end(), [skuId](const locations::InventoryV2& l) { return l.sku_id() == skuId; });
        // editInventory runs only once the line is found, and both it and editInventoryItem come
        // before the editor is built, as its constructor draws the bloc's editing line.
        if (line == lines.end() || !inventory->editInventory())
            return;
        inventory->editInventoryItem(*line);
        auto* editor = new PosPlanogramItemEditor(posPageBlocs(), pos->posType, *line, {});
        EditDialogOptions options;
        options.width = 450;
        // Done needs the dialog's handle, which exists only after showEditDialog returns; the
        // shared holder is captured empty and filled below.
        auto handle = std::make_shared<EditDialogHandle>();
        options.onDone = [inventory, locationInfo, onSaved, handle]() {
            // A refused line or a failed save returns early, so the dialog stays open and onSaved
            // is not called.
            if (!inventory->saveEditingInventoryItem())
                return;
            inventory->saveInventory().then([inventory, locationInfo, onSaved, handle](bool ok) {
                if (!ok)
                    return;
                inventory->removeAllItem();
                if (onSaved)
                    onSaved();
                locationInfo->reloadSkuLocation();
                handle->close();
            });
        };
        *handle = showEditDialog(editor, context, std::move(options));
    });
    // Without the stock in time the wait ends quietly.
    QTimer::singleShot(waitMs, from, [weak]() {
        // The timer is bound to the opening widget, so it does not fire once that widget is
        // destroyed.
        if (auto w = weak.lock()) {
            w->overlay.close();
            w->subscription.cancel();
        }
    });
    // The location may already be the current one; clearing it first makes the second call a
    // change again. The listener is in place before both calls, so an early answer is not missed.
    locationInfo->setCurrentLocationId(std::nullopt);
    locationInfo->setCurrentLocationId(location);
}

} // namespace

void registerPosPages()
{
    auto& o = pageOpeners();
    o.locationInventoryView = [](QWidget* parent) -> QWidget* {
        return new InventoryView(posPageBlocs(), InventorySource::warehouseOrTruck, InventoryViewType::grid, parent);
    };
    o.openPointOfSale = [](QWidget* from, int id) {
        Navigator* nav = Navigator::of(from);
        const auto pos = blocProvider().poses()->getUiPosById(id);
        if (nav && pos)
            nav->push(new PointOfSaleDetailsPage(posPageBlocs(), pos));
    };
    // The visit's own machine is selected and its location loaded; the builder opens on that
    // machine's editing copy only.
    o.openPlanogramSetup = [](QWidget* from, const std::shared_ptr<UIVisit>& visit) {
        if (!visit || !visit->skuLocationId)
            return;
        auto& registry = blocProvider();
        // The machine and its location are set before the editing copy is requested; the builder
        // is pushed only when that request succeeds and the opener still exists.
        registry.poses()->selectPos(visit->posId);
        registry.locationInfo()->setCurrentLocationId(visit->skuLocationId);
        auto planogram = registry.planogram();
        planogram->setupEmptyPlanogram();
        QPointer<QWidget> opener(from);
        planogram->editPlanogramOf(visit->skuLocationId).then([opener](bool ok) {
            if (!ok || !opener)
                return;
            if (Navigator* nav = Navigator::of(opener))
                nav->push(new PlanogramBuilder(posPageBlocs()));
        });
    };
    // "Create POS": the dialog stays open with everything typed until the upload succeeds.
    o.createPos = [](QWidget* from) {
        auto poses = blocProvider().poses();
        poses->createPos();
        auto handle = std::make_shared<EditDialogHandle>();
        EditDialogOptions options;
        options.titleText = QStringLiteral("Create POS");
        options.onDone = [poses, handle]() {
            if (!poses->validatePos())
                return;
            poses->uploadPos().then([handle](bool ok) {
                if (ok)
                    handle->close();
            });
        };
        *handle = showEditDialog(new EditPosPage(poses, blocProvider().equipment()), from, std::move(options));
    };
    pageOpeners().editPlacedItem = [](QWidget* from, const std::shared_ptr<UIPos>& pos, int skuId, int waitMs,
                                     std::function<void()> onSaved) { editPlacedItem(from, pos, skuId, waitMs, std::move(onSaved)); };
    pageOpeners().openManageEquipment = [](QWidget* from, const std::shared_ptr<UIPos>& pos) {
        if (Navigator* nav = Navigator::of(from); nav && pos)
            nav->push(new ManageEquipment(blocProvider().equipment(), pos));
    };
    o.pins.pointOfSales = [](const Pin& pin) -> QWidget* {
        auto pos = std::dynamic_pointer_cast<UIPos>(pin.entity);
        // A pin without its entity is looked up by id; an id the bloc does not know gives a null
        // page, which the caller must expect.
        if (!pos)
            pos = blocProvider().poses()->getUiPosById(pin.id);
        return pos ? new PointOfSaleDetailsPage(posPageBlocs(), pos) : nullptr;
    };
}

} // namespace olp
