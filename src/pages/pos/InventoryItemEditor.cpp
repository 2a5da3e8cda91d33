/*
 * Edits one stock line through the inventory bloc: typed text goes to the bloc, and the bloc's
 * editing line and its errors come back through streams that call rebuild(). The content is drawn
 * again when the line's product or the request to choose one changes, not at each keystroke, so
 * the field being typed in survives. The price field is made once and moved from one content
 * widget to the next, while the other fields are made anew with each content. The skus of the list
 * are kept here to tell the product picker what to skip.
 */
#include "pages/pos/InventoryItemEditor.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/pos/InventoryBloc.h"
#include "blocs/pos/PlanogramBloc.h"
#include "models/UIProduct.h"
#include "pages/pos/PlanogramItemProductCell.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/inputs/NumberFieldFormatters.h"
#include "ui/pickers/ProductsSkuPicker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"

namespace olp {

InventoryItemEditor::InventoryItemEditor(std::shared_ptr<InventoryBloc> inventory, std::shared_ptr<PlanogramBloc> planogram,
                                         locations::InventoryV2 opened, std::optional<PosType> kind, std::vector<int> skuIds, QWidget* parent)
    : QWidget(parent), inventory_(inventory), planogram_(std::move(planogram)), kind_(kind), skuIds_(std::move(skuIds))
{
    setObjectName(QStringLiteral("inventoryItemEditor"));
    auto* outer = new QVBoxLayout(this);
    AppTextFieldOptions o;
    o.labelText = QStringLiteral("Price");
    o.keyboardType = AppKeyboardType::number;
    // Two decimals at most (a comma is the decimal point), nothing past the wire's cents.
    o.inputFormatters.push_back(formatters::money());
    // Holds the bloc itself and not the editor, so the handler needs no check that the editor is
    // still there.
    o.onChanged = [inventory](const QString& t) { inventory->inventoryItemPriceChanged(t); };
    price_ = new AppTextField(o, this);
    price_->setObjectName(QStringLiteral("fieldPrice"));
    // Prices are stored in cents: 250 shows as "2.50".
    price_->setText(QString::number(opened.price() / 100.0, 'f', 2));
    layout_ = new QVBoxLayout;
    outer->addLayout(layout_);
    outer->addStretch();
    QPointer<InventoryItemEditor> self(this);
    // The constructor does not call rebuild() itself: the content is drawn when one of these two
    // streams emits.
    inventory->editingInventoryItemStream().listen(this, [self](const InventoryLinePtr&) {
        if (self)
            self->rebuild();
    });
    inventory->edititingInventoryItemErrorsStream().listen(this, [self](const auto&) {
        if (self)
            self->rebuild();
    });
}

void InventoryItemEditor::rebuild()
{
    auto inventory = inventory_;
    const auto item = inventory->editingInventoryItemStream().valueOr(nullptr);
    const auto products = planogram_->productsBySkuId();
    // Typing changes the editing line too, and a rebuild then would destroy the field under the
    // cursor. So the content keeps the sku and the error state it was drawn for as properties, and
    // an emission that changes neither ends here.
    if (content_ && item && content_->property("skuId").toInt() == item->sku_id() &&
        content_->property("asksForProduct").toBool() == asksForProduct(inventory->edititingInventoryItemErrorsStream().valueOr(std::nullopt)))
        return;
    // The price field sits inside the old content and would be deleted with it, so it is taken out
    // first.
    price_->setParent(this);
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    labels_.clear();
    content_ = new QWidget(this);
    layout_->addWidget(content_);
    auto* column = new QVBoxLayout(content_);
    if (!products.hasValue() || !item) {
        column->addWidget(new CircularProgressIndicator(content_), 0, Qt::AlignCenter);
        return;
    }
    // The two properties are what the check at the top of this method compares with. Whatever else
    // the content comes to depend on has to join them, or a change in it would not be drawn.
    content_->setProperty("skuId", item->sku_id());
    const auto errors = inventory->edititingInventoryItemErrorsStream().valueOr(std::nullopt);
    content_->setProperty("asksForProduct", asksForProduct(errors));
    const auto product = products.value() ? products.value()->value(item->sku_id()) : nullptr;
    auto* row = new QHBoxLayout;
    row->addWidget(ZizidTheme::label(QStringLiteral("Product: "), ZizidTheme::bodyText(16, 400, QColor(ZizidTheme::kGrey)), content_));
    QPointer<InventoryItemEditor> self(this);
    const auto kind = kind_;
    if (product) {
        const int skuId = item->sku_id();
        row->addWidget(new PlanogramItemProductCell(product, PlanogramItemProductCell::skuOf(*product, skuId), true,
                                                    [self, inventory, skuId]() {
                                                        if (self) {
                                                            // The sku leaves the skip list, so the picker can
                                                            // offer the removed product again: with {5, 7} and
                                                            // product 7 removed, {5} remains.
                                                            auto& ids = self->skuIds_;
                                                            ids.erase(std::remove(ids.begin(), ids.end(), skuId), ids.end());
                                                        }
                                                        inventory->productForInventoryRemoved();
                                                    },
                                                    kind_ == PosType::delivery, content_),
                       1);
    } else {
        auto* add = new QPushButton(QStringLiteral("+ Add"), content_);
        add->setObjectName(QStringLiteral("addProduct"));
        connect(add, &QPushButton::clicked, this, [self, inventory, kind]() {
            if (!self)
                return;
            ProductsPickerOptions options;
            // Read at the click and not when the button is made, so a product removed before is
            // already out of the list.
            options.skipSkuIds = self->skuIds_;
            options.useMinConversionFactor = kind == PosType::micromarket;
            options.skipProducts = kind == PosType::micromarket;
            auto* picker = new ProductsSkuPicker(
                [self, inventory, kind](const UIProductPtr& p, const ProductSkuPtr& sku) {
                    if (!p || !sku || !self)
                        return;
                    // The bloc takes the choice before the pages are popped. It also gets the kind
                    // of the point of sale along with the product and sku.
                    inventory->inventoryItemProductChanged(*p, *sku, kind);
                    if (Navigator* nav = Navigator::of(self)) {
                        nav->pop();
                        nav->pop();
                    }
                    // The price field is not remade by rebuild(), so a price that the bloc changed
                    // along with the product has to be written into it here.
                    if (const auto now = inventory->editingInventoryItemStream().valueOr(nullptr))
                        self->price_->setText(QString::number(now->price() / 100.0, 'f', 2));
                },
                options);
            // The picker is made without a parent. If there is no navigator to take it, nothing
            // else would delete it.
            if (Navigator* nav = Navigator::of(self))
                nav->push(picker);
            else
                picker->deleteLater();
        });
        row->addWidget(add);
        row->addStretch();
    }
    column->addLayout(row);
    if (asksForProduct(errors))
        column->addWidget(ZizidTheme::label(QStringLiteral("Choose product"), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kBrand)), content_));
    // Moves the kept field into the new content. Qt hides a widget when its parent changes, hence
    // the show() below.
    price_->setParent(content_);
    column->addWidget(price_);
    price_->show();
    labels_ << QStringLiteral("Price");
    // A number field shows what the bloc stored once it is left (a cleared field shows the 0
    // it stored); while typing it keeps the typed text.
    using Stored = QString (*)(const locations::InventoryV2&);
    // Adds one number field: it starts with the bloc's value, sends changes through the given
    // handler and adds its label to labels_. stored is a plain function pointer, so the handler
    // connected below can keep a copy of it after this method has returned.
    auto field = [this, column, inventory](const QString& label, Stored stored, std::function<void(const QString&)> changed) {
        AppTextFieldOptions o;
        o.labelText = label;
        o.keyboardType = AppKeyboardType::number;
        // Whole counts that fit the line: the keystroke that would not is refused.
        o.inputFormatters.push_back(formatters::quantity());
        o.onChanged = std::move(changed);
        auto* f = new AppTextField(o, content_);
        f->setObjectName(QStringLiteral("field") + label);
        if (const auto now = inventory->editingInventoryItemStream().valueOr(nullptr))
            f->setText(stored(*now));
        // The field is its own connection context, so the connection ends with it. The text is
        // written only if it differs from the stored value.
        connect(f->lineEdit(), &QLineEdit::editingFinished, f, [f, inventory, stored]() {
            if (const auto now = inventory->editingInventoryItemStream().valueOr(nullptr); now && f->text() != stored(*now))
                f->setText(stored(*now));
        });
        column->addWidget(f);
        labels_ << label;
    };
    const Stored par = [](const locations::InventoryV2& l) { return QString::number(l.par()); };
    // A restock may be absent, which shows as an empty field; a stored 0 shows as "0".
    const Stored restock = [](const locations::InventoryV2& l) { return l.has_restock() ? QString::number(l.restock().value()) : QString(); };
    const Stored capacity = [](const locations::InventoryV2& l) { return QString::number(l.capacity()); };
    // The fields after the price depend on the kind. Delivery gets Quantity and Restock, a
    // micromarket Min and Max, and any other kind, or none, Par, Restock and Cap. Quantity and Par
    // show the same stored value but report changes through different bloc methods, and the same
    // holds for no other pair: Min shares both with Restock, and Max with Cap.
    if (kind_ == PosType::delivery)
        field(QStringLiteral("Quantity"), par, [inventory](const QString& t) { inventory->inventoryItemQuantityChanged(t); });
    else if (kind_ != PosType::micromarket)
        field(QStringLiteral("Par"), par, [inventory](const QString& t) { inventory->inventoryItemParChanged(t); });
    field(kind_ == PosType::micromarket ? QStringLiteral("Min") : QStringLiteral("Restock"), restock,
          [inventory](const QString& t) { inventory->inventoryItemRestockChanged(t); });
    if (kind_ != PosType::delivery)
        field(kind_ == PosType::micromarket ? QStringLiteral("Max") : QStringLiteral("Cap"), capacity,
              [inventory](const QString& t) { inventory->inventoryItemCapChanged(t); });
}

} // namespace olp
