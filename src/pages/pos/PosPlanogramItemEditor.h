#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "locations.pb.h"
#include "models/UIEnums.h"
#include "models/UIPos.h"
#include "pages/pos/PosPageBlocs.h"

class QVBoxLayout;

namespace olp {

class AppTextField;

// One stocked item of a point of sale, edited outside the builders (from the planogram
// view, the inventory view and the placements): product, par or quantity, min, cap or max,
// restock, remove-before-replacement, the product's tags and "Remove". It works on the
// inventory bloc's editing line; the opener's Done merges and saves.
class PosPlanogramItemEditor : public QWidget {
    Q_OBJECT
public:
    PosPlanogramItemEditor(PosPageBlocs blocs, std::optional<PosType> type, locations::InventoryV2 opened, std::vector<int> skipSkuIds,
                           QWidget* parent = nullptr);

    // The labels of the number fields shown, in order (tests).
    QStringList fieldLabels() const;
    // "Remove": the edited line leaves the inventory, which is saved; the editor closes
    // on success.
    void removeFromInventory();

private:
    void rebuild();

    PosPageBlocs blocs_;
    std::optional<PosType> type_;
    locations::InventoryV2 opened_;
    std::vector<int> skipSkuIds_;
    QVBoxLayout* layout_ = nullptr;
    QWidget* content_ = nullptr;
    std::vector<AppTextField*> fields_;
    QStringList labels_;
};

} // namespace olp
