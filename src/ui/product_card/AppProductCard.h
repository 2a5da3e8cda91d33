#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QWidget>

#include "models/UIEnums.h"
#include "ui/product_card/ProductCellRules.h"

namespace olp {

class UIProduct;
class UIInventoryCellItem;

// One slot of a vending machine's planogram: the position label, the product's picture
// and title, the amount (or what remote DEX sales leave of it), capacity, par, ADS and the
// price, in red for stockouts, mismatches and implausible DEX sales. The cell paints
// itself, so a planogram of many slots stays cheap.
class PlanogramItem : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        std::optional<PosType> posType;
        QString positionLabel;
        std::shared_ptr<const UIProduct> product;
        std::optional<locations::InventoryV2> inventoryItem;
        std::optional<DexRecord> itemDex;
        bool remoteDexAfterVisit = false;
        QString status;
        bool hightlightStockouts = false;
        bool hightlightMissmatch = false;
        bool canModify = false;
        std::function<void(const locations::InventoryV2&)> onTap;
    };

    explicit PlanogramItem(Inputs inputs, QWidget* parent = nullptr);

    const Inputs& inputs() const { return inputs_; }
    PlanogramSlotState state() const;
    bool isNarrow() const { return isNarrowPlanogramCell(width()); }
    QSize sizeHint() const override { return QSize(180, 230); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Inputs inputs_;
};

// One product of an inventory without positions (micromarkets, delivery points, warehouses,
// trucks): picture, title, price, limits or SKU line and the amount, with an optional
// selection mark. It paints itself.
class InventoryCell : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        locations::InventoryV2 inventory;
        std::shared_ptr<const UIProduct> product;
        std::function<void()> onTap;
        bool isSelected = false;
        bool showLimits = false;
        // The current amount (the par of a delivery point of sale) on the right, large.
        bool showAmount = true;
        bool showSkuInfo = false;
        std::optional<PosType> posType;
    };

    explicit InventoryCell(Inputs inputs, QWidget* parent = nullptr);

    const UIProduct* product() const { return inputs_.product.get(); }
    InventoryCellTexts texts() const;
    QSize sizeHint() const override { return QSize(320, 92); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Inputs inputs_;
};

// The two ways to make a product cell.
namespace AppProductCard {

PlanogramItem* planogramItem(PlanogramItem::Inputs inputs, QWidget* parent = nullptr);
InventoryCell* inventoryCell(const UIInventoryCellItem& item, std::function<void()> onTap, bool isSelected, bool showLimits,
                             bool showAmount, bool showSkuInfo, std::optional<PosType> posType, QWidget* parent = nullptr);

} // namespace AppProductCard

} // namespace olp
