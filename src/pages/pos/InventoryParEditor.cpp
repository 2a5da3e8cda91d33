/*
 * Lays out the form for changing the par of one stock line, filled once from the item it is given.
 * Typing a par goes straight to the warehouses bloc's par editing, which must already have been
 * told which line is edited; InventoryView does that before it makes the form. Saving happens
 * outside, in the dialog's Done handler, which reports a failure back through setSaveError().
 */
#include "pages/pos/InventoryParEditor.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/warehouses/WarehousesBloc.h"
#include "models/UIProduct.h"
#include "pages/pos/PlanogramItemProductCell.h"
#include "ui/inputs/AppTextField.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/Logger.h"

namespace olp {

InventoryParEditor::InventoryParEditor(std::shared_ptr<WarehousesBloc> warehouses, const UIInventoryCellItem& item, QWidget* parent) : QWidget(parent)
{
    consolePrint(QStringLiteral("[Build] InventoryParEditor"));
    setObjectName(QStringLiteral("inventoryParEditor"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(12);

    auto* productRow = new QHBoxLayout();
    // Made without a parent: the widgets of this row get the form as parent once the row is added
    // to the form's layout.
    productRow->addWidget(ZizidTheme::label(QStringLiteral("Product: "), ZizidTheme::bodyText(14)));
    const int skuId = item.inventory.sku_id();
    // The product can be missing for a line, and skuOf() needs one to look in, so the cell is made
    // only in this branch.
    if (item.product) {
        productRow->addWidget(new PlanogramItemProductCell(item.product, PlanogramItemProductCell::skuOf(*item.product, skuId), false, {}, true), 1);
    } else {
        auto* none = new QPushButton(QStringLiteral("No Product"));
        none->setObjectName(QStringLiteral("noProduct"));
        productRow->addWidget(none, 1);
    }
    col->addLayout(productRow);

    AppTextFieldOptions price;
    price.labelText = QStringLiteral("Price");
    price.keyboardType = AppKeyboardType::number;
    auto* priceField = new AppTextField(price);
    // From cents to a decimal price: 1250 shows as "12.50".
    priceField->setText(QString::number(static_cast<double>(item.inventory.price()) / 100.0, 'f', 2));
    col->addWidget(priceField);

    AppTextFieldOptions par;
    par.labelText = QStringLiteral("Par");
    par.keyboardType = AppKeyboardType::number;
    // Held weakly, so an open form does not keep the bloc alive; text typed after the bloc is gone
    // is dropped.
    std::weak_ptr<WarehousesBloc> weak = warehouses;
    par.onChanged = [weak](const QString& text) {
        if (auto b = weak.lock())
            b->parEditing().inventoryItemParChanged(text);
    };
    par_ = new AppTextField(par);
    par_->setObjectName(QStringLiteral("parField"));
    par_->setText(QString::number(item.inventory.par()));
    col->addWidget(par_);

    AppTextFieldOptions cap;
    cap.labelText = QStringLiteral("Cap");
    cap.keyboardType = AppKeyboardType::number;
    auto* capField = new AppTextField(cap);
    capField->setText(QString::number(item.inventory.capacity()));
    col->addWidget(capField);

    // Hidden from the start, so it takes no room in the form until a save fails.
    error_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(13, 400, QColor(0xFFD32F2F)));
    error_->setObjectName(QStringLiteral("parSaveError"));
    error_->setWordWrap(true);
    error_->hide();
    col->addWidget(error_);
}

// Visibility follows the text, so one call both sets and clears the message. The view passes an
// empty text before a new save to remove the message of the last one.
void InventoryParEditor::setSaveError(const QString& text)
{
    error_->setText(text);
    error_->setVisible(!text.isEmpty());
}

} // namespace olp
