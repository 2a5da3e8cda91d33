#include "pages/pos/PosPages.h"

#include "blocs/BlocProvider.h"
#include "blocs/PinsBloc.h"
#include "blocs/planogram/PlanogramBloc.h"
#include "blocs/pos/LocationInfoBloc.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "models/UIVisit.h"
#include "pages/planogram/PlanogramBuilder.h"
#include "pages/pos/EditPosPage.h"
#include "pages/pos/ManageEquipment.h"
#include "pages/pos/PointOfSaleDetailsPage.h"
#include "pages/pos/PosOpeners.h"
#include <QPointer>

#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"

namespace olp {

PosOpeners& posOpeners()
{
    static PosOpeners openers;
    return openers;
}

void registerPosPages()
{
    auto& o = pageOpeners();
    o.openPointOfSale = [](QWidget* from, int id) {
        Navigator* nav = Navigator::of(from);
        const auto pos = blocProvider().poses()->getUiPosById(id);
        if (nav && pos)
            nav->push(new PointOfSaleDetailsPage(pos));
    };
    // The visit's own machine is selected and its location loaded; the builder opens on that
    // machine's editing copy only.
    o.openPlanogramSetup = [](QWidget* from, const std::shared_ptr<UIVisit>& visit) {
        if (!visit || !visit->skuLocationId)
            return;
        auto& registry = blocProvider();
        registry.poses()->selectPos(visit->posId);
        registry.locationInfo()->setCurrentLocationId(visit->skuLocationId);
        auto planogram = registry.planogram();
        planogram->setupEmptyPlanogram();
        QPointer<QWidget> opener(from);
        planogram->editPlanogramOf(visit->skuLocationId).then([opener](bool ok) {
            if (!ok || !opener)
                return;
            if (Navigator* nav = Navigator::of(opener))
                nav->push(new PlanogramBuilder());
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
        *handle = showEditDialog(new EditPosPage(), from, std::move(options));
    };
    posOpeners().openManageEquipment = [](QWidget* from, const std::shared_ptr<UIPos>& pos) {
        if (Navigator* nav = Navigator::of(from); nav && pos)
            nav->push(new ManageEquipment(pos));
    };
    o.pins.pointOfSales = [](const Pin& pin) -> QWidget* {
        auto pos = std::dynamic_pointer_cast<UIPos>(pin.entity);
        if (!pos)
            pos = blocProvider().poses()->getUiPosById(pin.id);
        return pos ? new PointOfSaleDetailsPage(pos) : nullptr;
    };
}

} // namespace olp
