#pragma once

// The pages the point-of-sale pages open that come with later work: each slot stays empty
// (its action grey and inert) until the family that owns the page fills it. Slots of pages
// other families open too are in ui/shell/PageOpeners.h.

#include <functional>
#include <memory>

class QDateTime;
class QString;
class QWidget;

namespace olp {

class UIPos;
class UIProduct;
class UITaxArea;
class UICommissionSubsidy;
class UIEquipment;

struct PosOpeners {
    using OpenPos = std::function<void(QWidget* from, const std::shared_ptr<UIPos>& pos)>;
    // The route schedule of a point of sale ("Manage Schedule").
    OpenPos openManageSchedule;
    // The equipment placed at it ("Manage Equipment").
    OpenPos openManageEquipment;
    // The service calls of its equipment ("Service History").
    OpenPos openServiceHistory;
    // The DEX page of the read selected in the point-of-sale bloc, for its time.
    std::function<void(QWidget* from, const QDateTime& readAt)> openPosDex;
    std::function<void(QWidget* from, const std::shared_ptr<UITaxArea>& area)> openTaxArea;
    std::function<void(QWidget* from, const std::shared_ptr<UICommissionSubsidy>& rule)> openCommissionRule;
    // The commission rule picker of the editor; the pick is handed back.
    std::function<void(QWidget* from, std::function<void(const std::shared_ptr<UICommissionSubsidy>&)> onPicked)>
        pickCommissionRule;
    // The equipment editor (create or edit) and a piece's placement history.
    std::function<void(QWidget* from, const QString& title)> openEquipmentEditor;
    std::function<void(QWidget* from, const std::shared_ptr<UIEquipment>& piece)> openPlacementHistory;
    // The product editor of a stocked item's product.
    std::function<void(QWidget* from, const std::shared_ptr<UIProduct>& product)> openProductEditor;
    // A placement's item editor: loads the point of sale's stock (waiting at most waitMs,
    // with the progress overlay), then edits its line of the SKU; onSaved runs after the
    // saved stock was taken.
    std::function<void(QWidget* from, const std::shared_ptr<UIPos>& pos, int skuId, int waitMs, std::function<void()> onSaved)>
        editPlacedItem;
};

PosOpeners& posOpeners();

} // namespace olp
