/*
 * Draws and drives the form for one stock line of a point of sale. The values live in the
 * inventory bloc: the fields write their text there, the bloc's streams call rebuild, and rebuild
 * either keeps the present widgets or replaces the whole content. The caller must have set the
 * bloc's editing line before, else only a spinner shows. Saving edited values is left to the
 * dialog's Done, while Remove saves the inventory itself and closes the dialog.
 */
#include "pages/pos/PosPlanogramItemEditor.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/pos/InventoryBloc.h"
#include "blocs/pos/LocationInfoBloc.h"
#include "blocs/pos/PlanogramBloc.h"
#include "blocs/products/ProductPlacementsState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/UIProduct.h"
#include "pages/pos/PlanogramItemProductCell.h"
#include "ui/EditDialog.h"
#include "ui/Icons.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/inputs/NumberFieldFormatters.h"
#include "ui/pickers/ProductsSkuPicker.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/ZizidCard.h"
#include "utils/Logger.h"

namespace olp {

PosPlanogramItemEditor::PosPlanogramItemEditor(PosPageBlocs blocs, std::optional<PosType> type, locations::InventoryV2 opened, std::vector<int> skipSkuIds,
                                               QWidget* parent)
    : QWidget(parent), blocs_(std::move(blocs)), type_(type), opened_(std::move(opened)), skipSkuIds_(std::move(skipSkuIds))
{
    setObjectName(QStringLiteral("posPlanogramItemEditor"));
    layout_ = new QVBoxLayout(this);
    QPointer<PosPlanogramItemEditor> self(this);
    auto inventory = blocs_.inventory;
    // The fields are rebuilt when the product or the "Choose Product" line changes; typed numbers update in
    // place so that the cursor stays.
    inventory->editingInventoryItemStream().listen(this, [self](const InventoryLinePtr&) {
        if (self)
            self->rebuild();
    });
    inventory->edititingInventoryItemErrorsStream().listen(this, [self](const auto&) {
        if (self)
            self->rebuild();
    });
    blocs_.planogram->productsBySkuId().listen(this, [self](const UIProductsBySkuId&) {
        if (self)
            self->rebuild();
    });
    rebuild();
}

QStringList PosPlanogramItemEditor::fieldLabels() const
{
    return labels_;
}

// Runs on each change of the line, its errors or the products. If fields are shown and both the
// SKU and the need for the "Choose Product" line are unchanged, it returns at once: typing 12 into
// Par changes the line, yet the field stays the same widget. Otherwise the content is given up and
// built anew, so nothing outside it may keep pointers to its widgets.
void PosPlanogramItemEditor::rebuild()
{
    auto inventory = blocs_.inventory;
    const auto item = inventory->editingInventoryItemStream().valueOr(nullptr);
    const auto products = blocs_.planogram->productsBySkuId();
    // A keystroke changes a number only: the fields keep their widgets and the cursor.
    if (content_ && item && !fields_.empty() && content_->property("skuId").toInt() == item->sku_id() &&
        content_->property("asksForProduct").toBool() == asksForProduct(inventory->edititingInventoryItemErrorsStream().valueOr(std::nullopt)))
        return;
    // The old content may hold the very button or cell whose signal led here, so it is deleted
    // later, from the event loop; hiding it first keeps it from showing beside the new one.
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    // These pointers lead into the content just given up. The empty list also gets the next call
    // past the early return, which is how a spinner is later replaced by fields.
    fields_.clear();
    labels_.clear();
    content_ = new QWidget(this);
    layout_->addWidget(content_);
    auto* column = new QVBoxLayout(content_);
    if (!products.hasValue() || !item) {
        column->addWidget(new CircularProgressIndicator(content_), 0, Qt::AlignCenter);
        return;
    }
    // Marks what this content was drawn for; the early return above compares these two properties
    // with the bloc's values.
    content_->setProperty("skuId", item->sku_id());
    const auto errors = inventory->edititingInventoryItemErrorsStream().valueOr(std::nullopt);
    content_->setProperty("asksForProduct", asksForProduct(errors));
    const auto productMap = products.value();
    // Null when the map is null or has no product for the SKU; the row then offers "+ Add" instead
    // of the product's cell.
    const auto product = productMap ? productMap->value(item->sku_id()) : nullptr;

    auto* productRow = new QHBoxLayout;
    productRow->addWidget(ZizidTheme::label(QStringLiteral("Product: "), ZizidTheme::bodyText(16), content_));
    QPointer<PosPlanogramItemEditor> self(this);
    if (!product) {
        auto* add = new QPushButton(QStringLiteral("+ Add"), content_);
        add->setObjectName(QStringLiteral("addProduct"));
        const auto type = type_;
        const auto skip = skipSkuIds_;
        connect(add, &QPushButton::clicked, this, [self, inventory, type, skip]() {
            if (!self)
                return;
            ProductsPickerOptions options;
            options.skipSkuIds = skip;
            options.skipProducts = type == PosType::micromarket;
            QPointer<QWidget> pickerHolder;
            auto* picker = new ProductsSkuPicker(
                [self, inventory, type](const UIProductPtr& p, const ProductSkuPtr& sku) {
                    if (!p || !sku)
                        return;
                    // The choice goes to the bloc even if the editor has been closed meanwhile;
                    // only the navigation needs the editor.
                    inventory->inventoryItemProductChanged(*p, *sku, type);
                    if (self)
                        if (Navigator* nav = Navigator::of(self)) {
                            // Two routes go: the picker pushed below is one, so this relies on
                            // another lying above the editor's page when the choice is made.
                            nav->pop();
                            nav->pop();
                        }
                },
                options);
            if (Navigator* nav = Navigator::of(self))
                nav->push(picker);
            else
                picker->deleteLater();
        });
        productRow->addWidget(add);
    } else {
        auto sku = PlanogramItemProductCell::skuOf(*product, item->sku_id());
        auto* cell = new PlanogramItemProductCell(product, sku, true, [inventory]() { inventory->productForInventoryRemoved(); },
                                                  type_ == PosType::delivery, content_);
        // A tap edits the product itself, once the products family gives its editor.
        if (pageOpeners().openProductEditor)
            cell->setOnTap([self, product]() {
                if (self && pageOpeners().openProductEditor)
                    pageOpeners().openProductEditor(self, product);
            });
        productRow->addWidget(cell, 1);
    }
    column->addLayout(productRow);
    if (asksForProduct(errors))
        column->addWidget(ZizidTheme::label(QStringLiteral("Choose Product"), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kBrand)), content_));

    // A number field shows what the bloc stored once it is left (a cleared field shows the 0
    // it stored); while typing it keeps the typed text.
    using Stored = QString (*)(const locations::InventoryV2&);
    // Builds one number field, adds it to the column and records it in fields_ and labels_. The
    // column is captured by reference, which holds only because the lambda is called within this
    // rebuild; the connected callbacks outlive it and therefore capture by value.
    auto field = [this, &column, inventory](const QString& label, Stored stored, std::function<void(const QString&)> changed) {
        AppTextFieldOptions options;
        options.labelText = label;
        options.onChanged = std::move(changed);
        options.keyboardType = AppKeyboardType::number;
        // Whole counts that fit the line: the keystroke that would not is refused.
        options.inputFormatters.push_back(formatters::quantity());
        auto* f = new AppTextField(options, content_);
        f->setObjectName(QStringLiteral("field") + label);
        if (const auto now = inventory->editingInventoryItemStream().valueOr(nullptr))
            f->setText(stored(*now));
        connect(f->lineEdit(), &QLineEdit::editingFinished, f, [f, inventory, stored]() {
            if (const auto now = inventory->editingInventoryItemStream().valueOr(nullptr); now && f->text() != stored(*now))
                f->setText(stored(*now));
        });
        column->addWidget(f);
        fields_.push_back(f);
        labels_ << label;
    };
    const Stored par = [](const locations::InventoryV2& l) { return QString::number(l.par()); };
    // An unset restock shows as an empty field, distinct from a stored 0; par and capacity are
    // shown as a number in either case.
    const Stored restock = [](const locations::InventoryV2& l) { return l.has_restock() ? QString::number(l.restock().value()) : QString(); };
    const Stored capacity = [](const locations::InventoryV2& l) { return QString::number(l.capacity()); };
    // The type decides the fields: none or delivery gives Quantity alone, micromarket gives Min
    // and Max, and the others give Par, Cap and Restock. Some labels share storage: Quantity and
    // Par are the line's par, Min and Restock its restock, Max and Cap its capacity.
    if (type_ != PosType::micromarket)
        field(type_ == PosType::delivery || !type_ ? QStringLiteral("Quantity") : QStringLiteral("Par"), par,
              [inventory](const QString& t) { inventory->inventoryItemParChanged(t); });
    if (type_ == PosType::micromarket)
        field(QStringLiteral("Min"), restock, [inventory](const QString& t) { inventory->inventoryItemRestockChanged(t); });
    if (type_ && type_ != PosType::delivery)
        field(type_ == PosType::micromarket ? QStringLiteral("Max") : QStringLiteral("Cap"), capacity,
              [inventory](const QString& t) { inventory->inventoryItemCapChanged(t); });
    if (type_ && type_ != PosType::delivery && type_ != PosType::micromarket)
        field(QStringLiteral("Restock"), restock, [inventory](const QString& t) { inventory->inventoryItemRestockChanged(t); });

    auto* replaceCard = new QWidget(content_);
    auto* replaceRow = new QHBoxLayout(replaceCard);
    replaceRow->addWidget(ZizidTheme::label(QStringLiteral("Remove Before Replacement"), ZizidTheme::bodyText(16), replaceCard), 1);
    auto* replace = new QCheckBox(replaceCard);
    replace->setObjectName(QStringLiteral("removeBeforeReplacement"));
    // Set before the signal is connected, so that drawing the stored state is not sent back to the
    // bloc as a change.
    replace->setChecked(item->replace_stock());
    connect(replace, &QCheckBox::toggled, this, [inventory](bool on) { inventory->toggleRemoveBeforeReplacement(on); });
    replaceRow->addWidget(replace);
    column->addWidget(new ZizidCard(replaceCard, true, content_));

    auto* tagsRow = new QWidget(content_);
    auto* tags = new FlowLayout(tagsRow);
    tags->addWidget(ZizidTheme::label(QStringLiteral("Tags"), ZizidTheme::bodyText(16, 600), tagsRow));
    if (product)
        for (const auto& [category, values] : product->tags)
            for (const auto& value : values)
                tags->addWidget(ZizidTheme::label(category + QStringLiteral(": ") + value, ZizidTheme::bodyText(13), tagsRow));
    column->addWidget(tagsRow);
    column->addStretch();
    auto* remove = new QPushButton(QStringLiteral("Remove"), content_);
    remove->setObjectName(QStringLiteral("removeFromInventory"));
    remove->setIcon(icons::icon(QStringLiteral("delete"), QColor(Qt::white)));
    remove->setStyleSheet(ZizidTheme::themed(QStringLiteral("background:$brand; color:white; padding:8px; border-radius:8px;")));
    connect(remove, &QPushButton::clicked, this, &PosPlanogramItemEditor::removeFromInventory);
    column->addWidget(remove);
}

// Takes the editing line out and saves at once, without the dialog's Done. The blocs are captured
// by value, so after a good save the reloads run even if the editor is gone; a save that answers
// false leaves the dialog open.
void PosPlanogramItemEditor::removeFromInventory()
{
    auto inventory = blocs_.inventory;
    auto locationInfo = blocs_.locationInfo;
    auto products = blocs_.products;
    // The SKU the editor was opened with, not one picked since; the placements of that product are
    // the ones reloaded after the save.
    const int skuId = opened_.sku_id();
    inventory->removeInventoryItem();
    QPointer<PosPlanogramItemEditor> self(this);
    inventory->saveInventory().then(
        [self, inventory, locationInfo, products, skuId](bool ok) {
            if (!ok)
                return;
            inventory->removeAllItem();
            locationInfo->reloadSkuLocation();
            // Wherever the editor was opened, the product's placements follow the removal.
            if (products)
                (void)products->placements().loadInventoryPlacementsProducts({skuId});
            // The editor is not given its dialog's handle by the opener, so it finds the dialog
            // from its own widget.
            if (self)
                EditDialogHandle::of(self).close();
        },
        [](const rx::Error& e) { Logger::instance().addToLog(QStringLiteral("_removeFromInventoryButton ") + rx::errorMessage(e)); });
}

} // namespace olp
